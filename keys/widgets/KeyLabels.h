#pragma once

class QString;
class QWidget;

namespace orvex {

class Configurator;

// The main page's button labels Key1..Key9 show the function names of the
// Mode A (RefreshProfile1Keys) or Mode B (RefreshProfile2Keys) codes.
void RefreshProfile1Keys(QWidget* window, const Configurator& state);
void RefreshProfile2Keys(QWidget* window, const Configurator& state);

// The engineer page's key rows btn_Key101..109 and btn_Key201..209 show the
// function names of both profiles (TLRefreshProfile1Keys and 2Keys).
void TLRefreshProfileKeys(QWidget* window, const Configurator& state);

// Puts a function name on a button's label or engineer-row button. A
// caption that is empty (an unnamed code) leaves the control's description
// ("Button 3") as its name for screen readers.
void SetButtonCaption(QWidget* control, const QString& caption);

// The hidden list LB_MacroName mirrors the names of the seven device macro
// slots, one row per slot, empty for an empty slot.
void RefreshMacroName(QWidget* window, const Configurator& state);

// The last step of showing an image on the main page: the number-mark
// picture of the language, every page-tab picture normal, then the tab of the
// image's key mode selected on all four pages, its marker radio button
// checked, and its profile on Key1..Key9.
void ShowKeyModeOfImage(QWidget* window, Configurator& state);

}  // namespace orvex
