/*
 * Builds the device side of a program from its options: a hidapi transport for the real mouse, or
 * a simulated mouse with parsed faults whose EEPROM comes from factory image 1 or an existing
 * file. On top of either transport it builds the DeviceLink, a DeviceLock keyed by what is talked
 * to, and a Supervision given both acceptable identity pairs.
 */
#include "device/DeviceBackend.h"

#include <QFile>

#include "config/FactoryImages.h"
#include "device/HidapiTransport.h"
#include "device/sim/SimFault.h"
#include "device/sim/SimulatedMouse.h"
#include "device/sim/SimulatedTransport.h"
#include "ui/LayoutResource.h"
#include "ui/SkinLayout.h"

namespace orvex {

// Members are destroyed in reverse order of declaration (lock, supervision, link, transport, then
// the simulated mouse), so each goes before the object it refers to.
DeviceBackend::~DeviceBackend() = default;

IdPair DeviceBackend::FactoryIdPair()
{
    return ImageIdPair(LoadFactoryImage(1));
}

IdPair DeviceBackend::ReserveIdPair()
{
    // Without the general layout section only the factory pair is accepted.
    try {
        SkinLayout layout;
        ReadGeneralSection(LoadLayoutSection(0), layout);
        return {layout.reservedVendorId, layout.reservedProductId};
    } catch (const LayoutError&) {
        return {0, 0};
    }
}

std::unique_ptr<DeviceBackend> DeviceBackend::Create(const DeviceOptions& options, Clock& clock, QString& error,
                                                     Clock* searchClock, BackendFailure* failure)
{
    const auto fail = [&](BackendFailure kind) -> std::unique_ptr<DeviceBackend> {
        if (failure)
            *failure = kind;
        return nullptr;
    };
    std::unique_ptr<DeviceBackend> backend(new DeviceBackend);
    if (!options.simulate) {
        if (!options.simFaults.isEmpty()) {
            error = QStringLiteral("--sim-fault needs --simulate");
            return fail(BackendFailure::BadOption);
        }
        backend->m_transport = std::make_unique<HidapiTransport>();
    } else {
        // All --sim-fault specs are parsed as one ';'-separated spec; ParseSimFault writes its
        // reason into error, which is then wrapped.
        const std::optional<SimFault> fault = ParseSimFault(options.simFaults.join(QLatin1Char(';')), &error);
        if (!fault) {
            error = QStringLiteral("bad --sim-fault: %1").arg(error);
            return fail(BackendFailure::BadOption);
        }
        ImageBuffer eeprom = LoadFactoryImage(1);
        // A named file that does not exist yet is not an error: the mouse starts from the factory
        // image, and the file still becomes its backing file below.
        if (!options.simulateFile.isEmpty() && QFile::exists(options.simulateFile)) {
            const std::optional<ImageBuffer> stored = SimulatedMouse::LoadEepromFile(options.simulateFile, &error);
            if (!stored)
                return fail(BackendFailure::BadFile);
            eeprom = *stored;
        }
        backend->m_mouse = std::make_unique<SimulatedMouse>(clock, eeprom, *fault);
        if (!options.simulateFile.isEmpty())
            backend->m_mouse->SetBackingFile(options.simulateFile);
        auto simulation = std::make_unique<SimulatedTransport>(*backend->m_mouse);
        // The raw pointer is taken before ownership moves into m_transport; it stays valid as long
        // as the backend does.
        backend->m_simulation = simulation.get();
        backend->m_transport = std::move(simulation);
    }
    backend->m_link = std::make_unique<DeviceLink>(*backend->m_transport, clock);
    const DeviceTarget mouse = backend->m_link->DeviceTargetAt(0);
    QString lockKey;
    // The real mouse is keyed by the link's first target, the build-time ids, not by the mouse
    // that is later opened; a simulation without a file leaves lockKey empty.
    if (!options.simulate)
        lockKey = DeviceLock::MouseKey(mouse.vendorId, mouse.productId);
    else if (!options.simulateFile.isEmpty())
        lockKey = DeviceLock::SimulationKey(options.simulateFile);
    backend->m_lock = std::make_unique<DeviceLock>(lockKey);
    backend->m_supervision = std::make_unique<Supervision>(*backend->m_link, searchClock ? *searchClock : clock);
    backend->m_supervision->SetFactoryIdPair(FactoryIdPair());
    backend->m_supervision->SetReserveIdPair(ReserveIdPair());
    if (failure)
        *failure = BackendFailure::None;
    return backend;
}

}  // namespace orvex
