#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace orvex {

class LanguageTable;

// Accessible names of the macro page's lists, edits, action list and menus
// in the language shown (the edits are named by their labels' texts).
void NameMacroPageControls(QWidget& window, const LanguageTable& language, int languageNumber);

// The names screen readers give the kinds of steps (press, release, delay,
// X move, Y move, repeat start, repeat end, unknown) in language 1 .. 3.
QStringList StepKindNames(int languageNumber);

// The note shown while recording hears only our own window.
QString RecordingNote(int languageNumber);

}  // namespace orvex
