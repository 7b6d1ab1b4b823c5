#pragma once

#include <thread>

namespace orvex {

// Reads the desktop's font configuration on a thread of its own while the
// window is being built, so that the first caption laid out does not wait
// for it. Wait() before anything lays out text; the configuration read is
// the one every later font lookup of the process shares.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    void Wait();

private:
    std::thread m_thread;
};

}  // namespace orvex
