#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <vector>

namespace orvex::bench {

// Watches the event loop of the thread it is made on: the time from the
// loop's waking up to its next going to sleep is one span of work, during
// which the window cannot answer the user. The longest spans are the stalls.
class StallMonitor : public QObject {
public:
    StallMonitor();

    /// Ends the watch: spans from now on are not recorded.
    void Stop();

    /// Spans recorded so far, in milliseconds, in order.
    const std::vector<double>& SpansMs() const { return m_spans; }
    double MaxMs() const;
    /// The span below which the given share (0.99) of all spans lie.
    double PercentileMs(double share) const;

private:
    void Awake();
    void AboutToBlock();

    QElapsedTimer m_clock;
    qint64 m_awakeNs = -1;
    std::vector<double> m_spans;
    bool m_stopped = false;
};

}  // namespace orvex::bench
