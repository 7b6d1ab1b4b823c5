/*
 * Checks the digit text of an edit against a rule of maximum, minimum and default value, returning
 * the text to put back or nullopt when the text may stay. The shots edit adds its own rule on top
 * of the general one and maps a shot count to a list index.
 */
#include "perf/EditClamps.h"

#include <algorithm>

namespace orvex {
namespace {

bool AllDigits(const QString& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

}  // namespace

std::optional<QString> ClampedShotsText(const QString& text, EditPhase phase)
{
    // Shots: "200" becomes "127", "" becomes "2"; "1" stays while typing, since the minimum is 0,
    // and becomes "2" once editing is finished.
    constexpr EditClampRule kShots{.maximum = 127, .emptyValue = 2, .minimum = 0, .keptWhileTyping = std::nullopt};
    if (std::optional<QString> clamped = ClampedEditText(text, kShots, phase))
        return clamped;
    if (phase == EditPhase::Finished && text == QLatin1String("1"))
        return QStringLiteral("2");
    return std::nullopt;
}

int ShotsIndex(const QString& text)
{
    bool ok = false;
    const int shots = text.toInt(&ok);
    // Counts start at 2, so "2" gives index 0 and "127" gives 125; anything else gives -1.
    return ok && shots >= 2 && shots <= 127 ? shots - 2 : -1;
}

std::optional<QString> ClampedEditText(const QString& text, const EditClampRule& rule, EditPhase phase)
{
    // Empty text or any character that is not a digit, a minus sign included, is replaced by the
    // rule's default value.
    if (text.isEmpty() || !AllDigits(text))
        return QString::number(rule.emptyValue);

    // Digits only, so a failed conversion can only mean a number too large
    // for an int, which is above every maximum.
    bool fits = false;
    const int value = text.toInt(&fits);
    if (!fits || value > rule.maximum)
        return QString::number(rule.maximum);
    if (value < rule.minimum) {
        // keptWhileTyping lets one value below the minimum stay while typing; an empty optional
        // never equals a value, so then the minimum is put back.
        if (phase == EditPhase::Typing && rule.keptWhileTyping == value)
            return std::nullopt;
        return QString::number(rule.minimum);
    }
    return std::nullopt;
}

}  // namespace orvex
