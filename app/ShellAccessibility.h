#pragma once

#include "ui/widgets/SkinGroups.h"

class QWidget;

namespace orvex {

class Configurator;
class MainWindow;

// What screen readers, UI automation and the keyboard get of the window
// shell: the window and page buttons of every page copy, the language
// buttons, the web and window-frame buttons and the loading form. Captioned
// buttons are named by their caption, picture-only ones by a short text of
// what they do; all in the current language.

// Gives the shell's controls their roles and Tab order; once, after the
// window's controls exist.
void MarkShellControls(MainWindow& window);

// Names in the current language, and which page and language buttons are
// the selected ones (those of the first buttonCopies pages); after every
// language switch and page change.
void NameShellControls(MainWindow& window, QWidget* loadingForm, const Configurator& state,
                       int buttonCopies = kButtonCopies);

}  // namespace orvex
