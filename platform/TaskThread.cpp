#include "platform/TaskThread.h"

#include <QSocketNotifier>

#include <cstdint>

#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace orvex {

TaskThread::TaskThread(const char* name, QObject* parent)
    : QObject(parent)
    , m_resultsReady(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (m_resultsReady >= 0) {
        m_notifier = new QSocketNotifier(m_resultsReady, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &TaskThread::DeliverResults);
    }
    m_thread = std::thread([this] { Run(); });
    ::pthread_setname_np(m_thread.native_handle(), name);
}

TaskThread::~TaskThread()
{
    Stop();
    if (m_resultsReady >= 0)
        ::close(m_resultsReady);
}

void TaskThread::Post(std::function<void()> task)
{
    {
        const std::lock_guard guard(m_lock);
        if (m_stopping)
            return;
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
}

void TaskThread::ToOwner(std::function<void()> result)
{
    {
        const std::lock_guard guard(m_lock);
        m_results.push_back(std::move(result));
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_resultsReady, &one, sizeof one);
}

void TaskThread::Stop()
{
    {
        const std::lock_guard guard(m_lock);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void TaskThread::Run()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock guard(m_lock);
            m_wake.wait(guard, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_tasks.empty())
                return;  // stopping, and every task posted before has run
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task();
    }
}

void TaskThread::DeliverResults()
{
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(m_resultsReady, &count, sizeof count);
    std::deque<std::function<void()>> results;
    {
        const std::lock_guard guard(m_lock);
        results.swap(m_results);
    }
    for (const std::function<void()>& result : results)
        result();
}

}  // namespace orvex
