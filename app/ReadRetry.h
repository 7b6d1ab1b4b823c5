#pragma once

namespace orvex {

// A freshly found mouse whose full read failed is still open and still
// there, yet no image was taken over: the pages stay locked. Its read is
// tried again at every supervision step until one succeeds; the message of
// the failure is shown for the first failure of such a series only, so
// retries never stack message boxes.
class ReadRetry {
public:
    // A full read of the found mouse ended; tryAgain when it failed with the
    // mouse still open. True when its message (if any) is to be shown:
    // always when no retry follows, else for the first failure of a series.
    bool ReadEnded(bool tryAgain);
    // The mouse was lost or dropped: the series ends.
    void Reset();
    // A read is to be tried again at the next supervision step.
    bool Pending() const { return m_pending; }

private:
    bool m_pending = false;
};

}  // namespace orvex
