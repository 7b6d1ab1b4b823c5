#pragma once

#include <future>

namespace orvex {

// Reads the desktop's font configuration on a thread of its own while the
// window is being built, so that the first caption laid out does not wait
// for it. Wait() before anything lays out text; the configuration read is
// the one every later font lookup of the process shares. Wait() may be
// called from any thread; the object waits for the thread when it ends.
class FontWarmUp {
public:
    FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    void Wait() const;

private:
    std::shared_future<void> m_loaded;
};

}  // namespace orvex
