#pragma once

#include <functional>

#include "device/DeviceBackend.h"
#include "device/FlowOutcome.h"

namespace orvex {

// The window's device work under the mouse's lock (DeviceLock), so that an
// orvex71ctl run and the window never interleave their transfers. The window
// holds the lock only while it talks to the mouse: for a flow, and for a
// supervision step that opens and checks a mouse. The command line holds it
// for its whole run instead (DeviceSession).

/// What a flow comes to when another program holds the mouse: nothing was
/// sent, and the window says the mouse is busy (Str900).
FlowOutcome MouseBusyOutcome();

/// Runs flow holding the lock and lets it go afterwards, also when a
/// supervision step left it held for this flow (the full read after an
/// accepted identity check). MouseBusyOutcome when another program has it.
FlowOutcome RunFlowLocked(DeviceBackend& backend, const std::function<FlowOutcome()>& flow);

/// One supervision step. The lock is asked for only when the step is about
/// to open and check a mouse; when another program has it, the step ends as
/// DeviceBusy and the next one searches again. When the identity check lets
/// the full read follow, the lock stays held for it (RunFlowLocked of that
/// read lets it go), so no other program comes in between.
SupervisionOutcome SuperviseLocked(DeviceBackend& backend);

}  // namespace orvex
