#pragma once

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class QSocketNotifier;

namespace orvex {

// A thread of its own for slow work the window must never wait for. Tasks
// run there one after another, in the order posted; a task hands its result
// back with ToOwner, and that runs on the thread that made the TaskThread,
// from its event loop. Both ways go through locks and a wake-up descriptor
// of our own rather than Qt's event queue, so a thread checker sees every
// hand-over.
class TaskThread : public QObject {
    Q_OBJECT

public:
    explicit TaskThread(const char* name, QObject* parent = nullptr);
    // Runs the tasks posted so far, then ends the thread; results not yet
    // handed over are dropped.
    ~TaskThread() override;
    TaskThread(const TaskThread&) = delete;
    TaskThread& operator=(const TaskThread&) = delete;

    void Post(std::function<void()> task);
    // From a task: runs result on the owner's thread, soon.
    void ToOwner(std::function<void()> result);
    // Runs the tasks posted so far and ends the thread (as the destructor).
    void Stop();

private:
    void Run();
    void DeliverResults();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    std::deque<std::function<void()>> m_results;
    bool m_stopping = false;
    int m_resultsReady = -1;  // eventfd, written by the thread, read by the owner
    QSocketNotifier* m_notifier = nullptr;
    std::thread m_thread;
};

}  // namespace orvex
