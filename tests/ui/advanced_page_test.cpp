/*
 * Tests the Advanced page together with the engineer-page controls that mirror it, starting each
 * case from factory image 1. The helpers translate between combo indices and level numbers. The
 * level-count combo is offset by two and the current-level combo by one, and WithLevels writes
 * those offsets back into the settings. The cases check that clicks on labels, segments and edits
 * update the model, the engineer combos and the skin pictures together. They also check that some
 * edits reach the image only when it is assembled, and that the level controls have accessible
 * roles and names.
 */
#include <QComboBox>
#include <QRadioButton>

#include "PerfPageFixture.h"
#include "perf/widgets/AdvancedPage.h"
#include "ui/widgets/RectShape.h"

namespace orvex::testing {
namespace {

class AdvancedPageTest : public PerfPageTest {
protected:
    void SetUp() override
    {
        PerfPageTest::SetUp();
        Show(LoadFactoryImage(1));
    }

    // Index 0 of cb_CPIStep means two levels, so index 2 reads as four.
    int LevelCount() const { return Find<QComboBox>(QStringLiteral("cb_CPIStep"))->currentIndex() + 2; }
    // Index 0 of cb_CurrentCPI is level 1.
    int CurrentLevel() const { return Find<QComboBox>(QStringLiteral("cb_CurrentCPI"))->currentIndex() + 1; }
    void WithLevels(int count, int current)
    {
        // Stores the inverse offsets: WithLevels(4, 2) writes count 2 and current level 1 into the
        // settings.
        SettingsModel settings = state->Settings();
        settings.cpiLevelCount = count - 2;
        settings.currentCpiLevel = current - 1;
        state->SetSettings(settings);
    }
};

TEST_F(AdvancedPageTest, LevelLabelsChangeTheCountAtItsEdgeAndMakeTheHighestLevelCurrent)
{
    const struct {
        int count;
        int current;
        int clicked;
        int expectedCount;
    } cases[] = {{4, 2, 5, 5}, {5, 5, 5, 4}, {4, 2, 1, 4}, {4, 2, 3, 4}, {4, 2, 6, 4}, {2, 1, 2, 2}};
    for (const auto& c : cases) {
        WithLevels(c.count, c.current);
        Click(QStringLiteral("lbl_DPI%1").arg(c.clicked));
        EXPECT_EQ(LevelCount(), c.expectedCount) << c.count << " levels, label " << c.clicked;
        EXPECT_EQ(CurrentLevel(), c.expectedCount) << c.count << " levels, label " << c.clicked;
        // The highest level's picture becomes CbS_E and its engineer radio button is checked.
        EXPECT_EQ(Picture(QStringLiteral("Img_DPI%1").arg(c.expectedCount)), "CbS_E");
        EXPECT_TRUE(Find<QRadioButton>(QStringLiteral("rb_DPI%1").arg(c.expectedCount))->isChecked());
    }
}

TEST_F(AdvancedPageTest, LevelsOutOfUseAreGreyedIgnoreClicksAndHideTheirEngineerRows)
{
    WithLevels(3, 1);
    const QColor selected(255, 0, 0);
    const QColor other(255, 255, 255);
    // With three levels, the label of level 3 at the edge of the count is red and level 4's label
    // is white.
    EXPECT_EQ(Find(QStringLiteral("lbl_DPI3"))->palette().color(QPalette::WindowText), selected);
    EXPECT_EQ(Find(QStringLiteral("lbl_DPI4"))->palette().color(QPalette::WindowText), other);
    EXPECT_FALSE(Find(QStringLiteral("Img_DPI4"))->isEnabled());
    EXPECT_FALSE(Find(QStringLiteral("Img_DPI4_3"))->isEnabled());
    EXPECT_FALSE(Find(QStringLiteral("lbl_DPI4Col"))->isEnabled());
    // A click on a greyed level is ignored, so the current level stays 1.
    Click(QStringLiteral("Img_DPI4"));
    EXPECT_EQ(CurrentLevel(), 1);

    // The engineer page shows the rows of levels 3 .. count only.
    EXPECT_TRUE(Find(QStringLiteral("cb_CPI3"))->isVisibleTo(window->Engineer()));
    for (const char* name : {"cb_CPI4", "lbl_CPI4", "cb_CPI5Color", "edt_CPI4R", "lbl_CPI7B"})
        EXPECT_FALSE(Find(QLatin1String(name))->isVisibleTo(window->Engineer())) << name;
    Find<QComboBox>(QStringLiteral("cb_CPIStep"))->setCurrentIndex(3);  // 5 levels, chosen on the engineer page
    // Raising the count from the engineer page shows row 5 there and enables and selects level 5
    // on the Advanced page.
    EXPECT_TRUE(Find(QStringLiteral("cb_CPI5"))->isVisibleTo(window->Engineer()));
    EXPECT_TRUE(Find(QStringLiteral("Img_DPI5"))->isEnabled());
    EXPECT_EQ(Picture(QStringLiteral("Img_DPI5")), "CbS_E");
}

TEST_F(AdvancedPageTest, SegmentsSetTheValueOnBothPages)
{
    // Segment 5 of level 3 is the fifth value in the list: 1600, at combo index 4.
    Click(QStringLiteral("Img_DPI3_5"));
    EXPECT_EQ(Text(QStringLiteral("lbl_DPI3Value")), "1600");
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("cb_CPI3"))->currentIndex(), 4);
    // The skin's slider style lights the value's segment only.
    EXPECT_EQ(Lit(QStringLiteral("Img_DPI3_%1"), 11), "....#......");
    // Index 9 on the engineer combo shows 4800 and lights the tenth segment, so the edit works in
    // both directions.
    Find<QComboBox>(QStringLiteral("cb_CPI3"))->setCurrentIndex(9);
    EXPECT_EQ(Text(QStringLiteral("lbl_DPI3Value")), "4800");
    EXPECT_EQ(Lit(QStringLiteral("Img_DPI3_%1"), 11), ".........#.");

    // As a bar every segment up to the value is lit.
    state->Skin().sliderStyle = false;
    // In bar style, segment 4 of level 2 lights segments 1 to 4.
    Click(QStringLiteral("Img_DPI2_4"));
    EXPECT_EQ(Lit(QStringLiteral("Img_DPI2_%1"), 11), "####.......");
}

TEST_F(AdvancedPageTest, AStoredValueOutsideTheListShowsTheFirstValueText)
{
    Show(ImageWith([](ImageBuffer& image) { image[6 + 1] = 0xFF; }));
    // A byte outside the value list leaves the combo with no selection (-1), while the label falls
    // back to the first value, 500.
    EXPECT_EQ(Text(QStringLiteral("lbl_DPI2Value")), "500");
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("cb_CPI2"))->currentIndex(), -1);
}

TEST_F(AdvancedPageTest, AimValueFromEitherPageWithTheLastAimKeyWinning)
{
    Show(ImageWith([](ImageBuffer& image) {
        PutAimKey(image, 3, 2);
        PutAimKey(image, 5, 7, true);
    }));
    // The later AIM key's value index, 7, is the one that takes effect: 3200 and the eighth
    // segment.
    EXPECT_EQ(state->AimCpiIndex(), 7);
    EXPECT_EQ(Text(QStringLiteral("lbl_AIMKeyValue")), "3200");
    EXPECT_EQ(Picture(QStringLiteral("Img_AIMKey_8")), "Bar2_E");
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("cb_AIMKeyValue"))->currentIndex(), 7);

    // From the Advanced page: the AIM keys take it when the image is packed.
    Click(QStringLiteral("Img_AIMKey_3"));
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("cb_AIMKeyValue"))->currentIndex(), 2);
    // The click changes the combo but not the split profile bytes; the new index appears only in
    // the assembled image.
    EXPECT_EQ(state->Image().sections.profile[3 * 2 + 1], 2);  // unchanged until packed
    EXPECT_EQ(state->AssembleImage()[0x40 + 27 + 3 * 4 + 1], 2);

    // From the engineer page: every AIM key at once.
    Find<QComboBox>(QStringLiteral("cb_AIMKeyValue"))->setCurrentIndex(10);
    // Setting the combo writes the new index into both profile positions at once, and the label
    // shows 6400.
    EXPECT_EQ(state->Image().sections.profile[3 * 2 + 1], 10);
    EXPECT_EQ(state->Image().sections.profile[27 + 3 * 4 + 1], 10);
    EXPECT_EQ(Text(QStringLiteral("lbl_AIMKeyValue")), "6400");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(AdvancedPageTest, AimValueWithoutAnAimKeyIsRefusedWithTheFixedMessage)
{
    // Runs the same refusal from both pages, reloading the factory image each time, and each time
    // it raises exactly one message.
    for (const bool fromEngineer : {false, true}) {
        Show(LoadFactoryImage(1));
        if (fromEngineer)
            Find<QComboBox>(QStringLiteral("cb_AIMKeyValue"))->setCurrentIndex(6);
        else
            Click(QStringLiteral("Img_AIMKey_7"));
        ASSERT_EQ(Messages().size(), 1) << fromEngineer;
        EXPECT_EQ(Messages().first()->text(), "Please select a AIM Key in Profile!");
        CloseMessages();
        // After the refusal the value is back at index 0 everywhere, and the profile equals that
        // of a freshly split factory image.
        EXPECT_EQ(state->AimCpiIndex(), 0);
        EXPECT_EQ(Find<QComboBox>(QStringLiteral("cb_AIMKeyValue"))->currentIndex(), 0);
        EXPECT_EQ(Text(QStringLiteral("lbl_AIMKeyValue")), "500");
        EXPECT_EQ(Lit(QStringLiteral("Img_AIMKey_%1"), 11), "#..........");
        ConfigImage shown;
        shown.buffer = LoadFactoryImage(1);
        shown.SplitImage();
        EXPECT_EQ(state->Image().sections.profile, shown.sections.profile);
    }
}

TEST_F(AdvancedPageTest, FireKeyEditsFollowEachOtherWithTheirOwnDefaults)
{
    // A stored FireRepeat of 1 is two shots on both pages.
    Show(ImageWith([](ImageBuffer& image) { image[0xF0 + 2] = 1; }));
    EXPECT_EQ(Edit(QStringLiteral("Edt_Repeat1"))->text(), "2");
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("cb_FireCount"))->currentText(), "2");

    // Index 125 means 127 shots and is stored as 126, so the stored byte is always one less than
    // the shots, as 1 was to 2 above.
    Find<QComboBox>(QStringLiteral("cb_FireCount"))->setCurrentIndex(125);
    EXPECT_EQ(Edit(QStringLiteral("Edt_Repeat1"))->text(), "127");
    EXPECT_EQ(state->AssembleImage()[0xF0 + 2], 126);

    // Typing 0 keeps 0 and stores 0 with no combo entry; typing 1 becomes 2 and typing 300 is
    // capped at 127.
    Retype(QStringLiteral("Edt_Repeat1"), QStringLiteral("0"));
    EXPECT_EQ(Edit(QStringLiteral("Edt_Repeat1"))->text(), "0");
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("cb_FireCount"))->currentIndex(), -1);
    EXPECT_EQ(state->AssembleImage()[0xF0 + 2], 0);
    Retype(QStringLiteral("Edt_Repeat1"), QStringLiteral("1"));
    EXPECT_EQ(Edit(QStringLiteral("Edt_Repeat1"))->text(), "2");  // left with "1"
    Retype(QStringLiteral("Edt_Repeat1"), QStringLiteral("300"), false);
    EXPECT_EQ(Edit(QStringLiteral("Edt_Repeat1"))->text(), "127");
    Retype(QStringLiteral("Edt_Repeat1"), QString(), false);
    EXPECT_EQ(Edit(QStringLiteral("Edt_Repeat1"))->text(), "2");
    // Emptied, the repeat edit falls back to 2, which is combo index 0.
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("cb_FireCount"))->currentIndex(), 0);

    // Emptied, the Advanced page's interval is 0 and the engineer page's 100.
    Retype(QStringLiteral("Edt_DelayTime1"), QString(), false);
    EXPECT_EQ(Edit(QStringLiteral("Edt_DelayTime1"))->text(), "0");
    EXPECT_EQ(Edit(QStringLiteral("edt_FireTime"))->text(), "0");
    Edit(QStringLiteral("edt_FireTime"))->setText(QString());
    // Clearing the engineer edit gives 100 on both pages; 999 typed on the Advanced page is capped
    // at 255 on the engineer page.
    EXPECT_EQ(Edit(QStringLiteral("edt_FireTime"))->text(), "100");
    EXPECT_EQ(Edit(QStringLiteral("Edt_DelayTime1"))->text(), "100");
    Retype(QStringLiteral("Edt_DelayTime1"), QStringLiteral("999"), false);
    EXPECT_EQ(Edit(QStringLiteral("edt_FireTime"))->text(), "255");
}

TEST_F(AdvancedPageTest, LevelColourByTheLedTypeOfTheLastRefresh)
{
    // Controller LED: the platform's colour dialog gives the level any colour.
    pickedColour = QColor(10, 20, 30);
    Click(QStringLiteral("lbl_DPI2Col"));
    // The picked red and blue reach the engineer edits, and the full colour reaches the level's
    // swatch.
    EXPECT_EQ(Edit(QStringLiteral("edt_CPI2R"))->text(), "10");
    EXPECT_EQ(Edit(QStringLiteral("edt_CPI2B"))->text(), "30");
    EXPECT_EQ(Find<TRectShape>(QStringLiteral("cs_DPI2Col"))->Brush().color(), QColor(10, 20, 30));
    pickedColour.reset();  // cancelled: nothing changes
    Click(QStringLiteral("lbl_DPI2Col"));
    EXPECT_EQ(Edit(QStringLiteral("edt_CPI2R"))->text(), "10");

    // The engineer radio does not change the word: still the colour dialog.
    Find<QRadioButton>(QStringLiteral("rb_NorLED"))->click();
    pickedColour = QColor(1, 2, 3);
    Click(QStringLiteral("lbl_DPI2Col"));
    EXPECT_EQ(Edit(QStringLiteral("edt_CPI2G"))->text(), "2");
    // With the colour dialog in use, no ColourChoiceDialog is ever created.
    EXPECT_EQ(controller->Perf().Advanced().ColourDialog(), nullptr);

    // Simple LED after a refresh: the named colours of TForm4.
    Show(ImageWith([](ImageBuffer& image) { image[0] |= 0x80; }));
    Click(QStringLiteral("lbl_DPI3Col"));
    ColourChoiceDialog* dialog = controller->Perf().Advanced().ColourDialog();
    ASSERT_NE(dialog, nullptr);
    // Choosing entry 5 in the dialog and confirming gives combo index 4 and magenta on the swatch.
    QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("lbl_DPI5Col")), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("IB_Confirm")), Qt::LeftButton);
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("cb_CPI3Color"))->currentIndex(), 4);
    EXPECT_EQ(Find<TRectShape>(QStringLiteral("cs_DPI3Col"))->Brush().color(), QColor(255, 0, 255));

    // With no word (the mouse was lost) the labels do nothing.
    state->ClearLedTypeWord();
    Click(QStringLiteral("lbl_DPI3Col"));
    QCoreApplication::processEvents();
    // The dialog may never have been made or may still exist hidden from the earlier pick; either
    // way it must not be showing.
    EXPECT_TRUE(controller->Perf().Advanced().ColourDialog() == nullptr
                || !controller->Perf().Advanced().ColourDialog()->isVisible());
}

TEST_F(AdvancedPageTest, EverySegmentAndLevelControlHasANameAndRole)
{
    // Language 3 supplies the English names that the cases expect.
    controller->SwitchLanguage(3);
    const struct {
        const char* control;
        QAccessible::Role role;
        const char* name;
    } cases[] = {
        {"Img_DPI3_5", QAccessible::RadioButton, "CPI level 3, 1600"},
        {"Img_AIMKey_1", QAccessible::RadioButton, "AIM key, 500"},
        {"lbl_DPI4", QAccessible::CheckBox, "CPI level 4"},
        {"Img_DPI2", QAccessible::RadioButton, "Current level 2"},
        {"lbl_DPI1Col", QAccessible::Button, "Colour of level 1"},
        {"Img_Spd11", QAccessible::RadioButton, "Pointer speed 11"},
        {"lbl_IsScreen", QAccessible::CheckBox, "Scroll one screen at a time"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(Find(QLatin1String(c.control)));
        ASSERT_NE(control, nullptr) << c.control;
        EXPECT_EQ(control->role(), c.role) << c.control;
        EXPECT_EQ(control->text(QAccessible::Name), QLatin1String(c.name)) << c.control;
    }
    // Pressing a segment as a screen reader does.
    PressControl(Find(QStringLiteral("Img_DPI1_3")));
    // Pressing segment 3 of level 1 selects 1000 and reports the segment as checked.
    EXPECT_EQ(Text(QStringLiteral("lbl_DPI1Value")), "1000");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Find(QStringLiteral("Img_DPI1_3")))->state().checked);
}

}  // namespace
}  // namespace orvex::testing
