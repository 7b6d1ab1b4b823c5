#pragma once

#include <QString>

#include <functional>

#include "macro/MacroLibrary.h"

namespace orvex {

// One change of the library file: the change is made on library and, when it
// succeeded and changed something, the file at path is rewritten at once
// (atomically). The window and the command line make every change of the
// file through here.
using LibraryEdit = std::function<LibraryOutcome(MacroLibrary&)>;
LibraryOutcome ChangeLibraryFile(const QString& path, MacroLibrary& library, const LibraryEdit& edit);

}  // namespace orvex
