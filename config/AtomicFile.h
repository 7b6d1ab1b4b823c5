#pragma once

#include <QByteArray>
#include <QString>

namespace orvex {

// What writing a file whole came to. action names the step that failed
// ("create", "write", "replace"), systemText the reason.
struct AtomicWriteResult {
    bool written = false;
    QString action;
    QString systemText;
    /// CreateFileAtomically only: the file was there already.
    bool existed = false;

    /// "cannot <action> <path>: <reason>", or empty when written.
    QString Text(const QString& path) const;
};

/// True when path ends in a file name: not empty and not a folder path
/// ending in a separator ("dir/"), which a ".bin" suffix would turn into a
/// hidden file named ".bin".
bool HasFileName(const QString& path);

/// Why a file cannot be written at path, judged before anything is done (no
/// file name, a folder, a missing folder); empty when nothing speaks against
/// it. The command line asks this before it reads the mouse for a profile.
QString FileTargetProblem(const QString& path);

/// Writes bytes to path whole or not at all. They go to a temporary file
/// beside the target, named ".<name>.orvex71-XXXXXX", which is flushed to disk
/// and then renamed over the target; a crash or a kill at any point leaves
/// either the old file or the new one. A temporary left behind by a killed
/// save of the same file is removed first. An existing file keeps its
/// permissions; a symbolic link keeps pointing at the file it names, which is
/// the one replaced.
AtomicWriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes);

/// As WriteFileAtomically, but only where no file is yet: when another
/// program made the file first, that file stays as it is and the result says
/// so (existed).
AtomicWriteResult CreateFileAtomically(const QString& path, const QByteArray& bytes);

/// The temporaries of earlier saves of path that were never renamed (their
/// process was killed); WriteFileAtomically removes them. A temporary that a
/// save in another program is writing right now is not one of them.
/// Absolute paths.
QStringList StaleTemporariesOf(const QString& path);

}  // namespace orvex
