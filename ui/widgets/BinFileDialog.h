#pragma once

#include <QString>

class QWidget;

namespace orvex {

// The program's file dialog for its .bin files: the open dialog
// ("LoadFile(*.bin)") or the save dialog ("SaveFile(*.bin)"), which gives a
// name without a suffix ".bin" and asks before that file is overwritten.
// The empty text when the user cancels.
QString ChooseBinFile(QWidget* window, bool save);

}  // namespace orvex
