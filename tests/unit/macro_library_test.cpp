/*
 * Checks the macro library: a fixed-size file of slots, each a name field followed by a record,
 * which MacroLibrary holds in memory. Load reads a file, creating it from a built-in set of 22
 * macros when the file is missing, and gathers the named slots to the front. New, Rename and the
 * imports change memory and mark it changed; Save writes the whole library and clears that mark.
 * Refused changes must leave ToFileBytes untouched. Each test works in its own temporary folder
 * and builds its files with LibraryBytes, so expected bytes follow the same slot layout.
 */
#include "macro/MacroLibrary.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include "macro/MacroCodec.h"
#include "macro/MacroName.h"

namespace orvex {
namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares equal to empty
// bytes.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if every byte was written.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One 256-byte library record: the name field, then a record whose steps are
// a single button press with the given code.
QByteArray SlotBytes(const QString& name, Byte buttonCode = 0xA1)
{
    // The button line gets two lowercase hex digits after 00, giving a one-byte code in the
    // encoded record.
    const MacroNameField field = EncodeMacroName(name);
    MacroScript script;
    script.lines = QStringList{QStringLiteral("00"),
                               QStringLiteral("1 Button CODE:00%1").arg(buttonCode, 2, 16, QLatin1Char('0'))};
    const MacroRecord record = MacroScriptToBuf(script).record;
    // The name field and the record placed end to end make one slot, the unit the library file is
    // built from.
    QByteArray bytes(reinterpret_cast<const char*>(field.data()), field.size());
    bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    return bytes;
}

QByteArray LibraryBytes(const QStringList& names)
{
    QByteArray bytes;
    // Button codes cycle from A1 to A4 by position, so neighbouring records differ and a moved
    // record can be recognised: slot 2 holds A3.
    for (int i = 0; i < names.size(); ++i)
        bytes.append(SlotBytes(names[i], static_cast<Byte>(0xA1 + i % 4)));
    // Zero padding brings the array to the full library size whenever the names fit.
    bytes.append(QByteArray(kLibraryFileSize - bytes.size(), '\0'));
    return bytes;
}

class MacroLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

    // A library with the given macros, loaded from a file of its own.
    MacroLibrary LibraryWith(const QStringList& names)
    {
        // Every call writes the same start.bin, so a second call replaces the file the first one
        // loaded.
        const QString path = PathOf(QStringLiteral("start.bin"));
        // EXPECT rather than ASSERT, because a gtest ASSERT can only be used in a function
        // returning void and this one returns the library.
        EXPECT_TRUE(WriteFile(path, LibraryBytes(names)));
        MacroLibrary library;
        EXPECT_TRUE(library.Load(path).Succeeded());
        return library;
    }

    QTemporaryDir m_dir;
};

TEST_F(MacroLibraryTest, FirstStartCreatesTheFileFromTheInitialLibrary)
{
    // Nothing exists at this path yet, so Load has to create the file.
    const QString path = PathOf(QString::fromLatin1(kLibraryFileName));
    MacroLibrary library;
    const LibraryOutcome outcome = library.Load(path);
    ASSERT_TRUE(outcome.Succeeded()) << outcome.errorText.toStdString();
    // The file was just written from memory, so the library counts as unchanged.
    EXPECT_FALSE(library.IsChanged());

    const QByteArray file = ReadAll(path);
    ASSERT_EQ(file.size(), kLibraryFileSize);
    EXPECT_EQ(file, library.ToFileBytes());
    ASSERT_EQ(library.Count(), 22);

    // The first built-in macro is the same example record the codec tests use.
    MacroRecord example{};
    const Byte bytes[] = {0x01, 0x0A, 0xFD, 0x04, 0xA1, 0xFE, 0x0A, 0x21, 0xFA, 0x02, 0xFC, 0x97};
    std::copy(std::begin(bytes), std::end(bytes), example.begin());
    EXPECT_EQ(library.Record(0), example);

    QSet<QString> names;
    for (int row = 0; row < 22; ++row) {
        const MacroRecord record = library.Record(row);
        EXPECT_TRUE(RecordChecksumValid(record)) << row;
        // Every built-in record must decode and encode back to itself.
        EXPECT_EQ(MacroScriptToBuf(MacroBufToScript(record)).record, record) << row;
        EXPECT_FALSE(library.Name(row).isEmpty()) << row;
        names.insert(library.Name(row));
    }
    EXPECT_EQ(names.size(), 22);
    // The slots after the 22 macros, up to kLibraryCapacity, must be all zero.
    for (int row = 22; row < kLibraryCapacity; ++row) {
        EXPECT_EQ(library.NameField(row), MacroNameField{}) << row;
        EXPECT_EQ(library.Record(row), MacroRecord{}) << row;
    }
}

TEST_F(MacroLibraryTest, ShortFileLoadsWhatItHolds)
{
    QStringList names;
    for (int i = 0; i < 30; ++i)
        names.append(QStringLiteral("M%1").arg(i));
    const QByteArray full = LibraryBytes(names);
    const QString path = PathOf(QStringLiteral("short.bin"));
    // Cuts the file in the middle of a slot: 5000 bytes is 19 slots of 256 plus 136, which is the
    // 20th slot's name field and the first 104 bytes of its record.
    ASSERT_TRUE(WriteFile(path, full.left(5000)));

    MacroLibrary library;
    ASSERT_TRUE(library.Load(path).Succeeded());
    // 19 whole records; the 20th has its name and 104 of its record bytes.
    ASSERT_EQ(library.Count(), 20);
    EXPECT_EQ(library.ToFileBytes().left(19 * kMacroSlotSize), full.left(19 * kMacroSlotSize));
    EXPECT_EQ(library.Name(19), QStringLiteral("M19"));
    const MacroRecord partial = library.Record(19);
    const QByteArray partialStart = full.mid(19 * kMacroSlotSize + kMacroNameSize, 104);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(partial.data()), 104), partialStart);
    EXPECT_TRUE(std::all_of(partial.begin() + 104, partial.end(), [](Byte b) { return b == 0; }));
    EXPECT_EQ(library.NameField(20), MacroNameField{});
}

// A file of the wrong size loads as the format says, but the user hears of
// it: which macros a short one holds whole, which one its end cuts off, and
// that a long one loses its extra bytes at the next change.
TEST_F(MacroLibraryTest, FilesOfTheWrongSizeLoadWithANotice)
{
    const QByteArray full = LibraryBytes({"Jump", "Reload", "Buy", "Smoke"});
    const struct {
        const char* name;
        QByteArray bytes;
        int count;
        QStringList said;
    } cases[] = {
        {"empty", QByteArray(), 0, {"0 of 25600 bytes", "no macro whole"}},
        {"100 bytes", full.left(100), 1, {"100 of 25600", "macro 1 \"Jump\" is cut off"}},
        {"1000 bytes", full.left(1000), 4, {"macros 1 to 3 whole", "macro 4 \"Smoke\" is cut off"}},
        {"25599 bytes", full.left(25599), 4, {"macros 1 to 4 whole", "full size"}},
        {"whole records", full.left(512), 2, {"macros 1 to 2 whole"}},
        {"long", full + QByteArray(400, 'x'), 4, {"26000 bytes", "400 more", "drops them"}},
        {"exact", full, 4, {}},
    };
    for (const auto& c : cases) {
        const QString path = PathOf(QStringLiteral("sized.bin"));
        ASSERT_TRUE(WriteFile(path, c.bytes));
        MacroLibrary library;
        const LibraryOutcome outcome = library.Load(path);
        ASSERT_TRUE(outcome.Succeeded()) << c.name;
        EXPECT_EQ(library.Count(), c.count) << c.name;
        // An exact-size file must give an empty notice and any wrong size a non-empty one.
        EXPECT_EQ(outcome.notice.isEmpty(), c.said.isEmpty()) << c.name << ": " << outcome.notice.toStdString();
        for (const QString& part : c.said)
            EXPECT_TRUE(outcome.notice.contains(part)) << c.name << ": " << outcome.notice.toStdString();
        // Loading only reports, so the file keeps its wrong size until a change is saved.
        EXPECT_EQ(ReadAll(path), c.bytes) << c.name << ": loading never writes";
    }
}

TEST_F(MacroLibraryTest, ALibraryThatCannotBeCreatedSaysWhere)
{
    // The folder named missing does not exist, so creating the file fails.
    const QString path = PathOf(QStringLiteral("missing/lib.bin"));
    MacroLibrary library;
    const LibraryOutcome outcome = library.Load(path);
    EXPECT_EQ(outcome.status, LibraryStatus::FileError);
    EXPECT_TRUE(outcome.errorText.contains(QStringLiteral("Cannot create the library file")));
    // The message must name the path with the platform's native separators.
    EXPECT_TRUE(outcome.errorText.contains(QDir::toNativeSeparators(path))) << outcome.errorText.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(MacroLibraryTest, ForeignFileWithGapsIsMovedTogether)
{
    // Slots 1, 3 and 4 have empty names, although slot 1 still holds a record with button A2.
    QByteArray bytes = LibraryBytes({"A", "", "B", "", "", "C"});
    // A record with an empty name counts as empty, whatever follows it.
    bytes[kMacroSlotSize + 40] = 0x33;
    const QString path = PathOf(QStringLiteral("gaps.bin"));
    ASSERT_TRUE(WriteFile(path, bytes));
    MacroLibrary library;
    ASSERT_TRUE(library.Load(path).Succeeded());
    // The named slots close up in order: B keeps its own record, with button A3 from slot 2, and
    // row 3 is left zero.
    EXPECT_EQ(library.Names(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(library.Record(1)[2], 0xA3);
    EXPECT_EQ(library.Record(3), MacroRecord{});
}

TEST_F(MacroLibraryTest, NewAppendsUniqueNames)
{
    MacroLibrary library = LibraryWith({"Alpha", "Beta"});
    const LibraryOutcome added = library.New(QStringLiteral("Gamma"));
    ASSERT_TRUE(added.Succeeded());
    // New appends after the last macro with an empty record.
    EXPECT_EQ(added.row, 2);
    EXPECT_TRUE(library.IsChanged());
    EXPECT_EQ(library.Names(), (QStringList{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(library.Record(2), MacroRecord{});

    const struct {
        const char* name;
        LibraryStatus status;
    } refused[] = {
        {"Beta", LibraryStatus::DuplicateName},
        {"", LibraryStatus::EmptyName},
        // Cut to the 16 units a name field holds, it would be another name.
        {"ABCDEFGHIJKLMNOPQ", LibraryStatus::NameTooLong},
    };
    for (const auto& c : refused) {
        // Each refusal must leave every byte of the library as it was.
        const QByteArray before = library.ToFileBytes();
        EXPECT_EQ(library.New(QString::fromLatin1(c.name)).status, c.status) << c.name;
        EXPECT_EQ(library.ToFileBytes(), before) << c.name;
    }

    // A name of 16 units is kept whole; renaming to 17 is refused as well.
    ASSERT_TRUE(library.New(QStringLiteral("ABCDEFGHIJKLMNOP")).Succeeded());
    EXPECT_EQ(library.Name(3), QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(library.Rename(3, QStringLiteral("ABCDEFGHIJKLMNOPQ")).status, LibraryStatus::NameTooLong);
    EXPECT_EQ(library.Name(3), QStringLiteral("ABCDEFGHIJKLMNOP"));
}

TEST_F(MacroLibraryTest, NewDoesNothingAtOneHundred)
{
    MacroLibrary library;
    // A default-constructed library starts empty, so kLibraryCapacity calls to New fill it.
    for (int i = 0; i < kLibraryCapacity; ++i)
        ASSERT_TRUE(library.New(QStringLiteral("M%1").arg(i)).Succeeded()) << i;
    EXPECT_TRUE(library.IsFull());
    const QByteArray before = library.ToFileBytes();
    EXPECT_EQ(library.New(QStringLiteral("One more")).status, LibraryStatus::LibraryFull);
    EXPECT_EQ(library.ToFileBytes(), before);
    EXPECT_EQ(library.Count(), kLibraryCapacity);
}

TEST_F(MacroLibraryTest, RenameRefusesExistingNamesIncludingItsOwn)
{
    MacroLibrary library = LibraryWith({"Alpha", "Beta"});
    EXPECT_EQ(library.Rename(0, QStringLiteral("Alpha")).status, LibraryStatus::DuplicateName);
    EXPECT_EQ(library.Rename(0, QStringLiteral("Beta")).status, LibraryStatus::DuplicateName);
    EXPECT_EQ(library.Rename(0, QString()).status, LibraryStatus::EmptyName);
    // Row 2 is past the two macros.
    EXPECT_EQ(library.Rename(2, QStringLiteral("Gamma")).status, LibraryStatus::NoSuchRow);
    // None of the refusals marks the library changed.
    EXPECT_FALSE(library.IsChanged());

    const MacroRecord record = library.Record(0);
    ASSERT_TRUE(library.Rename(0, QStringLiteral("Omega")).Succeeded());
    EXPECT_EQ(library.Names(), (QStringList{"Omega", "Beta"}));
    EXPECT_EQ(library.NameField(0), EncodeMacroName(QStringLiteral("Omega")));
    // Renaming rewrites only the name field; the record stays the same.
    EXPECT_EQ(library.Record(0), record);
    EXPECT_TRUE(library.IsChanged());
}

TEST_F(MacroLibraryTest, DeleteMovesTheRecordsBehindDown)
{
    MacroLibrary library = LibraryWith({"A", "B", "C"});
    const MacroRecord recordB = library.Record(1);
    const MacroRecord recordC = library.Record(2);

    // Delete returns the row to select next: the same row while macros follow it, the row above
    // when the last one goes, and -1 when the library becomes empty.
    const LibraryOutcome deleted = library.Delete(0);
    ASSERT_TRUE(deleted.Succeeded());
    EXPECT_EQ(deleted.row, 0);
    EXPECT_EQ(library.Names(), (QStringList{"B", "C"}));
    EXPECT_EQ(library.Record(0), recordB);
    EXPECT_EQ(library.Record(1), recordC);
    // The freed last slot is zeroed.
    EXPECT_EQ(library.NameField(2), MacroNameField{});
    EXPECT_EQ(library.Record(2), MacroRecord{});

    EXPECT_EQ(library.Delete(1).row, 0);
    EXPECT_EQ(library.Delete(0).row, -1);
    EXPECT_EQ(library.Count(), 0);
    EXPECT_EQ(library.Delete(0).status, LibraryStatus::NoSuchRow);
}

TEST_F(MacroLibraryTest, ImportOneAppendsTheFirstRecord)
{
    MacroLibrary library = LibraryWith({"A", "B"});
    const QString file = PathOf(QStringLiteral("whole.bin"));
    ASSERT_TRUE(WriteFile(file, LibraryBytes({"New", "Other"})));

    // Only the first slot of the chosen file is taken, and it is appended after the existing
    // macros.
    const LibraryOutcome imported = library.ImportOne(file);
    ASSERT_TRUE(imported.Succeeded()) << imported.errorText.toStdString();
    EXPECT_EQ(imported.row, 2);
    EXPECT_EQ(library.Names(), (QStringList{"A", "B", "New"}));
    // The slot is copied byte for byte; New was first in its file, so it carries button A1.
    EXPECT_EQ(library.ToFileBytes().mid(2 * kMacroSlotSize, kMacroSlotSize), SlotBytes("New", 0xA1));
    EXPECT_TRUE(library.IsChanged());
}

TEST_F(MacroLibraryTest, ImportOneRefusals)
{
    const QString duplicate = PathOf(QStringLiteral("dup.bin"));
    // The duplicate's button differs from B's, so only the name can cause the refusal.
    ASSERT_TRUE(WriteFile(duplicate, SlotBytes("B", 0xA4)));
    const QString shortFile = PathOf(QStringLiteral("short.bin"));
    // 255 bytes, one short of a slot.
    ASSERT_TRUE(WriteFile(shortFile, SlotBytes("Short").left(255)));
    const QString unnamed = PathOf(QStringLiteral("unnamed.bin"));
    // An all-zero slot, so its name is empty.
    ASSERT_TRUE(WriteFile(unnamed, QByteArray(kMacroSlotSize, '\0')));

    const struct {
        const char* what;
        QString file;
        LibraryStatus status;
    } cases[] = {
        {"duplicate name", duplicate, LibraryStatus::DuplicateName},
        {"file under 256 bytes", shortFile, LibraryStatus::FileTooShort},
        {"record without a name", unnamed, LibraryStatus::EmptyName},
        {"missing file", PathOf(QStringLiteral("missing.bin")), LibraryStatus::FileError},
    };
    for (const auto& c : cases) {
        MacroLibrary library = LibraryWith({"A", "B"});
        const QByteArray before = library.ToFileBytes();
        const LibraryOutcome outcome = library.ImportOne(c.file);
        // Each refusal must come with a message and leave both the bytes and the changed mark as
        // they were.
        EXPECT_EQ(outcome.status, c.status) << c.what;
        EXPECT_FALSE(outcome.errorText.isEmpty()) << c.what;
        EXPECT_EQ(library.ToFileBytes(), before) << c.what;
        EXPECT_FALSE(library.IsChanged()) << c.what;
    }
}

TEST_F(MacroLibraryTest, ImportOneRefusesFromNinetyNineMacrosOn)
{
    const QString file = PathOf(QStringLiteral("one.bin"));
    ASSERT_TRUE(WriteFile(file, SlotBytes("Extra")));
    MacroLibrary library;
    for (int i = 0; i < 98; ++i)
        ASSERT_TRUE(library.New(QStringLiteral("M%1").arg(i)).Succeeded());
    // Ninety-eight macros come from New and the import makes 99. Importing the same file again is
    // refused as full rather than as a duplicate, so the count is checked before the name.
    ASSERT_TRUE(library.ImportOne(file).Succeeded());
    EXPECT_EQ(library.Count(), 99);
    EXPECT_EQ(library.ImportOne(file).status, LibraryStatus::LibraryFull);
    EXPECT_EQ(library.Count(), 99);
}

TEST_F(MacroLibraryTest, ImportAllTakesTheFirst25600Bytes)
{
    const QByteArray other = LibraryBytes({"X", "Y", "Z"});
    const struct {
        const char* what;
        QByteArray bytes;
        bool accepted;
    } cases[] = {
        {"exact size", other, true},
        {"longer", other + QByteArray(400, '\x55'), true},
        {"one byte short", other.left(kLibraryFileSize - 1), false},
        {"one record", other.left(kMacroSlotSize), false},
    };
    for (const auto& c : cases) {
        MacroLibrary library = LibraryWith({"A", "B"});
        const QByteArray before = library.ToFileBytes();
        const QString file = PathOf(QStringLiteral("all.bin"));
        ASSERT_TRUE(WriteFile(file, c.bytes));
        const LibraryOutcome outcome = library.ImportAll(file);
        if (c.accepted) {
            EXPECT_TRUE(outcome.Succeeded()) << c.what;
            // ImportAll replaces the whole library instead of adding to it.
            EXPECT_EQ(library.ToFileBytes(), other) << c.what;
            EXPECT_EQ(library.Names(), (QStringList{"X", "Y", "Z"})) << c.what;
            EXPECT_TRUE(library.IsChanged()) << c.what;
        } else {
            EXPECT_EQ(outcome.status, LibraryStatus::FileTooShort) << c.what;
            EXPECT_EQ(library.ToFileBytes(), before) << c.what;
            EXPECT_FALSE(library.IsChanged()) << c.what;
        }
    }
}

TEST_F(MacroLibraryTest, ExportsWriteOneOrAllRecords)
{
    MacroLibrary library = LibraryWith({"A", "B", "C"});
    // "my" lacks .bin, so the export writes my.bin holding row 1's slot.
    ASSERT_TRUE(library.ExportOne(1, PathOf(QStringLiteral("my"))).Succeeded());
    EXPECT_EQ(ReadAll(PathOf(QStringLiteral("my.bin"))), library.ToFileBytes().mid(kMacroSlotSize, kMacroSlotSize));

    // Choosing the existing my.bin overwrites it instead of making my.bin.bin.
    ASSERT_TRUE(library.ExportOne(2, PathOf(QStringLiteral("my.bin"))).Succeeded());
    EXPECT_EQ(ReadAll(PathOf(QStringLiteral("my.bin"))).size(), kMacroSlotSize);
    // The second export replaced my.bin, which now holds row 2's slot, C.
    EXPECT_EQ(ReadAll(PathOf(QStringLiteral("my.bin"))), library.ToFileBytes().mid(2 * kMacroSlotSize, kMacroSlotSize));
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("my.bin.bin"))));
    EXPECT_EQ(library.ExportOne(3, PathOf(QStringLiteral("none"))).status, LibraryStatus::NoSuchRow);

    ASSERT_TRUE(library.ExportAll(PathOf(QStringLiteral("everything"))).Succeeded());
    EXPECT_EQ(ReadAll(PathOf(QStringLiteral("everything.bin"))), library.ToFileBytes());

    MacroLibrary other;
    // A whole-library export must import back byte for byte.
    ASSERT_TRUE(other.ImportAll(PathOf(QStringLiteral("everything.bin"))).Succeeded());
    EXPECT_EQ(other.ToFileBytes(), library.ToFileBytes());

    // An exported macro imports again into another library.
    MacroLibrary fresh = LibraryWith({"Q"});
    ASSERT_TRUE(fresh.ImportOne(PathOf(QStringLiteral("my.bin"))).Succeeded());
    // A single exported slot imports as an append, putting C after Q.
    EXPECT_EQ(fresh.Names(), (QStringList{"Q", "C"}));
    EXPECT_EQ(fresh.Record(1), library.Record(2));
}

TEST_F(MacroLibraryTest, SaveWritesTheWholeLibraryAndClearsTheChange)
{
    MacroLibrary library = LibraryWith({"A"});
    ASSERT_TRUE(library.New(QStringLiteral("B")).Succeeded());
    MacroRecord record{};
    // A hand-built record with length byte 2 and one button step. SetRecord stores it at row 1;
    // row 2 does not exist while there are two macros.
    record[1] = 0x02;
    record[2] = 0xA1;
    ASSERT_TRUE(library.SetRecord(1, record).Succeeded());
    EXPECT_EQ(library.SetRecord(2, record).status, LibraryStatus::NoSuchRow);

    const QString path = PathOf(QStringLiteral("saved.bin"));
    ASSERT_TRUE(library.Save(path).Succeeded());
    // A successful save clears the changed mark.
    EXPECT_FALSE(library.IsChanged());
    EXPECT_EQ(ReadAll(path), library.ToFileBytes());

    MacroLibrary reloaded;
    ASSERT_TRUE(reloaded.Load(path).Succeeded());
    EXPECT_EQ(reloaded.Names(), (QStringList{"A", "B"}));
    // The reloaded record must match the bytes SetRecord stored.
    EXPECT_EQ(reloaded.Record(1), record);
}

TEST_F(MacroLibraryTest, FailedSaveKeepsTheOldFileAndReports)
{
    // The name leaves no room in the directory entry for the temporary name
    // the file is replaced through, so the replacement cannot happen.
    const QString path = PathOf(QString(250, QLatin1Char('x')));
    const QByteArray old = LibraryBytes({"Old"});
    ASSERT_TRUE(WriteFile(path, old));

    MacroLibrary library = LibraryWith({"New"});
    ASSERT_TRUE(library.New(QStringLiteral("Newer")).Succeeded());
    const LibraryOutcome outcome = library.Save(path);
    EXPECT_EQ(outcome.status, LibraryStatus::FileError);
    EXPECT_FALSE(outcome.errorText.isEmpty());
    // After the failure the library stays marked changed, and the old file is left intact.
    EXPECT_TRUE(library.IsChanged());
    EXPECT_EQ(ReadAll(path), old);
}

TEST_F(MacroLibraryTest, SaveIntoUnwritableFolderKeepsTheOldFileAndReports)
{
    const QString folder = PathOf(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/lib.bin");
    const QByteArray old = LibraryBytes({"Old"});
    ASSERT_TRUE(WriteFile(path, old));
    // Read and search rights only, so nothing can be created or replaced in the folder.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // A user who can still write here, such as root, would make the test meaningless. Write
    // permission is restored first so the temporary folder can be removed, and then the test is
    // skipped.
    if (access(QFile::encodeName(folder).constData(), W_OK) == 0) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user may write into read-only folders";
    }

    MacroLibrary library = LibraryWith({"New"});
    const LibraryOutcome outcome = library.Save(path);
    // Write permission comes back before the checks, so the temporary folder can still delete
    // lib.bin when it is cleaned up.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(outcome.status, LibraryStatus::FileError);
    EXPECT_FALSE(outcome.errorText.isEmpty());
    EXPECT_EQ(ReadAll(path), old);
}

TEST_F(MacroLibraryTest, LoadOfAnUnreadablePathReports)
{
    // A folder where the file should be: it exists but cannot be read as a file.
    const QString path = PathOf(QStringLiteral("folder.bin"));
    ASSERT_TRUE(QDir().mkpath(path));
    MacroLibrary library = LibraryWith({"Kept"});
    EXPECT_EQ(library.Load(path).status, LibraryStatus::FileError);
    // A failed load keeps what the library held before.
    EXPECT_EQ(library.Names(), QStringList{"Kept"});
}

TEST(LibraryFilePathTest, LayoutPathIsAPrefix)
{
    // The layout path is used as a plain prefix with no separator added, as the data_ case shows.
    EXPECT_EQ(LibraryFilePath(QStringLiteral("/opt/orvex/")), QStringLiteral("/opt/orvex/ORVEX71-Macro.bin"));
    EXPECT_EQ(LibraryFilePath(QStringLiteral("data_")), QStringLiteral("data_ORVEX71-Macro.bin"));
}

TEST(LibraryFilePathTest, WithoutLayoutPathTheUsersDataFolderIsCreated)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The old data home and application name are saved here and restored right after the call, so
    // later tests in the same process see the originals.
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    const QString oldName = QCoreApplication::applicationName();
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    QCoreApplication::setApplicationName(QStringLiteral("orvex71-test"));

    // With an empty layout path the file goes under the user's data folder, and the call creates
    // that folder.
    const QString path = LibraryFilePath(QString());

    QCoreApplication::setApplicationName(oldName);
    if (oldDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldDataHome);

    EXPECT_TRUE(path.startsWith(home.path() + QLatin1Char('/'))) << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/ORVEX71-Macro.bin"))) << path.toStdString();
    // The folder that holds the file must exist after the call.
    EXPECT_TRUE(QFileInfo(QFileInfo(path).path()).isDir());
}

TEST(WithBinSuffixTest, AppendsOnlyWhenMissing)
{
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"my", "my.bin"}, {"my.bin", "my.bin"}, {"my.BIN", "my.BIN"},
        {"my.bin.txt", "my.bin.txt.bin"}, {"mybin", "mybin.bin"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithBinSuffix(QString::fromLatin1(c.name)), QString::fromLatin1(c.expected)) << c.name;
}

}  // namespace
}  // namespace orvex
