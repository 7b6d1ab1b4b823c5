// A save killed at a random point: a child process saves without pause, the
// test kills it (SIGKILL, no chance to clean up) a random few hundred
// microseconds in, a few hundred times. The file must then be the old one or
// the new one, never a mix, and the next save must clean up what the killed
// one left (its temporary, its lock).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

#include "config/AtomicFile.h"
#include "config/ProfileFile.h"
#include "macro/LibraryChange.h"
#include "macro/MacroName.h"
#include "tests/FileBytes.h"

namespace orvex {
namespace {

constexpr int kKills = 150;

using test::ReadAll;

// What the kills hit: how often the file was left old or new, and how often
// a save was caught between writing its temporary and renaming it.
struct KillTally {
    int old = 0;
    int renewed = 0;
    int temporariesLeft = 0;
    int locksLeft = 0;
};

// Forks a child that runs save() in a loop, lets it run for a random while
// (a save takes a few milliseconds: it waits for the disk) and kills it. The
// child tells through a pipe when it starts saving.
void KillDuringSaves(const std::function<void(int)>& save)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        const char started = 1;
        (void)::write(ready[1], &started, 1);
        for (int round = 0;; ++round)
            save(round);
    }
    ::close(ready[1]);
    char started = 0;
    ASSERT_EQ(::read(ready[0], &started, 1), 1);
    ::close(ready[0]);
    ::usleep(QRandomGenerator::global()->bounded(3000u));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

QByteArray ProfileOf(char fill)
{
    return QByteArray(kImageSize, fill);
}

TEST(KillDuringSave, AProfileIsOldOrNewNeverAMix)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("profile.bin"));
    ASSERT_TRUE(WriteFileAtomically(path, ProfileOf('O')).written);
    KillTally tally;
    for (int kill = 0; kill < kKills; ++kill) {
        const QByteArray before = ReadAll(path);
        // Saves alternate between two images, each different from the old.
        KillDuringSaves([&](int round) {
            ImageBuffer image{};
            image.fill(round % 2 == 0 ? 'A' : 'B');
            SaveProfileFile(path, image);
        });
        const QByteArray after = ReadAll(path);
        ASSERT_TRUE(after == ProfileOf('O') || after == ProfileOf('A') || after == ProfileOf('B'))
            << "kill " << kill << ": " << after.size() << " bytes, a mix";
        (after == before ? tally.old : tally.renewed) += 1;
        if (!StaleTemporariesOf(path).isEmpty())
            ++tally.temporariesLeft;

        ASSERT_TRUE(WriteFileAtomically(path, ProfileOf('O')).written);
        ASSERT_TRUE(StaleTemporariesOf(path).isEmpty()) << "kill " << kill;
    }
    std::printf("profile: %d kills, file old %d, new %d, temporaries left %d (removed by the next save)\n", kKills,
                tally.old, tally.renewed, tally.temporariesLeft);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"profile.bin"});
}

QByteArray LibraryOf(const QString& name)
{
    MacroLibrary library;
    library.New(name);
    return library.ToFileBytes();
}

TEST(KillDuringSave, TheLibraryIsOldOrNewNeverAMixAndItsLockIsTakenOver)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ORVEX71-Macro.bin"));
    const QStringList names{QStringLiteral("Alpha"), QStringLiteral("Bravo")};
    ASSERT_TRUE(WriteFileAtomically(path, LibraryOf(names[0])).written);
    const QByteArray states[] = {LibraryOf(names[0]), LibraryOf(names[1])};
    KillTally tally;
    for (int kill = 0; kill < kKills; ++kill) {
        const QByteArray before = ReadAll(path);
        // Every change renames the one macro, back and forth.
        KillDuringSaves([&](int) {
            MacroLibrary library;
            library.Load(path);
            ChangeLibraryFile(path, library, [&](MacroLibrary& current) {
                return current.Rename(0, current.Name(0) == names[0] ? names[1] : names[0]);
            });
        });
        const QByteArray after = ReadAll(path);
        ASSERT_TRUE(after == states[0] || after == states[1]) << "kill " << kill << ": a mix";
        (after == before ? tally.old : tally.renewed) += 1;
        tally.temporariesLeft += StaleTemporariesOf(path).isEmpty() ? 0 : 1;
        tally.locksLeft += QFile::exists(LibraryLockPath(path)) ? 1 : 0;

        // The next change takes the dead program's lock over at once and
        // removes its temporary.
        MacroLibrary library;
        ASSERT_TRUE(library.Load(path).Succeeded());
        const QString other = library.Name(0) == names[0] ? names[1] : names[0];
        const LibraryOutcome changed = ChangeLibraryFileWithin(
            path, library, [&](MacroLibrary& current) { return current.Rename(0, other); }, 0);
        ASSERT_TRUE(changed.Succeeded()) << "kill " << kill << ": " << changed.errorText.toStdString();
        ASSERT_TRUE(StaleTemporariesOf(path).isEmpty()) << "kill " << kill;
        ASSERT_FALSE(QFile::exists(LibraryLockPath(path))) << "kill " << kill;
    }
    std::printf("library: %d kills, file old %d, new %d, temporaries left %d, locks left %d (both cleared by the "
                "next change)\n",
                kKills, tally.old, tally.renewed, tally.temporariesLeft, tally.locksLeft);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ORVEX71-Macro.bin"});
}

}  // namespace
}  // namespace orvex
