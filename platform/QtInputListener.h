#pragma once

#include "platform/InputListener.h"

class QKeyEvent;

namespace orvex {

// Listens to the application's own input: an application-wide event filter
// takes key and mouse-button events as they reach our windows. Keys come
// from their native key code when the platform gives one (X11, Wayland),
// so left and right modifiers are told apart, else from Qt's key; mouse
// buttons 1 .. 5.
//
// With report == false it only guards the window: typed keys are taken while
// enabled, nothing is reported (another listener hears them).
class QtInputListener : public InputListener {
    Q_OBJECT

public:
    explicit QtInputListener(bool report = true, QObject* parent = nullptr);
    ~QtInputListener() override;

    void SetEnabled(bool on) override;
    bool Enabled() const override { return m_enabled; }
    bool SeesOtherWindows() const override { return false; }

    // The virtual key of a key event, as raw input reports it; 0 for keys
    // the key table does not know.
    static int VirtualKeyOf(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_report;
    bool m_enabled = false;
};

}  // namespace orvex
