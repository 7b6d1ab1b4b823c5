/*
 * Turns connection attempts and flow outcomes into the command line's exit codes and one-line
 * stderr messages. ConnectedSession creates a DeviceSession and runs ConnectOrFail on it. That
 * call either keeps the accepted identity check's transaction open or, with acceptIdentity, opens
 * a new transaction after a refused check. Callers then run a flow through WithProgressBar and
 * pass its outcome to FailRead or ReportWrite. Both of those map results through ExitCodeOf.
 */
#include "cli/FlowReport.h"

#include "cli/Console.h"
#include "cli/ExitCodes.h"
#include "cli/ProgressBar.h"
#include "device/Transaction.h"

namespace orvex::cli {

int ExitCodeOf(FlowResult result)
{
    switch (result) {
    case FlowResult::Success:
        return kExitSuccess;
    case FlowResult::NoMouse:
    case FlowResult::NoAnswer:
    case FlowResult::WrongSignature:
    case FlowResult::NotReady:
    case FlowResult::DeviceBusy:
        return kExitNoMouse;
    case FlowResult::IdentityRefused:
        return kExitIdentity;
    case FlowResult::ReadFailed:
    case FlowResult::WriteFailed:
    case FlowResult::VerifyFailed:
    case FlowResult::Unverified:
        return kExitTransfer;
    }
    // Reached only for a value that matches none of the listed enumerators, such as one cast from
    // an int.
    return kExitFailure;
}

int ConnectOrFail(DeviceSession& session, bool acceptIdentity)
{
    const Connection connection = session.Connect();
    if (connection.accepted)
        return kExitSuccess;
    // Only an identity mismatch can be overridden. A missing identity, as when no mouse was found,
    // or any other result fails with the connection's own code and text.
    const bool refusedIdentity
        = connection.identity && connection.identity->result == IdentityResult::IdentityMismatch;
    if (!refusedIdentity)
        return Fail(connection.exitCode, connection.error);
    // Without the flag, the message names the override and reset 1 as the way back.
    if (!acceptIdentity) {
        return Fail(connection.exitCode, connection.error + QStringLiteral("; --accept-identity goes on regardless "
                                                                           "(reset 1 --accept-identity restores "
                                                                           "factory image 1)"));
    }

    // The refused check answered with SystemReloadCmd and EndCmd; the
    // command's own transaction starts here, as after an accepted check.
    Fail(kExitSuccess, QStringLiteral("--accept-identity: %1; going on regardless").arg(connection.error));
    // On this path the command's transaction has to be started by hand, because the refused check
    // closed its own.
    switch (BeginTransaction(session.Link())) {
    case TransactionStart::Ready:
        return kExitSuccess;
    case TransactionStart::NotReady:
        // NotReady closes the transaction that was begun before it reports, with exit 3.
        EndTransaction(session.Link());
        return Fail(kExitNoMouse, FlowResultText(FlowResult::NotReady));
    case TransactionStart::NoAnswer:
    case TransactionStart::WrongSignature:
        break;
    }
    // NoAnswer and WrongSignature both reach this line and are reported as NoAnswer, exit 3.
    return Fail(kExitNoMouse, FlowResultText(FlowResult::NoAnswer));
}

int FailRead(const FlowOutcome& outcome)
{
    return Fail(ExitCodeOf(outcome.result), QStringLiteral("reading the mouse failed: ") + FlowResultText(outcome.result));
}

int ReportWrite(const FlowOutcome& outcome, const DeviceSession& session, const QString& what)
{
    if (outcome.Succeeded())
        return kExitSuccess;
    QString reason = FlowOutcomeText(outcome);
    // A NotReady outcome on a write means no byte went out, and the line says so.
    if (outcome.result == FlowResult::NotReady)
        reason += QStringLiteral("; nothing was written");
    // Empty for a real mouse and for a simulation whose EEPROM file saved, so in those cases
    // nothing is added.
    const QString saveError = session.SimulationSaveError();
    if (!saveError.isEmpty())
        reason += QStringLiteral(" (") + saveError + QLatin1Char(')');
    // Example: what is "writing the profile" and the outcome is VerifyFailed; this gives "writing
    // the profile failed: …" with kExitTransfer.
    return Fail(ExitCodeOf(outcome.result), QStringLiteral("%1 failed: %2").arg(what, reason));
}

std::unique_ptr<DeviceSession> ConnectedSession(const CliArguments& arguments, int& exitCode)
{
    QString error;
    std::unique_ptr<DeviceSession> session = DeviceSession::Create(arguments, exitCode, error);
    if (!session) {
        // Create has set exitCode to 2, 6 or 3. Fail prints the error and returns that same code.
        exitCode = Fail(exitCode, error);
        return nullptr;
    }
    // On failure the unique_ptr drops the session, and with it the mouse lock Create took.
    exitCode = ConnectOrFail(*session, arguments.acceptIdentity);
    if (exitCode != kExitSuccess)
        return nullptr;
    return session;
}

FlowOutcome WithProgressBar(const QString& label, const std::function<FlowOutcome(const FlowProgress&)>& flow)
{
    ProgressBar bar(label);
    FlowOutcome outcome = flow(bar.Callback());
    // Finish runs after the flow returns, whatever the result, so the bar is closed before any
    // failure line is printed.
    bar.Finish();
    return outcome;
}

}  // namespace orvex::cli
