// Start-up of the configurator: from process start to the first painted frame
// of the main window, on the simulated mouse and the offscreen platform, and
// the peak memory by then. Each run is paired with a run of a bare Qt window
// of the same size (orvex71-bench-bare-window), in alternating order, so the
// ratios between the two mean the same on a quiet or a loaded machine.
// Prints each pair, then the medians and ratios:
//   startup: median_ms=M peak_rss_mb=R ratio=X rss_ratio=Y
//   orvex71-bench-startup [PAIRS]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

struct Run {
    double ms = 0;
    double peakMb = 0;
    QByteArray size;  // "WxH" of the painted window
};

// Starts program, waits for its first-paint line and gives the time from
// start to that line and the reported peak memory.
std::optional<Run> TimeToFirstPaint(const QString& program, const QStringList& arguments,
                                    const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
        return std::nullopt;
    }
    QByteArray out;
    while (!out.contains('\n') && process.waitForReadyRead(20000))
        out += process.readAllStandardOutput();
    Run run;
    run.ms = timer.nsecsElapsed() / 1e6;
    process.waitForFinished(10000);
    const QList<QByteArray> words = out.simplified().split(' ');
    if (words.value(0) != "first-paint") {
        std::fprintf(stderr, "%s: no first paint reported\n", qPrintable(program));
        return std::nullopt;
    }
    for (const QByteArray& word : words) {
        if (word.startsWith("peak_rss_kb="))
            run.peakMb = word.mid(12).toDouble() / 1024.0;
        else if (word.startsWith("size="))
            run.size = word.mid(5);
    }
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString binDir = QCoreApplication::applicationDirPath();
    const QString configurator = binDir + QStringLiteral("/../orvex71");
    const QString bare = binDir + QStringLiteral("/orvex71-bench-bare-window");
    const int pairs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ORVEX71_FIRST_PAINT_PROBE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());

    // The window's size, for the bare window, from a first run that also
    // warms the file cache; it is reported, not counted.
    const std::optional<Run> warmUp = TimeToFirstPaint(configurator, {QStringLiteral("--simulate")}, environment);
    if (!warmUp)
        return 1;
    // (A configurator that does not tell its size has the skin's, 1030 x 660.)
    const QList<QByteArray> size = (warmUp->size.isEmpty() ? QByteArray("1030x660") : warmUp->size).split('x');
    const QStringList bareArguments{QString::fromLatin1(size.value(0)), QString::fromLatin1(size.value(1))};
    if (!TimeToFirstPaint(bare, bareArguments, environment))
        return 1;
    std::printf("warm-up: %.1f ms, peak %.1f MB, window %s\n", warmUp->ms, warmUp->peakMb, warmUp->size.constData());

    std::vector<double> windowMs, bareMs, timeRatios, windowPeaks, barePeaks;
    for (int pair = 0; pair < pairs; ++pair) {
        // Alternating order, so neither side always runs on a cache the
        // other just warmed.
        std::optional<Run> window, plain;
        if (pair % 2 == 0) {
            window = TimeToFirstPaint(configurator, {QStringLiteral("--simulate")}, environment);
            plain = TimeToFirstPaint(bare, bareArguments, environment);
        } else {
            plain = TimeToFirstPaint(bare, bareArguments, environment);
            window = TimeToFirstPaint(configurator, {QStringLiteral("--simulate")}, environment);
        }
        if (!window || !plain)
            return 1;
        std::printf("pair %d: window %.1f ms, peak %.1f MB; bare %.1f ms, peak %.1f MB; ratio %.2f\n", pair + 1,
                    window->ms, window->peakMb, plain->ms, plain->peakMb, window->ms / plain->ms);
        windowMs.push_back(window->ms);
        bareMs.push_back(plain->ms);
        timeRatios.push_back(window->ms / plain->ms);
        windowPeaks.push_back(window->peakMb);
        barePeaks.push_back(plain->peakMb);
    }
    const double windowPeak = *std::max_element(windowPeaks.begin(), windowPeaks.end());
    const double barePeak = *std::max_element(barePeaks.begin(), barePeaks.end());
    std::printf("bare window: median_ms=%.0f peak_rss_mb=%.1f\n", Median(bareMs), barePeak);
    std::printf("startup: median_ms=%.0f peak_rss_mb=%.0f ratio=%.2f rss_ratio=%.2f\n", Median(windowMs), windowPeak,
                Median(timeRatios), windowPeak / barePeak);
    return 0;
}
