// The fault matrix: every flow with the cable pulled after every report it
// sends, a data chunk refused at every index, and a read-back corrupted once
// and always. Each run must end with the right result and message, never a
// false success, the mouse's EEPROM holding the old image or the verified new
// one wherever the protocol allows, and a profile file as it was or whole.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "config/FactoryImages.h"
#include "device/ProfileFlows.h"
#include "device/ReadFlows.h"
#include "device/WriteFlows.h"
#include "tests/device/SimRig.h"

namespace orvex {
namespace {

using namespace test;

constexpr int kImageChunks = 342;
constexpr int kMacroAreaChunks = 299;
constexpr int kMacroAreaOffset = 256;
// No flow may take longer than this on the virtual clock, however it fails.
constexpr qint64 kWorstFlowMs = 60'000;

// An image the mouse does not hold yet: every byte differs from PatternImage.
ImageBuffer NewImage()
{
    ImageBuffer image = PatternImage();
    for (Byte& byte : image)
        byte = static_cast<Byte>(byte ^ 0x5A);
    return image;
}

MacroArea NewMacroArea()
{
    MacroArea area{};
    for (std::size_t i = 0; i < area.size(); ++i)
        area[i] = static_cast<Byte>(i * 13 + 1);
    return area;
}

ImageBuffer WithMacroArea(ImageBuffer image, const MacroArea& area)
{
    std::copy(area.begin(), area.end(), image.begin() + kMacroAreaOffset);
    return image;
}

enum class Kind { Read, WriteVerified, WriteUnverified };

// One flow of the matrix: how it runs on an open simulated mouse, what kind
// of transfer it is, how many data chunks its block has, where the block
// lands, and what the EEPROM holds after it succeeded.
struct Flow {
    const char* name;
    Kind kind;
    int chunks;
    int address;
    std::function<FlowOutcome(SimRig&)> run;
    std::function<ImageBuffer(const FlowOutcome&)> written;
};

std::vector<Flow> Flows()
{
    const auto apply = [](SimRig& rig) { return DownloadParameter(rig.link, NewImage()); };
    const auto restore = [](SimRig& rig) { return DefaultParameter(rig.link, 1); };
    const auto defaults = [](SimRig& rig) { return TLDefaultParameter(rig.link, PatternImage()); };
    const auto macros = [](SimRig& rig) { return WriteMacroArea(rig.link, NewMacroArea()); };
    const auto read = [](SimRig& rig) {
        Supervision supervision(rig.link, rig.clock);
        return ReadMouse(supervision, rig.link);
    };
    return {
        {"read", Kind::Read, kImageChunks, 0, read, [](const FlowOutcome&) { return PatternImage(); }},
        {"apply", Kind::WriteVerified, kImageChunks, 0, apply, [](const FlowOutcome&) { return NewImage(); }},
        {"restore", Kind::WriteVerified, kImageChunks, 0, restore,
         [](const FlowOutcome&) { return LoadFactoryImage(1); }},
        {"defaults", Kind::WriteVerified, kImageChunks, 0, defaults,
         [](const FlowOutcome& outcome) { return *outcome.image; }},
        {"macro area", Kind::WriteUnverified, kMacroAreaChunks, kMacroAreaOffset, macros,
         [](const FlowOutcome&) { return WithMacroArea(PatternImage(), NewMacroArea()); }},
    };
}

// The result a flow must come to when the mouse takes n reports and then is
// gone. The reports of a write: BeginCmd, StatusCmd, WriteStartCmd, the data
// chunks, SystemReloadCmd, EndCmd; then the verification's BeginCmd,
// StatusCmd, ReadStartCmd and 43 read-back chunks. A read: the identity
// check's BeginCmd, StatusCmd, ReadStartCmd and one chunk, then
// ReadStartCmd and the image's chunks.
FlowResult AfterUnplug(const Flow& flow, int n)
{
    const int w = flow.chunks;
    if (n < 2)
        return FlowResult::NoAnswer;
    switch (flow.kind) {
    case Kind::Read:
        return n < 5 + w ? FlowResult::ReadFailed : FlowResult::Success;
    case Kind::WriteUnverified:
        return n < 3 + w ? FlowResult::WriteFailed : FlowResult::Success;
    case Kind::WriteVerified:
        if (n < 3 + w)
            return FlowResult::WriteFailed;
        return n < 51 + w ? FlowResult::Unverified : FlowResult::Success;
    }
    return FlowResult::Success;
}

FlowMessage MessageOf(FlowResult result)
{
    switch (result) {
    case FlowResult::ReadFailed:
        return FlowMessage::Str020;
    case FlowResult::WriteFailed:
    case FlowResult::VerifyFailed:
    case FlowResult::Unverified:
        return FlowMessage::Str109;
    default:
        return FlowMessage::None;
    }
}

// What every run must hold, whatever the fault.
void ExpectSound(const Flow& flow, SimRig& rig, const FlowOutcome& outcome, const std::string& where)
{
    EXPECT_EQ(outcome.message, MessageOf(outcome.result)) << where;
    EXPECT_LT(rig.clock.ElapsedMs(), kWorstFlowMs) << where;
    if (outcome.Succeeded()) {
        EXPECT_EQ(rig.mouse.Eeprom(), flow.written(outcome)) << where << ": a success is what the mouse holds";
    }
    if (flow.kind == Kind::Read) {
        EXPECT_EQ(outcome.image.has_value(), outcome.Succeeded()) << where << ": only a whole read is shown";
        if (outcome.image) {
            EXPECT_EQ(*outcome.image, PatternImage()) << where;
        }
        EXPECT_EQ(rig.mouse.Eeprom(), PatternImage()) << where;
    }
    if (flow.kind == Kind::WriteVerified && outcome.Succeeded()) {
        EXPECT_TRUE(VerificationMatched(outcome.verification)) << where;
    }
    if (flow.kind != Kind::Read && rig.Log().CountCommand(CommandCode::WriteDataCmd) == 0) {
        EXPECT_EQ(rig.mouse.Eeprom(), PatternImage()) << where << ": nothing written, nothing changed";
    }
}

class FaultMatrix : public ::testing::TestWithParam<Flow> {};

TEST_P(FaultMatrix, TheCablePulledAfterEveryReport)
{
    const Flow& flow = GetParam();
    const int healthy = [&] {
        SimRig rig;
        EXPECT_TRUE(rig.Open());
        EXPECT_TRUE(flow.run(rig).Succeeded());
        return rig.mouse.ReceivedReports();
    }();
    for (int n = 0; n <= healthy; ++n) {
        SimRig rig(Fault(QStringLiteral("unplug-after=%1").arg(n)));
        ASSERT_TRUE(rig.Open());
        const FlowOutcome outcome = flow.run(rig);
        const std::string where = std::string(flow.name) + " unplugged after " + std::to_string(n);
        ASSERT_EQ(outcome.result, AfterUnplug(flow, n)) << where;
        ExpectSound(flow, rig, outcome, where);
    }
}

TEST_P(FaultMatrix, AChunkRefusedAtEveryIndex)
{
    const Flow& flow = GetParam();
    for (int k = 1; k <= flow.chunks + 1; ++k) {
        SimRig rig(Fault(QStringLiteral("nak-chunk=%1").arg(k)));
        ASSERT_TRUE(rig.Open());
        const FlowOutcome outcome = flow.run(rig);
        const std::string where = std::string(flow.name) + " refusing chunk " + std::to_string(k);
        const bool refused = k <= flow.chunks;
        const FlowResult expected = !refused                ? FlowResult::Success
                                    : flow.kind == Kind::Read ? FlowResult::ReadFailed
                                                              : FlowResult::WriteFailed;
        ASSERT_EQ(outcome.result, expected) << where;
        ExpectSound(flow, rig, outcome, where);
        if (refused && flow.kind != Kind::Read) {
            // The chunks before the refused one arrived, none after it.
            const ImageBuffer before = PatternImage();
            const ImageBuffer after = flow.written(outcome);
            const ImageBuffer eeprom = rig.mouse.Eeprom();
            const int edge = flow.address + 6 * (k - 1);
            EXPECT_TRUE(std::equal(eeprom.begin() + flow.address, eeprom.begin() + edge, after.begin() + flow.address))
                << where;
            EXPECT_TRUE(std::equal(eeprom.begin() + edge, eeprom.end(), before.begin() + edge)) << where;
        }
    }
}

TEST_P(FaultMatrix, AReadBackCorruptedOnceOrAlways)
{
    const Flow& flow = GetParam();
    for (const char* fault : {"corrupt-readback=once", "corrupt-readback=always"}) {
        SimRig rig(Fault(QString::fromLatin1(fault)));
        ASSERT_TRUE(rig.Open());
        const FlowOutcome outcome = flow.run(rig);
        const std::string where = std::string(flow.name) + " with " + fault;
        const bool always = std::string(fault).ends_with("always");
        // Only a write's read-back is corrupted, and only the verification
        // reads one back.
        const FlowResult expected
            = flow.kind == Kind::WriteVerified && always ? FlowResult::VerifyFailed : FlowResult::Success;
        ASSERT_EQ(outcome.result, expected) << where;
        ExpectSound(flow, rig, outcome, where);
        if (flow.kind == Kind::WriteVerified) {
            EXPECT_EQ(outcome.verification, always ? VerifyResult::Failed : VerifyResult::MatchedAfterRewrite) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Flows, FaultMatrix, ::testing::ValuesIn(Flows()),
                         [](const ::testing::TestParamInfo<Flow>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// Save Profile with the cable pulled after every report: the file is the one
// that was there, or the whole image the mouse holds; never a part, never
// the image the program happened to hold.
TEST(FaultMatrixProfile, SaveKeepsTheOldFileOrWritesTheWholeImage)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("profile.bin"));
    const QByteArray old(kImageSize, '\x11');
    const QByteArray mouse(reinterpret_cast<const char*>(PatternImage().data()), kImageSize);
    int saved = 0;
    for (int n = 0; n <= 350; ++n) {
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        SimRig rig(Fault(QStringLiteral("unplug-after=%1").arg(n)));
        ASSERT_TRUE(rig.Open());
        Supervision supervision(rig.link, rig.clock);
        const SaveProfileOutcome outcome = SaveProfile(supervision, rig.link, path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray held = file.readAll();
        EXPECT_EQ(held, outcome.Succeeded() ? mouse : old) << "unplugged after " << n;
        saved += outcome.Succeeded() ? 1 : 0;
    }
    EXPECT_EQ(saved, 350 - (5 + kImageChunks) + 1) << "saved from the first whole read on";
}

}  // namespace
}  // namespace orvex
