/*
 * Turns each key or button event into script lines as it arrives, while keeping two counters:
 * m_used, charged by the recording's capacity rules, and m_stepBytes, the bytes the lines encode
 * to. Start and StartInsert reset the state through Begin and set both counters. Take drops
 * ignored events and hands the rest to TakeKey or TakeButton. These ask DelayBefore for the pause
 * and build the lines with DelayStepLine, KeyLine and ButtonLine. The first event that passes
 * Take's filters in a fresh recording also brings the header line.
 */
#include "macro/MacroRecorder.h"

#include <algorithm>

#include "keys/KeyFunctionCode.h"
#include "keys/KeyboardHookKey.h"
#include "keys/KeyboardTables.h"
#include "macro/MacroStepCodes.h"
#include "macro/StepLines.h"

namespace orvex {
namespace {

using namespace macro_step;

// Encoded bytes per step: key 2, button 1, delay 2.
constexpr int kKeyStepCost = 2;
constexpr int kButtonStepCost = 1;
constexpr int kDelayStepCost = 2;

struct ButtonStep {
    const char* name;
    // For example, 0xA1 presses the left button and 0x21 releases it.
    Byte press;  // the release is the same code without bit 7
};

// In the order of RecordedButton.
constexpr ButtonStep kButtonSteps[] = {
    {"LeftKey", 0xA1}, {"RightKey", 0xA2}, {"MiddleKey", 0xA4}, {"Forward", 0xA8}, {"Backward", 0xB0},
};

struct ModifierKey {
    int virtualKey;
    Byte mask;
};

// Keys the mouse presses as modifiers (0x81 / 0x01 steps): Shift, Ctrl,
// Alt, left and right Windows.
constexpr ModifierKey kModifierKeys[] = {
    {0x10, 0x02}, {0x11, 0x01}, {0x12, 0x04}, {0x5B, 0x08}, {0x5C, 0x80},
};

// A modifier key becomes a modifier step carrying its mask; any other key becomes a key step with
// the code VirtualKeyToUsage gives. The line ends in "CODE:" and two hex bytes.
QString KeyLine(bool press, int virtualKey)
{
    const QString name = VirtualKeyName(virtualKey) + QStringLiteral(" CODE:");
    for (const ModifierKey& modifier : kModifierKeys) {
        if (modifier.virtualKey == virtualKey)
            return KeyStepLine(press, name + HexByte(press ? kModifierPress : kModifierRelease) + HexByte(modifier.mask));
    }
    return KeyStepLine(press, name + HexByte(press ? kKeyPress : kKeyRelease) + HexByte(VirtualKeyToUsage(virtualKey)));
}

QString ButtonLine(bool press, RecordedButton button)
{
    const ButtonStep& step = kButtonSteps[static_cast<int>(button)];
    const Byte code = press ? step.press : Byte(step.press & 0x7F);
    return KeyStepLine(press, QLatin1String(step.name) + QStringLiteral(" CODE:00") + HexByte(code));
}

// The bytes a delay line of ms encodes to: one step per full 2040 ms, then
// one for the remainder, and one for a delay of 0 ms.
int DelayLineBytes(qint64 ms)
{
    // For example, 5000 ms is 2 full steps plus 920 ms, so 3 steps (6 bytes); 4080 ms is exactly 2
    // steps (4 bytes); 0 ms is 1 step (2 bytes).
    const qint64 full = ms / kLongestDelayMs;
    const bool rest = ms % kLongestDelayMs > 0 || ms == 0;
    return int(kDelayStepCost * (full + (rest ? 1 : 0)));
}

// What the capacity counter charges for a delay: 2 per full 2040 ms and 2
// for a remainder.
int DelayCounted(qint64 ms)
{
    // Differs from DelayLineBytes only at 0 ms, which is charged nothing here.
    return int(kDelayStepCost * (ms / kLongestDelayMs + (ms % kLongestDelayMs > 0 ? 1 : 0)));
}

}  // namespace

void MacroRecorder::Begin(const RecordingOptions& options)
{
    m_options = options;
    m_recording = true;
    m_noMorePresses = false;
    m_ignoreLeftButton = false;
    m_lastEventMs.reset();
    m_keysDown.clear();
}

void MacroRecorder::Start(const RecordingOptions& options)
{
    Begin(options);
    m_insert = false;
    m_headerWritten = false;
    m_used = 0;
    m_stepBytes = 0;
}

bool MacroRecorder::StartInsert(const RecordingOptions& options, int lengthByte)
{
    // For example, a length byte of 220 or more is refused, and the recorder stays as it was.
    if (lengthByte >= kCapacity)
        return false;
    Begin(options);
    m_insert = true;
    m_headerWritten = true;
    m_used = lengthByte;
    // A length byte of 40 gives 39 step bytes; 0 gives 0.
    m_stepBytes = std::max(0, lengthByte - 1);
    return true;
}

DelayMode MacroRecorder::Mode() const
{
    return m_insert ? m_options.insertMode : m_options.pageMode;
}

int MacroRecorder::DefaultDelayMs() const
{
    // The default delay is kept within 0 to 2040 ms.
    return std::clamp(m_insert ? m_options.insertDelayMs : m_options.pageDelayMs, 0, kLongestDelayMs);
}

std::optional<qint64> MacroRecorder::DelayBefore(qint64 timeMs)
{
    const DelayMode mode = Mode();
    // With "No Delay" the last event time is not moved on either.
    if (mode == DelayMode::None)
        return std::nullopt;
    const std::optional<qint64> last = m_lastEventMs;
    m_lastEventMs = timeMs;
    if (!last)
        return std::nullopt;
    if (mode == DelayMode::Default)
        return DefaultDelayMs();
    // A backward gap becomes 0; longer pauses are cut to 10200 ms.
    return std::clamp<qint64>(timeMs - *last, 0, kLongestRecordedDelayMs);
}

RecordedSteps MacroRecorder::Take(const RecorderInput& input)
{
    if (!m_recording)
        return {};
    const bool key = input.kind == RecorderInput::Kind::KeyDown || input.kind == RecorderInput::Kind::KeyUp;
    // Keys with no hook key are dropped before any state changes.
    if (key && HookKeyForVirtualKey(input.virtualKey) == TKeyboardHookKey::kh_255)
        return {};
    if (!key && input.button == RecordedButton::Left && m_ignoreLeftButton)
        return {};

    RecordedSteps steps = key ? TakeKey(input) : TakeButton(input);
    if (!m_headerWritten) {
        m_headerWritten = true;
        // Only a fresh recording gets here, since StartInsert marks the header written; the header
        // always uses the page's mode.
        steps.header = DelayHeaderLine({m_options.pageMode, DefaultDelayMs()});
    }
    if (steps.stop)
        m_recording = false;
    return steps;
}

RecordedSteps MacroRecorder::TakeKey(const RecorderInput& input)
{
    RecordedSteps steps;
    const bool press = input.kind == RecorderInput::Kind::KeyDown;
    if (press) {
        if (input.autoRepeat || m_keysDown.contains(input.virtualKey))
            return steps;  // the keyboard repeating a held key
        m_keysDown.insert(input.virtualKey);
        // For example, with a reserve of 10 a press is refused once m_used reaches 210.
        const bool noDelay = m_options.pageMode == DelayMode::None || m_options.insertMode == DelayMode::None;
        const int reserve = noDelay ? 4 : 10;
        if (kCapacity - reserve <= m_used) {
            // Releases that follow are then dropped too (see below).
            m_noMorePresses = true;
            steps.stop = true;
            return steps;
        }
    } else {
        // The key leaves the held set even when its release is not recorded, so a later press is
        // not taken for a repeat.
        m_keysDown.remove(input.virtualKey);
        if (m_noMorePresses)
            return steps;
        if (m_used >= kCapacity) {
            steps.stop = true;
            return steps;
        }
    }

    // DelayBefore moves the last event time on even when the step-byte check below then drops this
    // event.
    const std::optional<qint64> delay = DelayBefore(input.timeMs);
    const int bytes = (delay ? DelayLineBytes(*delay) : 0) + kKeyStepCost;
    if (m_stepBytes + bytes > kMaxStepBytes) {
        steps.stop = true;
        return steps;
    }
    if (delay) {
        steps.lines << DelayStepLine(int(*delay));
        // A 0 ms delay adds 2 to m_stepBytes but nothing to m_used.
        m_used += DelayCounted(*delay);
    }
    steps.lines << KeyLine(press, input.virtualKey);
    m_used += kKeyStepCost;
    m_stepBytes += bytes;
    // A step that pushes m_used past the capacity is still kept, but it ends the recording.
    steps.stop = m_used > kCapacity;
    return steps;
}

RecordedSteps MacroRecorder::TakeButton(const RecorderInput& input)
{
    RecordedSteps steps;
    const std::optional<qint64> delay = DelayBefore(input.timeMs);
    QStringList delayLines;
    if (delay) {
        // Before a button step a long pause is written as lines of 2040 ms
        // and the remainder; a pause of 0 ms writes nothing.
        for (qint64 i = 0; i < *delay / kLongestDelayMs; ++i)
            delayLines << DelayStepLine(kLongestDelayMs);
        if (const qint64 rest = *delay % kLongestDelayMs; rest > 0)
            delayLines << DelayStepLine(int(rest));
    }
    // A button event is checked only against the step-byte limit, and it charges the same bytes to
    // both counters.
    const int bytes = int(delayLines.size()) * kDelayStepCost + kButtonStepCost;
    if (m_stepBytes + bytes > kMaxStepBytes) {
        steps.stop = true;
        return steps;
    }
    steps.lines = delayLines;
    steps.lines << ButtonLine(input.kind == RecorderInput::Kind::ButtonDown, input.button);
    m_used += bytes;
    m_stepBytes += bytes;
    return steps;
}

}  // namespace orvex
