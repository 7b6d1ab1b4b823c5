// The step lines of the editor and its changes of a macro's steps.
#include "macro/MacroEditor.h"
#include "macro/StepLines.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

// A row shows a key or button line by its name, a delay in ms, and a move by the signed value of
// its byte. A repeat start shows its byte plus one, so FD00 shows 1 and FDFE shows 255.
TEST(StepLinesTest, RowTextsOfEveryStepType)
{
    const struct {
        const char* line;
        const char* row;
    } cases[] = {
        {"1 A CODE:8204", "A"},
        {"2 Left Windows CODE:0108", "Left Windows"},
        {"1 LeftKey CODE:00A1", "LeftKey"},
        {"1  CODE:8232", ""},
        {"0 2040", "2040 ms"},
        {"3 FB7F", "X-Axis  127"},
        {"4 FB80", "X-Axis  -128"},
        {"3 FB00", "X-Axis  0"},
        {"5 FA05", "Y-Axis  5"},
        {"6 FAFB", "Y-Axis  -5"},
        {"7 FD00", "Rep-Start  1"},
        {"7 FDFE", "Rep-Start  255"},
        {"8 00FC", "Rep-Stop"},
        {"9 Unknown CODE:0055", "Unknown"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepRowText(QString::fromLatin1(c.line)), QString::fromLatin1(c.row)) << c.line;
}

TEST(StepLinesTest, DialogResultsMakeTheirLines)
{
    EXPECT_EQ(KeyEditLine(StepEditKind::KeyPress, "B CODE:8205"), "1 B CODE:8205");
    EXPECT_EQ(KeyEditLine(StepEditKind::KeyRelease, "B CODE:0205"), "2 B CODE:0205");
    EXPECT_EQ(DelayEditLine("2040"), "0 2040");
    // A negative move gets type 4 and its two's-complement byte: -128 is 0x80, and -5 for Y is
    // 0xFB.
    EXPECT_EQ(ValueEditLine(StepEditKind::MoveX, "-128"), "4 FB80");
    EXPECT_EQ(ValueEditLine(StepEditKind::MoveX, "127"), "3 FB7F");
    // A move of 0 is read back with type 3; written with 4 it would show -256.
    EXPECT_EQ(ValueEditLine(StepEditKind::MoveX, "0"), "3 FB00");
    EXPECT_EQ(ValueEditLine(StepEditKind::MoveY, "-5"), "6 FAFB");
    // A repeat count is stored as one less than the number entered, so 1 becomes 00 and 255
    // becomes FE.
    EXPECT_EQ(ValueEditLine(StepEditKind::RepeatStart, "1"), "7 FD00");
    EXPECT_EQ(ValueEditLine(StepEditKind::RepeatStart, "255"), "7 FDFE");
    EXPECT_EQ(RepeatEndLine(), "8 00FC");
    // An empty dialog result gives an empty line for every kind of step.
    for (const QString& empty : {KeyEditLine(StepEditKind::KeyPress, {}), DelayEditLine({}),
                                 ValueEditLine(StepEditKind::MoveY, {})})
        EXPECT_TRUE(empty.isEmpty());
}

class MacroEditorTest : public ::testing::Test {
protected:
    // Steps are loaded through a real record: encoded with header "10", shown, then required to
    // read back unchanged. So every list here must survive that round trip, which is why its
    // delays are multiples of 8 ms such as 16, 24 and 104.
    void Load(const QStringList& steps)
    {
        MacroScript script;
        script.lines = QStringList{"10"} + steps;
        const EncodeResult encoded = MacroScriptToBuf(script);
        ASSERT_TRUE(encoded.fits);
        editor.Show(encoded.record);
        ASSERT_EQ(Steps(), steps);
    }
    // The editor's current script without its header line.
    QStringList Steps() const { return editor.Script().lines.mid(1); }

    MacroEditor editor;
};

TEST_F(MacroEditorTest, DeletingAPressTakesItsReleaseAndNothingElse)
{
    Load({"1 A CODE:8204", "1 B CODE:8205", "2 B CODE:0205", "2 A CODE:0204"});
    // Deleting A's press at row 0 also deletes A's release at row 3 and leaves B's pair between
    // them. The returned record is the encoding of the steps that are left.
    const StepChange change = editor.DeleteStep(0);
    ASSERT_TRUE(change.changed);
    EXPECT_EQ(Steps(), QStringList({"1 B CODE:8205", "2 B CODE:0205"}));
    EXPECT_EQ(change.selectedRow, 0);
    EXPECT_EQ(change.record, MacroScriptToBuf(editor.Script()).record);
}

TEST_F(MacroEditorTest, PartnersAndTheRowSelectedAfterADelete)
{
    const struct {
        const char* what;
        QStringList steps;
        int row;
        QStringList left;
        int selected;
    } cases[] = {
        {"a release takes its press", {"0 16", "1 A CODE:8204", "0 24", "2 A CODE:0204", "3 FB01"}, 3,
         {"0 16", "0 24", "3 FB01"}, 1},
        {"a release without its press goes alone", {"0 16", "2 A CODE:0204", "1 A CODE:8204"}, 1,
         {"0 16", "1 A CODE:8204"}, 0},
        {"a press without its release goes alone", {"2 A CODE:0204", "1 A CODE:8204", "0 40"}, 1,
         {"2 A CODE:0204", "0 40"}, 0},
        {"the nearest partner", {"1 A CODE:8204", "2 A CODE:0204", "1 A CODE:8204", "2 A CODE:0204"}, 3,
         {"1 A CODE:8204", "2 A CODE:0204"}, 1},
        {"buttons pair by name", {"1 LeftKey CODE:00A1", "2 RightKey CODE:0022", "2 LeftKey CODE:0021"}, 0,
         {"2 RightKey CODE:0022"}, 0},
        {"unnamed keys pair by code, never with other steps", {"1  CODE:8232", "0 96", "2  CODE:0264", "2  CODE:0232"},
         0, {"0 96", "2  CODE:0264"}, 0},
        {"a repeat start leaves its end", {"7 FD04", "1 A CODE:8204", "8 00FC"}, 0, {"1 A CODE:8204", "8 00FC"}, 0},
        {"a delay goes alone", {"0 16", "3 FB01", "0 32"}, 2, {"0 16", "3 FB01"}, 1},
        {"the last step", {"3 FB01"}, 0, {}, -1},
    };
    // The cases fix the pairing rules. A release pairs with the nearest earlier press of the same
    // key, and a press pairs with a later release, never an earlier one. Buttons pair by name and
    // unnamed keys by code. Delays, moves and repeat starts are deleted alone. Deleting the only
    // step leaves nothing to select, so the selected row is -1.
    for (const auto& c : cases) {
        Load(c.steps);
        const StepChange change = editor.DeleteStep(c.row);
        EXPECT_TRUE(change.changed) << c.what;
        EXPECT_EQ(Steps(), c.left) << c.what;
        EXPECT_EQ(change.selectedRow, c.selected) << c.what;
    }
}

TEST_F(MacroEditorTest, ReplacingALineChangesOnlyThatStep)
{
    Load({"1 A CODE:8204", "0 104", "2 A CODE:0204"});
    const StepChange change = editor.ReplaceStep(0, "1 B CODE:8205");
    EXPECT_EQ(Steps(), QStringList({"1 B CODE:8205", "0 104", "2 A CODE:0204"}));
    EXPECT_EQ(change.selectedRow, 0);
    // A delay of 2040 ms is one step FE FF.
    editor.ReplaceStep(1, DelayEditLine("2040"));
    const MacroRecord record = MacroScriptToBuf(editor.Script()).record;
    EXPECT_EQ(record[4], 0xFE);
    EXPECT_EQ(record[5], 0xFF);
    // Empty dialog results and rows outside the list change nothing.
    EXPECT_FALSE(editor.ReplaceStep(1, QString()).changed);
    // Row 3 is one past the last of the three rows.
    EXPECT_FALSE(editor.ReplaceStep(3, "0 5").changed);
    EXPECT_FALSE(editor.DeleteStep(-1).changed);
}

TEST_F(MacroEditorTest, InsertBeforeAndAfter)
{
    Load({"1 A CODE:8204", "2 A CODE:0204"});
    // The bool places the line after the given row when true and before it when false, and the new
    // line becomes the selected row.
    StepChange change = editor.InsertStep(0, false, DelayEditLine("100"));
    EXPECT_EQ(Steps(), QStringList({"0 100", "1 A CODE:8204", "2 A CODE:0204"}));
    EXPECT_EQ(change.selectedRow, 0);
    change = editor.InsertStep(2, true, RepeatEndLine());
    EXPECT_EQ(Steps().last(), "8 00FC");
    EXPECT_EQ(change.selectedRow, 3);
}

TEST_F(MacroEditorTest, AChangePast221StepBytesIsRefusedWhole)
{
    // 110 two-byte steps and one button step: 221 bytes, the most a record holds.
    QStringList steps;
    for (int i = 0; i < 110; ++i)
        steps << "3 FB01";
    steps << "1 LeftKey CODE:00A1";
    Load(steps);
    const MacroScript before = editor.Script();
    // Each change would push the record past 221 step bytes. "0 0" adds FE 00, giving 223. A
    // two-byte key in place of the one-byte button gives 222. "0 20400" is ten full delay steps,
    // 20 bytes in place of 2. Each change is refused whole and the script is left as it was.
    for (const StepChange& refused :
         {editor.InsertStep(0, false, "0 0"), editor.ReplaceStep(110, "1 A CODE:8204"),
          editor.ReplaceStep(0, DelayEditLine("2040") + "0")}) {
        EXPECT_TRUE(refused.tooLong);
        EXPECT_FALSE(refused.changed);
        EXPECT_EQ(editor.Script(), before);
    }
    // A change that keeps the size is fine.
    EXPECT_TRUE(editor.ReplaceStep(0, "0 2040").changed);
}

TEST_F(MacroEditorTest, RecordedStepsAreInsertedInOrder)
{
    Load({"1 A CODE:8204", "2 A CODE:0204"});
    // The recorded steps go in as one block at row 1, pushing A's release to the end.
    editor.InsertSteps(1, {"1 B CODE:8205", "2 B CODE:0205"});
    EXPECT_EQ(Steps(), QStringList({"1 A CODE:8204", "1 B CODE:8205", "2 B CODE:0205", "2 A CODE:0204"}));
    editor.AppendSteps({"0 8"});
    EXPECT_EQ(editor.StepCount(), 5);
    EXPECT_TRUE(editor.Encode().changed);
}

}  // namespace
}  // namespace orvex
