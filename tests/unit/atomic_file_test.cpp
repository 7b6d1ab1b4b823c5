/*
 * Exercises the atomic file writes in a fresh temporary folder per test, checking both the
 * returned AtomicWriteResult and what the folder holds afterwards. A replacement keeps the old
 * mode bits, leaves no temporary beside the file, and writes through a symbolic link to its
 * target. Targets that name no file are refused without change. Stale hidden temporaries of the
 * same file are removed on the next save unless another process holds their lock. Creating never
 * overwrites an existing file, and a replacement whose temporary cannot be made keeps the old
 * file.
 */
#include "config/AtomicFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "config/FileLock.h"
#include "tests/FileBytes.h"

#include <fcntl.h>
#include <unistd.h>

namespace orvex {
namespace {

using test::ReadAll;
using test::WriteAll;

class AtomicFileTest : public ::testing::Test {
protected:
    // QTemporaryDir may fail to make its folder, and the test stops if it does.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }
    QStringList Entries() const
    {
        // Hidden names are listed too, since temporaries begin with a dot, so any leftover shows
        // up in the comparison.
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                            QDir::Name);
    }

    QTemporaryDir m_dir;
};

TEST_F(AtomicFileTest, ReplacesTheFileWholeAndLeavesNothingBeside)
{
    const QString path = PathOf(QStringLiteral("profile.bin"));
    ASSERT_TRUE(WriteAll(path, QByteArray(2048, 'a')));
    // The old file is owner read and write only, to check that the mode survives the replacement.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));

    const AtomicWriteResult result = WriteFileAtomically(path, QByteArray(2048, 'b'));
    ASSERT_TRUE(result.written) << result.Text(path).toStdString();
    EXPECT_TRUE(result.Text(path).isEmpty());
    EXPECT_EQ(ReadAll(path), QByteArray(2048, 'b'));
    const QFileDevice::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                              | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                              | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Only the nine owner, group and other bits are compared. The user flags that
    // QFile::permissions also reports depend on who runs the test.
    EXPECT_EQ(QFile::permissions(path) & modeBits, QFile::ReadOwner | QFile::WriteOwner);
    // Nothing else is left in the folder, so the temporary was renamed away.
    EXPECT_EQ(Entries(), QStringList{"profile.bin"});
}

TEST_F(AtomicFileTest, ALinkKeepsPointingAtTheFileItNames)
{
    const QString target = PathOf(QStringLiteral("real.bin"));
    const QString link = PathOf(QStringLiteral("link.bin"));
    ASSERT_TRUE(WriteAll(target, "old"));
    ASSERT_TRUE(QFile::link(target, link));

    ASSERT_TRUE(WriteFileAtomically(link, "new").written);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // Writing through the link replaces the target's content and leaves the link a link.
    EXPECT_EQ(ReadAll(target), QByteArray("new"));
}

TEST_F(AtomicFileTest, TargetsThatNameNoFileAreRefusedAndChangeNothing)
{
    ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("folder"))));
    const struct {
        const char* name;
        QString path;
        const char* reason;
    } cases[] = {
        {"empty", QString(), "no file name"},
        {"folder with separator", PathOf(QStringLiteral("folder/")), "no file name"},
        {"folder", PathOf(QStringLiteral("folder")), "folder"},
        {"missing folder", PathOf(QStringLiteral("missing/x.bin")), "does not exist"},
    };
    for (const auto& c : cases) {
        const AtomicWriteResult result = WriteFileAtomically(c.path, "bytes");
        EXPECT_FALSE(result.written) << c.name;
        // Each refusal names its reason in systemText, for example "folder" for a folder path.
        EXPECT_TRUE(result.systemText.contains(QLatin1String(c.reason))) << c.name << ": "
                                                                        << result.systemText.toStdString();
        EXPECT_FALSE(FileTargetProblem(c.path).isEmpty()) << c.name;
    }
    // No case created anything, not even inside the folder.
    EXPECT_EQ(Entries(), QStringList{"folder"});
    EXPECT_TRUE(QDir(PathOf(QStringLiteral("folder"))).isEmpty());
    EXPECT_TRUE(FileTargetProblem(PathOf(QStringLiteral("new.bin"))).isEmpty());
    // A trailing separator leaves no file name.
    EXPECT_FALSE(HasFileName(QStringLiteral("dir/")));
    EXPECT_TRUE(HasFileName(QStringLiteral("dir/a")));
}

// A save killed between writing its temporary and renaming it leaves the
// temporary behind; the next save of the same file removes it, and nothing
// else: not the temporaries of other files, not files the user named alike.
TEST_F(AtomicFileTest, TheNextSaveRemovesStaleTemporariesOfThatFileOnly)
{
    const QString path = PathOf(QStringLiteral("ORVEX71-Macro.bin"));
    // Stale names are a dot, the file name, ".orvex71-" and six characters. "toolong1" has eight
    // and is kept, as are another file's temporary and names without the leading dot.
    const QStringList stale{QStringLiteral(".ORVEX71-Macro.bin.orvex71-Ab3xYz"),
                            QStringLiteral(".ORVEX71-Macro.bin.orvex71-000000")};
    const QStringList kept{QStringLiteral(".other.bin.orvex71-Ab3xYz"), QStringLiteral("ORVEX71-Macro.bin.backup"),
                           QStringLiteral(".ORVEX71-Macro.bin.orvex71-toolong1"), QStringLiteral("ORVEX71-Macro.bin")};
    for (const QString& name : stale + kept)
        ASSERT_TRUE(WriteAll(PathOf(name), "left"));

    QStringList found = StaleTemporariesOf(path);
    // The returned paths are reduced to file names and sorted before the comparison.
    for (QString& entry : found)
        entry = QFileInfo(entry).fileName();
    found.sort();
    QStringList expected = stale;
    expected.sort();
    EXPECT_EQ(found, expected);

    ASSERT_TRUE(WriteFileAtomically(path, "new").written);
    QStringList remaining = kept;
    remaining.sort();
    QStringList entries = Entries();
    entries.sort();
    EXPECT_EQ(entries, remaining);
    EXPECT_EQ(ReadAll(path), QByteArray("new"));
}

// A temporary that a save in another program is writing right now is
// locked by it: the next save leaves it alone, so neither save fails.
TEST_F(AtomicFileTest, ATemporaryBeingWrittenIsNotStale)
{
    const QString path = PathOf(QStringLiteral("ORVEX71-Macro.bin"));
    const QString running = PathOf(QStringLiteral(".ORVEX71-Macro.bin.orvex71-Run123"));
    ASSERT_TRUE(WriteAll(running, "half"));
    const int fd = ::open(QFile::encodeName(running).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // Locks the temporary as a save in progress would hold it.
    ASSERT_TRUE(TryLockOpenFile(fd));

    EXPECT_TRUE(StaleTemporariesOf(path).isEmpty());
    ASSERT_TRUE(WriteFileAtomically(path, "new").written);
    EXPECT_TRUE(QFile::exists(running));

    ::close(fd);  // its program died
    // Closing the descriptor drops the lock, so the same temporary counts as stale again.
    EXPECT_EQ(StaleTemporariesOf(path), QStringList{running});
}

// Creating never replaces: a file another program made first stays.
TEST_F(AtomicFileTest, CreatingLeavesAFileThatIsThere)
{
    const QString path = PathOf(QStringLiteral("lib.bin"));
    ASSERT_TRUE(CreateFileAtomically(path, "first").written);
    const AtomicWriteResult second = CreateFileAtomically(path, "second");
    EXPECT_FALSE(second.written);
    // The refusal reports that the file existed, rather than a plain failure.
    EXPECT_TRUE(second.existed);
    EXPECT_EQ(ReadAll(path), QByteArray("first"));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("lib.bin")});
}

TEST_F(AtomicFileTest, AFailedReplacementKeepsTheOldFile)
{
    // The name leaves no room in the folder entry for the temporary's name.
    const QString path = PathOf(QString(250, QLatin1Char('x')));
    // With the temporary naming above, "." plus 250 characters plus ".orvex71-" plus six more
    // makes 266. That is over the 255 bytes that common Linux file systems allow in a name.
    ASSERT_TRUE(WriteAll(path, "old"));
    const AtomicWriteResult result = WriteFileAtomically(path, "new");
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(result.Text(path).startsWith(QStringLiteral("cannot create "))) << result.Text(path).toStdString();
    EXPECT_EQ(ReadAll(path), QByteArray("old"));
}

}  // namespace
}  // namespace orvex
