/*
 * Wraps the window's device work in the mouse's DeviceLock. A flow runs only after a non-waiting
 * TryAcquire succeeds, and a supervision step takes the lock through its search gate just before
 * it opens a mouse.
 */
#include "device/ExclusiveAccess.h"

namespace orvex {

FlowOutcome MouseBusyOutcome()
{
    FlowOutcome outcome;
    outcome.result = FlowResult::DeviceBusy;
    outcome.message = FlowMessage::Str900;
    return outcome;
}

FlowOutcome RunFlowLocked(DeviceBackend& backend, const std::function<FlowOutcome()>& flow)
{
    DeviceLock& lock = backend.Lock();
    if (!lock.TryAcquire())
        return MouseBusyOutcome();
    FlowOutcome outcome = flow();
    lock.Release();
    return outcome;
}

SupervisionOutcome SuperviseLocked(DeviceBackend& backend)
{
    DeviceLock& lock = backend.Lock();
    bool taken = false;
    backend.Watch().SetSearchGate([&lock, &taken] {
        taken = lock.TryAcquire();
        return taken;
    });
    const SupervisionOutcome outcome = backend.Watch().DevTimerTimer();
    // The gate captures this function's locals by reference, so it is cleared before they go out
    // of scope.
    backend.Watch().SetSearchGate({});
    const bool readFollows = outcome.identity && outcome.identity->fullReadFollows;
    // After an accepted identity check the lock stays held for the full read's flow; in every
    // other case it is let go here.
    if (taken && !readFollows)
        lock.Release();
    return outcome;
}

}  // namespace orvex
