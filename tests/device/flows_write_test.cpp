/*
 * Drives the write flows against a simulated mouse: DownloadParameter, which writes an image and
 * then verifies it, RepeatedWriteEEPROM, which does the verification alone, and WriteMacroArea.
 * Each test builds an OpenRig, optionally with a fault string for the simulator, and runs one flow
 * on rig.link. It then checks the outcome's result, message and verification, the exact command
 * sequence the rig logged, and what the simulated EEPROM holds afterward. Traffic expands pairs of
 * command and repeat count into a sequence, and Join appends the verification's sequence to the
 * write's.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "device/WriteFlows.h"
#include "tests/device/FlowTraffic.h"
#include "tests/device/SimRig.h"

namespace orvex {
namespace {

using namespace test;

// An image the mouse does not hold yet: every byte differs from PatternImage.
ImageBuffer NewImage()
{
    ImageBuffer image = PatternImage();
    for (Byte& byte : image)
        byte = static_cast<Byte>(byte ^ 0x5A);
    return image;
}

struct OpenRig : SimRig {
    // A failed Open is only recorded with EXPECT, since a constructor cannot return early the way
    // ASSERT needs, and the test runs on.
    explicit OpenRig(SimFault fault = {})
        : SimRig(std::move(fault))
    {
        EXPECT_TRUE(Open());
    }
};

// ---- a healthy mouse ----------------------------------------------------

TEST(ApplyTraffic, TwoTransactionsExactlyAsTheMouseExpectsThem)
{
    OpenRig rig;
    const ImageBuffer image = NewImage();

    const FlowOutcome outcome = DownloadParameter(rig.link, image);

    EXPECT_EQ(outcome.result, FlowResult::Success);
    EXPECT_EQ(outcome.message, FlowMessage::None);
    EXPECT_EQ(outcome.verification, VerifyResult::Matched);
    EXPECT_TRUE(outcome.written);
    // The write transaction sends 342 data chunks and is followed by a verification whose
    // read-back matches on the first try.
    EXPECT_EQ(rig.Log().Commands(),
              Join(Traffic({{kBegin, 1}, {kStatus, 1}, {kWriteStart, 1}, {kWriteData, 342}, {kReload, 1}, {kEnd, 1}}),
                   VerifyMatchedTraffic()));
    // The write's start report and the verification's read-start report are compared byte for
    // byte.
    EXPECT_EQ(rig.Log().SentReports(kWriteStart).at(0), (FeatureReport{4, 6, 0x00, 0x00, 0x00, 0x08, 0, 0}));
    EXPECT_EQ(rig.Log().SentReports(kReadStart).at(0), (FeatureReport{4, 4, 0x00, 0x00, 0x00, 0x01, 0, 0}));
    EXPECT_EQ(rig.mouse.Eeprom(), image);
}

TEST(ApplyProgress, CountsEveryChunkOfTheWriteAndTheReadBack)
{
    OpenRig rig;
    std::vector<std::pair<int, int>> reports;
    DownloadParameter(rig.link, NewImage(), [&](int done, int total) { reports.emplace_back(done, total); });

    // There is one report per chunk: 342 written plus 43 read back gives 385. The total is already
    // 385 on the first report, so the bar never rescales on a healthy mouse.
    ASSERT_EQ(reports.size(), 342u + 43u);
    EXPECT_EQ(reports.front(), std::make_pair(1, 385));
    EXPECT_EQ(reports.back(), std::make_pair(385, 385));
    // Sorting by pair shows that done never goes back.
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
}

// ---- the verification ---------------------------------------------------

TEST(ApplyVerification, ADifferentReadBackOnceIsRewrittenWithoutAMessage)
{
    OpenRig rig(Fault("corrupt-readback=once"));
    const ImageBuffer image = NewImage();
    std::pair<int, int> last;

    // Only the last report is kept, to check where the total ended up.
    const FlowOutcome outcome = DownloadParameter(rig.link, image, [&](int done, int total) { last = {done, total}; });

    EXPECT_EQ(outcome.result, FlowResult::Success);
    EXPECT_EQ(outcome.message, FlowMessage::None);
    EXPECT_EQ(outcome.verification, VerifyResult::MatchedAfterRewrite);
    const Commands write
        = Traffic({{kBegin, 1}, {kStatus, 1}, {kWriteStart, 1}, {kWriteData, 342}, {kReload, 1}, {kEnd, 1}});
    // A mismatched read-back triggers a 43-chunk rewrite and reload, then a second read-back that
    // matches, then the transaction's end.
    const Commands verify = Traffic({{kBegin, 1},     {kStatus, 1},    {kReadStart, 1}, {kReadData, 43},
                                     {kWriteStart, 1}, {kWriteData, 43}, {kReload, 1},    {kReadStart, 1},
                                     {kReadData, 43},  {kReload, 1},    {kEnd, 1}});
    EXPECT_EQ(rig.Log().Commands(), Join(write, verify));
    // The rewrite's start report differs from the first write's only in its sixth byte.
    EXPECT_EQ(rig.Log().SentReports(kWriteStart).at(1), (FeatureReport{4, 6, 0x00, 0x00, 0x00, 0x01, 0, 0}));
    EXPECT_EQ(rig.mouse.Eeprom(), image);
    // The total grows as the rewrite adds chunks: 342 + 43 + 43 + 43 = 471, and the last report
    // reaches it.
    EXPECT_EQ(last, std::make_pair(342 + 3 * 43, 342 + 3 * 43));
}

TEST(ApplyVerification, AReadBackThatStaysDifferentFailsWithStr109)
{
    OpenRig rig(Fault("corrupt-readback=always"));

    const FlowOutcome outcome = DownloadParameter(rig.link, NewImage());

    EXPECT_EQ(outcome.result, FlowResult::VerifyFailed);
    EXPECT_EQ(outcome.message, FlowMessage::Str109);
    EXPECT_EQ(outcome.verification, VerifyResult::Failed);
    EXPECT_TRUE(outcome.written);
    // One rewrite and one re-read are tried, which gives two of each start command, before the
    // verification gives up.
    EXPECT_EQ(rig.Log().CountCommand(kWriteStart), 2);
    EXPECT_EQ(rig.Log().CountCommand(kReadStart), 2);
}

TEST(ApplyVerification, OnlyTheFirst256BytesAreCompared)
{
    OpenRig rig;
    ImageBuffer image = NewImage();
    DownloadParameter(rig.link, image);
    // The mouse's macro area changes behind our back; a verification of the
    // same image still matches, since only bytes 0..255 are read back.
    ImageBuffer eeprom = rig.mouse.Eeprom();
    // Byte 0x100 (256) is the first byte past the 256 that the verification reads back.
    eeprom[0x100] ^= 0xFF;
    rig.mouse.SetEeprom(eeprom);
    // Clearing the log lets the next check see only the verification's own traffic.
    rig.Log().Clear();

    EXPECT_EQ(RepeatedWriteEEPROM(rig.link, image), VerifyResult::Matched);
    EXPECT_EQ(rig.Log().Commands(), VerifyMatchedTraffic());

    // Byte 0xFF (255) is the last compared byte, so this one-bit change is enough to force a
    // rewrite.
    image[0xFF] ^= 0x01;
    EXPECT_EQ(RepeatedWriteEEPROM(rig.link, image), VerifyResult::MatchedAfterRewrite);
    EXPECT_EQ(rig.mouse.Eeprom()[0xFF], image[0xFF]);
}

// ---- a mouse that cannot take the image ---------------------------------

struct RefusingCase {
    const char* name;
    const char* fault;
    FlowResult result;
    VerifyResult verification;
    Commands traffic;
};

class ApplyRefused : public ::testing::TestWithParam<RefusingCase> {};

TEST_P(ApplyRefused, NothingIsWrittenAndTheTrafficIsAsDescribed)
{
    const RefusingCase& c = GetParam();
    OpenRig rig(Fault(QString::fromLatin1(c.fault)));
    const ImageBuffer before = rig.mouse.Eeprom();

    const FlowOutcome outcome = DownloadParameter(rig.link, NewImage());

    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.message, FlowMessage::None);
    EXPECT_EQ(outcome.verification, c.verification);
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(rig.Log().Commands(), c.traffic);
    // A refused start never touches the EEPROM, whatever the reason.
    EXPECT_EQ(rig.mouse.Eeprom(), before);
}

// This is two identical check sequences, one from the write and one from the verification's own
// check.
const Commands kNotReadyTraffic = Traffic(
    {{kBegin, 1}, {kStatus, 1}, {kReload, 1}, {kEnd, 1}, {kBegin, 1}, {kStatus, 1}, {kReload, 1}, {kEnd, 1}});

INSTANTIATE_TEST_SUITE_P(
    Faults, ApplyRefused,
    ::testing::Values(
        // Not ready, or another controller: reload and end are still sent and
        // the verification runs its own check (and sends them again).
        RefusingCase{"NotReady", "not-ready", FlowResult::NotReady, VerifyResult::NotReady, kNotReadyTraffic},
        RefusingCase{"OtherController", "chip=0x35", FlowResult::NotReady, VerifyResult::NotReady, kNotReadyTraffic},
        // Silent or a wrong signature: nothing after the check.
        RefusingCase{"Silent", "silent", FlowResult::NoAnswer, VerifyResult::NotRun, Traffic({{kBegin, 5}})},
        RefusingCase{"WrongSignature", "signature=0x55", FlowResult::WrongSignature, VerifyResult::NotRun,
                     Traffic({{kBegin, 1}, {kStatus, 1}})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApplyWithoutMouse, SendsNothingAndAsksForStr020)
{
    // The rig is never opened, so there is no mouse and the flow must not send a single report.
    SimRig rig;
    const FlowOutcome outcome = DownloadParameter(rig.link, NewImage());
    EXPECT_EQ(outcome.result, FlowResult::NoMouse);
    EXPECT_EQ(outcome.message, FlowMessage::Str020);
    EXPECT_TRUE(rig.Log().Records().empty());
}

// ---- writes that do not reach the EEPROM --------------------------------

TEST(ApplyWriteFailure, AChunkBeyondTheVerifiedBytesThatIsRefusedStillFailsTheApply)
{
    // Chunk 100 lies past byte 255: the read-back matches, and only the
    // refused chunk tells that the mouse does not hold the image.
    OpenRig rig(Fault("nak-chunk=100"));
    const ImageBuffer image = NewImage();

    const FlowOutcome outcome = DownloadParameter(rig.link, image);

    EXPECT_EQ(outcome.result, FlowResult::WriteFailed);
    EXPECT_EQ(outcome.message, FlowMessage::Str109);
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.verification, VerifyResult::Matched);
    // The write stops at the refused chunk (tried 5 times); the rest is the
    // end of the transaction and the verification.
    EXPECT_EQ(rig.Log().CountCommand(kWriteData), 99 + 5);
    // There are two BeginCmd reports: one from the write transaction and one from the verification
    // that still runs after the refusal.
    EXPECT_EQ(rig.Log().CountCommand(kBegin), 2);
    // The chunks from 100 on never arrived, so the image is incomplete past the verified bytes.
    EXPECT_NE(rig.mouse.Eeprom(), image);
}

TEST(ApplyWriteFailure, AMousePulledOutMidTransferEndsInBoundedTimeWithStr109)
{
    OpenRig rig(Fault("unplug-after=60"));

    const FlowOutcome outcome = DownloadParameter(rig.link, NewImage());

    EXPECT_EQ(outcome.result, FlowResult::WriteFailed);
    EXPECT_EQ(outcome.message, FlowMessage::Str109);
    EXPECT_EQ(outcome.verification, VerifyResult::NoAnswer);
    // The dead chunk, reload, end and the verification's BeginCmd each give
    // up after 5 attempts.
    EXPECT_EQ(rig.Log().CountSets(), 60 + 4 * 5);
    // The clock here is the rig's virtual clock, so the bound holds without real waiting.
    EXPECT_LT(rig.clock.ElapsedMs(), 10'000);
}

// The whole image was acknowledged, but nothing proves it arrived: the
// mouse went away before the read-back could start, or while it ran. Never a
// success, and never called a difference.
TEST(ApplyVerification, AWriteTheMouseCouldNotCheckIsUnverified)
{
    // Reports 1-347 are the write (its last data chunk is 345), 348-395 the
    // verification (its read-back 350-393).
    const struct {
        int unplugAfter;
        VerifyResult verification;
    } cases[] = {
        {345, VerifyResult::NoAnswer},       {347, VerifyResult::NoAnswer},
        {348, VerifyResult::NoAnswer},       {349, VerifyResult::ReadBackFailed},
        {370, VerifyResult::ReadBackFailed}, {392, VerifyResult::ReadBackFailed},
    };
    for (const auto& c : cases) {
        OpenRig rig(Fault(QStringLiteral("unplug-after=%1").arg(c.unplugAfter)));
        const FlowOutcome outcome = DownloadParameter(rig.link, NewImage());
        EXPECT_EQ(outcome.result, FlowResult::Unverified) << c.unplugAfter;
        EXPECT_EQ(outcome.message, FlowMessage::Str109) << c.unplugAfter;
        EXPECT_EQ(outcome.verification, c.verification) << c.unplugAfter;
        EXPECT_TRUE(outcome.written) << c.unplugAfter;
        EXPECT_EQ(rig.mouse.Eeprom(), NewImage()) << c.unplugAfter << ": every chunk did arrive";
    }
    // After 393 the whole read-back has arrived, so losing the mouse during the verification's
    // reload and end does not spoil the success.
    OpenRig whole(Fault("unplug-after=393"));
    EXPECT_EQ(DownloadParameter(whole.link, NewImage()).result, FlowResult::Success);
}

// ---- the macro-area import ----------------------------------------------

TEST(WriteMacroArea, WritesThe1792BytesAt256WithoutVerification)
{
    OpenRig rig;
    const ImageBuffer before = rig.mouse.Eeprom();
    MacroArea area{};
    // Taking i modulo 251 makes the pattern repeat out of step with the 6-byte chunks, so a chunk
    // that is misplaced shows up as a difference.
    for (std::size_t i = 0; i < area.size(); ++i)
        area[i] = static_cast<Byte>(i % 251);

    const FlowOutcome outcome = WriteMacroArea(rig.link, area);

    EXPECT_EQ(outcome.result, FlowResult::Success);
    EXPECT_EQ(outcome.verification, VerifyResult::NotRun);
    EXPECT_EQ(rig.Log().Commands(),
              Traffic({{kBegin, 1}, {kStatus, 1}, {kWriteStart, 1}, {kWriteData, 299}, {kReload, 1}, {kEnd, 1}}));
    EXPECT_EQ(rig.Log().SentReports(kWriteStart).at(0), (FeatureReport{4, 6, 0x00, 0x01, 0x00, 0x07, 0, 0}));
    const ImageBuffer after = rig.mouse.Eeprom();
    // Bytes 0 to 255 stay as they were, and the area lands starting at byte 256.
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 256, after.begin()));
    EXPECT_TRUE(std::equal(area.begin(), area.end(), after.begin() + 256));
}

TEST(WriteMacroArea, ARefusedChunkFailsWithStr109AndNotReadyWritesNothing)
{
    OpenRig naking(Fault("nak-chunk=7"));
    const FlowOutcome failed = WriteMacroArea(naking.link, MacroArea{});
    EXPECT_EQ(failed.result, FlowResult::WriteFailed);
    EXPECT_EQ(failed.message, FlowMessage::Str109);

    OpenRig notReady(Fault("not-ready"));
    const FlowOutcome refused = WriteMacroArea(notReady.link, MacroArea{});
    EXPECT_EQ(refused.result, FlowResult::NotReady);
    EXPECT_EQ(refused.message, FlowMessage::None);
    // Without a verification there is only one check sequence here, unlike the two that the apply
    // sends.
    EXPECT_EQ(notReady.Log().Commands(), Traffic({{kBegin, 1}, {kStatus, 1}, {kReload, 1}, {kEnd, 1}}));
}

}  // namespace
}  // namespace orvex
