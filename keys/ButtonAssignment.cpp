/*
 * Assigns function codes to the buttons of a two-mode key profile. AssignButtonCode normalises the
 * code through CodeBytes and CodeText. It then checks that the target's row with the new code
 * still holds the left-key code, and only then writes through StoreButtonCode. AssignLibraryMacro
 * picks a device slot with the target's current code blanked out, sends the slot's reference code
 * through AssignButtonCode, and fills the slot only once that stored. Any refusal therefore leaves
 * section, codes and slots unchanged.
 */
#include "keys/ButtonAssignment.h"

#include <algorithm>

#include "keys/KeyFunctionCode.h"

namespace orvex {
namespace {

constexpr int kButtons = profile::kButtonsPerMode;
// The code a button being given a macro counts as while the slot is chosen:
// its old reference must not keep a slot for itself.
constexpr auto kNoFunction = "000000";

bool ValidButton(const ButtonTarget& target)
{
    return target.button >= 1 && target.button <= kButtons;
}

// The row of the target's profile as it would be with code on the target.
std::array<QString, kButtons> RowWith(const ProfileCodes& codes, const ButtonTarget& target, const QString& code)
{
    std::array<QString, kButtons> row = ProfileRow(codes, target.mode);
    row[target.button - 1] = code;
    return row;
}

// Mode A fills the first kButtons places and Mode B the rest. With nine buttons per mode, Mode B
// button 3 lands at index 11.
ButtonCodeTexts BothRows(const ProfileCodes& codes)
{
    ButtonCodeTexts all;
    std::copy(codes.modeA.begin(), codes.modeA.end(), all.begin());
    std::copy(codes.modeB.begin(), codes.modeB.end(), all.begin() + kButtons);
    return all;
}

}  // namespace

// For example, 205 gives Mode B button 5. 110 (button 10), 100 (button 0) and 305 (row 3) all give
// nullopt.
std::optional<ButtonTarget> ButtonTarget::FromEngineerNumber(int number)
{
    const int row = number / 100;
    const ButtonTarget target{row == 2 ? KeyMode::B : KeyMode::A, number % 100};
    if ((row != 1 && row != 2) || !ValidButton(target))
        return std::nullopt;
    return target;
}

int ButtonTarget::EngineerNumber() const
{
    return (mode == KeyMode::A ? 100 : 200) + button;
}

const std::array<QString, kButtons>& ProfileRow(const ProfileCodes& codes, KeyMode mode)
{
    return mode == KeyMode::A ? codes.modeA : codes.modeB;
}

bool HasLeftKey(const std::array<QString, kButtons>& row)
{
    return std::any_of(row.begin(), row.end(), [](const QString& code) { return code == QLatin1String(kLeftKeyCode); });
}

AssignmentOutcome AssignButtonCode(ProfileSection& section, ProfileCodes& codes, const ButtonTarget& target,
                                   const QString& code)
{
    AssignmentOutcome outcome;
    const std::optional<KeyFunctionCode> bytes = CodeBytes(code);
    // Returns Invalid with an empty code and slot 0.
    if (!ValidButton(target) || !bytes)
        return outcome;
    outcome.code = CodeText(*bytes);
    // Only the target's own mode row is checked. Moving Mode A's only left key away is refused
    // even if Mode B still has one.
    if (!HasLeftKey(RowWith(codes, target, outcome.code))) {
        outcome.status = AssignmentStatus::KeepLeftKey;
        return outcome;
    }
    StoreButtonCode(section, codes, target.mode, target.button, outcome.code);
    outcome.status = AssignmentStatus::Stored;
    return outcome;
}

AssignmentOutcome AssignLibraryMacro(ProfileSection& section, ProfileCodes& codes, DeviceMacroSlots& slots,
                                     const ButtonTarget& target, const MacroNameField& name,
                                     const MacroRecord& record)
{
    AssignmentOutcome outcome;
    if (!ValidButton(target))
        return outcome;

    // A copy, so that codes stays untouched if no slot is free.
    ProfileCodes withoutTarget = codes;
    auto& row = target.mode == KeyMode::A ? withoutTarget.modeA : withoutTarget.modeB;
    row[target.button - 1] = QLatin1String(kNoFunction);
    const int slot = FindBaseMacroIndex(BothRows(withoutTarget), name, slots);
    if (slot == kNoMacroSlot) {
        outcome.status = AssignmentStatus::NoFreeSlot;
        return outcome;
    }

    // Stop only when the record's first byte equals Stop; every other value is treated as
    // Continue.
    const ReleaseMode mode = record[0] == static_cast<Byte>(ReleaseMode::Stop) ? ReleaseMode::Stop : ReleaseMode::Continue;
    outcome = AssignButtonCode(section, codes, target, MacroReferenceCode(slot, mode));
    if (!outcome.Stored())
        return outcome;
    // Slots are numbered from 1, so slot 1 is index 0.
    slots.names[slot - 1] = name;
    slots.records[slot - 1] = record;
    outcome.slot = slot;
    return outcome;
}

}  // namespace orvex
