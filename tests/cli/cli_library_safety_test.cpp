// The library file under orvex71ctl: concurrent changes, files that cannot
// serve, files of the wrong size, names too long for a record.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CliRunner.h"
#include "tests/FileBytes.h"

namespace orvex {
namespace {

using testing::CliResult;
using testing::RunCli;
using testing::SourcePath;

using test::ReadAll;

class CliLibrarySafetyTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return m_home.filePath(name); }
    QString Library() const { return Path(QStringLiteral("lib.bin")); }

    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    CliResult Library(QStringList words, const QString& file) const
    {
        return RunCli(QStringList{QStringLiteral("library"), QStringLiteral("--file"), file} + words, m_home.path());
    }
    CliResult Library(const QStringList& words) const { return Library(words, Library()); }

    QStringList Names() const { return Names(Library()); }
    // Lists through --json library list and takes each element of the JSON array as a string, in
    // file order.
    QStringList Names(const QString& file) const
    {
        const CliResult listed = RunCli({QStringLiteral("--json"), QStringLiteral("library"), QStringLiteral("--file"),
                                         file, QStringLiteral("list")},
                                        m_home.path());
        QStringList names;
        for (const QJsonValue& name : listed.Json().array())
            names << name.toString();
        return names;
    }

    QTemporaryDir m_home;
};

// Ten changes at once, as ten scripts might make them: every one is kept,
// on a library that is there and on one the first of them has to make.
TEST_F(CliLibrarySafetyTest, ConcurrentChangesKeepEveryOne)
{
    // Runs once on a library made beforehand and once on a file that does not exist yet, so that
    // one of the ten runs must create it.
    for (const bool fileThere : {true, false}) {
        SCOPED_TRACE(fileThere ? "library there" : "no library yet");
        const QString library = Path(fileThere ? QStringLiteral("there.bin") : QStringLiteral("new.bin"));
        if (fileThere)
            ASSERT_EQ(Library({QStringLiteral("list")}, library).exitCode, 0);
        // The processes are all started before any is waited on, so the ten runs overlap.
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int i = 0; i < 10; ++i) {
            auto process = std::make_unique<QProcess>();
            process->setWorkingDirectory(m_home.path());
            process->start(QStringLiteral(ORVEX71CTL_PATH),
                           {QStringLiteral("library"), QStringLiteral("--file"), library, QStringLiteral("new"),
                            QStringLiteral("Concurrent %1").arg(i)});
            runs.push_back(std::move(process));
        }
        for (const auto& process : runs) {
            // A run that takes more than 60 s fails the test here.
            ASSERT_TRUE(process->waitForFinished(60000));
            EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().constData();
        }
        const QStringList names = Names(library);
        // A new library lists 22 entries and each of the ten runs adds one, so 32 names mean no
        // change was lost to another run.
        EXPECT_EQ(names.size(), 22 + 10);
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(names.contains(QStringLiteral("Concurrent %1").arg(i))) << i;
        // Neither the lock file nor any hidden temporary matching .*orvex71-* may remain after all
        // runs.
        EXPECT_FALSE(QFile::exists(library + QStringLiteral(".lock")));
        EXPECT_EQ(QDir(m_home.path()).entryList({QStringLiteral(".*orvex71-*")}, QDir::Files | QDir::Hidden),
                  QStringList()) << "no temporaries left";
    }
}

// A file that cannot serve is a bad file (6), with one line that names it;
// nothing is written.
TEST_F(CliLibrarySafetyTest, FilesThatCannotServeAreBadFiles)
{
    // Creates lib.bin so its bytes can be compared after all the failing cases.
    ASSERT_EQ(Library({QStringLiteral("list")}).exitCode, 0);
    const QByteArray library = ReadAll(Library());
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("folder"))));
    // taken.bin is a folder: export-all to the name taken adds .bin and must fail on it.
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("taken.bin"))));
    const struct {
        const char* name;
        QStringList words;
        QString file;
        const char* said;
    } cases[] = {
        {"import-one of a missing file", {QStringLiteral("import-one"), Path(QStringLiteral("none.bin"))}, Library(),
         "none.bin"},
        {"import-one of a folder", {QStringLiteral("import-one"), Path(QStringLiteral("folder"))}, Library(), "folder"},
        {"import-all of a folder", {QStringLiteral("import-all"), Path(QStringLiteral("folder"))}, Library(), "folder"},
        {"export into a missing folder", {QStringLiteral("export-all"), Path(QStringLiteral("none/all"))}, Library(),
         "does not exist"},
        {"export onto a folder", {QStringLiteral("export-all"), Path(QStringLiteral("taken"))}, Library(), "folder"},
        {"export without a file name", {QStringLiteral("export-one"), QStringLiteral("1"), Path(QStringLiteral("folder/"))},
         Library(), "no file name"},
        {"export to an empty name", {QStringLiteral("export-all"), QString()}, Library(), "no file name"},
        {"a folder as the library", {QStringLiteral("list")}, Path(QStringLiteral("folder")), "folder"},
        {"a library that cannot be created", {QStringLiteral("list")}, Path(QStringLiteral("none/lib.bin")),
         "Cannot create the library file"},
    };
    // Each case must exit 6 with nothing on stdout and one stderr line that contains its own text.
    for (const auto& c : cases) {
        const CliResult result = Library(c.words, c.file);
        EXPECT_EQ(result.exitCode, 6) << c.name << ": " << result.err.constData();
        EXPECT_TRUE(result.out.isEmpty()) << c.name;
        EXPECT_EQ(result.err.count('\n'), 1) << c.name << ": " << result.err.constData();
        EXPECT_TRUE(result.err.contains(c.said)) << c.name << ": " << result.err.constData();
    }
    // None of the cases may have changed the library file.
    EXPECT_EQ(ReadAll(Library()), library);
    // An empty name or one ending in / must not become a .bin file, and the missing folder none
    // must not be created.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("folder/.bin"))));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral(".bin"))));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("none"))));
}

// A short file lists what it holds with a warning that says which macros
// are whole; the next change writes it at full size. A long one warns that
// the next change drops its extra bytes.
TEST_F(CliLibrarySafetyTest, FilesOfTheWrongSizeAreToldAbout)
{
    // The sample is a full-size library, 25600 bytes.
    const QByteArray sample = ReadAll(SourcePath(QStringLiteral("resources/macros/PCMacroData")));
    ASSERT_EQ(sample.size(), 25600);
    const struct {
        const char* name;
        QByteArray bytes;
        const char* said;
    } cases[] = {
        {"empty", QByteArray(), "no macro whole"},
        {"100 bytes", sample.left(100), "macro 1 \""},
        {"1000 bytes", sample.left(1000), "macros 1 to 3 whole"},
        {"25599 bytes", sample.left(25599), "macros 1 to 22 whole"},
        {"26000 bytes", sample + QByteArray(400, '\x7F'), "drops them"},
    };
    // Each size is written over lib.bin, listed once, then changed once.
    for (const auto& c : cases) {
        WriteFile(QStringLiteral("lib.bin"), c.bytes);
        const CliResult listed = Library({QStringLiteral("list")});
        EXPECT_EQ(listed.exitCode, 0) << c.name << ": " << listed.err.constData();
        EXPECT_TRUE(listed.err.startsWith("orvex71ctl: warning: ")) << c.name << ": " << listed.err.constData();
        EXPECT_TRUE(listed.err.contains(c.said)) << c.name << ": " << listed.err.constData();
        // Listing a file of the wrong size must warn but leave its bytes as they are.
        EXPECT_EQ(ReadAll(Library()), c.bytes) << c.name << ": listing changes nothing";

        const CliResult added = Library({QStringLiteral("new"), QStringLiteral("Added")});
        EXPECT_EQ(added.exitCode, 0) << c.name << ": " << added.err.constData();
        // After one change the file is 25600 bytes, padded from a short file or cut from 26000,
        // and the next list prints no warning.
        EXPECT_EQ(QFile(Library()).size(), 25600) << c.name;
        EXPECT_TRUE(Library({QStringLiteral("list")}).err.isEmpty()) << c.name;
    }
}

TEST_F(CliLibrarySafetyTest, NamesLongerThanARecordHoldsAreRefused)
{
    ASSERT_EQ(Library({QStringLiteral("list")}).exitCode, 0);
    const QByteArray before = ReadAll(Library());
    // Seventeen letters, one more than a name may hold.
    const QString seventeen = QStringLiteral("ABCDEFGHIJKLMNOPQ");
    for (const QStringList& words : {QStringList{QStringLiteral("new"), seventeen},
                                     QStringList{QStringLiteral("rename"), QStringLiteral("1"), seventeen}}) {
        const CliResult result = Library(words);
        // Both new and rename refuse the name with exit code 1 and name the limit of 16.
        EXPECT_EQ(result.exitCode, 1) << result.err.constData();
        EXPECT_TRUE(result.err.contains("at most 16")) << result.err.constData();
    }
    EXPECT_EQ(ReadAll(Library()), before);
    // Sixteen characters are accepted, and the new entry is the last name listed.
    EXPECT_EQ(Library({QStringLiteral("new"), seventeen.left(16)}).exitCode, 0);
    EXPECT_EQ(Names().last(), seventeen.left(16));
}

}  // namespace
}  // namespace orvex
