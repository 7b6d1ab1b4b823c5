// The step editor on the real window: the step menu, the step dialogs, the
// insert panel, every change stored in the library file at once.
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

#include "MacroPageFixture.h"
#include "keys/KeyFunctionCode.h"
#include "macro/widgets/StepEditing.h"
#include "ui/widgets/DialogFrame.h"
#include "ui/widgets/SkinLabel.h"

namespace orvex::testing {
namespace {

// Adds helpers that work the page as a user does: opening a step's dialog through the step menu,
// retyping a dialog field, reading a macro's stored step bytes and finding the insert-action combo
// box.
class MacroStepEditorTest : public MacroPageTest {
protected:
    // Opens the step's dialog through the step menu's Edit.
    DialogFrame* EditStep(int row)
    {
        // EditStep selects the row, right-clicks it to show the step menu Pnl_DevContent, presses
        // Edit and expects the menu to close.
        SelectStep(row);
        RightClick(StepRows(), row);
        EXPECT_TRUE(Shown("Pnl_DevContent"));
        Click(QStringLiteral("Btn_Edit"));
        EXPECT_FALSE(Shown("Pnl_DevContent"));
        // The dialog may not be the active modal widget, so each visible top-level DialogFrame is
        // tried instead; if several are visible, the last one found is used.
        auto* dialog = qobject_cast<DialogFrame*>(QApplication::activeModalWidget());
        if (!dialog) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* frame = qobject_cast<DialogFrame*>(w); frame && frame->isVisible())
                    dialog = frame;
            }
        }
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    // Types into a dialog's edit and confirms.
    void TypeAndConfirm(DialogFrame* dialog, const char* edit, const QString& text)
    {
        auto* field = dialog->findChild<QLineEdit*>(QLatin1String(edit));
        ASSERT_NE(field, nullptr);
        // selectAll followed by Backspace empties the field with keystrokes. The text is then
        // typed key by key, so the field's own input checks see each character as they would from
        // a user.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("IB_Confirm")), Qt::LeftButton);
    }
    std::vector<Byte> StoredSteps(int macroRow) const
    {
        const MacroRecord record = StoredRecord(macroRow);
        return std::vector<Byte>(record.begin() + 2, record.begin() + 1 + record[1]);
    }
    QComboBox* Actions() const { return Find<QComboBox>(QStringLiteral("CB_Insert")); }
};

// Deleting the A press also removes the later A release, while the B pair is left untouched. The
// stored bytes change at once.
TEST_F(MacroStepEditorTest, DeletingAPressTakesItsReleaseAndNoOtherStep)
{
    GiveSteps(5, {"1 A CODE:8204", "1 B CODE:8205", "2 B CODE:0205", "2 A CODE:0204"});
    SelectStep(0);
    Click(QStringLiteral("Btn_Del"));
    EXPECT_EQ(StepLines(), QStringList({"1 B CODE:8205", "2 B CODE:0205"}));
    EXPECT_EQ(StoredSteps(5), std::vector<Byte>({0x82, 0x05, 0x02, 0x05}));
    ExpectFileSaved();

    // A release whose press is missing goes alone.
    GiveSteps(5, {"1 B CODE:8205", "2 A CODE:0204", "2 B CODE:0205"});
    // Row 1 is an A release with no A press before it, so only that row goes and the selection
    // moves back to row 0.
    SelectStep(1);
    Click(QStringLiteral("Btn_Del"));
    EXPECT_EQ(RowTexts(), QStringList({"B", "B"}));
    EXPECT_EQ(StepRows()->currentRow(), 0);
}

TEST_F(MacroStepEditorTest, TheDelayDialogHoldsTo2040)
{
    // The typed 3000 is held to 2040, both in the script line and in the shown row text.
    GiveSteps(6, {"1 A CODE:8204", "0 104", "2 A CODE:0204"});
    TypeAndConfirm(EditStep(1), "Edt_EditTime", QStringLiteral("3000"));
    EXPECT_EQ(StepLines().at(1), "0 2040");
    EXPECT_EQ(RowTexts().at(1), "2040 ms");
    EXPECT_EQ(StoredSteps(6), std::vector<Byte>({0x82, 0x04, 0xFE, 0xFF, 0x02, 0x04}));
    EXPECT_EQ(StepRows()->currentRow(), 1);
    ExpectFileSaved();
}

TEST_F(MacroStepEditorTest, MovesAndRepeatCountsAtTheirEnds)
{
    // The rows are a repeat start, an X move, a Y move and a repeat end. The cases run in order on
    // the same steps, so each edit builds on the previous one.
    GiveSteps(6, {"7 FD04", "3 FB05", "5 FA05", "8 00FC"});
    const struct {
        int row;
        const char* typed;
        const char* line;
        const char* shown;
    } cases[] = {
        {1, "-128", "4 FB80", "X-Axis  -128"},
        {1, "127", "3 FB7F", "X-Axis  127"},
        {1, "300", "3 FB7F", "X-Axis  127"},
        {2, "-5", "6 FAFB", "Y-Axis  -5"},
        {0, "1", "7 FD00", "Rep-Start  1"},
        {0, "255", "7 FDFE", "Rep-Start  255"},
        {0, "0", "7 FD00", "Rep-Start  1"},
    };
    // A negative X value changes the line's first digit from 3 to 4; for example, -128 gives "4
    // FB80". The value 300 is held to 127, and a typed repeat count of 0 is shown as 1. Each edit
    // is stored: re-encoding the script gives the stored record.
    for (const auto& c : cases) {
        TypeAndConfirm(EditStep(c.row), "Edt_EditTime", QString::fromLatin1(c.typed));
        EXPECT_EQ(StepLines().at(c.row), QString::fromLatin1(c.line)) << c.typed;
        EXPECT_EQ(RowTexts().at(c.row), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(MacroScriptToBuf(Page().Editor().Script()).record, StoredRecord(6)) << c.typed;
    }
    // Only the edited line changes; a repeat end has no dialog.
    EXPECT_EQ(StepLines().at(3), "8 00FC");
    // A repeat end has no edit dialog, so EditStep on the editing object returns null for it.
    SelectStep(3);
    EXPECT_EQ(Page().Editing().EditStep(), nullptr);
}

// Typing B into the dialog of the A press replaces only that press line; the A release after it
// stays as it was.
TEST_F(MacroStepEditorTest, TheKeyDialogReplacesAPressOnly)
{
    GiveSteps(6, {"1 A CODE:8204", "2 A CODE:0204"});
    DialogFrame* dialog = EditStep(0);
    QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("Edt_EditKey")), Qt::Key_B);
    QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("IB_Confirm")), Qt::LeftButton);
    EXPECT_EQ(StepLines(), QStringList({"1 B CODE:8205", "2 A CODE:0204"}));
}

// Selecting macro 0 while macro 6's dialog is open means the confirmed value is applied nowhere.
// Macro 6 keeps "0 104", and macro 0's stored record still matches what the editor shows.
TEST_F(MacroStepEditorTest, ADialogResultForAStepNoLongerShownIsDropped)
{
    GiveSteps(6, {"0 104"});
    DialogFrame* dialog = EditStep(0);
    SelectMacro(0);
    TypeAndConfirm(dialog, "Edt_EditTime", QStringLiteral("8"));
    EXPECT_EQ(MacroBufToScript(StoredRecord(6)).lines.mid(1), QStringList({"0 104"}));
    EXPECT_EQ(StoredRecord(0), MacroScriptToBuf(Page().Editor().Script()).record);
}

// With row 0 selected, the panel opens on action 0, which inserts a delay in front of that row.
// While the panel is open, the delay group, Record and New are locked. OK puts "0 100" at row 0,
// selects it, stores it and restores the page.
TEST_F(MacroStepEditorTest, InsertDelayFrontBeforeTheFirstStep)
{
    GiveSteps(7, {"1 A CODE:8204", "2 A CODE:0204"});
    SelectStep(0);
    Click(QStringLiteral("Btn_Insert"));
    EXPECT_TRUE(Shown("Gb_Insert"));
    EXPECT_FALSE(Shown("Gb_Delay"));
    EXPECT_FALSE(Find<QWidget>(QStringLiteral("Btn_Start"))->isEnabled());
    EXPECT_FALSE(Find<QWidget>(QStringLiteral("Btn_New"))->isEnabled());
    EXPECT_EQ(Actions()->currentIndex(), 0);
    EXPECT_EQ(Picture(QStringLiteral("Img_InsertBase")), QStringLiteral("InsertDelayBase"));
    auto* delay = Find<QLineEdit>(QStringLiteral("Edt_InsertDelay"));
    EXPECT_FALSE(delay->isReadOnly());
    delay->setText(QStringLiteral("100"));
    Click(QStringLiteral("Btn_OK"));
    EXPECT_EQ(StepLines(), QStringList({"0 100", "1 A CODE:8204", "2 A CODE:0204"}));
    EXPECT_EQ(StepRows()->currentRow(), 0);
    EXPECT_EQ(StoredSteps(7), std::vector<Byte>({0xFE, 0x0C, 0x82, 0x04, 0x02, 0x04}));
    EXPECT_FALSE(Shown("Gb_Insert"));
    EXPECT_TRUE(Shown("Gb_Delay"));
    EXPECT_TRUE(Find<QWidget>(QStringLiteral("Btn_Start"))->isEnabled());
    ExpectFileSaved();
}

// Across these cases, actions 4, 6 and 8 insert before the selected row, and actions 1, 5, 7 and 9
// insert after it. For example, action 5 with row 2 selected lands at row 3.
TEST_F(MacroStepEditorTest, EveryInsertActionShowsItsFieldsAndInsertsItsStep)
{
    GiveSteps(7, {"1 A CODE:8204", "2 A CODE:0204"});
    const struct {
        int action;
        const char* field;  // the value field shown
        const char* value;
        int selected;
        const char* line;
        int at;
    } cases[] = {
        {1, "Edt_InsertDelay", "16", 0, "0 16", 1},
        {4, "edt_Repeat", "3", 0, "7 FD02", 0},
        {5, "edt_Repeat", nullptr, 2, "8 00FC", 3},
        {6, "edt_XAxisValue", "-128", 0, "4 FB80", 0},
        {7, "edt_XAxisValue", "0", 0, "3 FB00", 1},
        {8, "edt_YAxisValue", "127", 0, "5 FA7F", 0},
        {9, "edt_YAxisValue", "-1", 0, "6 FAFF", 1},
    };
    for (const auto& c : cases) {
        // GiveSteps runs before each case, so every case starts from the same three steps and the
        // expected row indexes can be compared.
        GiveSteps(7, {"1 A CODE:8204", "2 A CODE:0204", "0 8"});
        SelectStep(c.selected);
        Click(QStringLiteral("Btn_Insert"));
        Actions()->setCurrentIndex(c.action);
        EXPECT_TRUE(Shown(c.field)) << c.action;
        EXPECT_EQ(Find<SkinLabel>(QStringLiteral("Btn_OK"))->text(), state->Text(QStringLiteral("Str420")));
        // Action 5 takes no value; its field is only checked to be shown.
        if (c.value)
            Find<QLineEdit>(QLatin1String(c.field))->setText(QString::fromLatin1(c.value));
        Click(QStringLiteral("Btn_OK"));
        EXPECT_EQ(StepLines().value(c.at), QString::fromLatin1(c.line)) << c.action;
        EXPECT_EQ(StepRows()->currentRow(), c.at) << c.action;
        EXPECT_EQ(MacroScriptToBuf(Page().Editor().Script()).record, StoredRecord(7)) << c.action;
    }
    // The repeat count is held to 1 .. 255 as it is typed.
    SelectStep(0);
    Click(QStringLiteral("Btn_Insert"));
    Actions()->setCurrentIndex(4);
    auto* repeat = Find<QLineEdit>(QStringLiteral("edt_Repeat"));
    repeat->clear();
    QTest::keyClicks(repeat, QStringLiteral("999"));
    EXPECT_EQ(repeat->text(), "255");
    Actions()->setCurrentIndex(5);
    EXPECT_FALSE(repeat->isEnabled());
}

TEST_F(MacroStepEditorTest, KeyInsertionRecordsBehindTheStepAndCancelRestoresTheMacro)
{
    // Forty X moves make the list long enough to scroll, so the test can check that Cancel
    // restores both the scroll position (7) and the selection (12).
    QStringList many;
    for (int i = 1; i <= 40; ++i)
        many << QStringLiteral("3 FB") + HexByte(i);
    GiveSteps(8, many);
    window->ShowOnlyPage(4);
    QCoreApplication::processEvents();
    StepRows()->verticalScrollBar()->setValue(7);
    SelectStep(12);
    const QStringList before = StepLines();

    // Action 3 records keys behind the selected step, and action 2 records them in front of it.
    // The panel opens with recorded delays chosen and the delay edit read-only. No Delay is
    // clicked so that only key steps are added.
    Click(QStringLiteral("Btn_Insert"));
    Actions()->setCurrentIndex(3);  // Insert Key Back
    EXPECT_EQ(Picture(QStringLiteral("Img_InsertBase")), QStringLiteral("InsertKeyBase"));
    EXPECT_EQ(Find<SkinLabel>(QStringLiteral("Btn_OK"))->text(), state->Text(QStringLiteral("Str421")));
    EXPECT_TRUE(Shown("Btn_InsertStart"));
    EXPECT_EQ(Picture(QStringLiteral("LED_InsertRecDelay")), QStringLiteral("RdS_E"));
    EXPECT_TRUE(Find<QLineEdit>(QStringLiteral("Edt_InsertDelay"))->isReadOnly());

    Click(QStringLiteral("IB_InsertNoDelay"));
    // While the insert recording runs, OK and Cancel are disabled. The C and D press/release pairs
    // are placed from row 13, just behind row 12, and the last of them is selected.
    Click(QStringLiteral("Btn_InsertStart"));
    EXPECT_TRUE(input->enabled);
    EXPECT_FALSE(Find<QWidget>(QStringLiteral("Btn_OK"))->isEnabled());
    EXPECT_FALSE(Find<QWidget>(QStringLiteral("Btn_Cancel"))->isEnabled());
    input->Tap(0x43, 1000);  // C
    input->Tap(0x44, 1300);  // D
    Click(QStringLiteral("Btn_InsertStart"));
    EXPECT_FALSE(input->enabled);
    EXPECT_EQ(StepLines().mid(13, 4),
              QStringList({"1 C CODE:8206", "2 C CODE:0206", "1 D CODE:8207", "2 D CODE:0207"}));
    EXPECT_EQ(StepRows()->currentRow(), 16);
    // Not stored before OK.
    EXPECT_EQ(MacroBufToScript(StoredRecord(8)).lines.mid(1), before);

    // Cancel returns the steps, the selection and the scroll position to what they were before the
    // panel opened; the stored record was never changed.
    Click(QStringLiteral("Btn_Cancel"));
    EXPECT_EQ(StepLines(), before);
    EXPECT_EQ(StepRows()->currentRow(), 12);
    EXPECT_EQ(StepRows()->verticalScrollBar()->value(), 7);
    EXPECT_FALSE(Shown("Gb_Insert"));

    // Once more, and OK stores them.
    Click(QStringLiteral("Btn_Insert"));
    Actions()->setCurrentIndex(2);  // Insert Key Front
    EXPECT_EQ(Picture(QStringLiteral("LED_InsertRecDelay")), QStringLiteral("RdS_E"));
    Click(QStringLiteral("IB_InsertNoDelay"));
    Click(QStringLiteral("Btn_InsertStart"));
    input->Tap(0x45, 2000);  // E
    Click(QStringLiteral("Btn_InsertStart"));
    Click(QStringLiteral("Btn_OK"));
    // Inserted in front, E's pair takes rows 12 and 13 and pushes the old row 12 down to row 14.
    // OK then stores the whole script.
    EXPECT_EQ(StepLines().mid(12, 3), QStringList({"1 E CODE:8208", "2 E CODE:0208", before.at(12)}));
    EXPECT_EQ(MacroBufToScript(StoredRecord(8)).lines.mid(1), StepLines());
    ExpectFileSaved();
}

// A new macro has no steps, so a right press on the empty list shows no step menu and Insert opens
// no panel.
TEST_F(MacroStepEditorTest, AMacroWithoutStepsOffersNoStepMenu)
{
    state->ChangeLibrary([](MacroLibrary& library) { return library.New(QStringLiteral("Empty")); });
    RefreshPCMacroName(window.get(), state->Library());
    SelectMacro(state->Library().Count() - 1);
    EXPECT_EQ(StepRows()->count(), 0);
    QTest::mousePress(StepRows()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(StepRows()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(Shown("Pnl_DevContent"));
    Click(QStringLiteral("Btn_Insert"));
    EXPECT_FALSE(Shown("Gb_Insert"));
}

// The steps already fill the 221 bytes noted below. Inserting the panel's default delay is refused
// with Str103, and neither the script nor the library file changes.
TEST_F(MacroStepEditorTest, AChangePast221StepBytesIsRefusedWithStr103)
{
    QStringList full;
    for (int i = 0; i < 110; ++i)
        full << "3 FB01";
    full << "1 LeftKey CODE:00A1";  // 221 bytes
    GiveSteps(9, full);
    const QByteArray before = LibraryFile();

    SelectStep(0);
    Click(QStringLiteral("Btn_Insert"));
    Click(QStringLiteral("Btn_OK"));
    ASSERT_EQ(MessageTexts(), QStringList({state->Text(QStringLiteral("Str103"))}));
    EXPECT_EQ(StepLines(), full);
    EXPECT_EQ(LibraryFile(), before);
    CloseMessages();
    // The panel stays open to be cancelled.
    EXPECT_TRUE(Shown("Gb_Insert"));
    Click(QStringLiteral("Btn_Cancel"));

    // The button step edited into a key step would need one byte more.
    DialogFrame* dialog = EditStep(110);
    // Row 110 is the button step. Replacing it with key A is refused in the same way, and nothing
    // changes.
    QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("Edt_EditKey")), Qt::Key_A);
    QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("IB_Confirm")), Qt::LeftButton);
    EXPECT_EQ(MessageTexts(), QStringList({state->Text(QStringLiteral("Str103"))}));
    EXPECT_EQ(StepLines(), full);
    EXPECT_EQ(LibraryFile(), before);
}

// By keyboard alone: Down moves the selection, Delete removes the A press together with its
// release and selects row 0, Return on a delay row opens its TForm6 dialog, the Menu key shows the
// step menu, and Insert opens the insert panel.
TEST_F(MacroStepEditorTest, TheStepListIsOperatedByKeyboard)
{
    GiveSteps(10, {"0 8", "1 A CODE:8204", "2 A CODE:0204", "0 16"});
    StepList* list = StepRows();
    list->setFocus();
    SelectStep(0);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 1);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(StepLines(), QStringList({"0 8", "0 16"}));
    EXPECT_EQ(list->currentRow(), 0);
    // Finds the delay dialog by its object name among the top-level widgets, since here it is not
    // reached through EditStep.
    const auto delayDialogOpen = [] {
        bool open = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            open |= w->objectName() == QStringLiteral("TForm6") && w->isVisible();
        return open;
    };
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(delayDialogOpen());
    // The dialog is closed before the next key, so the later check can only see a dialog opened by
    // the menu's Edit.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("TForm6"))
            w->close();
    }
    // The menu key opens the step menu; its entries are pressed with Enter.
    QTest::keyClick(list, Qt::Key_Menu);
    EXPECT_TRUE(Shown("Pnl_DevContent"));
    QTest::keyClick(Find<QWidget>(QStringLiteral("Btn_Edit")), Qt::Key_Return);
    EXPECT_FALSE(Shown("Pnl_DevContent"));
    EXPECT_TRUE(delayDialogOpen());
    QTest::keyClick(list, Qt::Key_Insert);
    EXPECT_TRUE(Shown("Gb_Insert"));
    // The step rows carry names for screen readers.
    EXPECT_EQ(list->item(0)->data(Qt::AccessibleTextRole).toString(), state->LanguageNumber() == 3
                                                                           ? QStringLiteral("Delay: 8 ms")
                                                                           : QStringLiteral("延时: 8 ms"));
}

}  // namespace
}  // namespace orvex::testing

namespace orvex::testing {
namespace {

// Each value field limits what is typed. A value past the range becomes the range's end, a lone
// minus sign is kept so a negative number can still be typed, a letter is dropped, and a repeat
// count of 0 becomes 1.
TEST_F(MacroPageTest, ThePagesValueFieldsHoldTheirRanges)
{
    Click(QStringLiteral("IB_DelayTime"));
    const struct {
        const char* field;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"Edt_Delay", "3000", "2040"},      {"Edt_Delay", "2040", "2040"},      {"Edt_InsertDelay", "9999", "2040"},
        {"edt_XAxisValue", "200", "127"},   {"edt_XAxisValue", "-", "-"},       {"edt_XAxisValue", "-300", "-128"},
        {"edt_YAxisValue", "12a", "12"},    {"edt_Repeat", "0", "1"},           {"edt_Repeat", "256", "255"},
    };
    for (const auto& c : cases) {
        auto* edit = Find<QLineEdit>(QLatin1String(c.field));
        // Some fields, such as Edt_InsertDelay, can be read-only in the page's current state, so
        // each one is made writable before typing.
        edit->setReadOnly(false);
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown)) << c.field << " " << c.typed;
    }
}

}  // namespace
}  // namespace orvex::testing
