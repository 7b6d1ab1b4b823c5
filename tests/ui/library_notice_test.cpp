// A library file of the wrong size is loaded as far as it goes, and the
// window tells the user at start-up which macros it holds whole.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "WindowFixture.h"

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

    window = std::make_unique<MainWindow>(false);
    state = std::make_unique<Configurator>();
    controller = std::make_unique<WindowController>(*window, *state);
    controller->Start();
    window->show();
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

}  // namespace
}  // namespace orvex::testing
