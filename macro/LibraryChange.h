#pragma once

#include <QString>

#include <functional>

#include "macro/MacroLibrary.h"

namespace orvex {

// One change of the library file, safe against other programs changing it at
// the same time (another configurator window, orvex71ctl runs): the lock file
// beside the library is taken, the file is read again (what another program
// saved meanwhile is kept), the change is made on library and, when it
// succeeded and changed something, the file is rewritten at once
// (atomically) before the lock is let go. When the save fails, library is put
// back as the file holds it, so memory and file never part. The window and
// the command line make every change of the file through here.
//
// Busy: another program kept the lock for kLibraryLockWaitMs; FileError: the
// file cannot be read again or saved. The lock of a program that died is
// free at once.
using LibraryEdit = std::function<LibraryOutcome(MacroLibrary&)>;
LibraryOutcome ChangeLibraryFile(const QString& path, MacroLibrary& library, const LibraryEdit& edit);

/// How long a change waits for other programs' changes to end (each takes
/// milliseconds; the window waits on its UI thread, so not long).
inline constexpr int kLibraryLockWaitMs = 2000;

/// ChangeLibraryFile with another wait for the lock (tests wait 0 ms).
LibraryOutcome ChangeLibraryFileWithin(const QString& path, MacroLibrary& library, const LibraryEdit& edit,
                                       int lockWaitMs);

/// The lock file of the library file at path.
QString LibraryLockPath(const QString& path);

}  // namespace orvex
