#pragma once

#include "device/DeviceLink.h"

namespace orvex {

// Whether the mouse can be reached, as the window's status line and
// `orvex71ctl list` tell it while no mouse is open.
enum class MouseAccess {
    Usable,        // an interface with the mouse's ids is listed and may be opened
    NotFound,      // no interface with the mouse's ids is listed
    NoPermission,  // listed, but this user may open none of them (no udev rule)
};

/// Looks at the interfaces listed now for the ids of the device targets.
/// Opens nothing and sends nothing to any device.
MouseAccess ProbeMouseAccess(DeviceLink& link);

/// True when the open mouse's interface has gone from the list (the cable
/// was pulled); false while it is listed or when none is open.
bool OpenMouseGone(DeviceLink& link);

}  // namespace orvex
