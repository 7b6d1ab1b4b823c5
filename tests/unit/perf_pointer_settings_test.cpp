/*
 * Tests the pointer settings in two layers: pure functions that turn speed, double-click, scroll
 * and acceleration choices into the values to write, and PointerSettingsStore, which writes and
 * reads those values in an INI file through QSettings. Values read back come as
 * FoundPointerValues, TakeFoundValues turns them into the steps of a PointerSettingsState, and
 * each handler returns a new state whose values field holds the complete set to write.
 */
#include "perf/PointerSettings.h"
#include "perf/PointerSettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvex {
namespace {

TEST(PointerSettingsTest, SpeedStepsAndSensitivityBothWays)
{
    // Index 0 is unused because steps run from 1 to 11; from step 2 on the sensitivity is twice
    // one less than the step, so step 6 gives 10.
    const int written[12] = {0, 1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20};
    for (int step = 1; step <= 11; ++step) {
        EXPECT_EQ(SensitivityForStep(step), written[step]) << step;
        EXPECT_EQ(SpeedStepForSensitivity(written[step]), step) << step;
    }
    // A sensitivity between two table entries reads as the lower step, as 3 gives 2 and 19 gives
    // 10; values outside 0 to 20 give no step.
    const struct {
        int sensitivity;
        std::optional<int> step;
    } read[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {7, 4}, {18, 10}, {19, 10}, {20, 11}, {21, std::nullopt}, {-1, std::nullopt}};
    for (const auto& c : read)
        EXPECT_EQ(SpeedStepForSensitivity(c.sensitivity), c.step) << c.sensitivity;
}

TEST(PointerSettingsTest, DoubleClickStepsAndMillisecondsBothWays)
{
    // Step 1 is 900 ms and each further step takes 70 ms off, down to 200 ms at step 11.
    const int written[12] = {0, 900, 830, 760, 690, 620, 550, 480, 410, 340, 270, 200};
    for (int step = 1; step <= 11; ++step) {
        EXPECT_EQ(DoubleClickMsForStep(step), written[step]) << step;
        EXPECT_EQ(DoubleClickStepForMs(written[step]), step) << step;
    }
    // A time reads as the first step whose milliseconds are not above it, so 899 gives step 2 and
    // 500 gives step 7; anything from 100 to 900 has a step.
    const struct {
        int ms;
        std::optional<int> step;
    } read[] = {{900, 1}, {899, 2}, {830, 2}, {829, 3}, {500, 7}, {480, 7}, {479, 8}, {339, 10},
                {270, 10}, {269, 11}, {100, 11}, {99, std::nullopt}, {901, std::nullopt}};
    for (const auto& c : read)
        EXPECT_EQ(DoubleClickStepForMs(c.ms), c.step) << c.ms;
}

TEST(PointerSettingsTest, HandlersGiveTheValuesToWrite)
{
    PointerSettingsState state;
    EXPECT_EQ(ClickSpeedStep(state, 1).values.sensitivity, 1);
    EXPECT_EQ(ClickSpeedStep(state, 6).values.sensitivity, 10);
    EXPECT_EQ(ClickSpeedStep(state, 11).values.sensitivity, 20);
    EXPECT_EQ(ClickDoubleClickStep(state, 7).values.doubleClickMs, 480);

    state.acceleration = false;
    state = ToggleAcceleration(state);
    EXPECT_EQ((std::array{state.values.mouseSpeed, state.values.threshold1, state.values.threshold2}),
              (std::array{1, 6, 10}));
    state = ToggleAcceleration(state);
    EXPECT_EQ((std::array{state.values.mouseSpeed, state.values.threshold1, state.values.threshold2}),
              (std::array{0, 0, 0}));
}

TEST(PointerSettingsTest, OneScreenAtATimeLocksTheScaleAndGivesTheLastStepBack)
{
    PointerSettingsState state = ClickScrollStep(PointerSettingsState{}, 5);
    state = ToggleOneScreen(state);
    EXPECT_TRUE(state.oneScreen);
    EXPECT_EQ(state.values.wheelLines, -1);
    EXPECT_EQ(ClickScrollStep(state, 9), state);  // the segments are disabled
    state = ToggleOneScreen(state);
    EXPECT_FALSE(state.oneScreen);
    // Turning it off restores the step chosen before, and the wheel line count written equals that
    // step.
    EXPECT_EQ(state.scrollStep, 5);
    EXPECT_EQ(state.values.wheelLines, 5);
}

TEST(PointerSettingsTest, ReadingTakesWhatIsFoundAndRewritesItOnTheNextChange)
{
    FoundPointerValues found;
    found.sensitivity = 7;
    found.doubleClickMs = 500;
    found.wheelLines = -1;
    found.threshold1 = 0;
    PointerSettingsState state;
    state.scrollStep = 4;
    state.lastScrollStep = 4;
    // Sensitivity 7 reads as step 4, 500 ms as step 7, and -1 wheel lines as one screen at a time.
    state = TakeFoundValues(state, found);
    EXPECT_EQ(state.speedStep, 4);
    EXPECT_EQ(state.doubleClickStep, 7);
    EXPECT_TRUE(state.oneScreen);
    EXPECT_FALSE(state.acceleration);  // the only acceleration number found is 0
    EXPECT_EQ(state.lastScrollStep, 4);
    // Steps write their table values rather than the values read: step 4 writes sensitivity 6, not
    // the 7 that was found.
    EXPECT_EQ(ClickSpeedStep(state, state.speedStep).values.sensitivity, 6);
    EXPECT_EQ(ClickDoubleClickStep(state, 3).values.sensitivity, 6);  // any change writes every value
    // Toggling acceleration also writes the double-click time of step 7, 480 ms, in place of the
    // 500 that was read.
    EXPECT_EQ(ToggleAcceleration(state).values.doubleClickMs, 480);

    // Values outside the tables keep the steps; nothing found changes nothing.
    FoundPointerValues odd;
    odd.sensitivity = 40;
    odd.doubleClickMs = 50;
    odd.wheelLines = 30;
    const PointerSettingsState kept = TakeFoundValues(state, odd);
    EXPECT_EQ(kept.speedStep, 4);
    EXPECT_EQ(kept.doubleClickStep, 7);
    // Wheel lines of 30 are not -1, so one screen at a time is off.
    EXPECT_FALSE(kept.oneScreen);
    EXPECT_EQ(TakeFoundValues(state, FoundPointerValues{}), state);
}

TEST(PointerSettingsStoreTest, WritesTheNamedStringValuesAndReadsThemBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pointer.ini"));
    const PointerSettingsStore store(path);
    // The file does not exist yet, so every value reads as absent.
    EXPECT_EQ(store.Read(), FoundPointerValues{});

    PointerValues values;
    values.sensitivity = 6;
    values.mouseSpeed = 0;
    values.threshold1 = 0;
    values.threshold2 = 0;
    values.doubleClickMs = 480;
    values.wheelLines = -1;
    ASSERT_TRUE(store.Write(values));

    const QSettings raw(path, QSettings::IniFormat);
    const struct {
        const char* key;
        const char* text;
    } stored[] = {{"Mouse/MouseSensitivity", "6"}, {"Mouse/MouseSpeed", "0"},   {"Mouse/MouseThreshold1", "0"},
                  {"Mouse/MouseThreshold2", "0"},  {"Mouse/DoubleClickSpeed", "480"}, {"Desktop/WheelScrollLines", "-1"}};
    for (const auto& s : stored)
        EXPECT_EQ(raw.value(QLatin1String(s.key)).toString(), QLatin1String(s.text)) << s.key;

    const FoundPointerValues found = store.Read();
    EXPECT_EQ(found.sensitivity, 6);
    EXPECT_EQ(found.doubleClickMs, 480);
    EXPECT_EQ(found.wheelLines, -1);
    EXPECT_EQ(found.mouseSpeed, 0);
}

TEST(PointerSettingsStoreTest, MissingOrGarbledValuesAreAbsent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pointer.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Mouse]\nMouseSensitivity=fast\nDoubleClickSpeed= 620 \n");
    file.close();
    // Text that is no number reads as absent, spaces around a number do not stop it being read,
    // and a key missing from the file is absent.
    const FoundPointerValues found = PointerSettingsStore(path).Read();
    EXPECT_FALSE(found.sensitivity.has_value());
    EXPECT_EQ(found.doubleClickMs, 620);
    EXPECT_FALSE(found.wheelLines.has_value());
}

}  // namespace
}  // namespace orvex
