/*
 * Checks DeviceLock, which lets only one opening of the program hold a key at a time, and the
 * wrappers that run device work under it. The first tests pair two locks on one key and watch
 * TryAcquire, Held, HeldElsewhere and Release take turns, including a holder killed while holding.
 * The fixture then builds a simulated backend and a second lock on the same simulation key to
 * stand for another program. With that lock it checks that RunFlowLocked and SuperviseLocked take
 * and give back the backend's own lock around their work.
 */
#include "device/DeviceLock.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include "device/ExclusiveAccess.h"
#include "device/ReadFlows.h"
#include "device/sim/SimulatedMouse.h"

namespace orvex {
namespace {

// A key of its own per test run, so parallel runs never meet.
QString TestKey()
{
    // Both calls in one test return the same string, so every DeviceLock built from it in that
    // test shares one key.
    return QStringLiteral("test-%1-%2").arg(getpid()).arg(::testing::UnitTest::GetInstance()->random_seed());
}

TEST(DeviceLockTest, OneHolderAtATimeAcrossOpenings)
{
    DeviceLock window(TestKey());
    DeviceLock commandLine(TestKey());
    ASSERT_TRUE(window.TryAcquire());
    // A second TryAcquire by the current holder succeeds again rather than counting as contention.
    EXPECT_TRUE(window.TryAcquire()) << "held already: at once";
    EXPECT_TRUE(window.Held());
    EXPECT_FALSE(window.HeldElsewhere());
    EXPECT_FALSE(commandLine.TryAcquire());
    EXPECT_TRUE(commandLine.HeldElsewhere());

    window.Release();
    EXPECT_FALSE(window.Held());
    EXPECT_FALSE(commandLine.HeldElsewhere());
    EXPECT_TRUE(commandLine.TryAcquire());
    // After the release the key passes to commandLine, so the former holder is now the one
    // refused.
    EXPECT_FALSE(window.TryAcquire());
}

TEST(DeviceLockTest, ALockWithoutKeyIsAlwaysFree)
{
    // With an empty key no lock file is involved, so neither instance ever blocks the other.
    DeviceLock first{QString()};
    DeviceLock second{QString()};
    EXPECT_TRUE(first.TryAcquire());
    EXPECT_TRUE(second.TryAcquire());
    EXPECT_FALSE(second.HeldElsewhere());
    EXPECT_TRUE(first.FilePath().isEmpty());
}

TEST(DeviceLockTest, TheLockOfAProgramThatDiedIsFree)
{
    const QString key = TestKey();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DeviceLock lock(key);
        // Exiting with 1 instead of being killed makes the parent's WIFSIGNALED check fail, so a
        // child that never got the lock cannot pass the test.
        if (!lock.TryAcquire())
            _exit(1);
        // SIGKILL skips destructors and Release, so the only thing that frees the key is the
        // process ending.
        kill(getpid(), SIGKILL);  // dies holding it
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    DeviceLock lock(key);
    EXPECT_TRUE(lock.TryAcquire());
}

TEST(DeviceLockTest, KeysNameTheMouse)
{
    // The vendor and product numbers appear as lowercase hex padded to four digits.
    EXPECT_EQ(DeviceLock::MouseKey(0x2F71, 0x71), QStringLiteral("mouse-2f71-0071"));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("sim.bin"));
    EXPECT_EQ(DeviceLock::SimulationKey(file), DeviceLock::SimulationKey(file + QStringLiteral("/../sim.bin")))
        << "one file, one mouse";
    EXPECT_NE(DeviceLock::SimulationKey(file), DeviceLock::SimulationKey(folder.filePath(QStringLiteral("b.bin"))));
}

// ---- the window's work under the lock -----------------------------------

class ExclusiveAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DeviceOptions options;
        options.simulate = true;
        options.simulateFile = m_folder.filePath(QStringLiteral("sim.bin"));
        QString error;
        backend = DeviceBackend::Create(options, clock, error);
        ASSERT_TRUE(backend) << error.toStdString();
        // A second lock on the backend's simulation key plays the part of another program wanting
        // the same mouse.
        other = std::make_unique<DeviceLock>(DeviceLock::SimulationKey(options.simulateFile));
    }

    QTemporaryDir m_folder;
    VirtualClock clock;
    std::unique_ptr<DeviceBackend> backend;
    std::unique_ptr<DeviceLock> other;
};

TEST_F(ExclusiveAccessTest, AFlowRunsOnlyWithTheLockAndLetsItGo)
{
    ASSERT_TRUE(other->TryAcquire());
    bool ran = false;
    // While other holds the key, the flow body must not run, and the outcome carries DeviceBusy
    // with Str900.
    const FlowOutcome busy = RunFlowLocked(*backend, [&] {
        ran = true;
        return FlowOutcome{};
    });
    EXPECT_FALSE(ran);
    EXPECT_EQ(busy.result, FlowResult::DeviceBusy);
    EXPECT_EQ(busy.message, FlowMessage::Str900);

    other->Release();
    RunFlowLocked(*backend, [&] {
        EXPECT_TRUE(other->HeldElsewhere()) << "held while the flow runs";
        ran = true;
        return FlowOutcome{};
    });
    EXPECT_TRUE(ran);
    // Once the flow returns, the backend's lock is released again.
    EXPECT_FALSE(backend->Lock().Held());
}

TEST_F(ExclusiveAccessTest, ASearchWaitsForTheMouseAndHoldsItForTheReadThatFollows)
{
    ASSERT_TRUE(other->TryAcquire());
    const SupervisionOutcome waited = SuperviseLocked(*backend);
    EXPECT_EQ(waited.action, SupervisionAction::DeviceBusy);
    EXPECT_FALSE(waited.mouseOpened);
    EXPECT_EQ(backend->Mouse()->Log().CountSets(), 0);
    // A busy step leaves the HID count unrecorded, so the following step still sees a change and
    // searches again.
    EXPECT_EQ(backend->Watch().LastHidCount(), 0) << "the new count is not taken: the next step searches";

    other->Release();
    const SupervisionOutcome found = SuperviseLocked(*backend);
    ASSERT_TRUE(found.identity && found.identity->fullReadFollows);
    // A search that finds a mouse needing a full read keeps the lock, so no other program can get
    // in between the search and the read.
    EXPECT_TRUE(backend->Lock().Held()) << "kept for the full read";
    EXPECT_FALSE(other->TryAcquire());
    const FlowOutcome read = RunFlowLocked(*backend, [&] { return FullRead(backend->Link()); });
    EXPECT_TRUE(read.Succeeded());
    EXPECT_FALSE(backend->Lock().Held());

    // A step with nothing to search never takes the lock.
    ASSERT_TRUE(other->TryAcquire());
    EXPECT_EQ(SuperviseLocked(*backend).action, SupervisionAction::NoChange);
}

}  // namespace
}  // namespace orvex
