#include "platform/pointer/PointerSettingsApplier.h"

namespace orvex {

std::unique_ptr<PointerBackend> PointerSettingsApplier::DesktopBackend()
{
    return ChoosePointerBackend(PointerEnvironmentOfProcess());
}

PointerSettingsApplier::PointerSettingsApplier(BackendFactory factory, QObject* parent)
    : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("PointerSettings"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    // Opening a desktop's settings may touch the session bus or an X
    // display: done on the thread too.
    Post([this, factory = std::move(factory)] {
        m_backend = factory ? factory() : nullptr;
        const bool available = m_backend != nullptr;
        const QString name = available ? m_backend->Name() : QString();
        QMetaObject::invokeMethod(this, [this, available, name] {
            m_hasBackend = available;
            Q_EMIT backendChosen(available, name);
        }, Qt::QueuedConnection);
    });
}

PointerSettingsApplier::~PointerSettingsApplier()
{
    // The backend ends on its own thread, after every task posted before.
    QMetaObject::invokeMethod(m_worker, [this] { m_backend.reset(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void PointerSettingsApplier::Post(std::function<void()> task)
{
    QMetaObject::invokeMethod(m_worker, std::move(task), Qt::QueuedConnection);
}

void PointerSettingsApplier::Apply(const PointerValues& values)
{
    bool posted = false;
    {
        const std::lock_guard lock(m_pendingLock);
        posted = m_pending.has_value();
        m_pending = values;
    }
    if (!posted)
        Post([this] { ApplyPending(); });
}

void PointerSettingsApplier::ApplyPending()
{
    std::optional<PointerValues> values;
    {
        const std::lock_guard lock(m_pendingLock);
        values.swap(m_pending);
    }
    if (values && m_backend)
        m_backend->Apply(*values);
    QMetaObject::invokeMethod(this, [this] { Q_EMIT applied(); }, Qt::QueuedConnection);
}

void PointerSettingsApplier::RequestRead()
{
    Post([this] {
        const FoundPointerValues found = m_backend ? m_backend->Read() : FoundPointerValues{};
        QMetaObject::invokeMethod(this, [this, found] { Q_EMIT desktopRead(found); }, Qt::QueuedConnection);
    });
}

}  // namespace orvex
