// The combination-key dialog as the user drives it: keys pressed in the
// edit, modifier boxes ticked, confirm and clear.
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>

#include "DialogTestSupport.h"
#include "keys/widgets/AssemblyKeyDialog.h"

namespace orvex {
namespace {

using namespace orvex::testing;

// Each test owns a main window and a language-3 dialog parented to it; m_edit is the edit that
// receives the key presses.
class AssemblyKeyDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<QWidget> m_main = MakeMainWindow();
    AssemblyKeyDialog* m_dialog = new AssemblyKeyDialog(3, m_main.get());
    QLineEdit* m_edit = Child<QLineEdit>(m_dialog, "Edt_Assembly");

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(m_edit, key, modifiers);
    }
    void Tick(const char* box) { Click(m_dialog, QString::fromLatin1(box)); }

    // Confirms and returns (display text, code text).
    std::pair<QString, QString> Confirm()
    {
        // The spy is attached before the click so that the single confirmed emission is caught;
        // its two arguments are the display text and the code text.
        QSignalSpy confirmed(m_dialog, &AssemblyKeyDialog::confirmed);
        Click(m_dialog, "IB_Confirm");
        EXPECT_EQ(confirmed.count(), 1);
        // On a wrong count an empty pair is returned, so no arguments are read from a missing
        // emission.
        if (confirmed.count() != 1)
            return {};
        return {confirmed.at(0).at(0).toString(), confirmed.at(0).at(1).toString()};
    }
};

TEST_F(AssemblyKeyDialogTest, TickedModifiersAndAKeyMakeTheCode)
{
    Tick("CB_Ctrl");
    Tick("CB_Shift");
    EXPECT_EQ(m_edit->text(), "Ctrl+Shift");
    Press(Qt::Key_A);
    EXPECT_EQ(m_edit->text(), "Ctrl+Shift+A");
    // Ctrl and Shift with A give code 020304, and the dialog hides after confirming.
    EXPECT_EQ(Confirm(), std::pair(QStringLiteral("Ctrl+Shift+A"), QStringLiteral("020304")));
    EXPECT_FALSE(m_dialog->isVisible());
}

TEST_F(AssemblyKeyDialogTest, TypingInsertsNoTextAndANewKeyReplacesTheOld)
{
    Press(Qt::Key_A);
    Press(Qt::Key_B);
    // Each plain key replaces the previous key instead of adding text.
    EXPECT_EQ(m_edit->text(), "B");
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(m_edit->text(), "") << "a key with Ctrl held removes the key and is not taken";
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(m_edit->text(), "");
    Press(Qt::Key_D);
    Press(Qt::Key_Meta);
    EXPECT_EQ(m_edit->text(), "") << "Win is chosen with its box, the key only removes D";
    // With D removed and no box ticked, only the empty code 020000 is left.
    EXPECT_EQ(Confirm().second, "020000");
}

TEST_F(AssemblyKeyDialogTest, UntickingRemovesTheModifierFromTheText)
{
    Tick("CB_Ctrl");
    Tick("CB_Alt");
    Press(Qt::Key_A);
    ASSERT_EQ(m_edit->text(), "Ctrl+Alt+A");
    // Unticking a box removes only that modifier and keeps the key.
    Tick("CB_Alt");
    EXPECT_EQ(m_edit->text(), "Ctrl+A");
    Tick("CB_Ctrl");
    EXPECT_EQ(m_edit->text(), "A");
    EXPECT_FALSE(Child<QCheckBox>(m_dialog, "CB_Ctrl")->isChecked());
    EXPECT_EQ(Confirm().second, "020004");
}

TEST_F(AssemblyKeyDialogTest, WinAloneConfirmsModifierOnlyCode)
{
    Tick("CB_Win");
    EXPECT_EQ(Confirm(), std::pair(QStringLiteral("Win"), QStringLiteral("020800")));
}

TEST_F(AssemblyKeyDialogTest, AKeyWithoutUsageShowsItsNameButConfirmsUsageZero)
{
    Press(Qt::Key_Launch0);
    // Key_Launch0 has a displayed name but no usage, so its confirmed code matches the code for
    // nothing entered, 020000.
    EXPECT_EQ(m_edit->text(), "Launch_App1");
    EXPECT_EQ(Confirm(), std::pair(QStringLiteral("Launch_App1"), QStringLiteral("020000")));
}

TEST_F(AssemblyKeyDialogTest, ClearUnticksEverythingAndKeepsTheDialogOpen)
{
    m_dialog->Open();
    Tick("CB_Shift");
    Tick("CB_Win");
    Press(Qt::Key_F1);
    ASSERT_EQ(m_edit->text(), "Shift+Win+F1");
    // IB_Cancel empties the edit and unticks all four boxes but leaves the dialog open.
    Click(m_dialog, "IB_Cancel");
    EXPECT_EQ(m_edit->text(), "");
    for (const char* box : {"CB_Ctrl", "CB_Shift", "CB_Alt", "CB_Win"})
        EXPECT_FALSE(Child<QCheckBox>(m_dialog, box)->isChecked()) << box;
    EXPECT_TRUE(m_dialog->isVisible());
    Tick("CB_Ctrl");
    EXPECT_EQ(m_edit->text(), "Ctrl") << "the cleared key does not come back";
    EXPECT_EQ(Confirm(), std::pair(QStringLiteral("Ctrl"), QStringLiteral("020100")));
}

TEST_F(AssemblyKeyDialogTest, NothingEnteredConfirmsAnEmptyCombination)
{
    // With nothing entered, the display text is empty and the code is 020000, the same base that
    // every code above starts from.
    EXPECT_EQ(Confirm(), std::pair(QString(), QStringLiteral("020000")));
}

}  // namespace
}  // namespace orvex
