// The recorder on synthetic event streams with times.
#include "macro/MacroRecorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvex {
namespace {

// Key codes passed to RecorderInput::Key; the expected step lines show the recorder naming them A,
// B, C and Ctrl.
constexpr int kA = 0x41;
constexpr int kB = 0x42;
constexpr int kC = 0x43;
constexpr int kCtrl = 0x11;

RecorderInput Down(int key, qint64 ms) { return RecorderInput::Key(true, key, ms); }
RecorderInput Up(int key, qint64 ms) { return RecorderInput::Key(false, key, ms); }
RecorderInput Press(RecordedButton b, qint64 ms) { return RecorderInput::Button(true, b, ms); }
RecorderInput Release(RecordedButton b, qint64 ms) { return RecorderInput::Button(false, b, ms); }

// Sets the page delay mode and its default; insertMode is set to Record because
// CapacityWithoutDelays shows that None there also changes where a recording stops.
RecordingOptions Options(DelayMode mode, int defaultMs = 50)
{
    RecordingOptions options;
    options.pageMode = mode;
    options.pageDelayMs = defaultMs;
    options.insertMode = DelayMode::Record;
    return options;
}

// A recording as the page keeps it: the header and the lines in order.
struct Recording {
    MacroRecorder recorder;
    QString header = QStringLiteral("00");
    QStringList lines;
    int stoppedAt = -1;  // index of the event that stopped the recording

    // Offers events in order until the recorder stops recording; a step's header replaces the
    // current one, its lines are appended, and stoppedAt keeps the index of the event whose steps
    // carried the stop flag.
    void Feed(const std::vector<RecorderInput>& events)
    {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (!recorder.Recording())
                return;
            const RecordedSteps steps = recorder.Take(events[i]);
            if (steps.header)
                header = *steps.header;
            lines << steps.lines;
            if (steps.stop)
                stoppedAt = int(i);
        }
    }

    // Encodes the header line followed by the step lines as one script; a script that does not fit
    // fails the test with its step byte count, but its record is still returned.
    MacroRecord Encoded() const
    {
        MacroScript script;
        script.lines = QStringList{header} + lines;
        const EncodeResult result = MacroScriptToBuf(script);
        EXPECT_TRUE(result.fits) << result.stepBytes;
        return result.record;
    }
};

Recording Recorded(const RecordingOptions& options, const std::vector<RecorderInput>& events)
{
    Recording r;
    r.recorder.Start(options);
    r.Feed(events);
    return r;
}

// Byte 1 of a record is one more than the number of step bytes, which start at byte 2; with 14
// step bytes record[1] is 15 and the slice covers bytes 2 to 15.
std::vector<Byte> StepBytes(const MacroRecord& record)
{
    return std::vector<Byte>(record.begin() + 2, record.begin() + 1 + record[1]);
}

// The delay line holds 100, the gap from the press at 5000 ms to the release at 5100 ms, and each
// of the three lines takes two step bytes, giving 6.
TEST(MacroRecorderTest, TypingAGivesTheHeaderBothKeyStepsAndTheDelayBetween)
{
    const Recording r = Recorded(Options(DelayMode::Record), {Down(kA, 5000), Up(kA, 5100)});
    EXPECT_EQ(r.header, "10");
    // The first event has no delay before it.
    EXPECT_EQ(r.lines, QStringList({"1 A CODE:8204", "0 100", "2 A CODE:0204"}));
    EXPECT_EQ(r.recorder.Used(), 6);
}

TEST(MacroRecorderTest, HeaderFollowsTheDelayMode)
{
    EXPECT_EQ(Recorded(Options(DelayMode::None), {Down(kA, 0)}).header, "00");
    // With a default delay the header ends in the default's milliseconds, here 120.
    EXPECT_EQ(Recorded(Options(DelayMode::Default, 120), {Down(kA, 0)}).header, "01120");
    // No event, no header: the script stays empty.
    EXPECT_EQ(Recorded(Options(DelayMode::Record), {}).header, "00");
}

TEST(MacroRecorderTest, DelaysOfEachMode)
{
    struct Case {
        const char* what;
        RecordingOptions options;
        std::vector<RecorderInput> events;
        QStringList lines;
        std::vector<Byte> bytes;
    };
    // Each case is checked both as script lines and as encoded step bytes, so it pins the
    // recorder's splitting of a delay as well as the encoder's packing of it.
    const Case cases[] = {
        {"30 s between keys is held to 10200 ms in one line",
         Options(DelayMode::Record),
         {Down(kA, 0), Up(kA, 30000)},
         {"1 A CODE:8204", "0 10200", "2 A CODE:0204"},
         {0x82, 0x04, 0xFE, 0xFF, 0xFE, 0xFF, 0xFE, 0xFF, 0xFE, 0xFF, 0xFE, 0xFF, 0x02, 0x04}},
        {"5000 ms before a key: one line",
         Options(DelayMode::Record),
         {Down(kA, 0), Up(kA, 5000)},
         {"1 A CODE:8204", "0 5000", "2 A CODE:0204"},
         {0x82, 0x04, 0xFE, 0xFF, 0xFE, 0xFF, 0xFE, 0x73, 0x02, 0x04}},
        {"5000 ms before a click: split at 2040 ms",
         Options(DelayMode::Record),
         {Down(kA, 0), Press(RecordedButton::Left, 5000)},
         {"1 A CODE:8204", "0 2040", "0 2040", "0 920", "1 LeftKey CODE:00A1"},
         {0x82, 0x04, 0xFE, 0xFF, 0xFE, 0xFF, 0xFE, 0x73, 0xA1}},
        {"0 ms before a click writes nothing, before a key a line of 0",
         Options(DelayMode::Record),
         {Press(RecordedButton::Right, 7), Release(RecordedButton::Right, 7), Down(kB, 7)},
         {"1 RightKey CODE:00A2", "2 RightKey CODE:0022", "0 0", "1 B CODE:8205"},
         {0xA2, 0x22, 0xFE, 0x00, 0x82, 0x05}},
        {"the default delay between every two events",
         Options(DelayMode::Default, 80),
         {Down(kA, 0), Press(RecordedButton::Middle, 9000), Up(kA, 9001)},
         {"1 A CODE:8204", "0 80", "1 MiddleKey CODE:00A4", "0 80", "2 A CODE:0204"},
         {0x82, 0x04, 0xFE, 0x0A, 0xA4, 0xFE, 0x0A, 0x02, 0x04}},
        {"no delay",
         Options(DelayMode::None),
         {Down(kA, 0), Up(kA, 3000), Press(RecordedButton::Forward, 9000)},
         {"1 A CODE:8204", "2 A CODE:0204", "1 Forward CODE:00A8"},
         {0x82, 0x04, 0x02, 0x04, 0xA8}},
    };
    // In the third case 2040 + 2040 + 920 make 5000 and encode to the same six delay bytes as the
    // single 5000 ms line of the second case; the fourth shows a button line taking one byte and a
    // key or delay line two.
    for (const Case& c : cases) {
        const Recording r = Recorded(c.options, c.events);
        EXPECT_EQ(r.lines, c.lines) << c.what;
        EXPECT_EQ(StepBytes(r.Encoded()), c.bytes) << c.what;
        EXPECT_EQ(r.recorder.StepBytes(), int(c.bytes.size())) << c.what;
    }
}

TEST(MacroRecorderTest, ButtonsKeysAndModifiersGiveTheirStepLines)
{
    const Recording r = Recorded(Options(DelayMode::None),
                                 {Press(RecordedButton::Backward, 0), Release(RecordedButton::Backward, 1),
                                  Press(RecordedButton::Forward, 2), Down(0x10, 3), Down(0x12, 4),
                                  Down(0x5B, 5), Down(0x5C, 6), Up(0x5C, 7), Down(0x70, 8), Down(0xA0, 9)});
    EXPECT_EQ(r.lines, QStringList({"1 Backward CODE:00B0", "2 Backward CODE:0030", "1 Forward CODE:00A8",
                                    "1 Shift CODE:8102", "1 Alt CODE:8104", "1 Left Windows CODE:8108",
                                    "1 Right Windows CODE:8180", "2 Right Windows CODE:0180", "1 F1 CODE:823A",
                                    "1 Left Shift CODE:82E1"}));
}

TEST(MacroRecorderTest, BothPressesOfACombinationAreRecorded)
{
    // The modifier and the letter each get their own press and release line in event order, rather
    // than one combined step.
    const Recording r = Recorded(Options(DelayMode::None), {Down(kCtrl, 0), Down(kC, 40), Up(kC, 90), Up(kCtrl, 120)});
    EXPECT_EQ(r.lines,
              QStringList({"1 Ctrl CODE:8101", "1 C CODE:8206", "2 C CODE:0206", "2 Ctrl CODE:0101"}));
}

TEST(MacroRecorderTest, AutoRepeatIsNotRecordedButTheReleaseIs)
{
    // Two kinds of repeat are dropped: an event flagged by the fourth argument, and a further
    // press of a key already down with no release between.
    const Recording r = Recorded(Options(DelayMode::Record),
                                 {Down(kA, 0), RecorderInput::Key(true, kA, 500, true), Down(kA, 530), Down(kA, 560),
                                  Up(kA, 600)});
    // The delay runs from the press: repeats do not count as events.
    EXPECT_EQ(r.lines, QStringList({"1 A CODE:8204", "0 600", "2 A CODE:0204"}));
}

TEST(MacroRecorderTest, TheStopClickIsNotRecordedWhileThePointerIsOverTheButton)
{
    Recording r;
    r.recorder.Start(Options(DelayMode::None));
    r.Feed({Down(kA, 0), Up(kA, 10)});
    // Called between two feeds, so it affects only the left press and release that follow it; the
    // right press after them is still recorded.
    r.recorder.SetIgnoreLeftButton(true);
    r.Feed({Press(RecordedButton::Left, 20), Release(RecordedButton::Left, 30), Press(RecordedButton::Right, 40)});
    EXPECT_EQ(r.lines, QStringList({"1 A CODE:8204", "2 A CODE:0204", "1 RightKey CODE:00A2"}));
}

TEST(MacroRecorderTest, VirtualKey255IsIgnored)
{
    // Key A is the first event that counts, so no delay line comes before it, and the release of
    // key 255 at 150 ms adds no delay either.
    const Recording r = Recorded(Options(DelayMode::Record), {Down(0xFF, 0), Down(kA, 100), Up(0xFF, 150)});
    // The key-255 event is no event at all, not even for the delay.
    EXPECT_EQ(r.lines, QStringList({"1 A CODE:8204"}));
}

// Alternating presses and releases of different keys, 100 ms apart.
std::vector<RecorderInput> Typing(int events)
{
    std::vector<RecorderInput> stream;
    for (int i = 0; i < events; ++i) {
        // i / 2 gives a press and the release after it the same key; the modulo wraps back to A
        // after 26 keys, that is every 52 events.
        const int key = kA + (i / 2) % 26;
        stream.push_back(RecorderInput::Key(i % 2 == 0, key, 100LL * i));
    }
    return stream;
}

TEST(MacroRecorderTest, CapacityWithDelays)
{
    // Each event after the first adds a delay line and a key step: 4 bytes.
    // The press of event 55 finds 214 used (>= 220 - 10) and stops.
    const Recording r = Recorded(Options(DelayMode::Record), Typing(80));
    // Index 54 is the 55th event, a press; 214 is 2 for the first press plus 4 for each of the 53
    // events after it.
    EXPECT_EQ(r.stoppedAt, 54);
    EXPECT_FALSE(r.recorder.Recording());
    EXPECT_EQ(r.recorder.Used(), 214);
    // The stopping press adds no line, leaving the first key line plus a delay line and a key line
    // for each of the 53 later events.
    EXPECT_EQ(r.lines.size(), 1 + 2 * 53);
    EXPECT_EQ(r.Encoded()[1], 215);
}

TEST(MacroRecorderTest, CapacityWithoutDelays)
{
    // Without delays a press is taken while 220 - 4 > used.
    const Recording r = Recorded(Options(DelayMode::None), Typing(200));
    // Each event takes 2 bytes, so 108 events reach 216 used and the press at index 108 finds 220
    // - 4 > 216 false.
    EXPECT_EQ(r.stoppedAt, 108);
    EXPECT_EQ(r.recorder.Used(), 216);
    EXPECT_EQ(r.lines.size(), 108);

    // "No Delay" among the insert options counts as well.
    RecordingOptions options = Options(DelayMode::Record);
    options.insertMode = DelayMode::None;
    const Recording insertNoDelay = Recorded(options, Typing(200));
    // The press at 214 used is taken (220 - 4 > 214); its release would
    // need 222 step bytes and ends the recording instead.
    EXPECT_EQ(insertNoDelay.stoppedAt, 55);
    // 218 is 214 plus 4 for the delay line and the key line of that press.
    EXPECT_EQ(insertNoDelay.recorder.Used(), 218);
    EXPECT_EQ(insertNoDelay.recorder.StepBytes(), 218);
}

TEST(MacroRecorderTest, NeverMoreThan221StepBytes)
{
    struct Case {
        const char* what;
        RecordingOptions options;
        std::vector<RecorderInput> events;
    };
    // Left clicks 5 s apart, so in Record mode each button line follows delay lines worth 5000 ms.
    std::vector<RecorderInput> clicks;
    for (int i = 0; i < 200; ++i)
        clicks.push_back(RecorderInput::Button(i % 2 == 0, RecordedButton::Left, 5000LL * i));
    // Every event is at 0 ms, which in Record mode still puts a 0 ms delay line before each key
    // line.
    std::vector<RecorderInput> sameTime;
    for (int i = 0; i < 200; ++i)
        sameTime.push_back(RecorderInput::Key(i % 2 == 0, kA + (i / 2) % 26, 0));
    // Typing(53) ends with the press at index 52, and 2 + 4 × 52 gives 210 used.
    std::vector<RecorderInput> longRelease = Typing(53);  // 210 used, a key held
    // kA + 26 % 26 is kA, the key of that last press, released 30 s after it; the 30 s case above
    // holds such a delay to 10200 ms in ten bytes.
    longRelease.push_back(RecorderInput::Key(false, kA + 26 % 26, 100LL * 52 + 30000));
    const Case cases[] = {
        // Button steps are not held by the capacity rules.
        {"clicks 5 s apart", Options(DelayMode::Record), clicks},
        // Delay lines of 0 ms still take two bytes each.
        {"keys at the same time", Options(DelayMode::Record), sameTime},
        {"a default delay of 0", Options(DelayMode::Default, 0), sameTime},
        {"a release after 30 s at 210 used", Options(DelayMode::Record), longRelease},
    };
    for (const Case& c : cases) {
        const Recording r = Recorded(c.options, c.events);
        EXPECT_LE(r.recorder.StepBytes(), 221) << c.what;
        EXPECT_LE(r.Encoded()[1], 222) << c.what;
        MacroScript script;
        script.lines = QStringList{r.header} + r.lines;
        EXPECT_EQ(MacroScriptToBuf(script).stepBytes, r.recorder.StepBytes()) << c.what;
    }
    // The stream of clicks ends at the limit.
    const Recording r = Recorded(Options(DelayMode::Record), clicks);
    EXPECT_FALSE(r.recorder.Recording());
    EXPECT_GE(r.recorder.StepBytes(), 221 - 6);
}

TEST(MacroRecorderTest, InsertRecordingCountsFromTheMacrosLengthAndUsesTheInsertOptions)
{
    RecordingOptions options = Options(DelayMode::None);
    options.insertMode = DelayMode::Default;
    options.insertDelayMs = 200;

    MacroRecorder refused;
    EXPECT_FALSE(refused.StartInsert(options, 220));
    EXPECT_FALSE(refused.Recording());

    Recording r;
    ASSERT_TRUE(r.recorder.StartInsert(options, 11));
    // Used starts from the macro length given to StartInsert rather than from 0.
    EXPECT_EQ(r.recorder.Used(), 11);
    r.Feed({Down(kB, 0), Up(kB, 5)});
    // No header in insert mode: the macro has one.
    EXPECT_EQ(r.header, "00");
    // The delay line holds the insert default of 200 ms although the events are 5 ms apart and the
    // page mode is None.
    EXPECT_EQ(r.lines, QStringList({"1 B CODE:8205", "0 200", "2 B CODE:0205"}));
    // "No Delay" on the page: presses are held back only from 216 used.
    EXPECT_EQ(r.recorder.Used(), 17);
}

TEST(MacroRecorderTest, NothingIsTakenOnceStopped)
{
    Recording r = Recorded(Options(DelayMode::None), {Down(kA, 0)});
    r.recorder.Stop();
    EXPECT_TRUE(r.recorder.Take(Up(kA, 10)).lines.isEmpty());
}

}  // namespace
}  // namespace orvex
