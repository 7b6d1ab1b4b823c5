#include "macro/LibraryChange.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include "config/FileLock.h"
#include "macro/MacroName.h"
#include "tests/FileBytes.h"

namespace orvex {
namespace {

using test::ReadAll;

QByteArray LibraryBytes(const QStringList& names)
{
    QByteArray bytes(kLibraryFileSize, '\0');
    for (int i = 0; i < names.size(); ++i) {
        const MacroNameField field = EncodeMacroName(names[i]);
        bytes.replace(i * kMacroSlotSize, kMacroNameSize, reinterpret_cast<const char*>(field.data()), kMacroNameSize);
    }
    return bytes;
}

LibraryEdit NewMacro(const QString& name)
{
    return [name](MacroLibrary& library) { return library.New(name); };
}

class LibraryChangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(LibraryBytes({"A"}));
    }

    MacroLibrary Loaded() const
    {
        MacroLibrary library;
        EXPECT_TRUE(library.Load(m_path).Succeeded());
        return library;
    }

    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(QStringLiteral("ORVEX71-Macro.bin"));
};

// Two programs loaded the library, then each made a change: the second one
// works on what the first saved, so neither change is lost.
TEST_F(LibraryChangeTest, AChangeIsMadeOnWhatTheFileHoldsNow)
{
    MacroLibrary window = Loaded();
    MacroLibrary commandLine = Loaded();
    ASSERT_TRUE(ChangeLibraryFile(m_path, commandLine, NewMacro(QStringLiteral("B"))).Succeeded());
    const LibraryOutcome outcome = ChangeLibraryFile(m_path, window, NewMacro(QStringLiteral("C")));
    ASSERT_TRUE(outcome.Succeeded());
    EXPECT_EQ(outcome.row, 2);
    EXPECT_EQ(window.Names(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(ReadAll(m_path), LibraryBytes({"A", "B", "C"}));
    EXPECT_FALSE(QFile::exists(LibraryLockPath(m_path)));

    // A refusal judges the file's names too: B came from the other program.
    EXPECT_EQ(ChangeLibraryFile(m_path, commandLine, NewMacro(QStringLiteral("C"))).status,
              LibraryStatus::DuplicateName);
    EXPECT_EQ(commandLine.Names(), (QStringList{"A", "B", "C"}));
}

TEST_F(LibraryChangeTest, AHeldLockRefusesTheChangeAndChangesNothing)
{
    FileLock other(LibraryLockPath(m_path));
    ASSERT_TRUE(other.TryLock());
    MacroLibrary library = Loaded();
    const LibraryOutcome outcome = ChangeLibraryFileWithin(m_path, library, NewMacro(QStringLiteral("B")), 0);
    EXPECT_EQ(outcome.status, LibraryStatus::Busy);
    EXPECT_TRUE(outcome.errorText.contains(QLatin1String("another program"))) << outcome.errorText.toStdString();
    EXPECT_EQ(library.Names(), QStringList{"A"});
    EXPECT_EQ(ReadAll(m_path), LibraryBytes({"A"}));
}

TEST_F(LibraryChangeTest, TheLockOfAProgramThatDiedIsTakenOver)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Takes the lock and dies without letting it go.
        FileLock lock(LibraryLockPath(m_path));
        _exit(lock.TryLock() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(LibraryLockPath(m_path)));

    MacroLibrary library = Loaded();
    EXPECT_TRUE(ChangeLibraryFileWithin(m_path, library, NewMacro(QStringLiteral("B")), 0).Succeeded());
    EXPECT_EQ(ReadAll(m_path), LibraryBytes({"A", "B"}));
}

// Memory never holds a change the file does not: a failed save puts the
// library back as the file holds it.
TEST_F(LibraryChangeTest, AFailedSaveLeavesMemoryAsTheFile)
{
    // The name leaves no room in the folder entry for the temporary's name,
    // so the file can be read but not replaced.
    const QString path = m_dir.filePath(QString(250, QLatin1Char('x')));
    ASSERT_TRUE(QFile::copy(m_path, path));
    MacroLibrary library;
    ASSERT_TRUE(library.Load(path).Succeeded());
    const LibraryOutcome outcome = ChangeLibraryFile(path, library, NewMacro(QStringLiteral("B")));
    EXPECT_EQ(outcome.status, LibraryStatus::FileError);
    EXPECT_EQ(library.Names(), QStringList{"A"});
    EXPECT_FALSE(library.IsChanged());
    EXPECT_EQ(ReadAll(path), LibraryBytes({"A"}));
}

TEST_F(LibraryChangeTest, AFolderWhereTheFileShouldBeRefusesTheChange)
{
    MacroLibrary library = Loaded();
    ASSERT_TRUE(QFile::remove(m_path));
    ASSERT_TRUE(QDir().mkpath(m_path));
    EXPECT_EQ(ChangeLibraryFile(m_path, library, NewMacro(QStringLiteral("B"))).status, LibraryStatus::FileError);
    EXPECT_EQ(library.Names(), QStringList{"A"});
}

TEST_F(LibraryChangeTest, AMissingFileIsWrittenFromMemory)
{
    MacroLibrary library = Loaded();
    ASSERT_TRUE(QFile::remove(m_path));
    ASSERT_TRUE(ChangeLibraryFile(m_path, library, NewMacro(QStringLiteral("B"))).Succeeded());
    EXPECT_EQ(ReadAll(m_path), LibraryBytes({"A", "B"}));
}

}  // namespace
}  // namespace orvex
