#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

#include "macro/MacroCodec.h"

namespace orvex {

// The mouse buttons a macro can press, in the order of their steps.
enum class RecordedButton { Left, Right, Middle, Forward, Backward };

// One input event as the listener hands it over, with the time it happened
// (milliseconds of any clock that does not jump; only differences count).
struct RecorderInput {
    enum class Kind { KeyDown, KeyUp, ButtonDown, ButtonUp };

    Kind kind = Kind::KeyDown;
    int virtualKey = 0;  // keys: the Windows virtual key, Shift/Ctrl/Alt generic
    RecordedButton button = RecordedButton::Left;
    qint64 timeMs = 0;
    bool autoRepeat = false;  // a key-down the keyboard repeats by itself

    static RecorderInput Key(bool down, int virtualKey, qint64 timeMs, bool autoRepeat = false)
    {
        return {down ? Kind::KeyDown : Kind::KeyUp, virtualKey, RecordedButton::Left, timeMs, autoRepeat};
    }
    static RecorderInput Button(bool down, RecordedButton button, qint64 timeMs)
    {
        return {down ? Kind::ButtonDown : Kind::ButtonUp, 0, button, timeMs, false};
    }
};

// The delay options of the macro page that steer a recording.
struct RecordingOptions {
    DelayMode pageMode = DelayMode::Record;  // rb_RecDelay / rb_DelayTime / rb_NoDelay
    int pageDelayMs = 50;                    // Edt_Delay
    DelayMode insertMode = DelayMode::Record;
    int insertDelayMs = 50;                  // Edt_InsertDelay
};

// What one input event adds to the script.
struct RecordedSteps {
    std::optional<QString> header;  // the script's header line, set by the first event
    QStringList lines;              // delay lines, then the step line
    bool stop = false;              // the recording ends now (capacity reached)
};

// Turns timestamped key and button events into script lines, as they arrive.
//
// Counters: a recording may use capacity (220) bytes; key and delay steps
// count 2, button steps 1. A key press is taken while capacity - b > used
// (b = 4 with "No Delay" among the page or insert options, else 10), a
// release while used < capacity; a press refused there stops the recording
// and no further release is taken. Beside these rules the recorder never
// lets the script's step bytes exceed the 221 a record holds: an event whose
// lines would not fit is dropped and the recording stops.
//
// Keys: a press of a key that is not down is a press, also while other keys
// are held (both presses of Ctrl+C count); a press of a key already down is
// the keyboard's repeat and is not recorded; its release is.
class MacroRecorder {
public:
    static constexpr int kCapacity = 220;
    // The longest pause a "Record Delay" line keeps (five full delay steps).
    static constexpr int kLongestRecordedDelayMs = 10200;

    // A new recording into an empty script: the first event sets the header.
    void Start(const RecordingOptions& options);

    // Insert recording into a macro whose record has length byte
    // lengthByte. Refused (false) when that already uses the capacity.
    bool StartInsert(const RecordingOptions& options, int lengthByte);

    void Stop() { m_recording = false; }
    bool Recording() const { return m_recording; }
    bool InsertMode() const { return m_insert; }

    // Set while the pointer is over Record, New Macro or the insert panel's
    // Record: left-button events are then not recorded (the click on Stop).
    void SetIgnoreLeftButton(bool ignore) { m_ignoreLeftButton = ignore; }

    // One input event.
    RecordedSteps Take(const RecorderInput& input);

    // The counters (bytes as counted by the rules above; the script's step
    // bytes, exact).
    int Used() const { return m_used; }
    int StepBytes() const { return m_stepBytes; }

private:
    RecordedSteps TakeKey(const RecorderInput& input);
    RecordedSteps TakeButton(const RecorderInput& input);
    DelayMode Mode() const;
    int DefaultDelayMs() const;
    // The delay before an event at timeMs, or nullopt when none is written
    // ("No Delay", or the first event); moves the last event time on.
    std::optional<qint64> DelayBefore(qint64 timeMs);
    void Begin(const RecordingOptions& options);

    RecordingOptions m_options;
    bool m_recording = false;
    bool m_insert = false;
    bool m_headerWritten = false;
    bool m_noMorePresses = false;
    bool m_ignoreLeftButton = false;
    int m_used = 0;
    int m_stepBytes = 0;
    std::optional<qint64> m_lastEventMs;
    QSet<int> m_keysDown;
};

}  // namespace orvex
