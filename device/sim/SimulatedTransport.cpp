/*
 * Simulates a machine's HID interface list for the simulated mouse. The list holds the mouse's own
 * entry, listed and openable only while the mouse reports being plugged in, plus extra entries
 * added, inserted or removed at runtime. Enumerate runs an optional hook and then filters the
 * entries. Open hands out a handle that keeps the mouse's plug generation from the moment it was
 * opened and passes it with every report. Each handle shares a counter with the transport, raising
 * it when built and lowering it when destroyed, so OpenHandleCount tracks live handles. m_mutex
 * guards the entries, the hook and the extra-name counter.
 */
#include "device/sim/SimulatedTransport.h"

namespace orvex {

namespace {

// A handle either forwards reports to the mouse or, with a null mouse, stands for a device that
// accepts reports and never answers.
class SimulatedHandle final : public HidDeviceHandle {
public:
    SimulatedHandle(SimulatedMouse* mouse, int plugGeneration, std::shared_ptr<std::atomic<int>> openHandles)
        : m_mouse(mouse)
        , m_plugGeneration(plugGeneration)
        , m_openHandles(std::move(openHandles))
    {
        ++*m_openHandles;
    }
    ~SimulatedHandle() override { --*m_openHandles; }
    SimulatedHandle(const SimulatedHandle&) = delete;
    SimulatedHandle& operator=(const SimulatedHandle&) = delete;

    bool SetFeature(const FeatureReport& report) override
    {
        // Something that is not the mouse takes the report and never answers.
        return m_mouse == nullptr || m_mouse->ReceiveReport(report, m_plugGeneration);
    }

    bool GetFeature(FeatureReport& report) override
    {
        // A handle that does not route to the mouse always fails reads.
        return m_mouse != nullptr && m_mouse->AnswerReport(report, m_plugGeneration);
    }

private:
    SimulatedMouse* m_mouse;  // nullptr: an interface of another device
    // Sampled at Open, so a handle opened before a replug keeps sending the old generation.
    int m_plugGeneration;
    // Shared ownership keeps the counter alive for every handle, whatever the transport's
    // lifetime.
    std::shared_ptr<std::atomic<int>> m_openHandles;
};

}  // namespace

SimulatedTransport::SimulatedTransport(SimulatedMouse& mouse, quint16 vendorId, quint16 productId)
    : m_mouse(mouse)
{
    HidInterfaceInfo info;
    info.path = kMousePath;
    info.vendorId = vendorId;
    info.productId = productId;
    info.releaseNumber = kMouseReleaseNumber;
    info.featureReportLength = kMouseFeatureReportLength;
    // The single entry with isMouse set: AddInterface only adds non-mouse entries and
    // RemoveInterface skips it, so exactly one always exists.
    m_entries.push_back({info, true, true});
}

std::vector<HidInterfaceInfo> SimulatedTransport::Enumerate()
{
    // The hook is copied under the lock and run without it, because a hook that calls AddInterface
    // or RemoveInterface relocks the non-recursive m_mutex and would deadlock otherwise.
    std::function<void()> hook;
    {
        std::lock_guard lock(m_mutex);
        hook = m_enumerateHook;
    }
    ++m_enumerateCalls;
    if (hook)
        hook();
    const bool mousePlugged = m_mouse.IsPlugged();
    std::lock_guard lock(m_mutex);
    std::vector<HidInterfaceInfo> interfaces;
    // Entries keep their list order. With [mouse, sim:extra1] and the mouse unplugged, only
    // sim:extra1 is returned.
    for (const Entry& entry : m_entries) {
        if (!entry.isMouse || mousePlugged)
            interfaces.push_back(entry.info);
    }
    return interfaces;
}

bool SimulatedTransport::MayOpen(const QString& path)
{
    // Every path other than the mouse's is always allowed.
    return path != kMousePath || !m_mouse.Fault().denied;
}

std::unique_ptr<HidDeviceHandle> SimulatedTransport::Open(const QString& path)
{
    // A denied mouse yields nullptr even while it is plugged in.
    if (!MayOpen(path))
        return nullptr;
    const bool mousePlugged = m_mouse.IsPlugged();
    const int generation = m_mouse.PlugGeneration();
    std::lock_guard lock(m_mutex);
    // The first entry with the path wins, since AddInterface does not reject duplicate paths.
    for (const Entry& entry : m_entries) {
        if (entry.info.path != path || (entry.isMouse && !mousePlugged))
            continue;
        return std::make_unique<SimulatedHandle>(entry.routesToMouse ? &m_mouse : nullptr, generation,
                                                 m_openHandles);
    }
    // Reached for an unknown path or an unplugged mouse.
    return nullptr;
}

HidInterfaceInfo SimulatedTransport::MouseInterface() const
{
    std::lock_guard lock(m_mutex);
    for (const Entry& entry : m_entries) {
        if (entry.isMouse)
            return entry.info;
    }
    return {};
}

void SimulatedTransport::SetMouseInterface(const HidInterfaceInfo& info)
{
    std::lock_guard lock(m_mutex);
    for (Entry& entry : m_entries) {
        if (entry.isMouse) {
            entry.info = info;
            // The path is forced back so that Open and MayOpen still find the mouse entry.
            entry.info.path = kMousePath;
        }
    }
}

void SimulatedTransport::AddInterface(const HidInterfaceInfo& info, bool routesToMouse, int position)
{
    std::lock_guard lock(m_mutex);
    const Entry entry{info, false, routesToMouse};
    // The default -1 and any index past the end both append. For example, position 0 puts the
    // entry ahead of the mouse entry, so it is enumerated first.
    if (position < 0 || position >= static_cast<int>(m_entries.size()))
        m_entries.push_back(entry);
    else
        m_entries.insert(m_entries.begin() + position, entry);
}

bool SimulatedTransport::RemoveInterface(const QString& path)
{
    std::lock_guard lock(m_mutex);
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        // Only the first non-mouse match is erased.
        if (!it->isMouse && it->info.path == path) {
            m_entries.erase(it);
            return true;
        }
    }
    return false;
}

void SimulatedTransport::AddUnrelatedInterfaces(int count)
{
    for (int i = 0; i < count; ++i) {
        HidInterfaceInfo info;
        {
            std::lock_guard lock(m_mutex);
            // The counter is read and advanced under the lock so that concurrent calls get
            // distinct names. The lock is released before AddInterface takes it again.
            info.path = QStringLiteral("sim:extra%1").arg(m_nextExtra++);
        }
        // A keyboard: another vendor, no feature reports.
        info.vendorId = 0x1234;
        info.productId = 0x5678;
        info.releaseNumber = 0x0100;
        AddInterface(info);
    }
}

void SimulatedTransport::SetEnumerateHook(std::function<void()> hook)
{
    std::lock_guard lock(m_mutex);
    m_enumerateHook = std::move(hook);
}

int SimulatedTransport::OpenHandleCount() const
{
    return m_openHandles->load();
}

int SimulatedTransport::EnumerateCalls() const
{
    return m_enumerateCalls.load();
}

}  // namespace orvex
