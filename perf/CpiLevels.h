#pragma once

#include "config/SettingsModel.h"

namespace orvex {

// The rules of the CPI levels as both pages apply them. Levels are numbered
// 1..7; levels 1 and 2 are always in use.
inline constexpr int kMinCpiLevels = 2;
inline constexpr int kMaxCpiLevels = kCpiLevelSlots;
inline constexpr int kScaleSegments = 11;

// The number of levels in use: cb_CPIStep index + 2; 2 while the box has no
// selection (a stored count outside 2..7), since levels 1 and 2 always are.
int LevelCount(const SettingsModel& settings);

// A new level count c (2..7): the current level becomes level c, the
// highest one, so it never names a level out of use.
void ApplyLevelCount(SettingsModel& settings, int count);

// A click on the label of level n: the first level out of use comes into
// use, the highest level above 2 goes out of use, any other level changes
// nothing; in every case the highest level in use becomes current.
void ClickLevelLabel(SettingsModel& settings, int level);

// A click on the mark of level n: it becomes current when it is in use.
// Returns whether it did.
bool ChooseCurrentLevel(SettingsModel& settings, int level);

// Whether segment j of a scale whose value stands at segment t is lit: only
// segment t as a slider, segments 1 .. t as a bar. A t below 1 lights
// nothing. (A CPI scale showing value index v stands at segment v + 1.)
bool SegmentLit(int segment, int valueSegment, bool sliderStyle);

// The key-mode memory option: not remembered forces Mode A.
void ChooseKeyModeSaving(SettingsModel& settings, bool notSaved);

}  // namespace orvex
