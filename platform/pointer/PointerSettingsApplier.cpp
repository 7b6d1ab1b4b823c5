/*
 * Keeps every backend call on m_tasks' thread. The constructor posts the backend's creation, and
 * Apply and RequestRead post their work there. Results come back through ToOwner as backendChosen,
 * applied and desktopRead. m_pending, guarded by m_pendingLock, is the one value shared between
 * the owner and that thread.
 */
#include "platform/pointer/PointerSettingsApplier.h"

namespace orvex {

std::unique_ptr<PointerBackend> PointerSettingsApplier::DesktopBackend()
{
    return ChoosePointerBackend(PointerEnvironmentOfProcess());
}

PointerSettingsApplier::PointerSettingsApplier(BackendFactory factory, QObject* parent)
    : QObject(parent)
{
    // Opening a desktop's settings may touch the session bus or an X
    // display: done on the thread too.
    m_tasks.Post([this, factory = std::move(factory)] {
        m_backend = factory ? factory() : nullptr;
        const bool available = m_backend != nullptr;
        const QString name = available ? m_backend->Name() : QString();
        m_tasks.ToOwner([this, available, name] {
            m_hasBackend = available;
            Q_EMIT backendChosen(available, name);
        });
    });
}

PointerSettingsApplier::~PointerSettingsApplier()
{
    // The backend ends on its own thread, after every task posted before.
    m_tasks.Post([this] { m_backend.reset(); });
    m_tasks.Stop();
}

void PointerSettingsApplier::Apply(const PointerValues& values)
{
    bool posted = false;
    {
        const std::lock_guard lock(m_pendingLock);
        // A pending value means an ApplyPending task is already queued and will take the newest
        // values. Three quick Apply calls therefore post one task, which applies only the third.
        posted = m_pending.has_value();
        m_pending = values;
    }
    if (!posted)
        m_tasks.Post([this] { ApplyPending(); });
}

void PointerSettingsApplier::ApplyPending()
{
    std::optional<PointerValues> values;
    {
        const std::lock_guard lock(m_pendingLock);
        // Swapping leaves m_pending empty, so the next Apply posts a fresh task. applied is
        // emitted even when there is no backend.
        values.swap(m_pending);
    }
    if (values && m_backend)
        m_backend->Apply(*values);
    m_tasks.ToOwner([this] { Q_EMIT applied(); });
}

void PointerSettingsApplier::RequestRead()
{
    m_tasks.Post([this] {
        // Without a backend, an empty FoundPointerValues is reported.
        const FoundPointerValues found = m_backend ? m_backend->Read() : FoundPointerValues{};
        m_tasks.ToOwner([this, found] { Q_EMIT desktopRead(found); });
    });
}

}  // namespace orvex
