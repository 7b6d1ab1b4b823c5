#include "platform/X11RawInputListener.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include "platform/EvdevVirtualKeys.h"
#include "platform/LazyLibrary.h"
#include "platform/QtVirtualKeys.h"

// Xlib last: its macros (None, KeyPress, Bool ...) clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace orvex {
namespace {

// libXi is opened when a listener is first made on X11, not at every start.
#define ORVEX71_XI_FUNCTIONS(F) F(XIQueryVersion) F(XISelectEvents)

struct XInput2 {
    ORVEX71_XI_FUNCTIONS(ORVEX71_LAZY_POINTER)
};

// XInput2's functions, or nullptr where libXi is not installed.
const XInput2* OpenXInput2()
{
    return OpenLazily<XInput2>("Xi", 6, [](LazyLibrary& library, XInput2& found) {
#define ORVEX71_RESOLVE(name) &&library.Resolve(found.name, #name)
        return true ORVEX71_XI_FUNCTIONS(ORVEX71_RESOLVE);
#undef ORVEX71_RESOLVE
    });
}

// The raw button numbers of the buttons a macro can press: 1 left,
// 2 middle, 3 right, 8 back (XBUTTON1), 9 forward (XBUTTON2). 4 .. 7 are
// the wheel, which is not recorded.
bool ButtonOf(int detail, RecordedButton& button)
{
    switch (detail) {
    case 1: button = RecordedButton::Left; return true;
    case 2: button = RecordedButton::Middle; return true;
    case 3: button = RecordedButton::Right; return true;
    case 8: button = RecordedButton::Backward; return true;
    case 9: button = RecordedButton::Forward; return true;
    default: return false;
    }
}

}  // namespace

std::unique_ptr<X11RawInputListener> X11RawInputListener::Create(QObject* parent)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const XInput2* xi = OpenXInput2();
    if (!xi)
        return nullptr;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    int major = 2;
    int minor = 2;
    // Raw events reach the root window whatever grabs are active from 2.1 on.
    if (!XQueryExtension(display, "XInputExtension", &opcode, &firstEvent, &firstError) ||
        xi->XIQueryVersion(display, &major, &minor) != Success || major < 2 || (major == 2 && minor < 1)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::unique_ptr<X11RawInputListener>(new X11RawInputListener(display, opcode, parent));
}

X11RawInputListener::X11RawInputListener(_XDisplay* display, int opcode, QObject* parent)
    : InputListener(parent)
    , m_display(display)
    , m_opcode(opcode)
{
    m_notifier = new QSocketNotifier(ConnectionNumber(m_display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11RawInputListener::ReadEvents);
}

X11RawInputListener::~X11RawInputListener()
{
    delete m_notifier;
    XCloseDisplay(m_display);
}

void X11RawInputListener::SetEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    m_guard.SetEnabled(on);
    SelectRawEvents(on);
}

void X11RawInputListener::SelectRawEvents(bool on)
{
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (on) {
        XISetMask(bits, XI_RawKeyPress);
        XISetMask(bits, XI_RawKeyRelease);
        XISetMask(bits, XI_RawButtonPress);
        XISetMask(bits, XI_RawButtonRelease);
    }
    XIEventMask mask;
    mask.deviceid = XIAllMasterDevices;
    mask.mask_len = sizeof(bits);
    mask.mask = bits;
    OpenXInput2()->XISelectEvents(m_display, DefaultRootWindow(m_display), &mask, 1);
    XSync(m_display, False);
    // XSync may have queued events without the socket telling again.
    ReadEvents();
}

void X11RawInputListener::ReadEvents()
{
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        XGenericEventCookie* cookie = &event.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != m_opcode || !XGetEventData(m_display, cookie))
            continue;
        const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
        const qint64 timeMs = qint64(raw->time);
        if (m_enabled) {
            switch (cookie->evtype) {
            case XI_RawKeyPress:
            case XI_RawKeyRelease:
                if (const int virtualKey = GenericVirtualKey(VirtualKeyForXKeyCode(raw->detail)))
                    Q_EMIT input(RecorderInput::Key(cookie->evtype == XI_RawKeyPress, virtualKey, timeMs,
                                                    (raw->flags & XIKeyRepeat) != 0));
                break;
            case XI_RawButtonPress:
            case XI_RawButtonRelease: {
                RecordedButton button{};
                if (ButtonOf(raw->detail, button))
                    Q_EMIT input(RecorderInput::Button(cookie->evtype == XI_RawButtonPress, button, timeMs));
                break;
            }
            default:
                break;
            }
        }
        XFreeEventData(m_display, cookie);
    }
}

}  // namespace orvex
