/*
 * Maps the three eleven-step pointer scales to and from the stored desktop numbers, and applies
 * the Advanced page's clicks to a PointerSettingsState passed by value. A handler that changes
 * something changes one step or option and passes the state through WithValuesOfSteps, so the
 * values it returns are recomputed from the steps. TakeFoundValues goes the other way: it copies
 * read numbers into values and moves a step only when the number maps to one. lastScrollStep holds
 * the scale position while one-screen scrolling is on.
 */
#include "perf/PointerSettings.h"

#include <algorithm>

namespace orvex {
namespace {

constexpr int kSlowestDoubleClickMs = 900;
constexpr int kFastestDoubleClickMs = 100;
constexpr int kDoubleClickStepMs = 70;
constexpr int kMaxSensitivity = 20;

// Steps outside 1..11 are pulled to the nearer end, so 0 becomes 1 and 15 becomes 11.
int ClampStep(int step)
{
    return std::clamp(step, 1, kPointerSteps);
}

// Every change writes all values, the step-based ones from their steps: a
// stored sensitivity of 7 (step 4) goes back as 6.
PointerSettingsState WithValuesOfSteps(PointerSettingsState state)
{
    state.values.sensitivity = SensitivityForStep(state.speedStep);
    state.values.doubleClickMs = DoubleClickMsForStep(state.doubleClickStep);
    state.values.wheelLines = state.oneScreen ? kOneScreenAtATime : state.scrollStep;
    return state;
}

}  // namespace

int SensitivityForStep(int step)
{
    step = ClampStep(step);
    // Step 1 gives 1, step 6 gives 10 and step 11 gives 20, so steps 2..11 always give even
    // values.
    return step == 1 ? 1 : 2 * (step - 1);
}

std::optional<int> SpeedStepForSensitivity(int sensitivity)
{
    if (sensitivity < 0 || sensitivity > kMaxSensitivity)
        return std::nullopt;
    if (sensitivity <= 1)
        return 1;
    // Integer halving folds each odd value onto the even one below it: 7 gives step 4, which
    // SensitivityForStep turns back into 6, and 20 gives step 11.
    return sensitivity / 2 + 1;
}

int DoubleClickMsForStep(int step)
{
    // Step 1 is 900 ms, step 7 is 480 ms and step 11 is 200 ms; a higher step means a shorter
    // delay.
    return kSlowestDoubleClickMs - kDoubleClickStepMs * (ClampStep(step) - 1);
}

std::optional<int> DoubleClickStepForMs(int ms)
{
    if (ms > kSlowestDoubleClickMs || ms < kFastestDoubleClickMs)
        return std::nullopt;
    if (ms == kSlowestDoubleClickMs)
        return 1;
    // 830..899 is step 2, each further 70 ms one step more, down to step 11.
    const int step = 2 + (kSlowestDoubleClickMs - 1 - ms) / kDoubleClickStepMs;
    // For 500 ms the step is 2 + 399 / 70 = 7. Values 100..269 compute to 11..13, so the cap keeps
    // them at 11.
    return std::min(step, kPointerSteps);
}

std::optional<int> ScrollStepForLines(int lines)
{
    // Lines map one to one. -1 (one screen) and values above 11 give nullopt, which leaves the
    // step as it was.
    if (lines < 1 || lines > kPointerSteps)
        return std::nullopt;
    return lines;
}

void SetAcceleration(PointerValues& values, bool on)
{
    // Only the acceleration option sets these numbers. WithValuesOfSteps leaves them alone, so
    // read numbers stay until the option is toggled.
    values.mouseSpeed = on ? 1 : 0;
    values.threshold1 = on ? 6 : 0;
    values.threshold2 = on ? 10 : 0;
}

PointerSettingsState ClickSpeedStep(PointerSettingsState state, int step)
{
    state.speedStep = ClampStep(step);
    return WithValuesOfSteps(state);
}

PointerSettingsState ClickDoubleClickStep(PointerSettingsState state, int step)
{
    state.doubleClickStep = ClampStep(step);
    return WithValuesOfSteps(state);
}

PointerSettingsState ClickScrollStep(PointerSettingsState state, int step)
{
    // The segments are disabled in this mode. Returning the state unchanged also leaves values
    // untouched.
    if (state.oneScreen)
        return state;
    state.scrollStep = ClampStep(step);
    // Recorded here so that turning one-screen scrolling off later returns to this step.
    state.lastScrollStep = state.scrollStep;
    return WithValuesOfSteps(state);
}

PointerSettingsState ToggleAcceleration(PointerSettingsState state)
{
    state.acceleration = !state.acceleration;
    SetAcceleration(state.values, state.acceleration);
    return WithValuesOfSteps(state);
}

PointerSettingsState ToggleOneScreen(PointerSettingsState state)
{
    state.oneScreen = !state.oneScreen;
    // Turning the option on keeps scrollStep, and WithValuesOfSteps then writes -1 as wheelLines.
    if (!state.oneScreen)
        state.scrollStep = state.lastScrollStep;
    return WithValuesOfSteps(state);
}

PointerSettingsState TakeFoundValues(PointerSettingsState state, const FoundPointerValues& found)
{
    if (found.sensitivity) {
        // The number is kept even when it maps to no step: a found 25 is stored, but the next
        // handler replaces it with the value of the unchanged step.
        state.values.sensitivity = *found.sensitivity;
        if (const std::optional<int> step = SpeedStepForSensitivity(*found.sensitivity))
            state.speedStep = *step;
    }
    bool anyAcceleration = false;
    bool accelerationOn = false;
    // Each acceleration number that is present is copied. Acceleration counts as on if any present
    // number is nonzero, so found 0, 6 and absent gives on.
    const auto takeAcceleration = [&](const std::optional<int>& value, int& number) {
        if (!value)
            return;
        number = *value;
        anyAcceleration = true;
        accelerationOn = accelerationOn || *value != 0;
    };
    takeAcceleration(found.mouseSpeed, state.values.mouseSpeed);
    takeAcceleration(found.threshold1, state.values.threshold1);
    takeAcceleration(found.threshold2, state.values.threshold2);
    // When none of the three numbers is found, the flag keeps its previous value.
    if (anyAcceleration)
        state.acceleration = accelerationOn;
    if (found.doubleClickMs) {
        state.values.doubleClickMs = *found.doubleClickMs;
        if (const std::optional<int> step = DoubleClickStepForMs(*found.doubleClickMs))
            state.doubleClickStep = *step;
    }
    if (found.wheelLines) {
        state.values.wheelLines = *found.wheelLines;
        // Any found value other than -1 turns one-screen scrolling off, even 0 or 50, which map to
        // no step and leave scrollStep as it was.
        state.oneScreen = *found.wheelLines == kOneScreenAtATime;
        if (const std::optional<int> step = ScrollStepForLines(*found.wheelLines)) {
            state.scrollStep = *step;
            state.lastScrollStep = *step;
        }
    }
    return state;
}

}  // namespace orvex
