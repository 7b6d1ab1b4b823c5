// The library list LB_PCMacroName and its menu Pnl_PCMacro on the real window.
#include "MacroPageFixture.h"
#include "app/MacroNaming.h"
#include "ui/widgets/SkinPicture.h"

namespace orvex::testing {
namespace {

using MacroLibraryMenuTest = MacroPageTest;

TEST_F(MacroLibraryMenuTest, SelectingAMacroShowsItsStepsAndOptions)
{
    // Record 0: stop on release; repeat 5: left press, 80 ms, left release, Y +2.
    SelectMacro(0);
    EXPECT_EQ(RowTexts(), QStringList({"Rep-Start  5", "LeftKey", "80 ms", "LeftKey", "Y-Axis  2", "Rep-Stop"}));
    EXPECT_EQ(StepRows()->currentRow(), 5);  // the last step, as decoding leaves it
    EXPECT_EQ(Picture(QStringLiteral("Img_ReleaseStop")), QStringLiteral("RdS_E"));
    EXPECT_EQ(Picture(QStringLiteral("LED_RecDelay")), QStringLiteral("RdS_E"));

    // Record 2: run to the end; its delays differ, so "Record Delay".
    SelectMacro(2);
    EXPECT_EQ(RowTexts().size(), 7);
    EXPECT_EQ(Picture(QStringLiteral("Img_ReleaseContiue")), QStringLiteral("RdS_E"));
    EXPECT_EQ(Picture(QStringLiteral("Img_ReleaseStop")), QStringLiteral("RdS_D"));

    SelectMacro(-1);
    EXPECT_EQ(StepRows()->count(), 0);
}

TEST_F(MacroLibraryMenuTest, RightButtonSelectsAndOpensTheMenuBelowTheLastRowItClears)
{
    RightClick(Library(), 3);
    EXPECT_EQ(Library()->currentRow(), 3);
    EXPECT_EQ(StepRows()->count(), StepLines().size());
    EXPECT_GT(StepRows()->count(), 0);
    EXPECT_TRUE(Shown("Pnl_PCMacro"));

    // A left click on the list hides the menu.
    QTest::mouseClick(Library()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      Library()->visualItemRect(Library()->item(1)).center());
    EXPECT_FALSE(Shown("Pnl_PCMacro"));
    EXPECT_EQ(Library()->currentRow(), 1);

    // With room below the last of the 22 macros.
    window->ShowOnlyPage(4);
    Library()->resize(Library()->width(), 22 * 30);
    QCoreApplication::processEvents();
    Library()->scrollToTop();
    RightClick(Library(), -1);
    EXPECT_EQ(Library()->currentRow(), -1);
    EXPECT_EQ(StepRows()->count(), 0);
}

TEST_F(MacroLibraryMenuTest, DeletingTheFirstMacroMovesTheOthersUpAndSelectsRowZero)
{
    const QStringList names = state->Library().Names();
    SelectMacro(0);
    Click(QStringLiteral("Btn_DelPCMacro"));
    EXPECT_EQ(state->Library().Names(), names.mid(1));
    EXPECT_EQ(Library()->count(), names.size() - 1);
    EXPECT_EQ(Library()->currentRow(), 0);
    EXPECT_EQ(Library()->currentItem()->text(), names.at(1));
    // The new row 0's steps are shown.
    EXPECT_EQ(StepLines(), MacroBufToScript(StoredRecord(0)).lines.mid(1));
    ExpectFileSaved();
}

TEST_F(MacroLibraryMenuTest, ExportAndImportOneWithTheDuplicateRule)
{
    chosenFile = files.filePath(QStringLiteral("my"));
    SelectMacro(4);
    Click(QStringLiteral("Btn_ExportOne"));
    QFile exported(files.filePath(QStringLiteral("my.bin")));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(exported.size(), 256);
    exported.close();

    // Its name is in the library: "This macro already exists", nothing changes.
    const QByteArray before = LibraryFile();
    chosenFile = exported.fileName();
    Click(QStringLiteral("Btn_ImportOne"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(MessageTexts(), QStringList({state->Text(QStringLiteral("Str106"))}));
    EXPECT_EQ(LibraryFile(), before);
    EXPECT_EQ(state->Library().Count(), 22);
    CloseMessages();

    // Renamed in the library, the file's macro is new: appended and selected.
    const QString name = state->Library().Name(4);
    state->ChangeLibrary([](MacroLibrary& library) { return library.Rename(4, QStringLiteral("Renamed")); });
    Click(QStringLiteral("Btn_ImportOne"));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(state->Library().Count(), 23);
    EXPECT_EQ(Library()->currentRow(), 22);
    EXPECT_EQ(Library()->currentItem()->text(), name);
    EXPECT_EQ(StoredRecord(22), StoredRecord(4));
    ExpectFileSaved();
}

TEST_F(MacroLibraryMenuTest, ImportAllAndExportAll)
{
    chosenFile = files.filePath(QStringLiteral("all"));
    Click(QStringLiteral("Btn_Export"));
    QFile all(files.filePath(QStringLiteral("all.bin")));
    EXPECT_EQ(all.size(), 25600);

    // Import One of a library file takes its first record only.
    state->ChangeLibrary([](MacroLibrary& library) { return library.Delete(0); });
    RefreshPCMacroName(window.get(), state->Library());
    chosenFile = all.fileName();
    Click(QStringLiteral("Btn_ImportOne"));
    EXPECT_EQ(state->Library().Count(), 22);
    EXPECT_EQ(state->Library().Name(21), QStringLiteral("Burst Recoil x5"));

    // Import All brings the exported library back whole; nothing is selected.
    SelectMacro(3);
    Click(QStringLiteral("Btn_Import"));
    EXPECT_EQ(state->Library().ToFileBytes(), [&] {
        all.open(QIODevice::ReadOnly);
        return all.readAll();
    }());
    EXPECT_EQ(Library()->currentRow(), -1);
    EXPECT_EQ(StepRows()->count(), 0);
    ExpectFileSaved();

    // A file shorter than a library is refused with its reason.
    const QByteArray before = LibraryFile();
    QFile shortFile(files.filePath(QStringLiteral("short.bin")));
    shortFile.open(QIODevice::WriteOnly);
    shortFile.write(QByteArray(5000, '\x01'));
    shortFile.close();
    chosenFile = shortFile.fileName();
    Click(QStringLiteral("Btn_Import"));
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_EQ(LibraryFile(), before);

    // A cancelled dialog changes nothing.
    CloseMessages();
    chosenFile.clear();
    Click(QStringLiteral("Btn_Import"));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(LibraryFile(), before);
}

TEST_F(MacroLibraryMenuTest, TheHundredMacroLimit)
{
    for (int i = state->Library().Count(); i < 99; ++i)
        state->ChangeLibrary([i](MacroLibrary& library) { return library.New(QStringLiteral("M%1").arg(i)); });
    // From 99 macros on Import One does not even ask for a file.
    Click(QStringLiteral("Btn_ImportOne"));
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_TRUE(Find<QWidget>(QStringLiteral("Btn_New"))->isEnabled());

    state->ChangeLibrary([](MacroLibrary& library) { return library.New(QStringLiteral("Last")); });
    EXPECT_FALSE(Find<QWidget>(QStringLiteral("Btn_New"))->isEnabled());
    EXPECT_FALSE(Find<QWidget>(QStringLiteral("Btn_NewMacro"))->isEnabled());

    // Deleting one makes room again.
    RefreshPCMacroName(window.get(), state->Library());
    SelectMacro(50);
    Click(QStringLiteral("Btn_DelPCMacro"));
    EXPECT_EQ(state->Library().Count(), 99);
    EXPECT_TRUE(Find<QWidget>(QStringLiteral("Btn_New"))->isEnabled());
    EXPECT_EQ(Library()->currentRow(), 49);
}

TEST_F(MacroLibraryMenuTest, NewMacroStartsWithoutStepsAndRenameKeepsThem)
{
    SelectMacro(0);
    Click(QStringLiteral("Btn_New"));
    EXPECT_EQ(Library()->currentRow(), -1);
    EXPECT_EQ(StepRows()->count(), 0);
    controller->Naming().ApplyMacroName(-1, QStringLiteral("Fresh"));
    EXPECT_EQ(Library()->currentItem()->text(), QStringLiteral("Fresh"));
    EXPECT_EQ(StepRows()->count(), 0);

    SelectMacro(0);
    const QStringList steps = RowTexts();
    controller->Naming().ApplyMacroName(0, QStringLiteral("Burst"));
    EXPECT_EQ(Library()->item(0)->text(), QStringLiteral("Burst"));
    EXPECT_EQ(RowTexts(), steps);
    ExpectFileSaved();
}

}  // namespace
}  // namespace orvex::testing

namespace orvex::testing {
namespace {

TEST_F(MacroLibraryMenuTest, TheListFollowsAChangedLibraryAndKeepsTheSelection)
{
    SelectMacro(2);
    // A change the list did not make (as when the file was changed by
    // another program meanwhile).
    state->ChangeLibrary([](MacroLibrary& library) { return library.Rename(0, QStringLiteral("Elsewhere")); });
    EXPECT_EQ(Library()->item(0)->text(), QStringLiteral("Elsewhere"));
    EXPECT_EQ(Library()->currentRow(), 2);
    EXPECT_EQ(StepLines(), MacroBufToScript(StoredRecord(2)).lines.mid(1));
}

}  // namespace
}  // namespace orvex::testing
