#pragma once

#include <QObject>

#include <memory>

#include "macro/MacroRecorder.h"

namespace orvex {

// What the macro recorder hears: key presses and releases and mouse-button
// presses and releases, each with the time it happened, as they come (no
// polling). Keys are Windows virtual keys as raw keyboard input reports
// them (Shift, Ctrl and Alt generic, the Windows keys sided). While enabled,
// keys typed into our own windows are taken by the listener and do not
// operate the window (a macro's Space or Enter must not press a button).
class InputListener : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void SetEnabled(bool on) = 0;
    virtual bool Enabled() const = 0;
    // Whether keys and clicks made in other programs' windows are heard
    // (false: only while one of our windows is active).
    virtual bool SeesOtherWindows() const = 0;

Q_SIGNALS:
    void input(const orvex::RecorderInput& event);
};

// The best listener of this desktop: XInput2 raw events on X11 (every
// window), otherwise the application's own events (our windows only, as on
// Wayland, where a normal program cannot listen to other windows).
std::unique_ptr<InputListener> CreateInputListener(QObject* parent = nullptr);

}  // namespace orvex
