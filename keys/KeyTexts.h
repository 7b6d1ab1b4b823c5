#pragma once

#include <QString>

namespace orvex {

// Texts of our own that the language tables do not hold, in the language
// numbers of the tables (1 Simplified Chinese, 2 Traditional Chinese,
// 3 English; anything else reads as 3).

// A library macro cannot be placed: all seven device macro slots run a
// button's macro.
QString NoFreeMacroSlotText(int language);

// What a button label is, for screen readers: "Button 3".
QString ButtonDescription(int language, int button);

// A button of an engineer key row: "Mode B, button 3" (modeName is the
// table's text for the profile).
QString RowButtonDescription(const QString& modeName, int language, int button);

// The close button of a small dialog.
QString CloseButtonName(int language);

}  // namespace orvex
