// Recording on the real window, the listener faked: Record, events, Stop.
#include <QLineEdit>

#include "MacroPageFixture.h"
#include "platform/QtInputListener.h"
#include "ui/widgets/SkinLabel.h"

namespace orvex::testing {
namespace {

// Adds two shorthands: whether the page's recorder is active, and a click on Btn_Start, which both
// starts and stops a recording.
class MacroRecordingTest : public MacroPageTest {
protected:
    bool Recording() const { return Page().Recording().Active(); }
    void Record() { Click(QStringLiteral("Btn_Start")); }
};

TEST_F(MacroRecordingTest, RecordTypingAndClicksThenStop)
{
    SelectMacro(3);
    Record();
    ASSERT_TRUE(Recording());
    EXPECT_TRUE(input->enabled);
    EXPECT_EQ(Text(QStringLiteral("Btn_Start")), state->Text(QStringLiteral("Str401")));
    EXPECT_EQ(StepRows()->count(), 0);
    // LockMacroLists, and the delay choice is locked.
    EXPECT_FALSE(Library()->isEnabled());
    EXPECT_FALSE(StepRows()->isEnabled());
    EXPECT_FALSE(Find<QWidget>(QStringLiteral("Btn_New"))->isEnabled());
    EXPECT_FALSE(Find<QWidget>(QStringLiteral("Gb_Delay"))->isEnabled());

    // Times passed to the fake listener are in milliseconds. The 100 ms between press and release
    // becomes one delay row. The 5000 ms gap before the Backward press is split into rows of 2040,
    // 2040 and 920 ms, which add up to 5000. The last step, row 6, ends up selected.
    input->Key(true, 0x41, 10000);
    input->Key(false, 0x41, 10100);
    input->Button(true, RecordedButton::Backward, 15100);
    EXPECT_EQ(RowTexts(), QStringList({"A", "100 ms", "A", "2040 ms", "2040 ms", "920 ms", "Backward"}));
    EXPECT_EQ(StepRows()->currentRow(), 6);

    // The Stop click: the pointer is over Record, its left button is not a step.
    Enter(QStringLiteral("Btn_Start"));
    input->Button(true, RecordedButton::Left, 16000);
    input->Button(false, RecordedButton::Left, 16080);
    Record();
    Leave(QStringLiteral("Btn_Start"));
    EXPECT_FALSE(Recording());
    EXPECT_FALSE(input->enabled);
    EXPECT_EQ(Text(QStringLiteral("Btn_Start")), state->Text(QStringLiteral("Str400")));
    EXPECT_TRUE(Library()->isEnabled());
    EXPECT_TRUE(Find<QWidget>(QStringLiteral("Gb_Delay"))->isEnabled());

    // After Stop, the script holds the seven recorded steps after its first line; the left press
    // and release of the Stop click are not among them.
    EXPECT_EQ(Page().Editor().Script().lines,
              QStringList({"10", "1 A CODE:8204", "0 100", "2 A CODE:0204", "0 2040", "0 2040", "0 920",
                           "1 Backward CODE:00B0"}));
    const MacroRecord record = StoredRecord(3);
    // The step bytes run from index 2 up to, but not including, index 1 + record[1]. So the 13
    // expected bytes mean record[1] is 14.
    const std::vector<Byte> steps(record.begin() + 2, record.begin() + 1 + record[1]);
    EXPECT_EQ(steps, std::vector<Byte>({0x82, 0x04, 0xFE, 0x0C, 0x02, 0x04, 0xFE, 0xFF, 0xFE, 0xFF, 0xFE, 0x73, 0xB0}));
    ExpectFileSaved();
    EXPECT_EQ(Library()->currentRow(), 3);
}

// With no macro selected, the Record click is ignored: the listener stays off and the start
// picture does not change.
TEST_F(MacroRecordingTest, RecordDoesNothingWithoutASelectedMacro)
{
    SelectMacro(-1);
    Record();
    EXPECT_FALSE(Recording());
    EXPECT_FALSE(input->enabled);
    EXPECT_EQ(Picture(QStringLiteral("Img_Start")), QStringLiteral("MacroS_03"));
}

// A fixed delay typed into Edt_Delay replaces every real gap between events, so each step is
// followed by 64 ms whether the gap was 0, 500 or 8500 ms.
TEST_F(MacroRecordingTest, TheDelayOptionsSteerTheRecording)
{
    SelectMacro(1);
    Click(QStringLiteral("IB_DelayTime"));
    EXPECT_FALSE(Find<QLineEdit>(QStringLiteral("Edt_Delay"))->isReadOnly());
    Find<QLineEdit>(QStringLiteral("Edt_Delay"))->setText(QStringLiteral("64"));
    Record();
    input->Tap(0x42, 0);
    input->Tap(0x43, 500);
    input->Button(true, RecordedButton::Right, 9000);
    Record();
    EXPECT_EQ(Page().Editor().Script().lines,
              QStringList({"0164", "1 B CODE:8205", "0 64", "2 B CODE:0205", "0 64", "1 C CODE:8206", "0 64",
                           "2 C CODE:0206", "0 64", "1 RightKey CODE:00A2"}));

    // Read back, its first four delays being equal, the macro chooses
    // "Default Delay" of 64 ms.
    Click(QStringLiteral("IB_NoDelay"));
    // Selecting another macro and then coming back rereads the stored record. The options shown
    // therefore come from the file, not from the No Delay choice clicked just before.
    SelectMacro(0);
    SelectMacro(1);
    EXPECT_EQ(Picture(QStringLiteral("LED_DelayTime")), QStringLiteral("RdS_E"));
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("Edt_Delay"))->text(), QStringLiteral("64"));
}

TEST_F(MacroRecordingTest, TheRecordingStopsItselfAtTheCapacityAndIsStored)
{
    SelectMacro(2);
    Click(QStringLiteral("IB_NoDelay"));
    Record();
    // Key events alternate press and release through the alphabet until the recorder stops on its
    // own; no more than 200 are sent.
    for (int i = 0; i < 200 && Recording(); ++i)
        input->Key(i % 2 == 0, 0x41 + (i / 2) % 26, i);
    EXPECT_FALSE(Recording());
    EXPECT_EQ(Text(QStringLiteral("Btn_Start")), state->Text(QStringLiteral("Str400")));
    EXPECT_EQ(StepRows()->count(), 108);
    // By the same slicing rule as above, 217 in byte 1 means 216 step bytes were stored.
    EXPECT_EQ(StoredRecord(2)[1], 217);
    EXPECT_TRUE(Library()->isEnabled());
    ExpectFileSaved();
}

// The Stop caption follows the recording state, not the language it was set in: after switching to
// language 3 it reads "Stop" and, once stopped, "Record".
TEST_F(MacroRecordingTest, ALanguageSwitchKeepsTheStopCaption)
{
    SelectMacro(0);
    Record();
    controller->SwitchLanguage(3);
    EXPECT_EQ(Text(QStringLiteral("Btn_Start")), QStringLiteral("Stop"));
    Record();
    EXPECT_EQ(Text(QStringLiteral("Btn_Start")), QStringLiteral("Record"));
}

// With seesOtherWindows false, lbl_RecordNote is shown while recording. Stopping hides it, and
// with seesOtherWindows true it does not appear.
TEST_F(MacroRecordingTest, ANoteSaysWhenOnlyOurWindowIsHeard)
{
    SelectMacro(0);
    input->seesOtherWindows = false;
    Record();
    EXPECT_TRUE(Shown("lbl_RecordNote"));
    EXPECT_FALSE(Text(QStringLiteral("lbl_RecordNote")).isEmpty());
    Record();
    EXPECT_FALSE(Shown("lbl_RecordNote"));

    input->seesOtherWindows = true;
    Record();
    EXPECT_FALSE(Shown("lbl_RecordNote"));
    Record();
}

// Uses the real Qt listener instead of the fake. Space, pressed while the Record button has focus,
// must become a press step and a release step, and the recording must keep running.
TEST_F(MacroRecordingTest, KeysTypedIntoTheWindowWhileRecordingDoNotOperateIt)
{
    // The application's own listener takes keys at the window.
    Page().SetInputListener(std::make_unique<QtInputListener>());
    SelectMacro(0);
    window->ShowOnlyPage(4);
    Record();
    auto* start = Find<SkinLabel>(QStringLiteral("Btn_Start"));
    start->setFocus();
    QTest::keyClick(window->windowHandle(), Qt::Key_Space);
    EXPECT_TRUE(Recording());
    // Space did not press the focused Record button; it is a step.
    ASSERT_FALSE(StepLines().isEmpty());
    EXPECT_EQ(StepLines().first(), "1 Space bar CODE:822C");
    EXPECT_EQ(StepLines().last(), "2 Space bar CODE:022C");
    Record();
    EXPECT_FALSE(Recording());
}

}  // namespace
}  // namespace orvex::testing
