// The macro-name dialog and the three step dialogs of the macro editor.
#include <QLineEdit>
#include <QSignalSpy>

#include "DialogTestSupport.h"
#include "macro/widgets/MacroNameDialog.h"
#include "macro/widgets/StepDelayDialog.h"
#include "macro/widgets/StepKeyDialog.h"
#include "macro/widgets/StepValueDialog.h"

namespace orvex {
namespace {

using namespace orvex::testing;

// Each test gets a fresh main window from MakeMainWindow, and every dialog below is given it as
// parent.
class MacroDialogsTest : public ::testing::Test {
protected:
    std::unique_ptr<QWidget> m_main = MakeMainWindow();
};

TEST_F(MacroDialogsTest, MacroNameTakesAtMostSixteenCharacters)
{
    auto* dialog = new MacroNameDialog(3, m_main.get());
    dialog->Open();
    auto* edit = Child<QLineEdit>(dialog, "Edt_MacroName");
    EXPECT_EQ(edit->text(), "");
    // Twenty typed letters keep the first sixteen.
    QTest::keyClicks(edit, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(edit->text(), "ABCDEFGHIJKLMNOP");
    // Eighteen CJK characters are also cut to sixteen, so the limit counts QString characters, not
    // encoded bytes.
    edit->setText(QStringLiteral("一二三四五六七八九十一二三四五六七八"));
    EXPECT_EQ(edit->text().size(), 16);

    QSignalSpy confirmed(dialog, &MacroNameDialog::confirmed);
    Click(dialog, "IB_Confirm");
    ASSERT_EQ(confirmed.count(), 1);
    // The confirmed signal's first argument is the name as cut.
    EXPECT_EQ(confirmed.at(0).at(0).toString(), QStringLiteral("一二三四五六七八九十一二三四五六"));
}

TEST_F(MacroDialogsTest, MacroNameSecondButtonClearsAndConfirmThenHandsOverTheEmptyName)
{
    auto* dialog = new MacroNameDialog(1, m_main.get());
    auto* edit = Child<QLineEdit>(dialog, "Edt_MacroName");
    QTest::keyClicks(edit, QStringLiteral("Buy"));
    // IB_Cancel only empties the edit; Confirm then emits the empty name once instead of refusing
    // it.
    Click(dialog, "IB_Cancel");
    EXPECT_EQ(edit->text(), "");
    QSignalSpy confirmed(dialog, &MacroNameDialog::confirmed);
    Click(dialog, "IB_Confirm");
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_EQ(confirmed.at(0).at(0).toString(), "");
}

struct TypingCase {
    const char* typed;
    const char* shown;
};

class DelayTypingTest : public MacroDialogsTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(DelayTypingTest, DelayIsHeldToItsRange)
{
    auto* dialog = new StepDelayDialog(3, m_main.get());
    auto* edit = Child<QLineEdit>(dialog, "Edt_EditTime");
    // Each case is typed key by key, so the checks happen per keystroke.
    QTest::keyClicks(edit, QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(edit->text(), QString::fromLatin1(GetParam().shown));
}

// The delay takes digits only, up to 2040: "3000" becomes 2040 at its fourth digit, and the letter
// and minus of "1a-5" are dropped, leaving 15.
INSTANTIATE_TEST_SUITE_P(Typed, DelayTypingTest,
                         ::testing::Values(TypingCase{"3000", "2040"}, TypingCase{"2040", "2040"},
                                           TypingCase{"2041", "2040"}, TypingCase{"150", "150"},
                                           TypingCase{"1a-5", "15"}, TypingCase{"0", "0"}));

TEST_F(MacroDialogsTest, DelayEmptiedByTheUserShowsZero)
{
    auto* dialog = new StepDelayDialog(3, m_main.get());
    auto* edit = Child<QLineEdit>(dialog, "Edt_EditTime");
    QTest::keyClicks(edit, QStringLiteral("7"));
    // Backspace from "7" leaves an empty edit, which is shown as 0.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "0");
    // The next digit replaces that 0 rather than giving "05".
    QTest::keyClicks(edit, QStringLiteral("5"));
    EXPECT_EQ(edit->text(), "5");

    QSignalSpy confirmed(dialog, &StepDelayDialog::confirmed);
    Click(dialog, "IB_Confirm");
    ASSERT_EQ(confirmed.count(), 1);
    // The value is handed over as text.
    EXPECT_EQ(confirmed.at(0).at(0).toString(), "5");
}

struct ValueTypingCase {
    StepEditKind kind;
    const char* typed;
    const char* shown;
    const char* handedOver;
};

class ValueTypingTest : public MacroDialogsTest, public ::testing::WithParamInterface<ValueTypingCase> {};

TEST_P(ValueTypingTest, ValueIsHeldToTheRangeOfItsStep)
{
    const ValueTypingCase& c = GetParam();
    auto* dialog = new StepValueDialog(c.kind, 3, m_main.get());
    auto* edit = Child<QLineEdit>(dialog, "Edt_EditTime");
    QTest::keyClicks(edit, QString::fromLatin1(c.typed));
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
    QSignalSpy confirmed(dialog, &StepValueDialog::confirmed);
    Click(dialog, "IB_Confirm");
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_EQ(confirmed.at(0).at(0).toString(), QString::fromLatin1(c.handedOver));
}

// MoveX and MoveY hold -128 to 127, RepeatStart 1 to 255, so 0 and -5 both show 1 there. A lone
// minus stays in the edit while typing but is handed over as an empty string; in "1-2x" the inner
// minus and the letter are dropped, giving 12.
INSTANTIATE_TEST_SUITE_P(
    Typed, ValueTypingTest,
    ::testing::Values(ValueTypingCase{StepEditKind::MoveX, "127", "127", "127"},
                      ValueTypingCase{StepEditKind::MoveX, "128", "127", "127"},
                      ValueTypingCase{StepEditKind::MoveY, "-128", "-128", "-128"},
                      ValueTypingCase{StepEditKind::MoveY, "-129", "-128", "-128"},
                      ValueTypingCase{StepEditKind::MoveX, "-", "-", ""},
                      ValueTypingCase{StepEditKind::MoveX, "1-2x", "12", "12"},
                      ValueTypingCase{StepEditKind::RepeatStart, "300", "255", "255"},
                      ValueTypingCase{StepEditKind::RepeatStart, "0", "1", "1"},
                      ValueTypingCase{StepEditKind::RepeatStart, "-5", "1", "1"},
                      ValueTypingCase{StepEditKind::RepeatStart, "-", "-", ""}));

TEST_F(MacroDialogsTest, ValueSecondButtonLeavesTheEditEmpty)
{
    auto* dialog = new StepValueDialog(StepEditKind::MoveX, 3, m_main.get());
    // After Open, emptying the edit with IB_Cancel must leave the dialog visible.
    dialog->Open();
    auto* edit = Child<QLineEdit>(dialog, "Edt_EditTime");
    QTest::keyClicks(edit, QStringLiteral("-40"));
    Click(dialog, "IB_Cancel");
    EXPECT_EQ(edit->text(), "");
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(MacroDialogsTest, KeyDialogShowsTheLastKeyAndHandsOverItsStepText)
{
    auto* dialog = new StepKeyDialog(StepEditKind::KeyRelease, 3, m_main.get());
    auto* edit = Child<QLineEdit>(dialog, "Edt_EditKey");
    // The edit shows only the last key pressed, so Q followed by A shows A.
    QTest::keyClick(edit, Qt::Key_Q);
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(edit->text(), "A");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(edit->text(), "Tab") << "Tab is a key of the step, not a focus move";
    QTest::keyClick(edit, Qt::Key_F5);
    EXPECT_EQ(edit->text(), "F5");

    QSignalSpy confirmed(dialog, &StepKeyDialog::confirmed);
    Click(dialog, "IB_Confirm");
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_EQ(confirmed.at(0).at(0).toString(), "F5");
    // The second argument is the step text, the key name followed by CODE: and its code.
    EXPECT_EQ(confirmed.at(0).at(1).toString(), "F5 CODE:023E");
}

TEST_F(MacroDialogsTest, KeyDialogTakesModifiersAsKeys)
{
    auto* dialog = new StepKeyDialog(StepEditKind::KeyPress, 3, m_main.get());
    auto* edit = Child<QLineEdit>(dialog, "Edt_EditKey");
    // A modifier pressed alone is recorded as its own key.
    QTest::keyClick(edit, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(edit->text(), "Shift");
    QSignalSpy confirmed(dialog, &StepKeyDialog::confirmed);
    Click(dialog, "IB_Confirm");
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_EQ(confirmed.at(0).at(1).toString(), "Shift CODE:82E1");
}

TEST_F(MacroDialogsTest, KeyDialogClearedHandsOverNothing)
{
    auto* dialog = new StepKeyDialog(StepEditKind::KeyPress, 3, m_main.get());
    auto* edit = Child<QLineEdit>(dialog, "Edt_EditKey");
    QTest::keyClick(edit, Qt::Key_B);
    Click(dialog, "IB_Cancel");
    EXPECT_EQ(edit->text(), "");
    // After clearing, Confirm still emits once, with an empty key name and empty step text.
    QSignalSpy confirmed(dialog, &StepKeyDialog::confirmed);
    Click(dialog, "IB_Confirm");
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_EQ(confirmed.at(0).at(0).toString(), "");
    EXPECT_EQ(confirmed.at(0).at(1).toString(), "");
}

}  // namespace
}  // namespace orvex
