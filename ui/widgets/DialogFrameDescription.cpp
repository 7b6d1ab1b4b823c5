/*
 * Holds the fixed data that sets the six dialogs of the frame apart: form and control names,
 * language text keys, and the layout keys of sizes, colours and places. DescribeDialog maps a
 * dialog kind to its constant description, which lives for the whole program, so DialogFrame keeps
 * it by reference. The colour-choice name helpers build the names of choice n from a fixed
 * pattern.
 */
#include "ui/widgets/DialogFrameDescription.h"

#include "ui/widgets/DialogFrame.h"

namespace orvex {
namespace {

// Group K of the layout for the combination-key dialog; group L for the
// others, the colour dialog with its own NorLED_ places.
constexpr DialogFrameDescription kAssemblyKey{
    "TForm2", "Img_Assembly", "lbl_Assembly", "Edt_Assembly", "Str500", "Str501", "Str502", 40,
    "Size_K", "Color_K", "Color_K_AK", "AKT", "AKC", "AK_Cfm", "AK_Clear", "AK_Close", true, false};

// The three macro-step dialogs share the macro name dialog's Size_L, colour and MN place keys, and
// differ in names and title text. The colour dialog has no edit and uses NorLED_Col as the start
// of its row of choices.
constexpr DialogFrameDescription kMacroName{
    "TForm3", "Img_MacroName", "lbl_MacroName", "Edt_MacroName", "Str510", "Str511", "Str512", 0,
    "Size_L", "Color_L", "Color_L_MN", "MNT", "MNC", "MN_Cfm", "MN_Clear", "MN_Close", false, false};

constexpr DialogFrameDescription kColourChoice{
    "TForm4", "Img_EditKey", "lbl_NorLEDTitle", nullptr, "Str522", "Str511", "Str512", 0,
    "Size_L", "Color_L", nullptr, "NorLED_Tte", "NorLED_Col", "NorLED_Cfm", "NorLED_Clear",
    "NorLED_Close", false, true};

constexpr DialogFrameDescription kStepKey{
    "TForm5", "Img_EditKey", "lbl_EditKey", "Edt_EditKey", "Str520", "Str511", "Str512", 0,
    "Size_L", "Color_L", "Color_L_MN", "MNT", "MNC", "MN_Cfm", "MN_Clear", "MN_Close", false, false};

constexpr DialogFrameDescription kStepDelay{
    "TForm6", "Img_EditTime", "lbl_EditTime", "Edt_EditTime", "Str521", "Str511", "Str512", 0,
    "Size_L", "Color_L", "Color_L_MN", "MNT", "MNC", "MN_Cfm", "MN_Clear", "MN_Close", false, false};

constexpr DialogFrameDescription kStepValue{
    "TForm7", "Img_EditTime", "lbl_EditTime", "Edt_EditTime", "Str523", "Str511", "Str512", 0,
    "Size_L", "Color_L", "Color_L_MN", "MNT", "MNC", "MN_Cfm", "MN_Clear", "MN_Close", false, false};

constexpr DialogCheckBox kModifierBoxes[] = {
    {"CB_Ctrl", "Ctrl", "MK_C"},
    {"CB_Shift", "Shift", "MK_S"},
    {"CB_Alt", "Alt", "MK_A"},
    {"CB_Win", "Win", "MK_W"},
};

}  // namespace

// The return after the switch is reached only by a value outside the six kinds, and it falls back
// to the macro name dialog.
const DialogFrameDescription& DescribeDialog(DialogKind kind)
{
    switch (kind) {
    case DialogKind::AssemblyKey: return kAssemblyKey;
    case DialogKind::MacroName: return kMacroName;
    case DialogKind::ColourChoice: return kColourChoice;
    case DialogKind::StepKey: return kStepKey;
    case DialogKind::StepDelay: return kStepDelay;
    case DialogKind::StepValue: return kStepValue;
    }
    return kMacroName;
}

// The span views a static array, so it stays valid after the call.
std::span<const DialogCheckBox> DialogModifierBoxes()
{
    return kModifierBoxes;
}

// For example, n = 3 gives "lbl_DPI3Col". Other values of n are formatted the same way, without
// any range check.
QString ColourChoiceLabelName(int n)
{
    return QStringLiteral("lbl_DPI%1Col").arg(n);
}

QString ColourChoiceFrameName(int n)
{
    return QStringLiteral("Img_DPI%1Col").arg(n);
}

QString ColourChoiceSwatchName(int n)
{
    return QStringLiteral("cs_DPI%1Col").arg(n);
}

QString ColourChoiceMarkName(int n)
{
    return QStringLiteral("Img_DPI%1ColSel").arg(n);
}

}  // namespace orvex
