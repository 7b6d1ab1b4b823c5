// The X core pointer acceleration. Only this file sees Xlib, whose macros
// (None, Bool, Status ...) must not meet other headers.

#include <QByteArray>

#include "platform/pointer/DesktopPointerMappings.h"
#include "platform/pointer/PointerBackend.h"

#include <X11/Xlib.h>

namespace orvex {
namespace {

class X11PointerBackend final : public PointerBackend {
public:
    explicit X11PointerBackend(Display* display)
        : m_display(display)
    {
    }
    ~X11PointerBackend() override { XCloseDisplay(m_display); }

    QString Name() const override { return QStringLiteral("X11"); }

    FoundPointerValues Read() override
    {
        X11Acceleration acceleration;
        XGetPointerControl(m_display, &acceleration.numerator, &acceleration.denominator, &acceleration.threshold);
        return FoundFromX11(acceleration);
    }

    void Apply(const PointerValues& values) override
    {
        // The core protocol knows acceleration and threshold only; speed,
        // double-click time and wheel lines are only stored.
        const X11Acceleration acceleration = X11AccelerationFor(values);
        XChangePointerControl(m_display, True, True, acceleration.numerator, acceleration.denominator,
                              acceleration.threshold);
        XFlush(m_display);
    }

private:
    Display* m_display;
};

}  // namespace

std::unique_ptr<PointerBackend> OpenX11PointerBackend(const QString& display)
{
    if (display.isEmpty())
        return nullptr;
    Display* opened = XOpenDisplay(display.toLocal8Bit().constData());
    if (!opened)
        return nullptr;
    return std::make_unique<X11PointerBackend>(opened);
}

}  // namespace orvex
