/*
 * Checks the Light page and its engineer counterparts on the performance page fixture, starting
 * each test from factory image 1 shown in SetUp. Controls are driven by object name, and the tests
 * check pictures, scale cells, visibility within page 3 or the engineer page, and the state's
 * settings. Option marks are compared by picture name: RdS_E is expected on the chosen option and
 * RdS_D on its partner. The later tests show altered images made with ImageWith and check that
 * assembling them returns the same bytes, and that key mode B and sensor codes reach the widgets.
 */
#include <QComboBox>
#include <QRadioButton>

#include "PerfPageFixture.h"
#include "ui/widgets/RectShape.h"

namespace orvex::testing {
namespace {

class LightPageTest : public PerfPageTest {
protected:
    void SetUp() override
    {
        PerfPageTest::SetUp();
        Show(LoadFactoryImage(1));  // controller LED, 10 LEDs, mode 2 at step 2
    }
    // isVisibleTo measures visibility relative to page 3, so a control counts as shown when it
    // would be visible within that page even while another page is current.
    bool Shown(const QString& name) const { return Find(name)->isVisibleTo(window->Page(3)); }
};

TEST_F(LightPageTest, OptionLabelsSelectTheEngineerRadioButtons)
{
    // Each case gives the label to click, the radio button that must become checked, and the
    // partner option's mark that must switch to RdS_D.
    const struct {
        const char* label;
        const char* radio;
        const char* partnerMark;
    } cases[] = {
        {"lbl_LEDOff", "rb_LEDOff", "Img_LEDOn"},       {"lbl_LEDOn", "rb_LEDOn", "Img_LEDOff"},
        {"lbl_MCPIOff", "rb_MCPIOff", "Img_MCPIOn"},    {"lbl_MCPIOn", "rb_MCPIOn", "Img_MCPIOff"},
        {"lbl_LCPIOff", "rb_LCPIOff", "Img_LCPIOn"},    {"lbl_LCPIOn", "rb_LCPIOn", "Img_LCPIOff"},
        {"lbl_NoSaveKeyMode", "rb_NoSave", "Img_SaveKeyMode"}, {"lbl_SaveKeyMode", "rb_Save", "Img_NoSaveKeyMode"},
    };
    for (const auto& c : cases) {
        Click(QLatin1String(c.label));
        EXPECT_TRUE(Find<QRadioButton>(QLatin1String(c.radio))->isChecked()) << c.label;
        // The mark's name comes from the label's by replacing lbl_ with Img_, e.g. lbl_LEDOff
        // gives Img_LEDOff.
        EXPECT_EQ(Picture(QString::fromLatin1(c.label).replace(QLatin1String("lbl_"), QLatin1String("Img_"))), "RdS_E")
            << c.label;
        EXPECT_EQ(Picture(QLatin1String(c.partnerMark)), "RdS_D") << c.label;
    }
    // The engineer radio buttons move the Light page's marks too.
    Find<QRadioButton>(QStringLiteral("rb_LEDOff"))->click();
    EXPECT_EQ(Picture(QStringLiteral("Img_LEDOff")), "RdS_E");
}

TEST_F(LightPageTest, KeyModeNotRememberedForcesModeAAndLocksTheBox)
{
    auto* keyMode = Find<QComboBox>(QStringLiteral("cb_KeyMode"));
    keyMode->setCurrentIndex(1);
    // Choosing not remembered puts the key-mode box back on index 0, disables it and stores
    // keyMode 0 in the settings, even though index 1 was chosen just before.
    Find<QRadioButton>(QStringLiteral("rb_NoSave"))->click();
    EXPECT_EQ(keyMode->currentIndex(), 0);
    EXPECT_FALSE(keyMode->isEnabled());
    EXPECT_EQ(state->Settings().keyMode, 0);
    // Remembering again only unlocks the box; the forced index 0 stays.
    Find<QRadioButton>(QStringLiteral("rb_Save"))->click();
    EXPECT_TRUE(keyMode->isEnabled());
    EXPECT_EQ(keyMode->currentIndex(), 0);
    keyMode->setCurrentIndex(1);
    // The label does the same as rb_NoSave.
    Click(QStringLiteral("lbl_NoSaveKeyMode"));
    EXPECT_EQ(keyMode->currentIndex(), 0);
    EXPECT_FALSE(keyMode->isEnabled());
}

TEST_F(LightPageTest, ModesAndScalesOfTheControllerLed)
{
    // Mode 5 is index 4 because the combo indices start at 0; mode 2, the one factory image 1
    // holds, loses its mark.
    Click(QStringLiteral("lbl_MCULEDMode5"));
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("cb_MCULEDCurrentMode"))->currentIndex(), 4);
    EXPECT_EQ(Picture(QStringLiteral("Img_MCULEDMode5")), "RdS_E");
    EXPECT_EQ(Picture(QStringLiteral("Img_MCULEDMode2")), "RdS_D");

    // Number cell n puts n + 3 in the edit: cell 1 gives 4, cell 10 gives 13. The expected strings
    // have one character per cell, # where a cell is lit.
    Click(QStringLiteral("Img_MCULEDStep_1"));
    EXPECT_EQ(Edit(QStringLiteral("edt_MCULEDCrtStep"))->text(), "0");
    Click(QStringLiteral("Img_MCULEDNum_1"));
    EXPECT_EQ(Edit(QStringLiteral("edt_MCULEDNum"))->text(), "4");
    Click(QStringLiteral("Img_MCULEDNum_10"));
    EXPECT_EQ(Edit(QStringLiteral("edt_MCULEDNum"))->text(), "13");
    EXPECT_EQ(Lit(QStringLiteral("Img_MCULEDNum_%1"), 10), ".........#");

    // Typing in the engineer edits redraws the scales; "1" lights nothing yet.
    Edit(QStringLiteral("edt_MCULEDCrtStep"))->setText(QStringLiteral("9"));
    EXPECT_EQ(Lit(QStringLiteral("Img_MCULEDStep_%1"), 8), ".......#");
    Edit(QStringLiteral("edt_MCULEDNum"))->setText(QStringLiteral("1"));
    // 1 is below 4, the value of number cell 1, so no number cell lights.
    EXPECT_EQ(Lit(QStringLiteral("Img_MCULEDNum_%1"), 10), "..........");

    // An unticked mode leaves the list and the page; the list starts over.
    Find(QStringLiteral("cb_Mode1"))->metaObject();
    // The click at (6, 6) unticks mode 1; the current-mode list then begins with "------", and
    // mode 1's label leaves the page while mode 2's stays.
    QTest::mouseClick(Find(QStringLiteral("cb_Mode1")), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("cb_MCULEDCurrentMode"))->itemText(0), "------");
    EXPECT_FALSE(Shown(QStringLiteral("lbl_MCULEDMode1")));
    EXPECT_TRUE(Shown(QStringLiteral("lbl_MCULEDMode2")));
}

TEST_F(LightPageTest, TheSimpleLedHidesModesScalesAndTheLeftCpiOption)
{
    // Even with a count stored in the LED configuration.
    Show(ImageWith([](ImageBuffer& image) { image[0] |= 0x80; }));
    // The image differs from factory 1 only by the top bit of byte 0. With that bit set, every
    // listed mode and scale control and the left CPI option are hidden, while the LED on option
    // stays.
    for (const char* name : {"Img_MCULEDStep_1", "lbl_MCULEDStep_8", "Img_MCULEDNum_5", "lbl_MCULEDNum_10",
                             "lbl_MCULEDMode1", "Img_MCULEDMode7", "lbl_LCPIOn", "Img_LCPIOff"})
        EXPECT_FALSE(Shown(QLatin1String(name))) << name;
    EXPECT_TRUE(Shown(QStringLiteral("lbl_LEDOn")));
    // The engineer page shows the simple LED's groups.
    EXPECT_TRUE(Find(QStringLiteral("gbNorLEDSetting"))->isVisibleTo(window->Engineer()));
    EXPECT_FALSE(Find(QStringLiteral("gbMCULEDCurrent"))->isVisibleTo(window->Engineer()));

    SettingsModel controller = state->Settings();  // as rb_MCULED does, once unlocked
    // Clearing simpleLed in a copy of the settings and storing it back brings the scales and the
    // CPI colour group back, and hides the key-mode colour edits on the engineer page.
    controller.simpleLed = false;
    state->SetSettings(controller);
    EXPECT_TRUE(Shown(QStringLiteral("Img_MCULEDStep_1")));
    EXPECT_TRUE(Find(QStringLiteral("gbMCULEDCPIColor"))->isVisibleTo(window->Engineer()));
    EXPECT_FALSE(Find(QStringLiteral("edt_KeyMode1R"))->isVisibleTo(window->Engineer()));
}

TEST_F(LightPageTest, KeyModeColoursFromTheDialogAndTheClampedEdits)
{
    // This colour is what the IB_Mode2Color click puts into the three edits and the swatch.
    pickedColour = QColor(200, 100, 50);
    Click(QStringLiteral("IB_Mode2Color"));
    EXPECT_EQ(Edit(QStringLiteral("edt_KeyMode2R"))->text(), "200");
    EXPECT_EQ(Edit(QStringLiteral("edt_KeyMode2B"))->text(), "50");
    EXPECT_EQ(Find<TRectShape>(QStringLiteral("cs_Mode2Color"))->Brush().color(), QColor(200, 100, 50));

    // The edits hold 0 to 255: 300 shows 255 and an emptied edit shows 0. The swatch follows each
    // edit at once.
    Edit(QStringLiteral("edt_KeyMode2G"))->setText(QStringLiteral("300"));
    EXPECT_EQ(Edit(QStringLiteral("edt_KeyMode2G"))->text(), "255");
    EXPECT_EQ(Find<TRectShape>(QStringLiteral("cs_Mode2Color"))->Brush().color(), QColor(200, 255, 50));
    Edit(QStringLiteral("edt_KeyMode2R"))->setText(QString());
    EXPECT_EQ(Edit(QStringLiteral("edt_KeyMode2R"))->text(), "0");
    EXPECT_EQ(Find<TRectShape>(QStringLiteral("cs_Mode2Color"))->Brush().color(), QColor(0, 255, 50));
}

TEST_F(LightPageTest, TheRefreshChangesNoSectionByte)
{
    const struct {
        const char* name;
        ImageBuffer image;
    } images[] = {
        {"factory 1", LoadFactoryImage(1)},
        {"factory 2", LoadFactoryImage(2)},
        {"factory 3", LoadFactoryImage(3)},
        {"simple LED, key mode B, not remembered", ImageWith([](ImageBuffer& image) {
             // ORing 0x88 sets bits 7 and 3 of byte 0; bit 7 is the simple LED flag of the test
             // above.
             image[0] |= 0x88;
             image[0x30 + 2] = 0x01;  // breathing by CPI: a simple LED has no speed step
             image[0x30 + 3] = 0xFE;
             image[0x30 + 4] = 0x80;
             image[0x30 + 5] = 0x7F;
         })},
    };
    // For each image, the shown page must assemble back to the same bytes one by one, and the
    // parameter A section must be left as it was; a mismatch reports the image name and the byte
    // index.
    for (const auto& c : images) {
        Show(c.image);
        const WorkingSections before = state->Image().sections;
        const ImageBuffer written = state->AssembleImage();
        for (std::size_t i = 0; i < written.size(); ++i)
            EXPECT_EQ(written[i], c.image[i]) << c.name << " byte " << i;
        EXPECT_EQ(state->Image().sections.parameterA, before.parameterA) << c.name;
    }
}

TEST_F(LightPageTest, KeyModeBMarksTheModeBTabOnAllFourPages)
{
    Show(ImageWith([](ImageBuffer& image) {
        // These are the bytes at 0x34 and 0x35, which the last image of the refresh test also
        // sets.
        image[0x30 + 4] = 0x80;
        image[0x30 + 5] = 0x7F;
    }));
    // Copies 1 to 4 of the tab pair all show SetS_03 on the Mode B tab and SetS_01 on the main
    // tab.
    for (int copy = 1; copy <= 4; ++copy) {
        EXPECT_EQ(Picture(QStringLiteral("Img_Second_%1").arg(copy)), "SetS_03") << copy;
        EXPECT_EQ(Picture(QStringLiteral("Img_Main_%1").arg(copy)), "SetS_01") << copy;
    }
    EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("rb_2"))->isChecked());
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("cb_KeyMode"))->currentIndex(), 1);
}

TEST_F(LightPageTest, SensorCodesShowTheirItems)
{
    const struct {
        int code;
        const char* item;
    } cases[] = {{0, "XY Swap XY Reverse"}, {7, "0°"}, {4, "180°"}, {1, "270°"}};
    for (const auto& c : cases) {
        // Masking with 0x8F keeps bit 7 and bits 0 to 3, and the code shifted by 4 fills bits 4 to
        // 6, e.g. code 7 gives 0x70 there.
        Show(ImageWith([&](ImageBuffer& image) { image[0] = static_cast<Byte>((image[0] & 0x8F) | (c.code << 4)); }));
        EXPECT_EQ(Find<QComboBox>(QStringLiteral("cb_SensorOri"))->currentText(), QString::fromUtf8(c.item))
            << c.code;
    }
}

}  // namespace
}  // namespace orvex::testing
