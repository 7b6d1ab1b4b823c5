#pragma once

#include <QObject>

#include <functional>

#include "platform/TaskThread.h"

namespace orvex {

// The one thread the window talks to the mouse on. A job runs there; its
// result comes back to the window's thread, where `done` runs. The window
// never waits for the mouse, and no event loop runs inside device code.
// When the thread goes, jobs already posted run to their end; results that
// have not come back are dropped.
class DeviceThread : public QObject {
    Q_OBJECT

public:
    explicit DeviceThread(QObject* parent = nullptr);

    template <typename Result>
    void Run(std::function<Result()> job, std::function<void(Result)> done)
    {
        m_tasks.Post([this, job = std::move(job), done = std::move(done)]() mutable {
            Result result = job();
            m_tasks.ToOwner([done = std::move(done), result = std::move(result)]() mutable {
                done(std::move(result));
            });
        });
    }

private:
    TaskThread m_tasks;
};

}  // namespace orvex
