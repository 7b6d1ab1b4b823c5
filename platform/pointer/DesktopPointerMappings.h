#pragma once

#include <QString>

#include "perf/PointerSettings.h"

namespace orvex {

// How the pointer values map onto the settings of Linux desktops, both ways.
// A MouseSensitivity of 10 (the middle step) is every desktop's default.

// libinput's pointer speed, -1..1 (GNOME's "speed", Plasma's
// XLbInptPointerAcceleration): (sensitivity − 10) / 10, clamped.
double LibinputSpeedForSensitivity(int sensitivity);
// The sensitivity of a libinput speed, 0..20.
int SensitivityForLibinputSpeed(double speed);

// GNOME's accel-profile: "adaptive" with acceleration, "flat" without.
QString GnomeAccelProfile(bool acceleration);
// Whether a GNOME accel-profile accelerates: all but "flat" do ("default"
// is libinput's adaptive profile for mice).
bool GnomeProfileAccelerates(const QString& profile);

// The X core pointer acceleration (XChangePointerControl): MouseSpeed 0 is
// none (1/1), 1 doubles and 2 quadruples the motion beyond MouseThreshold1.
struct X11Acceleration {
    int numerator = 1;
    int denominator = 1;
    int threshold = 0;

    bool operator==(const X11Acceleration&) const = default;
};
X11Acceleration X11AccelerationFor(const PointerValues& values);
// The acceleration numbers the X server's settings stand for.
FoundPointerValues FoundFromX11(const X11Acceleration& acceleration);

// The acceleration values of a desktop that only knows on and off.
FoundPointerValues FoundAcceleration(bool on);

}  // namespace orvex
