#pragma once

#include <thread>

namespace orvex {

class FontWarmUp;

// Work for the window's first frame that needs no window, done on a thread
// of its own while the main thread builds the window: the built-in language
// and layout texts parsed (once per process, then shared), the window's
// outline worked out, the first frame's pictures read into memory and, once
// the font configuration is read, Qt's font database filled. It only does
// early what the main thread would otherwise do itself on the way to the
// first frame; nothing the window shows changes.
//
// Start it once the application object exists, and let it end before the
// application does (declare it after the application); it waits for its
// thread when it ends.
class FirstFrameWarmUp {
public:
    explicit FirstFrameWarmUp(const FontWarmUp& fonts);
    ~FirstFrameWarmUp();
    FirstFrameWarmUp(const FirstFrameWarmUp&) = delete;
    FirstFrameWarmUp& operator=(const FirstFrameWarmUp&) = delete;

private:
    std::thread m_thread;
};

}  // namespace orvex
