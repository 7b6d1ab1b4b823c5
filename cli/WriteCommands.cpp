// The commands that write the mouse: write, reset, import-macros.
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/DeviceSession.h"
#include "cli/ExitCodes.h"
#include "cli/FlowReport.h"
#include "config/FactoryImages.h"
#include "config/ProfileFile.h"
#include "device/DeviceBackend.h"
#include "device/ReadFlows.h"
#include "device/WriteFlows.h"

namespace orvex::cli {
namespace {

// Writes that need no read first: the identity check's transaction is
// closed, then flow writes; success prints done.
int WriteWithoutRead(const CliArguments& arguments, const QString& what, const QString& done,
                     const std::function<FlowOutcome(DeviceSession&, const FlowProgress&)>& flow)
{
    // Left at 0 unless ConnectedSession fails, in which case it holds the code already printed.
    int exitCode = kExitSuccess;
    const std::unique_ptr<DeviceSession> session = ConnectedSession(arguments, exitCode);
    if (!session)
        return exitCode;
    session->EndIdentityTransaction();
    // The flow receives the connected session and the bar's callback. done is printed only when
    // ReportWrite returns 0.
    const FlowOutcome outcome = WithProgressBar(QStringLiteral("writing"), [&](const FlowProgress& progress) {
        return flow(*session, progress);
    });
    const int result = ReportWrite(outcome, *session, what);
    if (result == kExitSuccess)
        PrintOut(done);
    return result;
}

// A profile whose identity bytes the check refuses would lock every tool
// out of the mouse once written. Refused (6) unless --accept-identity says a
// factory means it; then written with a warning. 0 when the file may go on.
int CheckProfileIdentity(const QString& file, const ImageBuffer& image, bool acceptIdentity)
{
    // Takes the id pair the image would write into the mouse, which the message names as bytes
    // 0x36 and 0x37.
    const IdPair ids = ImageIdPair(image);
    const IdPair factory = DeviceBackend::FactoryIdPair();
    const IdPair reserve = DeviceBackend::ReserveIdPair();
    // The factory pair or the reserve pair passes without any message.
    if (ids == factory || ids == reserve)
        return kExitSuccess;
    const QString what
        = QStringLiteral("%1 sets the mouse's manufacturer and product id bytes (0x36, 0x37) to %2, %3, which the "
                         "identity check refuses (it accepts %4, %5 or %6, %7)")
              .arg(file)
              .arg(ids.vendorByte)
              .arg(ids.productByte)
              .arg(factory.vendorByte)
              .arg(factory.productByte)
              .arg(reserve.vendorByte)
              .arg(reserve.productByte);
    if (!acceptIdentity) {
        return Fail(kExitBadFile, what + QStringLiteral(": afterwards neither orvex71ctl nor the configurator would "
                                                        "work with the mouse. Give --accept-identity to write it "
                                                        "anyway."));
    }
    // With the flag, the warning goes to stderr and 0 is returned, so RunWrite goes on to write.
    Fail(kExitSuccess, QStringLiteral("warning: %1: from now on the mouse is refused; orvex71ctl reset 1 "
                                      "--accept-identity brings it back")
                           .arg(what));
    return kExitSuccess;
}

}  // namespace

int RunWrite(const CliArguments& arguments)
{
    // Takes exactly one word, the profile file.
    if (arguments.words.size() != 1)
        return Fail(kExitUsage, QStringLiteral("usage: orvex71ctl write FILE"));
    // The file is checked before the mouse is touched.
    const ProfileFileLoad load = LoadProfileFile(arguments.words.at(0));
    if (!load.Loaded())
        return Fail(kExitBadFile, load.errorText);
    // A nonzero result, 6, is returned before any session is created, so a refused profile never
    // reaches the mouse.
    if (const int refused = CheckProfileIdentity(arguments.words.at(0), load.image, arguments.acceptIdentity))
        return refused;

    // The image is written with no read before it, so WriteWithoutRead closes the identity
    // transaction first.
    return WriteWithoutRead(arguments, QStringLiteral("writing the profile"),
                            QStringLiteral("wrote %1 to the mouse\n").arg(arguments.words.at(0)),
                            [&](DeviceSession& session, const FlowProgress& progress) {
                                // load outlives the call because WriteWithoutRead runs the flow
                                // before RunWrite returns.
                                return MemoToDataBuf_OnClick(session.Link(), load.image, progress);
                            });
}

int RunReset(const CliArguments& arguments)
{
    const QString usage = QStringLiteral("usage: orvex71ctl reset 1|2|3|defaults");
    if (arguments.words.size() != 1)
        return Fail(kExitUsage, usage);
    // Example: "2" gives n = 2. "0", "4" when kFactoryImageCount is 3, and "x" all give usage exit
    // 2. "defaults" fails toInt but passes through its own flag.
    const QString which = arguments.words.at(0);
    const bool defaults = which == QLatin1String("defaults");
    bool isNumber = false;
    const int n = which.toInt(&isNumber);
    if (!defaults && (!isNumber || n < 1 || n > kFactoryImageCount))
        return Fail(kExitUsage, usage);

    int exitCode = kExitSuccess;
    const std::unique_ptr<DeviceSession> session = ConnectedSession(arguments, exitCode);
    if (!session)
        return exitCode;
    // Set in both branches below before ReportWrite reads it.
    FlowOutcome outcome;
    if (defaults) {
        // The defaults keep the gap bytes of the image they replace, so that
        // image is the mouse's own.
        const FlowOutcome read = WithProgressBar(QStringLiteral("reading"), [&](const FlowProgress& progress) {
            return FullRead(session->Link(), progress);
        });
        // A failed read returns before anything is written, with the exit code from ExitCodeOf.
        if (!read.Succeeded())
            return FailRead(read);
        outcome = WithProgressBar(QStringLiteral("writing"), [&](const FlowProgress& progress) {
            // read.image is used only after Succeeded() has passed.
            return TLDefaultParameter(session->Link(), *read.image, progress);
        });
    } else {
        // The factory image needs nothing from the mouse, so the check's transaction is closed
        // before DefaultParameter writes.
        session->EndIdentityTransaction();
        outcome = WithProgressBar(QStringLiteral("writing"), [&](const FlowProgress& progress) {
            return DefaultParameter(session->Link(), n, progress);
        });
    }
    // Example: with n = 2 a failure prints "restoring factory image 2 failed: …".
    const QString what = defaults ? QStringLiteral("writing the defaults")
                                  : QStringLiteral("restoring factory image %1").arg(n);
    const int result = ReportWrite(outcome, *session, what);
    if (result == kExitSuccess) {
        PrintOut(defaults ? QStringLiteral("wrote the built-in defaults to the mouse\n")
                          : QStringLiteral("restored factory image %1 on the mouse\n").arg(n));
    }
    return result;
}

int RunImportMacros(const CliArguments& arguments)
{
    if (arguments.words.size() != 1)
        return Fail(kExitUsage, QStringLiteral("usage: orvex71ctl import-macros FILE"));
    // The macro-area file is loaded and checked before any session exists; a bad file exits 6 with
    // no mouse touched.
    const MacroAreaFileLoad load = LoadMacroAreaFile(arguments.words.at(0));
    if (!load.Loaded())
        return Fail(kExitBadFile, load.errorText);

    return WriteWithoutRead(arguments, QStringLiteral("importing the macro area"),
                            QStringLiteral("wrote the macro area of %1 to the mouse\n").arg(arguments.words.at(0)),
                            [&](DeviceSession& session, const FlowProgress& progress) {
                                // load.area is captured by reference and is used while
                                // RunImportMacros is still running.
                                return WriteMacroArea(session.Link(), load.area, progress);
                            });
}

}  // namespace orvex::cli
