/*
 * Tests the rules for putting a code text or a library macro on one of nine buttons in profile
 * rows A and B. A Profiles value keeps the raw profile section and its parsed codes side by side.
 * Every check that stores something also checks that the section still reads back as those codes.
 * A refused assignment (bad target or code, losing a row's last "010100" key, no free macro slot)
 * must leave section, codes and macro slots exactly as they were. A library macro goes into a
 * macro slot, and the button then holds a code that names that slot.
 */
#include "keys/ButtonAssignment.h"

#include <gtest/gtest.h>

#include "config/SectionRules.h"
#include "macro/MacroName.h"

namespace orvex {
namespace {

const QString kLeft = QStringLiteral("010100");
const QString kRight = QStringLiteral("010200");

// Both profiles of nine buttons from their code texts; the section holds the
// same bytes.
struct Profiles {
    // The raw bytes. The tests rely on codes staying equal to CodesFromProfile(section) after
    // every stored assignment.
    ProfileSection section{};
    ProfileCodes codes;

    Profiles(const std::array<const char*, 9>& modeA, const std::array<const char*, 9>& modeB)
    {
        // The section is reset first so its bytes are defined before codes is read from it. Each
        // button is then written through StoreButtonCode, which updates section and codes
        // together.
        ResetProfileSection(section);
        codes = CodesFromProfile(section);
        for (int k = 1; k <= 9; ++k) {
            StoreButtonCode(section, codes, KeyMode::A, k, QString::fromLatin1(modeA[k - 1]));
            StoreButtonCode(section, codes, KeyMode::B, k, QString::fromLatin1(modeB[k - 1]));
        }
    }
};

// Mode A row: "010100" appears on button 1 only.
constexpr std::array<const char*, 9> kOnlyButton1Left{"010100", "010200", "010400", "010800", "011000",
                                                      "070000", "080000", "050000", "0600F0"};
// Mode B row: "010100" appears on buttons 1 and 2, so either may lose it.
constexpr std::array<const char*, 9> kTwoLeft{"010100", "010100", "010400", "010800", "011000",
                                              "070000", "080000", "050000", "0600F0"};

TEST(ButtonAssignmentTest, EngineerNumbersNameARowAndAButton)
{
    // Engineer numbers are row × 100 + button, with row 1 for Mode A, row 2 for Mode B and buttons
    // 1..9: 101 is A1 and 209 is B9.
    EXPECT_EQ(ButtonTarget::FromEngineerNumber(101), (ButtonTarget{KeyMode::A, 1}));
    EXPECT_EQ(ButtonTarget::FromEngineerNumber(209), (ButtonTarget{KeyMode::B, 9}));
    // Rejected: button 0 (100, 200), button 10 (110), row 3 (301), no row at all (9) and negative
    // numbers.
    for (const int bad : {100, 110, 200, 301, 9, -101})
        EXPECT_FALSE(ButtonTarget::FromEngineerNumber(bad)) << bad;
    EXPECT_EQ((ButtonTarget{KeyMode::B, 4}).EngineerNumber(), 204);
}

TEST(ButtonAssignmentTest, TheLastLeftKeyOfAProfileIsKept)
{
    struct Case {
        KeyMode mode;
        int button;
        const char* code;
        AssignmentStatus expected;
    };
    // Mode A has its left key on button 1 only, Mode B on buttons 1 and 2.
    const Case cases[] = {
        {KeyMode::A, 1, "010200", AssignmentStatus::KeepLeftKey},
        {KeyMode::A, 1, "020104", AssignmentStatus::KeepLeftKey},  // a combination key as well
        {KeyMode::A, 2, "010200", AssignmentStatus::Stored},
        {KeyMode::A, 1, "010100", AssignmentStatus::Stored},       // Left Key always passes
        {KeyMode::A, 5, "010100", AssignmentStatus::Stored},
        {KeyMode::B, 1, "010200", AssignmentStatus::Stored},       // the row rule: B has another
        {KeyMode::A, 0, "010200", AssignmentStatus::Invalid},
        {KeyMode::A, 10, "010200", AssignmentStatus::Invalid},
        {KeyMode::A, 3, "01020", AssignmentStatus::Invalid},
    };
    for (const Case& c : cases) {
        // Fresh profiles for every case, so a case that stored a code cannot change the outcome of
        // a later one.
        Profiles p(kOnlyButton1Left, kTwoLeft);
        // A value copy, taken so that a refused case can be shown to change nothing.
        const Profiles before = p;
        const AssignmentOutcome outcome =
            AssignButtonCode(p.section, p.codes, {c.mode, c.button}, QString::fromLatin1(c.code));
        EXPECT_EQ(outcome.status, c.expected) << c.button << " " << c.code;
        // A stored code must appear in its row and leave section and codes in step; any other
        // outcome must leave both untouched.
        if (outcome.Stored()) {
            EXPECT_EQ(ProfileRow(p.codes, c.mode)[c.button - 1], QString::fromLatin1(c.code));
            EXPECT_EQ(CodesFromProfile(p.section), p.codes);
        } else {
            EXPECT_EQ(p.section, before.section);
            EXPECT_EQ(p.codes, before.codes);
        }
    }
}

TEST(ButtonAssignmentTest, ModeBAssignmentsTouchBytes27To53Only)
{
    Profiles p(kOnlyButton1Left, kTwoLeft);
    const ProfileSection before = p.section;
    ASSERT_TRUE(AssignButtonCode(p.section, p.codes, {KeyMode::B, 9}, QStringLiteral("0300cd")).Stored());
    // Mode B button 9 starts at byte 27 + (9 − 1) × 3 = 51, so bytes 51..53 take its three code
    // bytes and bytes 0..26 (Mode A) must not move. The stored text comes back in capitals.
    for (int i = 0; i < 27; ++i)
        EXPECT_EQ(p.section[i], before[i]) << i;
    EXPECT_EQ(p.section[51], 0x03);
    EXPECT_EQ(p.section[52], 0x00);
    EXPECT_EQ(p.section[53], 0xCD);
    EXPECT_EQ(p.codes.modeB[8], QStringLiteral("0300CD"));
}

MacroRecord RecordWithReleaseMode(ReleaseMode mode)
{
    MacroRecord record{};
    const Byte bytes[] = {static_cast<Byte>(mode), 0x03, 0xA1, 0x21, 0x00};
    std::copy(std::begin(bytes), std::end(bytes), record.begin());
    // Byte 4 is overwritten with a value derived from bytes 1..3: 0x03 + 0xA1 + 0x21 = 0xC5, and
    // 0xC5 XOR 0x5A = 0x9F.
    record[4] = static_cast<Byte>(((0x03 + 0xA1 + 0x21) & 0xFF) ^ 0x5A);
    return record;
}

TEST(ButtonAssignmentTest, ALibraryMacroGoesToTheNextFreeSlotWithItsReleaseMode)
{
    Profiles p(kOnlyButton1Left, kTwoLeft);
    DeviceMacroSlots slots;
    const MacroNameField name = EncodeMacroName(QStringLiteral("Rapid Fire"));
    const MacroRecord record = RecordWithReleaseMode(ReleaseMode::Stop);

    // Mode A button 3 starts at byte (3 − 1) × 3 = 6. The code's first byte follows the record's
    // release mode (0E with Stop here, 06 with Continue below) and its second byte is the slot
    // number, 01 for the first free slot.
    const AssignmentOutcome first = AssignLibraryMacro(p.section, p.codes, slots, {KeyMode::A, 3}, name, record);
    ASSERT_TRUE(first.Stored());
    EXPECT_EQ(first.slot, 1);
    EXPECT_EQ(first.code, QStringLiteral("0E0121"));
    EXPECT_EQ(p.codes.modeA[2], QStringLiteral("0E0121"));
    EXPECT_EQ(p.section[6], 0x0E);
    EXPECT_EQ(slots.names[0], name);
    EXPECT_EQ(slots.records[0], record);

    // Another macro goes to slot 2 and runs to its end.
    const MacroNameField other = EncodeMacroName(QStringLiteral("Double Tap"));
    const AssignmentOutcome second = AssignLibraryMacro(p.section, p.codes, slots, {KeyMode::B, 4}, other,
                                                        RecordWithReleaseMode(ReleaseMode::Continue));
    ASSERT_TRUE(second.Stored());
    EXPECT_EQ(second.code, QStringLiteral("060221"));
}

TEST(ButtonAssignmentTest, AButtonGivenAnotherMacroFreesItsOwnSlot)
{
    // Mode A button 3 runs slot 1, nothing else runs a macro: its own
    // reference does not count, so the new macro replaces slot 1.
    Profiles p(kOnlyButton1Left, kTwoLeft);
    DeviceMacroSlots slots;
    // A name in slot 1 marks it as taken.
    slots.names[0] = EncodeMacroName(QStringLiteral("Old"));
    // Button A3 now refers to slot 1, and it is the only button that does.
    ASSERT_TRUE(AssignButtonCode(p.section, p.codes, {KeyMode::A, 3}, QStringLiteral("060121")).Stored());
    const MacroNameField name = EncodeMacroName(QStringLiteral("New"));
    const AssignmentOutcome outcome = AssignLibraryMacro(p.section, p.codes, slots, {KeyMode::A, 3}, name,
                                                         RecordWithReleaseMode(ReleaseMode::Continue));
    ASSERT_TRUE(outcome.Stored());
    EXPECT_EQ(outcome.slot, 1);
    EXPECT_EQ(slots.names[0], name);
}

TEST(ButtonAssignmentTest, NoFreeSlotAndTheLastLeftKeyChangeNothing)
{
    Profiles p(kOnlyButton1Left, kTwoLeft);
    DeviceMacroSlots slots;
    // Slots 1..7 run by Mode B buttons 3..9 (B keeps its two left keys).
    for (int slot = 1; slot <= 7; ++slot) {
        slots.names[slot - 1] = EncodeMacroName(QStringLiteral("M%1").arg(slot));
        // B buttons 3..9 take slots 1..7, while B's two "010100" keys on buttons 1 and 2 stay in
        // place.
        ASSERT_TRUE(AssignButtonCode(p.section, p.codes, {KeyMode::B, slot + 2}, MacroReferenceCode(slot, ReleaseMode::Continue)).Stored());
    }
    // Snapshots that prove NoFreeSlot changes neither the profiles nor the slots.
    const Profiles before = p;
    const DeviceMacroSlots slotsBefore = slots;
    const MacroRecord record = RecordWithReleaseMode(ReleaseMode::Continue);

    // A4 refers to no slot, and all seven slots are held by other buttons.
    EXPECT_EQ(AssignLibraryMacro(p.section, p.codes, slots, {KeyMode::A, 4}, EncodeMacroName(QStringLiteral("X")), record).status,
              AssignmentStatus::NoFreeSlot);
    EXPECT_EQ(slots, slotsBefore);
    EXPECT_EQ(p.section, before.section);
    EXPECT_EQ(p.codes, before.codes);
    // A button that runs a macro itself can take another one into its slot.
    EXPECT_EQ(AssignLibraryMacro(p.section, p.codes, slots, {KeyMode::B, 9}, EncodeMacroName(QStringLiteral("X")), record).slot, 7);

    // Free slots, but Mode A's only left key would go.
    Profiles fresh(kOnlyButton1Left, kTwoLeft);
    const Profiles freshBefore = fresh;
    DeviceMacroSlots empty;
    // The left-key rule is checked before any slot is taken: the slots stay empty even though all
    // of them were free.
    EXPECT_EQ(AssignLibraryMacro(fresh.section, fresh.codes, empty, {KeyMode::A, 1}, EncodeMacroName(QStringLiteral("X")), record).status,
              AssignmentStatus::KeepLeftKey);
    EXPECT_EQ(empty, DeviceMacroSlots{});
    EXPECT_EQ(fresh.section, freshBefore.section);
    EXPECT_EQ(fresh.codes, freshBefore.codes);
}

}  // namespace
}  // namespace orvex
