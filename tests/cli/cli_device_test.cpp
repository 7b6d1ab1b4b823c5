/*
 * Drives the orvex71ctl command line against a simulated mouse whose EEPROM is the file sim.bin in
 * a temporary home, then checks the exit code, the output and the bytes left in that file. A test
 * first seeds sim.bin with WriteFile, or leaves it absent. It then calls Run, which puts
 * --simulate and any --sim-fault options before the command words and hands them to RunCli with
 * the temporary directory as home. Results are compared through Bytes, ReadFile and the factory
 * images, and each test gets a fresh fixture and directory.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include "CliRunner.h"
#include "config/ConfigImage.h"
#include "config/FactoryImages.h"

namespace orvex {
namespace {

using testing::CliResult;
using testing::RunCli;

// Copies an image into a QByteArray so it compares directly with file contents and CLI output; the
// int cast takes the image size as fitting in an int.
QByteArray Bytes(const ImageBuffer& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.data()), int(image.size()));
}

// Factory image 2 with gap bytes of its own, so a test can tell whether they
// survived.
ImageBuffer StartImage()
{
    ImageBuffer image = LoadFactoryImage(2);
    // Only the byte at 0x78 is read back later, as 0x42, to prove that reset defaults keeps it.
    image[0x78] = 0x42;
    image[0x7E] = 0x24;
    return image;
}

// orvex71ctl on a simulated mouse whose EEPROM lives in sim.bin.
class CliDeviceTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return m_home.filePath(name); }
    QString SimFile() const { return Path(QStringLiteral("sim.bin")); }

    // ASSERT_TRUE inside a void helper returns only from this helper, so a failed open records a
    // failure but the calling test goes on.
    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A missing or unreadable file gives an empty array, so a comparison with an expected image
    // fails instead of throwing.
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // --simulate= comes first and each fault becomes its own pair, e.g. faults {"latency=0",
    // "unplug-after=40"} give --simulate=…sim.bin --sim-fault latency=0 --sim-fault
    // unplug-after=40, then the command words.
    CliResult Run(QStringList words, const QStringList& faults = {}) const
    {
        QStringList all{QStringLiteral("--simulate=") + SimFile()};
        for (const QString& fault : faults)
            all << QStringLiteral("--sim-fault") << fault;
        return RunCli(all + words, m_home.path());
    }

    // sim.bin and every other path the tests use live inside this directory, which is removed with
    // the fixture.
    QTemporaryDir m_home;
};

// ---- the round trip -----------------------------------------------------

TEST_F(CliDeviceTest, ReadWriteAndResetLeaveTheEepromFileAsExpected)
{
    WriteFile(QStringLiteral("sim.bin"), Bytes(StartImage()));

    const CliResult read = Run({QStringLiteral("read"), QStringLiteral("-o"), Path(QStringLiteral("a.bin"))});
    ASSERT_EQ(read.exitCode, 0) << read.err.constData();
    EXPECT_EQ(ReadFile(Path(QStringLiteral("a.bin"))), Bytes(StartImage()));
    // a.bin already ends in .bin, so no second suffix is added; compare
    // ReadAddsBinOnlyWhenMissing.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("a.bin.bin"))));

    const CliResult same = Run({QStringLiteral("write"), Path(QStringLiteral("a.bin"))});
    ASSERT_EQ(same.exitCode, 0) << same.err.constData();
    // Writing back the bytes just read must leave the EEPROM byte for byte as it was.
    EXPECT_EQ(ReadFile(SimFile()), Bytes(StartImage()));

    const CliResult reset = Run({QStringLiteral("reset"), QStringLiteral("1")});
    ASSERT_EQ(reset.exitCode, 0) << reset.err.constData();
    // reset 1 replaces the whole image, gap bytes included, since the file must equal factory
    // image 1 exactly.
    EXPECT_EQ(ReadFile(SimFile()), Bytes(LoadFactoryImage(1)));

    // The profile brings the mouse back, gap bytes and all.
    const CliResult back = Run({QStringLiteral("write"), Path(QStringLiteral("a.bin"))});
    ASSERT_EQ(back.exitCode, 0) << back.err.constData();
    EXPECT_EQ(ReadFile(SimFile()), Bytes(StartImage()));
}

TEST_F(CliDeviceTest, ReadAddsBinOnlyWhenMissing)
{
    // The name profile has no .bin, so the output is expected at profile.bin.
    const CliResult read = Run({QStringLiteral("read"), QStringLiteral("-o"), Path(QStringLiteral("profile"))});
    ASSERT_EQ(read.exitCode, 0) << read.err.constData();
    // Without the file the simulated mouse starts from factory image 1, and
    // a mouse that was only read leaves no EEPROM file behind.
    EXPECT_EQ(ReadFile(Path(QStringLiteral("profile.bin"))), Bytes(LoadFactoryImage(1)));
    EXPECT_FALSE(QFile::exists(SimFile()));
}

TEST_F(CliDeviceTest, ResetDefaultsKeepsTheMousesGapBytesAndZeroesTheMacroArea)
{
    ImageBuffer start = StartImage();
    // Makes 0x100..0x13F non-zero, so the all-zero check below shows that the reset cleared the
    // macro area and did not just find it empty.
    std::fill(start.begin() + 0x100, start.begin() + 0x140, Byte{0x33});
    WriteFile(QStringLiteral("sim.bin"), Bytes(start));

    const CliResult reset = Run({QStringLiteral("reset"), QStringLiteral("defaults")});
    ASSERT_EQ(reset.exitCode, 0) << reset.err.constData();

    const QByteArray eeprom = ReadFile(SimFile());
    ASSERT_EQ(eeprom.size(), kImageSize);
    // The expected bytes come from ConfigImage::ResetToDefaults on the same start image, so the
    // CLI's reset defaults must match that reset exactly.
    ConfigImage expected;
    expected.buffer = start;
    expected.ResetToDefaults();
    EXPECT_EQ(eeprom, Bytes(expected.buffer));
    EXPECT_EQ(Byte(eeprom[0x78]), 0x42);
    // Every byte from 0x100 to the end of the image must be zero.
    EXPECT_TRUE(std::all_of(eeprom.begin() + 0x100, eeprom.end(), [](char b) { return b == 0; }));
}

TEST_F(CliDeviceTest, ShowFromTheMouseMatchesShowOfTheSameImage)
{
    WriteFile(QStringLiteral("sim.bin"), Bytes(StartImage()));
    WriteFile(QStringLiteral("copy.bin"), Bytes(StartImage()));

    const CliResult fromMouse = Run({QStringLiteral("--json"), QStringLiteral("show")});
    ASSERT_EQ(fromMouse.exitCode, 0) << fromMouse.err.constData();
    // This run has no --simulate and reads copy.bin through --image, so the two JSON reports must
    // agree for the same bytes.
    const CliResult fromFile = RunCli(
        {QStringLiteral("--json"), QStringLiteral("show"), QStringLiteral("--image"), Path(QStringLiteral("copy.bin"))},
        m_home.path());
    ASSERT_EQ(fromFile.exitCode, 0);
    EXPECT_EQ(fromMouse.Json(), fromFile.Json());
    // Keeps two equally empty reports from passing as equal.
    EXPECT_FALSE(fromMouse.Json().object().isEmpty());
}

TEST_F(CliDeviceTest, ImportMacrosWritesOnlyTheMacroArea)
{
    WriteFile(QStringLiteral("sim.bin"), Bytes(StartImage()));
    // The test requires eeprom.mid(256) to equal this array, so the image is 256 + 1792 = 2048
    // bytes; the values cycle through 0..248.
    QByteArray area(1792, '\0');
    for (int i = 0; i < area.size(); ++i)
        area[i] = char(i % 249);
    // The 100 bytes of 0x77 after the area must not reach the EEPROM, since its tail must equal
    // area alone.
    WriteFile(QStringLiteral("macros.bin"), area + QByteArray(100, '\x77'));

    const CliResult import = Run({QStringLiteral("import-macros"), Path(QStringLiteral("macros.bin"))});
    ASSERT_EQ(import.exitCode, 0) << import.err.constData();
    const QByteArray eeprom = ReadFile(SimFile());
    // The first 256 bytes keep StartImage, gap bytes included.
    EXPECT_EQ(eeprom.left(256), Bytes(StartImage()).left(256));
    EXPECT_EQ(eeprom.mid(256), area);
}

TEST_F(CliDeviceTest, ListNamesTheMouseAndItsIdentity)
{
    // No sim.bin is written, so the mouse starts from factory image 1, as in
    // ReadAddsBinOnlyWhenMissing.
    const CliResult list = Run({QStringLiteral("--json"), QStringLiteral("list")});
    ASSERT_EQ(list.exitCode, 0) << list.err.constData();
    const QJsonObject report = list.Json().object();
    EXPECT_EQ(report.value("mouse").toString(), QStringLiteral("sim:mouse"));
    EXPECT_EQ(report.value("identity").toObject().value("result").toString(), QStringLiteral("accepted"));
    const QJsonArray interfaces = report.value("interfaces").toArray();
    ASSERT_EQ(interfaces.size(), 1);
    EXPECT_TRUE(interfaces.at(0).toObject().value("mouse").toBool());
}

TEST_F(CliDeviceTest, ListSaysWhyNoMouseCanBeOpened)
{
    struct Case {
        const char* fault;
        const char* access;
        const char* status;
    };
    // Each fault must give exit code 3, its access value in the JSON report, and its status line
    // on stdout in the text report.
    const Case cases[] = {
        {"unplugged", "not-found", "status: No mouse found\n"},
        {"denied", "no-permission",
         "status: Mouse found, but this user may not open it: install the udev rule (see README)\n"},
    };
    for (const Case& c : cases) {
        const CliResult json = Run({QStringLiteral("--json"), QStringLiteral("list")}, {QLatin1String(c.fault)});
        EXPECT_EQ(json.exitCode, 3) << c.fault;
        EXPECT_EQ(json.Json().object().value("access").toString(), QLatin1String(c.access)) << c.fault;
        const CliResult text = Run({QStringLiteral("list")}, {QLatin1String(c.fault)});
        EXPECT_TRUE(text.out.contains(c.status)) << c.fault << ": " << text.out.constData();
    }
    // For show, the same denied fault exits 3 and puts the udev hint on stderr.
    const CliResult denied = Run({QStringLiteral("show")}, {QStringLiteral("denied")});
    EXPECT_EQ(denied.exitCode, 3);
    EXPECT_TRUE(denied.err.contains("install the udev rule")) << denied.err.constData();
}

// ---- every failure has its exit code and one line -----------------------

struct FailureCase {
    // Printed with every failed expectation to tell the cases apart.
    const char* name;
    QStringList words;
    // Passed one by one as --sim-fault options through Run.
    QStringList faults;
    int exitCode;
};

TEST_F(CliDeviceTest, EachFailureMapsToItsExitCodeAndLeavesTheEepromAlone)
{
    WriteFile(QStringLiteral("sim.bin"), Bytes(StartImage()));
    // 2047 bytes, one short of a full image.
    WriteFile(QStringLiteral("short.bin"), Bytes(LoadFactoryImage(1)).left(2047));
    // A full-size image of 0xFF bytes, which must be refused as a bad file.
    WriteFile(QStringLiteral("erased.bin"), QByteArray(kImageSize, '\xFF'));
    WriteFile(QStringLiteral("good.bin"), Bytes(LoadFactoryImage(3)));
    // 1791 bytes, one short of the 1792-byte macro area that import-macros takes.
    WriteFile(QStringLiteral("macros.bin"), QByteArray(1791, '\0'));
    const QString out = Path(QStringLiteral("out.bin"));
    const QStringList read{QStringLiteral("read"), QStringLiteral("-o"), out};
    const QStringList write{QStringLiteral("write"), Path(QStringLiteral("good.bin"))};

    // In these cases exit code 3 goes with a mouse that cannot be reached or used, 4 with a
    // refused identity, 5 with a transfer broken midway, 6 with a bad file and 2 with bad
    // arguments.
    const FailureCase cases[] = {
        {"silent", read, {QStringLiteral("silent")}, 3},
        {"wrong signature", read, {QStringLiteral("signature=0x12")}, 3},
        {"not ready", write, {QStringLiteral("not-ready")}, 3},
        {"other controller", write, {QStringLiteral("chip=0x35")}, 3},
        {"identity", read, {QStringLiteral("identity=3,7")}, 4},
        {"nak on read", read, {QStringLiteral("nak-chunk=5")}, 5},
        {"nak on write", write, {QStringLiteral("nak-chunk=5")}, 5},
        {"two faults", write, {QStringLiteral("latency=0"), QStringLiteral("unplug-after=40")}, 5},
        {"bad fault", read, {QStringLiteral("nak-chunk=zero")}, 2},
        {"short profile", {QStringLiteral("write"), Path(QStringLiteral("short.bin"))}, {}, 6},
        {"foreign profile", {QStringLiteral("write"), Path(QStringLiteral("erased.bin"))}, {}, 6},
        {"missing profile", {QStringLiteral("write"), Path(QStringLiteral("none.bin"))}, {}, 6},
        {"short macro area", {QStringLiteral("import-macros"), Path(QStringLiteral("macros.bin"))}, {}, 6},
        {"reset 4", {QStringLiteral("reset"), QStringLiteral("4")}, {}, 2},
        {"read without -o", {QStringLiteral("read")}, {}, 2},
    };
    // Every case reuses the sim.bin written above, so a case that changed it would also fail the
    // cases after it.
    for (const FailureCase& c : cases) {
        const CliResult result = Run(c.words, c.faults);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.name << ": " << result.err.constData();
        // Exactly one line on stderr, with the program prefix.
        EXPECT_EQ(result.err.count('\n'), 1) << c.name << ": " << result.err.constData();
        EXPECT_TRUE(result.err.startsWith("orvex71ctl: ")) << c.name;
        // Even a failure midway, such as nak-chunk=5 on write, must leave sim.bin untouched, and a
        // failed read must create no out.bin.
        EXPECT_EQ(ReadFile(SimFile()), Bytes(StartImage())) << c.name;
        EXPECT_FALSE(QFile::exists(out)) << c.name;
    }
}

TEST_F(CliDeviceTest, SimulationOptionsAreCheckedBeforeAnythingRuns)
{
    // --sim-fault without --simulate is an argument error (2), raised before list runs.
    const CliResult faultAlone = RunCli({QStringLiteral("--sim-fault"), QStringLiteral("silent"),
                                         QStringLiteral("list")},
                                        m_home.path());
    EXPECT_EQ(faultAlone.exitCode, 2) << faultAlone.err.constData();

    // A 100-byte sim.bin is refused as a bad file (6) before any command, even list.
    WriteFile(QStringLiteral("sim.bin"), QByteArray(100, '\0'));
    const CliResult badEeprom = Run({QStringLiteral("list")});
    EXPECT_EQ(badEeprom.exitCode, 6) << badEeprom.err.constData();
}

}  // namespace
}  // namespace orvex
