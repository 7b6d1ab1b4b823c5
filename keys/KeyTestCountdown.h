#pragma once

#include <QString>

namespace orvex {

// The countdown of the engineer page's key test (TestTimer, once a second):
// quiet ticks count 5..., 4..., .., 0... on the test button; the sixth quiet
// tick in a row ends the test; a tick that saw a pressed key puts the
// button's own caption back and starts the count again.
class KeyTestCountdown {
public:
    struct Tick {
        QString caption;  // the countdown text; empty: the button's own caption
        bool finished = false;
    };

    // A new test begins.
    void Reset() { m_quietTicks = 0; }

    // One tick; keyHit: a key was pressed since the last tick.
    Tick OnTick(bool keyHit);

    static constexpr int kQuietTicksToEnd = 6;

private:
    int m_quietTicks = 0;
};

}  // namespace orvex
