// The commands that look at the mouse: list, read, show (from the mouse).
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/DeviceSession.h"
#include "cli/ExitCodes.h"
#include "cli/FlowReport.h"
#include "cli/ImageReport.h"
#include "config/AtomicFile.h"
#include "config/ProfileFile.h"
#include "device/MouseAccess.h"
#include "device/ReadFlows.h"
#include "ui/ShellTexts.h"

namespace orvex::cli {
namespace {

// Lower-case hex padded to at least four digits: 0x46d gives "046d". Wider values are not cut.
QString Hex4(quint32 value)
{
    return QString::number(value, 16).rightJustified(4, QLatin1Char('0'));
}

// Vendor and product are compared with the low 16 bits of the target. The release number and the
// feature-report length must also equal the mouse's constants, so matching ids alone do not mark
// an interface as the mouse.
bool IsMouseInterface(const HidInterfaceInfo& info, const DeviceTarget& target)
{
    return info.vendorId == (target.vendorId & 0xFFFF) && info.productId == (target.productId & 0xFFFF)
           && info.releaseNumber == kMouseReleaseNumber && info.featureReportLength == kMouseFeatureReportLength;
}

// Only called when connection.identity is set; the accepted branch reads the two identity bytes
// from it.
QString IdentityText(const Connection& connection)
{
    if (connection.accepted)
        return QStringLiteral("accepted (manufacturer and product id bytes %1, %2)")
            .arg(connection.identity->identityBytes[0])
            .arg(connection.identity->identityBytes[1]);
    return QStringLiteral("refused: ") + connection.error;
}

// Gives a fixed word for each identity result for the JSON output. A connection without an
// identity means no mouse was opened, and NotAccepted is reported as "not-ready".
QString IdentityWord(const Connection& connection)
{
    if (!connection.identity)
        return QStringLiteral("not-found");
    switch (connection.identity->result) {
    case IdentityResult::Accepted:
        return QStringLiteral("accepted");
    case IdentityResult::NoAnswer:
        return QStringLiteral("no-answer");
    case IdentityResult::WrongSignature:
        return QStringLiteral("wrong-signature");
    case IdentityResult::NotAccepted:
        return QStringLiteral("not-ready");
    case IdentityResult::IdentityReadFailed:
        return QStringLiteral("identity-unreadable");
    case IdentityResult::IdentityMismatch:
        return QStringLiteral("identity-refused");
    }
    // Reached only for a value outside the listed cases, and gives an empty string.
    return {};
}

// Why no mouse could be opened, as the window's status line says it.
QString AccessText(MouseAccess access, int languageNumber)
{
    switch (access) {
    case MouseAccess::NotFound:
        return ShellTextIn(ShellText::NoMouse, languageNumber);
    case MouseAccess::NoPermission:
        return ShellTextIn(ShellText::NoPermission, languageNumber);
    case MouseAccess::Usable:
        break;
    }
    // Usable has no status text; RunList prints one only when access is not Usable.
    return {};
}

QString AccessWord(MouseAccess access)
{
    switch (access) {
    case MouseAccess::NotFound:
        return QStringLiteral("not-found");
    case MouseAccess::NoPermission:
        return QStringLiteral("no-permission");
    case MouseAccess::Usable:
        break;
    }
    return QStringLiteral("usable");
}

// Reads the whole image of an accepted mouse, with a bar on a terminal.
FlowOutcome ReadImage(DeviceSession& session)
{
    // The outcome is returned unchanged, and callers check Succeeded before they touch the image.
    return WithProgressBar(QStringLiteral("reading"),
                           [&session](const FlowProgress& progress) { return FullRead(session.Link(), progress); });
}

}  // namespace

// Takes no words. Even when the identity is refused it prints the full listing first, then exits
// with the connection's own code and error.
int RunList(const CliArguments& arguments)
{
    if (!arguments.words.isEmpty())
        return Fail(kExitUsage, QStringLiteral("usage: orvex71ctl [--json] list"));
    int exitCode = kExitSuccess;
    QString error;
    const std::unique_ptr<DeviceSession> session = DeviceSession::Create(arguments, exitCode, error);
    if (!session)
        return Fail(exitCode, error);

    const Connection connection = session->Connect();
    // Only an accepted connection has its identity transaction ended here; a refused one goes
    // straight to the listing.
    if (connection.accepted)
        session->EndIdentityTransaction();
    const std::vector<HidInterfaceInfo> interfaces = session->Link().EnumerateHidInterfaces();
    // The first target is the one IsMouseInterface compares each interface against.
    const DeviceTarget target = session->Link().DeviceTargetAt(0);
    // Empty when no mouse was opened; the "opened" flag, the JSON null and the "none" line all
    // depend on that.
    const QString openPath = session->Link().OpenPath();
    const MouseAccess access = ProbeMouseAccess(session->Link());

    if (arguments.json) {
        QJsonArray list;
        for (const HidInterfaceInfo& info : interfaces) {
            list.append(QJsonObject{
                {QStringLiteral("path"), info.path},
                {QStringLiteral("vendorId"), Hex4(info.vendorId)},
                {QStringLiteral("productId"), Hex4(info.productId)},
                {QStringLiteral("release"), Hex4(info.releaseNumber)},
                {QStringLiteral("featureReportLength"), info.featureReportLength},
                {QStringLiteral("mouse"), IsMouseInterface(info, target)},
                {QStringLiteral("opened"), !openPath.isEmpty() && info.path == openPath},
            });
        }
        QJsonObject identity{{QStringLiteral("result"), IdentityWord(connection)}};
        // Bytes are added only when they were read, so a no-answer result carries none.
        if (connection.identity && connection.identity->identityRead) {
            identity.insert(QStringLiteral("bytes"), QJsonArray{connection.identity->identityBytes[0],
                                                                connection.identity->identityBytes[1]});
        }
        PrintJson(QJsonDocument(QJsonObject{
            {QStringLiteral("interfaces"), list},
            {QStringLiteral("mouse"), openPath.isEmpty() ? QJsonValue() : QJsonValue(openPath)},
            {QStringLiteral("identity"), identity},
            {QStringLiteral("access"), AccessWord(access)},
        }));
    } else {
        QString text = QStringLiteral("HID interfaces: %1\n").arg(interfaces.size());
        for (const HidInterfaceInfo& info : interfaces) {
            text += QStringLiteral("  %1  %2:%3 release %4, feature report %5%6\n")
                        .arg(info.path, Hex4(info.vendorId), Hex4(info.productId), Hex4(info.releaseNumber))
                        .arg(info.featureReportLength)
                        .arg(IsMouseInterface(info, target) ? QStringLiteral("  <- the mouse") : QString());
        }
        text += QStringLiteral("mouse: %1\n").arg(openPath.isEmpty() ? QStringLiteral("none") : openPath);
        // The status line appears only when nothing was opened and access is not Usable.
        // NoPermission, for example, gives the window's text in the --lang language.
        if (openPath.isEmpty() && access != MouseAccess::Usable)
            text += QStringLiteral("status: %1\n").arg(AccessText(access, arguments.languageNumber));
        if (connection.identity)
            text += QStringLiteral("identity: %1\n").arg(IdentityText(connection));
        PrintOut(text);
    }
    // Output has been printed in every case; the exit code alone tells whether the identity was
    // accepted.
    return connection.accepted ? kExitSuccess : Fail(connection.exitCode, connection.error);
}

int RunRead(const CliArguments& arguments)
{
    QStringList words = arguments.words;
    // TakeOption removes -o and its value from words; no -o, or any word left over, is a usage
    // error.
    const std::optional<QString> output = TakeOption(words, QStringLiteral("-o"));
    if (!output || !words.isEmpty())
        return Fail(kExitUsage, QStringLiteral("usage: orvex71ctl read -o FILE"));
    // Judged before the mouse is read: "" or "dir/" would become a hidden
    // ".bin", and a missing folder would waste the whole read.
    if (!HasFileName(*output))
        return Fail(kExitBadFile, QStringLiteral("read -o needs a file name, not \"%1\"").arg(*output));
    // The path that is checked, saved and reported is the one ProfileFileName gives, not the raw
    // argument.
    const QString path = ProfileFileName(*output);
    if (const QString problem = FileTargetProblem(path); !problem.isEmpty())
        return Fail(kExitBadFile, problem);
    int exitCode = kExitSuccess;
    // On failure ConnectedSession returns nullptr with exitCode already set, and that code is
    // returned as it is.
    const std::unique_ptr<DeviceSession> session = ConnectedSession(arguments, exitCode);
    if (!session)
        return exitCode;

    // Only a whole read is saved: a file of what the program happened to hold
    // would pass for the mouse's configuration.
    const FlowOutcome read = ReadImage(*session);
    if (!read.Succeeded())
        return FailRead(read);
    // A failed save exits with kExitBadFile and the save's own error text; nothing is printed on
    // stdout.
    const FileSaveResult saved = SaveProfileFile(path, *read.image);
    if (!saved.saved)
        return Fail(kExitBadFile, saved.errorText);
    PrintOut(QStringLiteral("saved the mouse's configuration to %1\n").arg(path));
    return kExitSuccess;
}

// Reads the whole image just as read does, but prints it as a report instead of saving it, so no
// file name is needed.
int RunShowFromMouse(const CliArguments& arguments)
{
    int exitCode = kExitSuccess;
    const std::unique_ptr<DeviceSession> session = ConnectedSession(arguments, exitCode);
    if (!session)
        return exitCode;
    const FlowOutcome read = ReadImage(*session);
    if (!read.Succeeded())
        return FailRead(read);
    // Names in the report follow --lang, which is 3 when not given.
    const QJsonObject report = ImageReportJson(*read.image, LoadLanguageTable(arguments.languageNumber));
    if (arguments.json)
        PrintJson(QJsonDocument(report));
    else
        PrintOut(ImageReportText(report));
    return kExitSuccess;
}

}  // namespace orvex::cli
