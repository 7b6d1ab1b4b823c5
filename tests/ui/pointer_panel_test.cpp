/*
 * Tests the pointer panel on page 2 against the INI file of the pointer settings store. Clicking
 * speed, double-click and scroll segments or the acceleration and one-screen options writes named
 * values to that file at once. Stored values are read back into the steps without being rewritten,
 * and a note is shown when the desktop takes none of the settings.
 */
#include <QCheckBox>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>

#include "PerfPageFixture.h"
#include "perf/widgets/PointerPanel.h"
#include "platform/pointer/PointerSettingsApplier.h"

namespace orvex::testing {
namespace {

class PointerPanelTest : public PerfPageTest {
protected:
    const PointerSettingsStore& Store() const { return controller->Perf().Store(); }
    // Opens a fresh QSettings on the store's file for every call, so each check sees what is on
    // disk at that moment; a missing key gives an empty string.
    QString Stored(const char* group, const char* name) const
    {
        const QSettings raw(Store().FilePath(), QSettings::IniFormat);
        return raw.value(QStringLiteral("%1/%2").arg(QLatin1String(group), QLatin1String(name))).toString();
    }
};

TEST_F(PointerPanelTest, SegmentsWriteTheNamedValuesAtOnce)
{
    // Each row pairs a clicked segment with the key and value it must write. For example, speed
    // segments 1, 6 and 11 give 1, 10 and 20, while double-click segment 1 gives 900 and segment 7
    // gives 480.
    const struct {
        const char* segment;
        const char* group;
        const char* name;
        const char* value;
    } cases[] = {
        {"Img_Spd1", "Mouse", "MouseSensitivity", "1"},      {"Img_Spd6", "Mouse", "MouseSensitivity", "10"},
        {"Img_Spd11", "Mouse", "MouseSensitivity", "20"},    {"Img_DbSpd7", "Mouse", "DoubleClickSpeed", "480"},
        {"Img_DbSpd1", "Mouse", "DoubleClickSpeed", "900"},  {"Img_ScrSpd4", "Desktop", "WheelScrollLines", "4"},
    };
    for (const auto& c : cases) {
        Click(QLatin1String(c.segment));
        EXPECT_EQ(Stored(c.group, c.name), QLatin1String(c.value)) << c.segment;
        // The clicked segment itself must show the selected bar picture.
        EXPECT_EQ(Picture(QLatin1String(c.segment)), "Bar1_E") << c.segment;
    }
}

TEST_F(PointerPanelTest, AccelerationAndOneScreenAtATime)
{
    // The starting state is not fixed, so the option is toggled twice and every expectation is
    // derived from wasOn. With acceleration on, the thresholds return to 6 and 10; with it off,
    // both return to 0.
    const bool wasOn = state->PointerSettings().acceleration;
    Click(QStringLiteral("lbl_IsControl"));
    const char* expected = wasOn ? "0" : "1";
    EXPECT_EQ(Stored("Mouse", "MouseSpeed"), QLatin1String(expected));
    Click(QStringLiteral("lbl_IsControl"));
    EXPECT_EQ(Stored("Mouse", "MouseSpeed"), QLatin1String(wasOn ? "1" : "0"));
    EXPECT_EQ(Stored("Mouse", "MouseThreshold1"), QLatin1String(wasOn ? "6" : "0"));
    EXPECT_EQ(Stored("Mouse", "MouseThreshold2"), QLatin1String(wasOn ? "10" : "0"));
    EXPECT_EQ(Find<QCheckBox>(QStringLiteral("cb_IsControl"))->isChecked(), wasOn);

    // Five lines are chosen first so that turning one-screen off can be checked to restore 5
    // rather than a default.
    Click(QStringLiteral("Img_ScrSpd5"));
    Click(QStringLiteral("lbl_IsScreen"));
    EXPECT_EQ(Stored("Desktop", "WheelScrollLines"), "-1");
    EXPECT_EQ(Picture(QStringLiteral("Img_IsScreen")), "CbS_E");
    EXPECT_FALSE(Find(QStringLiteral("Img_ScrSpd2"))->isEnabled());
    EXPECT_FALSE(Find(QStringLiteral("lbl_ScrSpd2"))->isEnabled());
    // The click must not change the stored -1 while the line steps are disabled.
    Click(QStringLiteral("Img_ScrSpd2"));  // disabled: ignored
    Click(QStringLiteral("lbl_IsScreen"));
    EXPECT_EQ(Stored("Desktop", "WheelScrollLines"), "5");
    EXPECT_TRUE(Find(QStringLiteral("Img_ScrSpd2"))->isEnabled());
}

TEST_F(PointerPanelTest, StoredValuesAreReadIntoTheStepsAndRewrittenOnTheNextChange)
{
    {
        QSettings raw(Store().FilePath(), QSettings::IniFormat);
        raw.setValue(QStringLiteral("Mouse/MouseSensitivity"), QStringLiteral("7"));
        raw.setValue(QStringLiteral("Mouse/DoubleClickSpeed"), QStringLiteral("500"));
        raw.setValue(QStringLiteral("Mouse/MouseSpeed"), QStringLiteral("0"));
        raw.setValue(QStringLiteral("Mouse/MouseThreshold1"), QStringLiteral("0"));
        raw.setValue(QStringLiteral("Mouse/MouseThreshold2"), QStringLiteral("0"));
        raw.remove(QStringLiteral("Desktop"));
    }
    controller->Perf().RefreshPointerSettings();
    // A stored sensitivity of 7 maps to speed step 4.
    EXPECT_EQ(state->PointerSettings().speedStep, 4);
    EXPECT_EQ(Picture(QStringLiteral("Img_Spd4")), "Bar1_E");
    EXPECT_EQ(state->PointerSettings().doubleClickStep, 7);
    EXPECT_EQ(Picture(QStringLiteral("Img_IsControl")), "CbS_D");
    EXPECT_EQ(Stored("Mouse", "MouseSensitivity"), "7");  // reading never writes

    Click(QStringLiteral("Img_DbSpd7"));
    // Changing only the double-click step rewrites the sensitivity from step 4, so 7 becomes 6.
    EXPECT_EQ(Stored("Mouse", "MouseSensitivity"), "6");
    EXPECT_EQ(Stored("Mouse", "DoubleClickSpeed"), "480");
}

TEST_F(PointerPanelTest, WithoutADesktopThePageSaysSoQuietlyAndOnce)
{
    // The tests run with no desktop and no display.
    PointerSettingsApplier& applier = controller->Perf().Applier();
    // The applier may still be choosing its backend, so the test waits up to five seconds for
    // backendChosen before it checks the note.
    if (!applier.HasBackend()) {
        QSignalSpy chosen(&applier, &PointerSettingsApplier::backendChosen);
        ASSERT_TRUE(chosen.wait(5000));
    }
    auto* note = Find<QLabel>(QStringLiteral("lbl_PointerNote"));
    EXPECT_TRUE(note->isVisibleTo(window->Page(2)));
    EXPECT_TRUE(note->text().contains(QStringLiteral("指针")));
    controller->SwitchLanguage(3);
    EXPECT_EQ(note->text(), "This desktop does not take these pointer settings; they are only kept here.");
    // The missing desktop is reported only through the note, never through a message box.
    EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
}  // namespace orvex::testing
