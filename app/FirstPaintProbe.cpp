/*
 * When ORVEX71_FIRST_PAINT_PROBE is non-empty, an event filter on the window waits for its first
 * paint. Once that paint has been delivered, it prints the peak resident memory and the window
 * size, then quits the application with status 0.
 */
#include "app/FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace orvex {
namespace {

// The process's peak resident set (VmHWM) in kB.
long PeakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // A line such as "VmHWM:   51234 kB" gives 51234: the six-character tag is cut, the rest
        // trimmed, and the first word parsed; -1 when the file or the line is missing.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

class FirstPaintFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            // Only the first paint schedules the report; later paints before the exit pass through
            // untouched.
            m_seen = true;
            const QSize size = static_cast<QWidget*>(watched)->size();
            // After this paint has been delivered.
            QTimer::singleShot(0, [size] {
                std::printf("first-paint peak_rss_kb=%ld size=%dx%d\n", PeakRssKb(), size.width(), size.height());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

}  // namespace

void InstallFirstPaintProbe(QWidget* window)
{
    if (qEnvironmentVariableIsEmpty("ORVEX71_FIRST_PAINT_PROBE"))
        return;
    window->installEventFilter(new FirstPaintFilter(window));
}

}  // namespace orvex
