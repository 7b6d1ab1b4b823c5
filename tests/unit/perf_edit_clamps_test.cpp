/*
 * Checks the correction of numeric edit fields: ClampedEditText takes the text and a field's rule
 * and returns replacement text, or std::nullopt when the text may stand. Empty text or text that
 * is no number gets the rule's default, a number above the maximum gets the maximum, and the
 * EditPhase decides whether a partial number still being typed may stand. Shot counts have their
 * own pair of functions, ClampedShotsText for the correction and ShotsIndex for the index of the
 * text that stands.
 */
#include "perf/EditClamps.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

// The clamp points at one of the rule constants; expected is std::nullopt where the typed text
// stands unchanged.
struct ClampCase {
    const char* rule;
    const EditClampRule* clamp;
    const char* text;
    EditPhase phase;
    std::optional<QString> expected;
};

TEST(EditClampsTest, TooLargeBecomesTheMaximumAndEmptyTheDefault)
{
    constexpr EditPhase kTyping = EditPhase::Typing;
    // Each rule has its own default for empty text, such as 100 for the fire time but 255 for the
    // identity byte; leading zeros, as in "007", are accepted.
    const ClampCase cases[] = {
        {"fire time", &kFireTimeClamp, "", kTyping, QStringLiteral("100")},
        {"fire time", &kFireTimeClamp, "256", kTyping, QStringLiteral("255")},
        {"fire time", &kFireTimeClamp, "255", kTyping, std::nullopt},
        {"fire time", &kFireTimeClamp, "0", kTyping, std::nullopt},
        {"identity", &kIdentityByteClamp, "", kTyping, QStringLiteral("255")},
        {"identity", &kIdentityByteClamp, "0", kTyping, std::nullopt},
        {"colour", &kColourComponentClamp, "", kTyping, QStringLiteral("0")},
        {"colour", &kColourComponentClamp, "300", kTyping, QStringLiteral("255")},
        {"colour", &kColourComponentClamp, "007", kTyping, std::nullopt},
        {"breath step", &kBreathStepClamp, "", kTyping, QStringLiteral("0")},
        {"LED step", &kLedStepClamp, "8", kTyping, QStringLiteral("7")},
        {"LED step", &kLedStepClamp, "7", kTyping, std::nullopt},
    };
    for (const ClampCase& c : cases)
        EXPECT_EQ(ClampedEditText(QString::fromLatin1(c.text), *c.clamp, c.phase), c.expected)
            << c.rule << " '" << c.text << "'";
}

TEST(EditClampsTest, LedCountLetsALeadingOneStandOnlyWhileTyping)
{
    const struct {
        const char* text;
        EditPhase phase;
        std::optional<QString> expected;
    } cases[] = {
        {"", EditPhase::Typing, QStringLiteral("4")},   {"0", EditPhase::Typing, QStringLiteral("4")},
        {"1", EditPhase::Typing, std::nullopt},         {"2", EditPhase::Typing, QStringLiteral("4")},
        {"3", EditPhase::Typing, QStringLiteral("4")},  {"4", EditPhase::Typing, std::nullopt},
        {"13", EditPhase::Typing, std::nullopt},        {"14", EditPhase::Typing, QStringLiteral("13")},
        {"1", EditPhase::Finished, QStringLiteral("4")}, {"12", EditPhase::Finished, std::nullopt},
    };
    // The count runs from 4 to 13: while typing, "1" may still become 10 to 13 and so stands, but
    // once finished it is below 4 and becomes 4.
    for (const auto& c : cases)
        EXPECT_EQ(ClampedEditText(QString::fromLatin1(c.text), kLedCountClamp, c.phase), c.expected)
            << "'" << c.text << "'";
}

TEST(EditClampsTest, TextThatIsNoNumberCountsAsEmpty)
{
    // Pasted text passes the key filter; it must not survive as a silent 0.
    EXPECT_EQ(ClampedEditText(QStringLiteral("12a"), kFireTimeClamp, EditPhase::Typing), QStringLiteral("100"));
    // A sign or a leading space makes the text no number, so the rule's default for empty text is
    // given rather than a clamped value.
    EXPECT_EQ(ClampedEditText(QStringLiteral("-5"), kColourComponentClamp, EditPhase::Typing), QStringLiteral("0"));
    EXPECT_EQ(ClampedEditText(QStringLiteral(" 7"), kIdentityByteClamp, EditPhase::Typing), QStringLiteral("255"));
    // Digits beyond an int are still a number, and too large.
    EXPECT_EQ(ClampedEditText(QStringLiteral("99999999999999"), kLedStepClamp, EditPhase::Typing),
              QStringLiteral("7"));
}

}  // namespace
}  // namespace orvex

namespace orvex {
namespace {

TEST(EditClampsTest, ShotsOnTheAdvancedPage)
{
    const struct {
        const char* text;
        EditPhase phase;
        std::optional<QString> expected;
        int index;  // of the text that stands
    } cases[] = {
        {"", EditPhase::Typing, QStringLiteral("2"), 0},
        {"128", EditPhase::Typing, QStringLiteral("127"), 125},
        {"127", EditPhase::Typing, std::nullopt, 125},
        {"1", EditPhase::Typing, std::nullopt, -1},
        {"1", EditPhase::Finished, QStringLiteral("2"), 0},
        {"0", EditPhase::Finished, std::nullopt, -1},
        {"3", EditPhase::Finished, std::nullopt, 1},
    };
    // ShotsIndex gives 0 for 2, 1 for 3 and 125 for 127, and -1 for 1 and 0; a lone "1" stands
    // while typing and "0" even when finished, yet neither has an index.
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const std::optional<QString> corrected = ClampedShotsText(text, c.phase);
        EXPECT_EQ(corrected, c.expected) << c.text;
        // The index is taken from the corrected text when there is one, otherwise from the text as
        // typed.
        EXPECT_EQ(ShotsIndex(corrected.value_or(text)), c.index) << c.text;
    }
    // The advanced fire time defaults to 0 where kFireTimeClamp defaults to 100, with the same
    // maximum of 255.
    EXPECT_EQ(ClampedEditText(QString(), kAdvancedFireTimeClamp, EditPhase::Typing), QStringLiteral("0"));
    EXPECT_EQ(ClampedEditText(QStringLiteral("256"), kAdvancedFireTimeClamp, EditPhase::Typing), QStringLiteral("255"));
}

}  // namespace
}  // namespace orvex
