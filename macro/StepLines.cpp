/*
 * Builds and reads the text lines of macro steps, where the first character is the type digit and
 * the rest holds a name with code digits, hex code digits, or milliseconds. The reading functions
 * get the type, the name and the last-two-hex-digit operand, and StepRowText combines them into
 * the list text. The writing functions clamp their values before formatting. The *EditLine
 * functions turn dialog text into a line and return empty for empty text.
 */
#include "macro/StepLines.h"

#include <QStringView>

#include <algorithm>

#include "keys/KeyFunctionCode.h"
#include "macro/MacroStepCodes.h"

namespace orvex {
namespace {

// " CODE:" and the four code digits end every key and button line.
constexpr int kCodeSuffixLength = 10;

// A value of one signed byte as the move steps carry it.
int SignedByte(int operand)
{
    // Bytes 0x80 and above are negative, so 0xFB gives 0xFB - 0x100 = -5 and 0x7F stays 127.
    return operand < 0x80 ? operand : operand - 0x100;
}

}  // namespace

StepType StepTypeOf(const QString& line)
{
    if (line.isEmpty())
        return StepType::Unknown;
    // Only the first character counts, and the digits '0'..'9' map straight onto the enum values
    // 0..9.
    const char16_t digit = line.front().unicode();
    if (digit >= u'0' && digit <= u'9')
        return static_cast<StepType>(digit - u'0');
    return StepType::Unknown;
}

QString StepLineName(const QString& line)
{
    const StepType type = StepTypeOf(line);
    // Unknown lines are named like press and release lines.
    if (type != StepType::Press && type != StepType::Release && type != StepType::Unknown)
        return {};
    // For "1 A CODE:8204" (13 characters) the length is 13 - 2 - 10 = 1, which gives "A". A line
    // too short for a name gives an empty string.
    const qsizetype length = line.size() - 2 - kCodeSuffixLength;
    return length > 0 ? line.mid(2, length) : QString();
}

int StepLineOperand(const QString& line)
{
    if (line.size() < 2)
        return 0;
    bool ok = false;
    // The last two characters are read as hex, so "3 FB05" gives 5. A delay line also yields a
    // value here, which StepRowText ignores.
    const int value = QStringView(line).right(2).toInt(&ok, 16);
    return ok ? value : 0;
}

QString StepRowText(const QString& line)
{
    const int operand = StepLineOperand(line);
    switch (StepTypeOf(line)) {
    case StepType::Delay:
        // Everything after the type digit and space, so "0 250" gives "250 ms".
        return line.mid(2) + QStringLiteral(" ms");
    case StepType::MoveRight:
    case StepType::MoveLeft:
        return QStringLiteral("X-Axis  ") + QString::number(SignedByte(operand));
    case StepType::MoveDown:
    case StepType::MoveUp:
        return QStringLiteral("Y-Axis  ") + QString::number(SignedByte(operand));
    case StepType::RepeatStart:
        // The line holds count - 1, so "7 FD02" shows "Rep-Start  3".
        return QStringLiteral("Rep-Start  ") + QString::number(operand + 1);
    case StepType::RepeatEnd:
        return QStringLiteral("Rep-Stop");
    case StepType::Press:
    case StepType::Release:
    case StepType::Unknown:
        break;
    }
    // Press, release and unknown lines fall back to the name, which is empty when the line is too
    // short.
    return StepLineName(line);
}

QString DelayStepLine(int ms)
{
    // Negative delays are written as 0.
    return QStringLiteral("0 ") + QString::number(std::max(0, ms));
}

QString MoveStepLine(bool xAxis, int value)
{
    const int v = std::clamp(value, -128, 127);
    // The sign is tested after clamping, so x = -5 gives "4 " followed by the X code and FB, and x
    // = 300 becomes 127 with "3 ".
    const char* prefix = xAxis ? (v >= 0 ? "3 " : "4 ") : (v >= 0 ? "5 " : "6 ");
    const Byte code = xAxis ? macro_step::kMoveX : macro_step::kMoveY;
    return QLatin1String(prefix) + HexByte(code) + HexByte(v & 0xFF);
}

QString RepeatStartLine(int count)
{
    // A count of 0 or less is written as 1 (byte 00), and 300 is held to 255 (byte FE).
    return QStringLiteral("7 ") + HexByte(macro_step::kRepeatStart) + HexByte(std::clamp(count, 1, 255) - 1);
}

QString RepeatEndLine()
{
    return QStringLiteral("8 00") + HexByte(macro_step::kRepeatEnd);
}

QString KeyStepLine(bool press, const QString& stepText)
{
    return (press ? QStringLiteral("1 ") : QStringLiteral("2 ")) + stepText;
}

QString KeyEditLine(StepEditKind kind, const QString& stepText)
{
    // Every kind except KeyRelease makes a press line.
    return stepText.isEmpty() ? QString() : KeyStepLine(kind != StepEditKind::KeyRelease, stepText);
}

QString DelayEditLine(const QString& delayText)
{
    // Non-numeric text converts to 0 and gives "0 0".
    return delayText.isEmpty() ? QString() : DelayStepLine(delayText.toInt());
}

QString ValueEditLine(StepEditKind kind, const QString& valueText)
{
    if (valueText.isEmpty())
        return {};
    const int value = valueText.toInt();
    switch (kind) {
    case StepEditKind::MoveX:
        return MoveStepLine(true, value);
    case StepEditKind::MoveY:
        return MoveStepLine(false, value);
    case StepEditKind::RepeatStart:
        return RepeatStartLine(value);
    // Any other kind, such as a delay or key kind, gives no line.
    default:
        return {};
    }
}

}  // namespace orvex
