#include "macro/LibraryChange.h"

#include <QDir>
#include <QFileInfo>

#include "config/FileLock.h"

namespace orvex {
namespace {

LibraryOutcome Busy(const QString& path)
{
    return {LibraryStatus::Busy,
            QStringLiteral("The library file %1 is being changed by another program; try again.")
                .arg(QDir::toNativeSeparators(path)),
            -1, {}};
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
    // The lock of a program that died is free at once; one that is held is
    // waited for until that change ends.
    FileLock lock(LibraryLockPath(path));
    if (!lock.Lock(lockWaitMs))
        return Busy(path);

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
