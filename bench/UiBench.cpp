// Responsiveness of the window: the real configurator window on the
// simulated mouse with real timing (the offscreen platform unless another is
// chosen), through start-up, the search and full read of the mouse, and an
// Apply with its verification. The event loop of the window is watched the
// whole time; its longest spans of work without rest are the stalls a user
// would feel. Then the window sits idle with the mouse present and the CPU
// time the process takes is measured (the supervision's DevTimer keeps
// running).
//
//   orvex71-bench-ui [IDLE_SECONDS]     (default 60; 0 leaves the idle part out)
//
// The last line reads "ui: max_stall_ms=M p99_stall_ms=P" (targets: under 50
// and under 16).
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/Configurator.h"
#include "app/DeviceController.h"
#include "app/MainWindow.h"
#include "app/WindowController.h"
#include "bench/StallMonitor.h"

using namespace orvex;

namespace {

double ProcessCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv)
{
    // The window works in folders of its own, never the user's.
    QTemporaryDir home;
    setenv("XDG_DATA_HOME", qPrintable(home.filePath(QStringLiteral("data"))), 1);
    setenv("XDG_CONFIG_HOME", qPrintable(home.filePath(QStringLiteral("config"))), 1);
    setenv("XDG_RUNTIME_DIR", qPrintable(home.path()), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    const int idleSeconds = argc > 1 ? std::max(0, std::atoi(argv[1])) : 60;

    auto clock = std::make_unique<RealClock>();
    QString error;
    DeviceOptions options;
    options.simulate = true;
    std::unique_ptr<DeviceBackend> backend = DeviceBackend::Create(options, *clock, error);
    if (!backend) {
        std::fprintf(stderr, "orvex71-bench-ui: %s\n", qPrintable(error));
        return 1;
    }
    QElapsedTimer wall;
    wall.start();
    MainWindow window(false);
    Configurator state;
    WindowController controller(window, state);
    DeviceController device(window, state, controller, std::move(backend), std::move(clock));
    controller.Start();
    device.Start();
    window.show();
    std::printf("window built in %.0f ms (before the event loop runs)\n", wall.nsecsElapsed() / 1e6);

    bench::StallMonitor monitor;
    enum class Phase { Reading, Applying, Idle } phase = Phase::Reading;
    double idleCpuStartMs = 0;
    qint64 idleStartMs = 0;
    bool failed = false;
    QObject::connect(&device, &DeviceController::flowFinished, &application, [&] {
        if (phase == Phase::Reading) {
            if (!device.DeviceOpen() || window.PagesLocked())
                return;  // a supervision step that found nothing yet
            std::printf("mouse found and read at %.1f s\n", wall.elapsed() / 1000.0);
            phase = Phase::Applying;
            device.ApplyButton(false);
            return;
        }
        if (phase != Phase::Applying)
            return;
        std::printf("Apply with verification done at %.1f s\n", wall.elapsed() / 1000.0);
        monitor.Stop();
        phase = Phase::Idle;
        idleCpuStartMs = ProcessCpuMs();
        idleStartMs = wall.elapsed();
        QTimer::singleShot(idleSeconds * 1000, &application, &QApplication::quit);
    });
    // However the flows go, the benchmark ends.
    QTimer::singleShot(120'000 + idleSeconds * 1000, &application, [&] {
        failed = true;
        application.quit();
    });
    application.exec();
    if (failed || phase != Phase::Idle) {
        std::fprintf(stderr, "orvex71-bench-ui: the read and Apply did not finish\n");
        return 1;
    }
    if (idleSeconds > 0) {
        const double cpuMs = ProcessCpuMs() - idleCpuStartMs;
        const double seconds = (wall.elapsed() - idleStartMs) / 1000.0;
        std::printf("idle: cpu_percent=%.3f over %.0f s with the mouse present (target under 0.5)\n",
                    100.0 * cpuMs / (seconds * 1000.0), seconds);
    }
    std::printf("event loop spans through start-up, read and Apply: %zu\n", monitor.SpansMs().size());
    std::printf("ui: max_stall_ms=%.1f p99_stall_ms=%.1f\n", monitor.MaxMs(), monitor.PercentileMs(0.99));
    return 0;
}
