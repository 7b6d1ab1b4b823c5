#include <QApplication>
#include <QIcon>
#include <QScopeGuard>

#include <cstdio>

#include "app/AppOptions.h"
#include "app/Configurator.h"
#include "app/DeviceController.h"
#include "app/FirstPaintProbe.h"
#include "app/FirstFrameWarmUp.h"
#include "app/MainWindow.h"
#include "app/SingleInstance.h"
#include "app/WindowController.h"
#include "ui/widgets/SkinPictures.h"

int main(int argc, char** argv)
{
    // --version and --help answer without a display.
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    QString earlyError;
    if (const auto early = orvex::ParseAppOptions(words, earlyError); early && (early->showVersion || early->showHelp)) {
        if (early->showVersion)
            std::printf("orvex71 %s\n", ORVEX71_VERSION);
        else
            std::printf("%s\n", qPrintable(orvex::AppUsage()));
        return 0;
    }

    // Started first: it reads the font configuration while the application
    // starts and the window is built.
    orvex::FirstFrameWarmUp firstFrame;
    QApplication application(argc, argv);
    // Its last steps use the application: it ends first.
    const auto endWarmUp = qScopeGuard([&firstFrame] { firstFrame.Finish(); });
    // No application display name: Qt would append it to every window and
    // message box caption, which are exactly the program's own.
    application.setApplicationName(QStringLiteral("orvex71"));
    application.setApplicationVersion(QStringLiteral(ORVEX71_VERSION));
    application.setDesktopFileName(QStringLiteral("org.orvex71.Configurator"));
    application.setWindowIcon(orvex::AppIcon());

    QString error;
    const std::optional<orvex::AppOptions> options = orvex::ParseAppOptions(application.arguments().mid(1), error);
    if (!options) {
        std::fprintf(stderr, "orvex71: %s\n", qPrintable(error));
        return 2;
    }

    orvex::SingleInstance instance(QStringLiteral("orvex71"));
    if (instance.HandOverToRunningInstance())
        return 0;
    // From here on this process shows the window.
    firstFrame.Proceed();

    auto clock = std::make_unique<orvex::RealClock>();
    std::unique_ptr<orvex::DeviceBackend> backend = orvex::DeviceBackend::Create(options->device, *clock, error);
    if (!backend) {
        std::fprintf(stderr, "orvex71: %s\n", qPrintable(error));
        return 2;
    }

    orvex::MainWindow window(options->engineerButtons);
    orvex::Configurator state;
    orvex::WindowController controller(window, state);
    orvex::DeviceController device(window, state, controller, std::move(backend), std::move(clock));
    QObject::connect(&instance, &orvex::SingleInstance::raiseRequested, &window, [&window] {
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    // Once the window is closed, a new start opens its own window rather
    // than handing over to this ending process.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &instance, &orvex::SingleInstance::Release);
    controller.Start();
    device.Start();
    // Installed last, so it takes the first frame before the rest of the
    // window is built.
    orvex::InstallFirstPaintProbe(&window);
    window.show();
    return application.exec();
}
