/*
 * Exercises the free functions that keep a SettingsModel's CPI levels consistent: clicking a level
 * label, choosing the current level, reading the count, lighting level segments and choosing
 * whether the key mode is saved. The model stores the number of levels in use minus two and the
 * current level minus one, so WithLevels converts from the level numbers a user sees;
 * WithLevels(4, 2), for example, stores 2 and 1.
 */
#include "perf/CpiLevels.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

SettingsModel WithLevels(int count, int current)
{
    SettingsModel settings;
    settings.cpiLevelCount = count - 2;
    settings.currentCpiLevel = current - 1;
    return settings;
}

TEST(CpiLevelsTest, LabelClickChangesTheCountOnlyAtTheEdgeAndAlwaysMakesTheHighestCurrent)
{
    const struct {
        int count;
        int current;
        int clicked;
        int expectedCount;
    } cases[] = {
        {4, 2, 5, 5},  // the first level out of use comes into use
        {5, 5, 5, 4},  // the highest level goes out of use
        {4, 2, 1, 4}, {4, 2, 2, 4}, {4, 2, 3, 4},  // levels below change no count
        {4, 2, 6, 4},                              // beyond the first unused one: nothing
        {2, 1, 2, 2},                              // level 2 never goes out of use
        {2, 1, 3, 3}, {7, 3, 7, 6}, {7, 3, 8, 7},
    };
    // With 4 levels in use and level 2 current, clicking label 5 brings level 5 into use and makes
    // it current, so currentCpiLevel becomes 4; in every case the current level ends as the
    // highest level in use.
    for (const auto& c : cases) {
        SettingsModel settings = WithLevels(c.count, c.current);
        ClickLevelLabel(settings, c.clicked);
        EXPECT_EQ(LevelCount(settings), c.expectedCount) << c.count << " levels, clicked " << c.clicked;
        EXPECT_EQ(settings.currentCpiLevel, c.expectedCount - 1) << c.count << " levels, clicked " << c.clicked;
    }
}

TEST(CpiLevelsTest, OnlyALevelInUseBecomesCurrent)
{
    SettingsModel settings = WithLevels(4, 2);
    EXPECT_TRUE(ChooseCurrentLevel(settings, 3));
    EXPECT_EQ(settings.currentCpiLevel, 2);
    // Level 5 is not in use while the count is 4, so the choice is refused and the current level
    // stays at index 2.
    EXPECT_FALSE(ChooseCurrentLevel(settings, 5));
    EXPECT_EQ(settings.currentCpiLevel, 2);
}

TEST(CpiLevelsTest, ACountWithoutSelectionCountsAsTwo)
{
    SettingsModel settings;
    settings.cpiLevelCount = kNoSelection;
    EXPECT_EQ(LevelCount(settings), 2);
}

TEST(CpiLevelsTest, SliderLightsOneSegmentBarLightsUpToIt)
{
    for (int segment = 1; segment <= 11; ++segment) {
        EXPECT_EQ(SegmentLit(segment, 4, true), segment == 4) << segment;
        EXPECT_EQ(SegmentLit(segment, 4, false), segment <= 4) << segment;
        EXPECT_FALSE(SegmentLit(segment, 0, false)) << segment;
    }
}

TEST(CpiLevelsTest, KeyModeNotRememberedForcesModeA)
{
    SettingsModel settings;
    settings.keyMode = 1;
    ChooseKeyModeSaving(settings, false);
    EXPECT_EQ(settings.keyMode, 1);
    ChooseKeyModeSaving(settings, true);
    EXPECT_EQ(settings.keyMode, 0);
    EXPECT_EQ(settings.keyModeNotSaved, true);
}

}  // namespace
}  // namespace orvex
