#include "macro/LibraryChange.h"

#include <QDir>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

namespace orvex {
namespace {

LibraryOutcome LockRefused(const QLockFile& lock, const QString& path)
{
    if (lock.error() == QLockFile::LockFailedError) {
        return {LibraryStatus::Busy,
                QStringLiteral("The library file %1 is being changed by another program; try again.")
                    .arg(QDir::toNativeSeparators(path)),
                -1, {}};
    }
    return {LibraryStatus::FileError,
            QStringLiteral("Cannot lock the library file: cannot create %1.")
                .arg(QDir::toNativeSeparators(lock.fileName())),
            -1, {}};
}

// A lock file of a program that died is taken over at once (its process is
// gone); one that is held is tried again every few milliseconds until the
// other change ends. QLockFile's own wait doubles its pauses up to seconds,
// which lets a change that waits among many lose every time.
bool TakeLock(QLockFile& lock, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (lock.tryLock(0))
            return true;
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(5 + QRandomGenerator::global()->bounded(10));
    }
}

}  // namespace

QString LibraryLockPath(const QString& path)
{
    return path + QStringLiteral(".lock");
}

LibraryOutcome ChangeLibraryFile(const QString& path, MacroLibrary& library, const LibraryEdit& edit)
{
    return ChangeLibraryFileWithin(path, library, edit, kLibraryLockWaitMs);
}

LibraryOutcome ChangeLibraryFileWithin(const QString& path, MacroLibrary& library, const LibraryEdit& edit,
                                       int lockWaitMs)
{
    QLockFile lock(LibraryLockPath(path));
    if (!TakeLock(lock, lockWaitMs))
        return LockRefused(lock, path);

    // The change is made on what the file holds now, not on what was loaded:
    // another program may have saved a change since. A missing file leaves
    // the library as it is; the save creates the file.
    if (QFileInfo::exists(path)) {
        MacroLibrary current;
        const LibraryOutcome reread = current.Load(path);
        if (!reread.Succeeded())
            return reread;
        library = current;
    }
    const MacroLibrary before = library;
    LibraryOutcome outcome = edit(library);
    if (!outcome.Succeeded() || !library.IsChanged())
        return outcome;
    const LibraryOutcome saved = library.Save(path);
    if (!saved.Succeeded()) {
        library = before;
        return saved;
    }
    return outcome;
}

}  // namespace orvex
