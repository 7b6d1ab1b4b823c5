#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace orvex {

// Closing the window while the mouse is being read or written waits for the
// transfer: a write is never cut short, and the window (with its loading
// form) stays until the transfer has ended, so a second start meanwhile
// raises it instead of handing over to a process that is about to end. The
// close then follows, after any message the transfer ended with was read.
class CloseAfterTransfer : public QObject {
    Q_OBJECT

public:
    // busy tells whether a transfer runs now.
    CloseAfterTransfer(QWidget* window, std::function<bool()> busy, QObject* parent = nullptr);

    // A close was asked for during a transfer and waits.
    bool Pending() const { return m_pending; }

    // A transfer ended: a waiting close goes ahead.
    void TransferEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CloseWhenReady();

    QWidget* m_window;
    std::function<bool()> m_busy;
    bool m_pending = false;
};

}  // namespace orvex
