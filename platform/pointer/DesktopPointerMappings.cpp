#include "platform/pointer/DesktopPointerMappings.h"

#include <algorithm>
#include <cmath>

namespace orvex {
namespace {

constexpr int kDefaultSensitivity = 10;

}  // namespace

double LibinputSpeedForSensitivity(int sensitivity)
{
    return std::clamp((sensitivity - kDefaultSensitivity) / 10.0, -1.0, 1.0);
}

int SensitivityForLibinputSpeed(double speed)
{
    if (!std::isfinite(speed))
        return kDefaultSensitivity;
    return std::clamp(static_cast<int>(std::lround(speed * 10.0)) + kDefaultSensitivity, 0, 20);
}

QString GnomeAccelProfile(bool acceleration)
{
    return acceleration ? QStringLiteral("adaptive") : QStringLiteral("flat");
}

bool GnomeProfileAccelerates(const QString& profile)
{
    return profile != QLatin1String("flat");
}

X11Acceleration X11AccelerationFor(const PointerValues& values)
{
    if (values.mouseSpeed <= 0)
        return {1, 1, 0};
    return {values.mouseSpeed >= 2 ? 4 : 2, 1, std::max(0, values.threshold1)};
}

FoundPointerValues FoundFromX11(const X11Acceleration& acceleration)
{
    FoundPointerValues found;
    const bool accelerates = acceleration.denominator > 0 && acceleration.numerator > acceleration.denominator;
    if (!accelerates) {
        found.mouseSpeed = 0;
        found.threshold1 = 0;
        found.threshold2 = 0;
        return found;
    }
    found.mouseSpeed = acceleration.numerator >= 4 * acceleration.denominator ? 2 : 1;
    found.threshold1 = acceleration.threshold;
    return found;
}

FoundPointerValues FoundAcceleration(bool on)
{
    PointerValues values;
    SetAcceleration(values, on);
    FoundPointerValues found;
    found.mouseSpeed = values.mouseSpeed;
    found.threshold1 = values.threshold1;
    found.threshold2 = values.threshold2;
    return found;
}

}  // namespace orvex
