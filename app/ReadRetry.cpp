/*
 * Tracks a series of failed reads so that only its first failure gets a message.
 */
#include "app/ReadRetry.h"

namespace orvex {

bool ReadRetry::ReadEnded(bool tryAgain)
{
    if (!tryAgain) {
        m_pending = false;
        return true;
    }
    const bool first = !m_pending;
    m_pending = true;
    return first;
}

void ReadRetry::Reset()
{
    m_pending = false;
}

}  // namespace orvex
