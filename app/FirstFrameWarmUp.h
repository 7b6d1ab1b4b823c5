#pragma once

#include <condition_variable>
#include <future>
#include <mutex>

#include <pthread.h>
#include <sched.h>

#include "ui/widgets/CaptionsDrawnAhead.h"

namespace orvex {

// Work for the window's first frame, done on a thread of its own while the
// main thread starts the application and builds the window: the desktop's
// font configuration read (a question for the installed font families waits
// for it) and the captions' font family chosen from it; then, once the
// application exists, Qt's font database filled from it and the first
// frame's captions drawn, which the main thread offers once it has set them
// (see CaptionsDrawnAhead). Text is most of that frame's work, and the main
// thread meanwhile finishes the start and paints the pictures under the
// captions. One thread, started on another core than the main thread's, so
// that on a two-core machine the main thread keeps a core to itself.
//
// Start it first thing; call Proceed() once the application exists and this
// process is the one to show the window: from then on the window's start
// offers it the first frame's captions. Without it the thread stops after
// the step it is on (a start that hands over to a running window, or a bad
// option). Finish() waits for the thread: call it before the application
// ends (the object's end calls it too).
class FirstFrameWarmUp {
public:
    FirstFrameWarmUp();
    ~FirstFrameWarmUp();
    FirstFrameWarmUp(const FirstFrameWarmUp&) = delete;
    FirstFrameWarmUp& operator=(const FirstFrameWarmUp&) = delete;

    void Proceed();
    void Finish();

private:
    enum class Go { Undecided, Proceed, Stop };

    static void* ThreadMain(void* warmUp);
    void Run();
    Go WaitForDecision();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    Go m_go = Go::Undecided;
    std::promise<void> m_fontConfigurationRead;
    CaptionsDrawnAhead m_captions;
    cpu_set_t m_cores;  // the cores the process may run on
    pthread_t m_thread{};
    bool m_started = false;
};

}  // namespace orvex
