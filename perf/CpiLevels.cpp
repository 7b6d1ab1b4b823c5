/*
 * Keeps the CPI level count and current level in SettingsModel consistent: the count is stored as
 * an offset from kMinCpiLevels and the current level as a zero-based index. Every count change
 * goes through ApplyLevelCount, which also makes the highest level in use current.
 */
#include "perf/CpiLevels.h"

#include <algorithm>

namespace orvex {

int LevelCount(const SettingsModel& settings)
{
    // A stored offset of 3 gives 5 levels; an offset whose count falls outside the allowed range
    // gives 2.
    const int count = settings.cpiLevelCount + kMinCpiLevels;
    return count >= kMinCpiLevels && count <= kMaxCpiLevels ? count : kMinCpiLevels;
}

void ApplyLevelCount(SettingsModel& settings, int count)
{
    count = std::clamp(count, kMinCpiLevels, kMaxCpiLevels);
    settings.cpiLevelCount = count - kMinCpiLevels;
    settings.currentCpiLevel = count - 1;
}

void ClickLevelLabel(SettingsModel& settings, int level)
{
    int count = LevelCount(settings);
    // With 4 levels: level 5 brings a fifth level, level 4 drops to 3, level 2 or 3 keeps 4; each
    // case then makes the highest level current.
    if (level == count + 1)
        ++count;
    else if (level == count && level > kMinCpiLevels)
        --count;
    ApplyLevelCount(settings, count);
}

bool ChooseCurrentLevel(SettingsModel& settings, int level)
{
    if (level < 1 || level > LevelCount(settings))
        return false;
    settings.currentCpiLevel = level - 1;
    return true;
}

bool SegmentLit(int segment, int valueSegment, bool sliderStyle)
{
    if (valueSegment < 1)
        return false;
    return sliderStyle ? segment == valueSegment : segment <= valueSegment;
}

void ChooseKeyModeSaving(SettingsModel& settings, bool notSaved)
{
    settings.keyModeNotSaved = notSaved;
    // Not remembering the mode also resets the stored mode to 0.
    if (notSaved)
        settings.keyMode = 0;
}

}  // namespace orvex
