#pragma once

#include <condition_variable>
#include <future>
#include <mutex>

#include <pthread.h>
#include <sched.h>

namespace orvex {

// Work for the window's first frame that needs no window, done on a thread
// of its own while the main thread starts the application and builds the
// window, in the order the main thread comes to need it: the desktop's font
// configuration read (a question for the installed font families waits for
// it) and the captions' font family chosen from it, the built-in texts of
// the first frame parsed (once per process, then shared), then, once the
// application exists, the window's outline worked out, Qt's font database
// filled and the first frame's pictures read into memory. One thread,
// started on another core than the main thread's, so that on a two-core
// machine the main thread keeps a core to itself. It only does early what
// the main thread would otherwise do on the way to the first frame; nothing
// the window shows changes.
//
// Start it first thing; call Proceed() once the application exists and this
// process is the one to show the window. Without it the thread stops after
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
    bool Stopped();
    Go WaitForDecision();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    Go m_go = Go::Undecided;
    std::promise<void> m_fontConfigurationRead;
    cpu_set_t m_cores;  // the cores the process may run on
    pthread_t m_thread{};
    bool m_started = false;
};

}  // namespace orvex
