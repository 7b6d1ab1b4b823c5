#include "bench/StallMonitor.h"

#include <QAbstractEventDispatcher>

#include <algorithm>

namespace orvex::bench {

StallMonitor::StallMonitor()
{
    m_clock.start();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &StallMonitor::Awake, Qt::DirectConnection);
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &StallMonitor::AboutToBlock,
            Qt::DirectConnection);
    // The loop is awake when it starts: its first span counts too.
    m_awakeNs = m_clock.nsecsElapsed();
}

void StallMonitor::Awake()
{
    // A loop that wakes several times without sleeping in between is one
    // span from its first waking.
    if (m_awakeNs < 0)
        m_awakeNs = m_clock.nsecsElapsed();
}

void StallMonitor::Stop()
{
    m_stopped = true;
}

void StallMonitor::AboutToBlock()
{
    if (m_awakeNs < 0 || m_stopped)
        return;
    m_spans.push_back((m_clock.nsecsElapsed() - m_awakeNs) / 1e6);
    m_awakeNs = -1;
}

double StallMonitor::MaxMs() const
{
    return m_spans.empty() ? 0.0 : *std::max_element(m_spans.begin(), m_spans.end());
}

double StallMonitor::PercentileMs(double share) const
{
    if (m_spans.empty())
        return 0.0;
    std::vector<double> sorted = m_spans;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t index = std::min(sorted.size() - 1, std::size_t(share * double(sorted.size() - 1) + 0.5));
    return sorted[index];
}

}  // namespace orvex::bench
