#pragma once

#include <QString>

#include <optional>

namespace orvex {

// The desktop pointer settings of the Advanced page: pointer speed,
// acceleration, double-click speed and wheel scroll amount. They never go to
// the mouse. The page edits them in steps of three eleven-step scales and two
// options; they are kept as the same named values, in the same units, as the
// desktop settings they stand for.
inline constexpr int kPointerSteps = 11;
inline constexpr int kOneScreenAtATime = -1;  // WheelScrollLines: scroll a page

// The stored numbers, as written or last read.
struct PointerValues {
    int sensitivity = 10;     // MouseSensitivity: 1..20
    int mouseSpeed = 1;       // MouseSpeed: acceleration 0 (off) or 1
    int threshold1 = 6;       // MouseThreshold1
    int threshold2 = 10;      // MouseThreshold2
    int doubleClickMs = 500;  // DoubleClickSpeed
    int wheelLines = 3;       // WheelScrollLines; -1 one screen at a time

    bool operator==(const PointerValues&) const = default;
};

// Values found in a store or on the desktop; a missing one is nullopt.
struct FoundPointerValues {
    std::optional<int> sensitivity;
    std::optional<int> mouseSpeed;
    std::optional<int> threshold1;
    std::optional<int> threshold2;
    std::optional<int> doubleClickMs;
    std::optional<int> wheelLines;

    bool operator==(const FoundPointerValues&) const = default;
};

// What the page shows and the last numbers written or read.
struct PointerSettingsState {
    int speedStep = 6;        // 1..11
    bool acceleration = true;
    int doubleClickStep = 7;  // 1..11
    int scrollStep = 3;       // 1..11
    int lastScrollStep = 3;   // kept while one screen at a time is on
    bool oneScreen = false;
    PointerValues values;

    bool operator==(const PointerSettingsState&) const = default;
};

// --- the mappings, both ways

// MouseSensitivity of a speed step: 1 for step 1, else 2 × (step − 1).
int SensitivityForStep(int step);
// The speed step of a MouseSensitivity: 0, 1 → 1; 2k, 2k + 1 → k + 1
// (k = 1..9); 20 → 11; anything else nullopt (the step stays).
std::optional<int> SpeedStepForSensitivity(int sensitivity);
// DoubleClickSpeed of a step: 900 − 70 × (step − 1) ms.
int DoubleClickMsForStep(int step);
// The step of a DoubleClickSpeed: 900 → 1, each 70 ms shorter one step
// more, 100..269 → 11; above 900 or below 100 nullopt.
std::optional<int> DoubleClickStepForMs(int ms);
// The scroll step of WheelScrollLines 1..11; nullopt for other values.
std::optional<int> ScrollStepForLines(int lines);
// The acceleration numbers: on 1, 6, 10; off 0, 0, 0.
void SetAcceleration(PointerValues& values, bool on);

// --- the page's handlers: the new state, whose values are what gets written
// (all of them: those of the steps from the steps, the acceleration numbers
// as held)

// Speed segment s (MseSpd_OnClick).
PointerSettingsState ClickSpeedStep(PointerSettingsState state, int step);
// Double-click segment s (MseDbSpd_OnClick).
PointerSettingsState ClickDoubleClickStep(PointerSettingsState state, int step);
// Scroll segment s (MseScrSpd_OnClick); ignored while one screen at a time is
// on (the segments are disabled then).
PointerSettingsState ClickScrollStep(PointerSettingsState state, int step);
// lbl_IsControlClick.
PointerSettingsState ToggleAcceleration(PointerSettingsState state);
// lbl_IsScreenClick: off again returns to the last scale step.
PointerSettingsState ToggleOneScreen(PointerSettingsState state);

// Takes found values over as the reading rules say: each one present sets
// its number and, when it maps to a step, the step; acceleration is on when
// any acceleration number found is not 0; -1 scroll lines turn one screen at
// a time on, other scroll lines turn it off. Absent values change nothing.
PointerSettingsState TakeFoundValues(PointerSettingsState state, const FoundPointerValues& found);

// --- the named values as stored (strings)

inline constexpr const char* kMouseSensitivity = "MouseSensitivity";
inline constexpr const char* kMouseSpeed = "MouseSpeed";
inline constexpr const char* kMouseThreshold1 = "MouseThreshold1";
inline constexpr const char* kMouseThreshold2 = "MouseThreshold2";
inline constexpr const char* kDoubleClickSpeed = "DoubleClickSpeed";
inline constexpr const char* kWheelScrollLines = "WheelScrollLines";

}  // namespace orvex
