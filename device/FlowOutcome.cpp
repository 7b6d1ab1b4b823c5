/*
 * Turns a flow's enums into the text shown for them: language-table keys for the window's
 * messages, and short English descriptions of results, with one case refined by the verification
 * result. Each function is a plain switch with no shared state.
 */
#include "device/FlowOutcome.h"

namespace orvex {

QString FlowMessageKey(FlowMessage message)
{
    switch (message) {
    case FlowMessage::None:
        return {};
    case FlowMessage::Str020:
        return QStringLiteral("Str020");
    case FlowMessage::Str107:
        return QStringLiteral("Str107");
    case FlowMessage::Str109:
        return QStringLiteral("Str109");
    case FlowMessage::Str900:
        return QStringLiteral("Str900");
    }
    // Reached only for a value outside the enumerators, which gets an empty key, as None does.
    return {};
}

QString FlowResultText(FlowResult result)
{
    switch (result) {
    case FlowResult::Success:
        return QStringLiteral("done");
    case FlowResult::NoMouse:
        return QStringLiteral("no mouse is open");
    case FlowResult::NoAnswer:
        return QStringLiteral("the mouse does not answer");
    case FlowResult::WrongSignature:
        return QStringLiteral("the mouse answered with a wrong signature");
    case FlowResult::NotReady:
        return QStringLiteral("the mouse is not ready or has another controller");
    case FlowResult::IdentityRefused:
        return QStringLiteral("the mouse's manufacturer or product id is refused");
    case FlowResult::ReadFailed:
        return QStringLiteral("a chunk of the read was not acknowledged");
    case FlowResult::WriteFailed:
        return QStringLiteral("a chunk of the write was not acknowledged");
    case FlowResult::VerifyFailed:
        return QStringLiteral("the first 256 bytes read back still differ after the rewrite");
    case FlowResult::DeviceBusy:
        return QStringLiteral("the mouse is busy: another program (orvex71ctl or the configurator) is using it; "
                              "try again when it has finished");
    case FlowResult::Unverified:
        return QStringLiteral("the mouse stopped answering before the write could be checked; "
                              "the write may be incomplete");
    }
    // A value outside the enumerators gets an empty description.
    return {};
}

bool VerificationMatched(VerifyResult result)
{
    // Both kinds of match count, so a mouse put right by the 256-byte rewrite is as proven as one
    // that matched at once.
    return result == VerifyResult::Matched || result == VerifyResult::MatchedAfterRewrite;
}

QString FlowOutcomeText(const FlowOutcome& outcome)
{
    // Only this pair gets the narrower text. Unverified with any other verification, for example
    // NoAnswer, falls through to the generic Unverified description.
    if (outcome.result == FlowResult::Unverified && outcome.verification == VerifyResult::ReadBackFailed) {
        return QStringLiteral("the mouse stopped answering while the write was read back for the check; "
                              "the write may be incomplete");
    }
    return FlowResultText(outcome.result);
}

}  // namespace orvex
