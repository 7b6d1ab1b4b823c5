#pragma once

#include <QString>

#include <array>
#include <optional>

#include "config/ImageLayout.h"
#include "config/ProfileCodes.h"
#include "macro/DeviceMacroSlots.h"
#include "macro/MacroTypes.h"

namespace orvex {

// The button a menu choice goes to: button 1..9 of one key profile.
struct ButtonTarget {
    KeyMode mode = KeyMode::A;
    int button = 1;

    // The engineer page numbers its rows 101..109 (Mode A) and 201..209
    // (Mode B); nullopt for any other number.
    static std::optional<ButtonTarget> FromEngineerNumber(int number);
    int EngineerNumber() const;

    bool operator==(const ButtonTarget&) const = default;
};

// The code of the left mouse button. Every key profile keeps at least one
// button with it, or the mouse could not click any more.
inline constexpr auto kLeftKeyCode = "010100";

enum class AssignmentStatus {
    Stored,       // code and section bytes changed (and a macro slot filled)
    KeepLeftKey,  // refused: the profile would lose its last left key (Str108)
    NoFreeSlot,   // refused: every device macro slot runs a button's macro
    Invalid,      // refused: no such button, library row or code
};

// What an assignment did. On any refusal nothing has changed.
struct AssignmentOutcome {
    AssignmentStatus status = AssignmentStatus::Invalid;
    QString code;  // the code stored
    int slot = 0;  // the device macro slot filled (1..7), 0 for other codes

    bool Stored() const { return status == AssignmentStatus::Stored; }
};

// The nine codes of one profile.
const std::array<QString, profile::kButtonsPerMode>& ProfileRow(const ProfileCodes& codes, KeyMode mode);

// True when one of the codes is the left button.
bool HasLeftKey(const std::array<QString, profile::kButtonsPerMode>& row);

// Gives the target button code (text and the three section bytes), unless
// that leaves its profile without a left key. The rule is the same for every
// road a code comes by: menu functions, combination keys and macros.
AssignmentOutcome AssignButtonCode(ProfileSection& section, ProfileCodes& codes, const ButtonTarget& target,
                                   const QString& code);

// Places a library macro (its 32-byte name field and record) in a device slot
// chosen by the slot rule, the target's own old reference not counting, and
// gives the target the reference code of that slot, which follows the
// record's release mode. Refused without any change when no slot is free or
// the profile would lose its last left key.
AssignmentOutcome AssignLibraryMacro(ProfileSection& section, ProfileCodes& codes, DeviceMacroSlots& slots,
                                     const ButtonTarget& target, const MacroNameField& name,
                                     const MacroRecord& record);

}  // namespace orvex
