// The library file in the window: one of the wrong size is loaded as far as
// it goes and the user is told at start-up which macros it holds whole; a
// change while another program changes the file says so and changes nothing.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "WindowFixture.h"
#include "app/MacroNaming.h"
#include "config/FileLock.h"
#include "macro/LibraryChange.h"
#include "tests/FileBytes.h"

namespace orvex::testing {
namespace {

// The window is started by the test itself, after the file is in place.
class LibraryNotice : public WindowTest {
protected:
    void SetUp() override {}
};

TEST_F(LibraryNotice, AShortLibraryIsToldAboutAtStart)
{
    const QString path = LibraryFilePath(QString());
    QFile sample(QStringLiteral(":/macros/PCMacroData"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray shortLibrary = sample.read(1000);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(shortLibrary);
    }

    BuildWindow();
    window->show();
    controller->FinishStart();
    QCoreApplication::processEvents();

    const QList<QMessageBox*> messages = Messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first()->text().contains(QStringLiteral("macros 1 to 3 whole")))
        << messages.first()->text().toStdString();
    EXPECT_EQ(state->Library().Count(), 4);
    CloseMessages();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), shortLibrary) << "nothing is written until a change";
    file.close();
    QFile::remove(path);
}

using LibraryInUse = WindowTest;

TEST_F(LibraryInUse, ANewMacroWhileAnotherProgramChangesTheFileSaysSo)
{
    controller->SwitchLanguage(3);
    const QString path = state->LibraryPath();
    const QByteArray before = test::ReadAll(path);
    const int count = state->Library().Count();
    FileLock other(LibraryLockPath(path));
    ASSERT_TRUE(other.TryLock());

    // The change waits for the other program a while, then gives up.
    controller->Naming().ApplyMacroName(-1, QStringLiteral("Smoke Throw"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages().first()->text().contains(QStringLiteral("another program")))
        << Messages().first()->text().toStdString();
    EXPECT_EQ(state->Library().Count(), count);
    EXPECT_EQ(test::ReadAll(path), before);
}

}  // namespace
}  // namespace orvex::testing
