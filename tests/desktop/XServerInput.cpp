/*
 * Sends fake key presses, pointer moves and button clicks to the X server through XTest on a
 * display connection opened at construction. If the server lacks XTest, the connection is closed
 * again and m_display stays null, which Ready reports; the other methods assume Ready. Each public
 * call ends in XSync, so the server has taken the events before the call returns.
 */
#include "XServerInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace orvex::testing {

XServerInput::XServerInput()
{
    m_display = XOpenDisplay(nullptr);
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (m_display && !XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
}

XServerInput::~XServerInput()
{
    if (m_display)
        XCloseDisplay(m_display);
}

void XServerInput::Sync()
{
    XSync(m_display, False);
}

void XServerInput::Key(const QString& keysym, bool down)
{
    const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(keysym.toLatin1().constData()));
    XTestFakeKeyEvent(m_display, code, down ? True : False, CurrentTime);
    Sync();
}

void XServerInput::Tap(const QString& keysym)
{
    Key(keysym, true);
    Key(keysym, false);
}

void XServerInput::Click(const QPoint& global, int button)
{
    // Screen -1 moves the pointer on the current screen to the global position.
    XTestFakeMotionEvent(m_display, -1, global.x(), global.y(), CurrentTime);
    XTestFakeButtonEvent(m_display, unsigned(button), True, CurrentTime);
    XTestFakeButtonEvent(m_display, unsigned(button), False, CurrentTime);
    Sync();
}

}  // namespace orvex::testing
