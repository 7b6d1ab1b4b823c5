// orvex71ctl writes that must not end in a false success or lock the user
// out: profiles with refused identity bytes, writes the mouse could not
// check, empty file names, a mouse another program is using.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "CliRunner.h"
#include "config/FactoryImages.h"
#include "device/DeviceLock.h"
#include "tests/FileBytes.h"

namespace orvex {
namespace {

using testing::CliResult;
using testing::RunCli;

using test::ImageBytes;

class CliWriteSafetyTest : public ::testing::Test {
protected:
    void SetUp() override { WriteFile(QStringLiteral("sim.bin"), ImageBytes(LoadFactoryImage(2))); }

    QString Path(const QString& name) const { return m_home.filePath(name); }
    QString SimFile() const { return Path(QStringLiteral("sim.bin")); }
    QByteArray Eeprom() const
    {
        QFile file(SimFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QStringList Simulated(const QStringList& words, const QStringList& faults = {}) const
    {
        QStringList all{QStringLiteral("--simulate=") + SimFile()};
        for (const QString& fault : faults)
            all << QStringLiteral("--sim-fault") << fault;
        return all + words;
    }
    CliResult Run(const QStringList& words, const QStringList& faults = {}) const
    {
        return RunCli(Simulated(words, faults), m_home.path());
    }

    QTemporaryDir m_home;
};

// A profile whose identity bytes the check refuses would lock every tool out
// of the mouse: refused before the mouse is touched unless the user says
// --accept-identity, and a mouse in that state comes back with reset.
TEST_F(CliWriteSafetyTest, AProfileThatWouldLockTheToolsOutNeedsAcceptIdentity)
{
    ImageBuffer locking = LoadFactoryImage(1);
    locking[0x36] = 0x12;
    locking[0x37] = 0x34;
    WriteFile(QStringLiteral("locking.bin"), ImageBytes(locking));
    const QStringList write{QStringLiteral("write"), Path(QStringLiteral("locking.bin"))};

    const CliResult refused = Run(write);
    EXPECT_EQ(refused.exitCode, 6) << refused.err.constData();
    EXPECT_TRUE(refused.err.contains("(0x36, 0x37) to 18, 52")) << refused.err.constData();
    EXPECT_TRUE(refused.err.contains("--accept-identity")) << refused.err.constData();
    EXPECT_EQ(Eeprom(), ImageBytes(LoadFactoryImage(2)));

    const CliResult accepted = Run(QStringList{QStringLiteral("--accept-identity")} + write);
    ASSERT_EQ(accepted.exitCode, 0) << accepted.err.constData();
    EXPECT_TRUE(accepted.err.contains("warning:")) << accepted.err.constData();
    EXPECT_EQ(Eeprom(), ImageBytes(locking));

    // Locked out, as the profile said: a plain reset is refused with a hint.
    const CliResult lockedOut = Run({QStringLiteral("reset"), QStringLiteral("1")});
    EXPECT_EQ(lockedOut.exitCode, 4) << lockedOut.err.constData();
    EXPECT_TRUE(lockedOut.err.contains("--accept-identity")) << lockedOut.err.constData();
    EXPECT_EQ(Eeprom(), ImageBytes(locking));

    const CliResult back = Run({QStringLiteral("reset"), QStringLiteral("1"), QStringLiteral("--accept-identity")});
    ASSERT_EQ(back.exitCode, 0) << back.err.constData();
    EXPECT_TRUE(back.err.contains("18, 52")) << "says what it overrides: " << back.err.constData();
    EXPECT_EQ(Eeprom(), ImageBytes(LoadFactoryImage(1)));
    EXPECT_EQ(Run({QStringLiteral("list")}).exitCode, 0);
}

// The mouse goes away after the last data chunk, or while the bytes are read
// back: nothing proves the write, so it is a failure that says what happened.
TEST_F(CliWriteSafetyTest, AWriteTheMouseCouldNotCheckIsAFailure)
{
    WriteFile(QStringLiteral("profile.bin"), ImageBytes(LoadFactoryImage(3)));
    const QStringList write{QStringLiteral("write"), Path(QStringLiteral("profile.bin"))};
    const struct {
        const char* name;
        QStringList words;
        int unplugAfter;
        const char* said;
    } cases[] = {
        // Reports 1-6 are the identity check, 7-353 the write (its last data
        // chunk is 351), 354-401 the verification (its read-back 356-399).
        {"write, before the check", write, 351, "before the write could be checked"},
        {"reset, before the check", {QStringLiteral("reset"), QStringLiteral("1")}, 354, "before the write could be checked"},
        {"write, during the read-back", write, 355, "while the write was read back"},
        {"write, the last read-back chunk", write, 398, "while the write was read back"},
        {"reset defaults, before the check", {QStringLiteral("reset"), QStringLiteral("defaults")}, 694,
         "before the write could be checked"},
    };
    for (const auto& c : cases) {
        const CliResult result = Run(c.words, {QStringLiteral("unplug-after=%1").arg(c.unplugAfter)});
        EXPECT_EQ(result.exitCode, 5) << c.name << ": " << result.err.constData();
        EXPECT_EQ(result.err.count('\n'), 1) << c.name << ": " << result.err.constData();
        EXPECT_TRUE(result.err.contains(c.said)) << c.name << ": " << result.err.constData();
        EXPECT_TRUE(result.err.contains("may be incomplete")) << c.name;
        EXPECT_FALSE(result.err.contains("still differ")) << c.name;
    }
    // One report later the read-back is whole: a success.
    EXPECT_EQ(Run(write, {QStringLiteral("unplug-after=399")}).exitCode, 0);
}

TEST_F(CliWriteSafetyTest, ReadNeedsAFileNameAndSaysSoBeforeTouchingTheMouse)
{
    for (const QString& name : {QString(), Path(QStringLiteral("folder/")), Path(QStringLiteral("none/x"))}) {
        // A silent mouse would answer with 3: the name is judged first.
        const CliResult result = Run({QStringLiteral("read"), QStringLiteral("-o"), name}, {QStringLiteral("silent")});
        EXPECT_EQ(result.exitCode, 6) << name.toStdString() << ": " << result.err.constData();
    }
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral(".bin"))));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("folder/.bin"))));
}

// Another program holding the mouse: the command says so (3) and touches
// nothing; once it is free, the command runs.
TEST_F(CliWriteSafetyTest, AMouseAnotherProgramIsUsingIsBusy)
{
    WriteFile(QStringLiteral("profile.bin"), ImageBytes(LoadFactoryImage(3)));
    const QStringList write{QStringLiteral("write"), Path(QStringLiteral("profile.bin"))};
    {
        DeviceLock window(DeviceLock::SimulationKey(SimFile()));
        ASSERT_TRUE(window.TryAcquire());
        const CliResult busy = Run(write);
        EXPECT_EQ(busy.exitCode, 3) << busy.err.constData();
        EXPECT_TRUE(busy.err.contains("the mouse is busy")) << busy.err.constData();
        EXPECT_EQ(Eeprom(), ImageBytes(LoadFactoryImage(2)));
    }

    // Two runs of orvex71ctl on one mouse: the second is turned away while
    // the first writes, and the first completes untouched.
    QProcess first;
    first.setWorkingDirectory(m_home.path());
    first.start(QStringLiteral(ORVEX71CTL_PATH), Simulated(write));
    DeviceLock probe(DeviceLock::SimulationKey(SimFile()));
    for (int i = 0; i < 600 && !probe.HeldElsewhere() && first.state() != QProcess::NotRunning; ++i)
        first.waitForFinished(10);
    ASSERT_TRUE(probe.HeldElsewhere()) << "the first run never took the mouse";
    const CliResult second = Run({QStringLiteral("read"), QStringLiteral("-o"), Path(QStringLiteral("out.bin"))});
    EXPECT_EQ(second.exitCode, 3) << second.err.constData();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("out.bin"))));
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().constData();
    EXPECT_EQ(Eeprom(), ImageBytes(LoadFactoryImage(3)));
}

// The window's supervision holds the mouse for a moment every few seconds:
// a command that starts in such a moment waits it out and runs.
TEST_F(CliWriteSafetyTest, AMomentaryHoldIsWaitedOut)
{
    DeviceLock window(DeviceLock::SimulationKey(SimFile()));
    ASSERT_TRUE(window.TryAcquire());
    QProcess run;
    run.setWorkingDirectory(m_home.path());
    run.start(QStringLiteral(ORVEX71CTL_PATH), Simulated({QStringLiteral("show")}));
    ASSERT_TRUE(run.waitForStarted());
    run.waitForFinished(300);
    window.Release();
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
}

}  // namespace
}  // namespace orvex
