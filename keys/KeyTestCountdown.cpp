#include "keys/KeyTestCountdown.h"

namespace orvex {

KeyTestCountdown::Tick KeyTestCountdown::OnTick(bool keyHit)
{
    Tick tick;
    if (keyHit) {
        m_quietTicks = 0;
        return tick;
    }
    const int left = kQuietTicksToEnd - 1 - m_quietTicks;
    ++m_quietTicks;
    if (m_quietTicks >= kQuietTicksToEnd) {
        // The last tick ends the test, which shows the button's own caption.
        m_quietTicks = 0;
        tick.finished = true;
        return tick;
    }
    tick.caption = QString::number(left) + QStringLiteral("...");
    return tick;
}

}  // namespace orvex
