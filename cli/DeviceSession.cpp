/*
 * Opens the mouse for one command-line run and turns the identity check into a Connection with an
 * exit code and a message. Create builds the backend from the parsed options and takes the device
 * lock for the whole run, waiting at most kMomentaryHoldWaitMs. Connect then runs one supervision
 * step and maps its result through FromIdentity. EndIdentityTransaction ends the transaction on
 * the session's link.
 */
#include "cli/DeviceSession.h"

#include "device/MouseAccess.h"
#include "ui/ShellTexts.h"

#include "cli/ExitCodes.h"
#include "device/FlowOutcome.h"
#include "device/Transaction.h"
#include "device/sim/SimulatedMouse.h"

namespace orvex::cli {
namespace {

// Longer than a supervision step of the window holds the mouse, far shorter
// than any transfer.
constexpr int kMomentaryHoldWaitMs = 1500;

QString Hex4(quint32 value)
{
    return QString::number(value, 16).rightJustified(4, QLatin1Char('0'));
}

// A refused connection keeps its identity, so callers can still report the result word and the
// bytes.
Connection Refused(int exitCode, const QString& error, const IdentityOutcome& identity)
{
    Connection connection;
    connection.exitCode = exitCode;
    connection.error = error;
    connection.identity = identity;
    return connection;
}

// Gives each identity result its exit code: a failed identity read gets kExitTransfer, a mismatch
// gets kExitIdentity, and every other refusal gets kExitNoMouse. factory and reserve are only used
// in the mismatch message.
Connection FromIdentity(const IdentityOutcome& identity, IdPair factory, IdPair reserve)
{
    switch (identity.result) {
    case IdentityResult::Accepted: {
        Connection connection;
        connection.accepted = true;
        connection.identity = identity;
        return connection;
    }
    case IdentityResult::NoAnswer:
        return Refused(kExitNoMouse, QStringLiteral("the mouse does not answer"), identity);
    case IdentityResult::WrongSignature:
        return Refused(kExitNoMouse, QStringLiteral("the mouse answered with a wrong signature"), identity);
    case IdentityResult::NotAccepted:
        // The chip code prints as two hex digits, so 7 becomes "07".
        return Refused(kExitNoMouse,
                       QStringLiteral("the mouse is not ready or has another controller (ready %1, chip code 0x%2)")
                           .arg(identity.readyFlag ? QStringLiteral("yes") : QStringLiteral("no"))
                           .arg(identity.chipCode, 2, 16, QLatin1Char('0')),
                       identity);
    case IdentityResult::IdentityReadFailed:
        return Refused(kExitTransfer, QStringLiteral("reading the mouse's identity bytes failed"), identity);
    case IdentityResult::IdentityMismatch:
        return Refused(kExitIdentity,
                       QStringLiteral("the mouse's manufacturer and product id bytes %1, %2 are refused "
                                      "(accepted: %3, %4 or %5, %6)")
                           .arg(identity.identityBytes[0])
                           .arg(identity.identityBytes[1])
                           .arg(factory.vendorByte)
                           .arg(factory.productByte)
                           .arg(reserve.vendorByte)
                           .arg(reserve.productByte),
                       identity);
    }
    // Reached only for a result outside the listed cases, which is treated as no answer.
    return Refused(kExitNoMouse, QStringLiteral("the mouse does not answer"), identity);
}

}  // namespace

std::unique_ptr<DeviceSession> DeviceSession::Create(const CliArguments& arguments, int& exitCode, QString& error)
{
    std::unique_ptr<DeviceSession> session(new DeviceSession);
    DeviceOptions options;
    options.simulate = arguments.simulate;
    options.simulateFile = arguments.simulateFile;
    options.simFaults = arguments.simFaults;
    BackendFailure failure = BackendFailure::None;
    // Only a simulated mouse gets m_noWaitClock for the search; a real one passes nullptr.
    Clock* searchClock = options.simulate ? &session->m_noWaitClock : nullptr;
    session->m_backend = DeviceBackend::Create(options, session->m_clock, error, searchClock, &failure);
    if (!session->m_backend) {
        // A bad simulation file gives kExitBadFile; any other backend failure counts as a usage
        // error.
        exitCode = failure == BackendFailure::BadFile ? kExitBadFile : kExitUsage;
        return nullptr;
    }
    // Held for the whole run: nothing of another program's transfer comes in
    // between the search, the check and this command's transfers. The
    // window's supervision holds the mouse for a moment every few seconds;
    // that is waited out, a transfer of another program is not.
    if (!session->m_backend->Lock().Acquire(kMomentaryHoldWaitMs)) {
        exitCode = kExitNoMouse;
        error = FlowResultText(FlowResult::DeviceBusy);
        return nullptr;
    }
    return session;
}

DeviceSession::~DeviceSession() = default;

Connection DeviceSession::Connect()
{
    const SupervisionOutcome outcome = Watch().DevTimerTimer();
    // No opened mouse and no identity result both end here with kExitNoMouse.
    if (!outcome.mouseOpened || !outcome.identity) {
        const DeviceTarget target = Link().DeviceTargetAt(0);
        Connection connection;
        connection.exitCode = kExitNoMouse;
        // The window's status line says the same, in the same words.
        if (ProbeMouseAccess(Link()) == MouseAccess::NoPermission)
            connection.error = ShellTextIn(ShellText::NoPermission, 3).replace(0, 1, QLatin1Char('m'));
        else
            connection.error = QStringLiteral("no mouse found (looking for %1:%2, release %3)")
                                   .arg(Hex4(target.vendorId), Hex4(target.productId), Hex4(kMouseReleaseNumber));
        return connection;
    }
    return FromIdentity(*outcome.identity, DeviceBackend::FactoryIdPair(), DeviceBackend::ReserveIdPair());
}

void DeviceSession::EndIdentityTransaction()
{
    EndTransaction(Link());
}

QString DeviceSession::SimulationSaveError() const
{
    // Empty when the backend has no simulated mouse.
    const SimulatedMouse* mouse = m_backend->Mouse();
    return mouse ? mouse->LastSaveError() : QString();
}

}  // namespace orvex::cli
