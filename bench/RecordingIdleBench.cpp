// The macro recorder while nothing happens: the CPU time of the configurator
// window over an idle stretch, first without and then with a recording
// running. The recorder takes events as they come, so both should be about
// the same. On an X server (DISPLAY set, e.g. under xvfb-run) the XInput2
// listener is used, else the application's own.
//   orvex71-bench-recording-idle [SECONDS]
#include <QApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>

#include "app/Configurator.h"
#include "app/MainWindow.h"
#include "app/WindowController.h"
#include "macro/widgets/LibraryNameLists.h"
#include "macro/widgets/MacroPage.h"
#include "macro/widgets/MacroRecording.h"
#include "platform/InputListener.h"

namespace {

double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// CPU milliseconds spent while the event loop runs for ms.
double CpuWhileIdle(int ms)
{
    const double before = ProcessCpuMs();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return ProcessCpuMs() - before;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QApplication application(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

    orvex::MainWindow window(false);
    orvex::Configurator state;
    orvex::WindowController controller(window, state);
    controller.Start();
    window.show();
    orvex::RefreshPCMacroName(&window, state.Library());
    window.findChild<QListWidget*>(QStringLiteral("LB_PCMacroName"))->setCurrentRow(0);
    CpuWhileIdle(1000);  // settle after start-up

    const double quiet = CpuWhileIdle(seconds * 1000);
    orvex::MacroRecording& recording = controller.Macros().Recording();
    recording.StartClicked();
    if (!recording.Active()) {
        std::fprintf(stderr, "the recording did not start\n");
        return 1;
    }
    const char* listener = recording.Listener()->SeesOtherWindows() ? "XInput2" : "application";
    const double recordingIdle = CpuWhileIdle(seconds * 1000);
    recording.StartClicked();
    std::printf("recording idle (%s listener, %d s): cpu_ms not_recording=%.1f recording=%.1f\n", listener, seconds,
                quiet, recordingIdle);
    return 0;
}
