#include "config/AtomicFile.h"

#include "config/FileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace orvex {
namespace {

constexpr char kTemporaryTag[] = ".orvex71-";

QString NativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

AtomicWriteResult Failed(const QString& action, const QString& systemText)
{
    return {false, action, systemText};
}

QString SystemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file a save replaces: a symbolic link is followed, so the link stays.
QString FinalPath(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return info.symLinkTarget();
    return info.absoluteFilePath();
}

QString TemporaryTemplate(const QFileInfo& target)
{
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QLatin1String(kTemporaryTag)
           + QStringLiteral("XXXXXX");
}

// A renamed file is only durable once its folder entry is on disk too.
void SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Why nothing can be written at path, in a few words; empty when nothing
// speaks against it.
QString TargetReason(const QString& path)
{
    if (!HasFileName(path))
        return QStringLiteral("no file name given");
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("it is a folder");
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("the folder %1 does not exist").arg(NativePath(folder.filePath()));
    return {};
}

// A temporary is locked by the save writing it (TryLockOpenFile), for as
// long as that save runs; the kernel lets the lock go when the process dies.
// So a temporary whose lock is free was left by a killed save, while one that
// is locked belongs to a save running right now in another program.

enum class Placing { Replace, CreateOnly };

AtomicWriteResult WriteWhole(const QString& path, const QByteArray& bytes, Placing placing);

}  // namespace

QString AtomicWriteResult::Text(const QString& path) const
{
    if (written)
        return {};
    return QStringLiteral("cannot %1 %2: %3").arg(action, NativePath(path), systemText);
}

bool HasFileName(const QString& path)
{
    return !path.isEmpty() && !QFileInfo(path).fileName().isEmpty();
}

QString FileTargetProblem(const QString& path)
{
    const QString reason = TargetReason(path);
    return reason.isEmpty() ? QString() : QStringLiteral("cannot write %1: %2").arg(NativePath(path), reason);
}

QStringList StaleTemporariesOf(const QString& path)
{
    const QFileInfo target(FinalPath(path));
    const QRegularExpression pattern(QStringLiteral("^\\.%1%2[A-Za-z0-9]{6}$")
                                         .arg(QRegularExpression::escape(target.fileName()),
                                              QRegularExpression::escape(QLatin1String(kTemporaryTag))));
    QStringList stale;
    const QDir folder(target.absolutePath());
    const QStringList candidates
        = folder.entryList({QStringLiteral(".") + target.fileName() + QLatin1String(kTemporaryTag) + QLatin1Char('*')},
                           QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : candidates) {
        if (pattern.match(name).hasMatch() && !OpenFileLocked(folder.absoluteFilePath(name)))
            stale.append(folder.absoluteFilePath(name));
    }
    return stale;
}

AtomicWriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    return WriteWhole(path, bytes, Placing::Replace);
}

AtomicWriteResult CreateFileAtomically(const QString& path, const QByteArray& bytes)
{
    return WriteWhole(path, bytes, Placing::CreateOnly);
}

namespace {

AtomicWriteResult WriteWhole(const QString& path, const QByteArray& bytes, Placing placing)
{
    const QString finalPath = FinalPath(path);
    // A link may name a folder or a missing one; its target counts as well.
    QString reason = TargetReason(path);
    if (reason.isEmpty())
        reason = TargetReason(finalPath);
    if (!reason.isEmpty())
        return Failed(QStringLiteral("write"), reason);
    const QFileInfo target(finalPath);

    // Left by a save that was killed before its rename: never the file itself.
    for (const QString& stale : StaleTemporariesOf(finalPath))
        QFile::remove(stale);

    QTemporaryFile temporary(TemporaryTemplate(target));
    if (!temporary.open())
        return Failed(QStringLiteral("create"), temporary.errorString());
    // A name too long for the folder entry gets a temporary without a name,
    // which cannot be renamed over the target.
    if (temporary.fileName().isEmpty())
        return Failed(QStringLiteral("create"), QStringLiteral("the name leaves no room for a temporary file beside it"));
    TryLockOpenFile(temporary.handle());
    const QFileDevice::Permissions permissions
        = target.exists() ? QFile::permissions(finalPath)
                          : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    temporary.setPermissions(permissions);
    if (temporary.write(bytes) != bytes.size() || !temporary.flush())
        return Failed(QStringLiteral("write"), temporary.errorString());
    if (::fsync(temporary.handle()) != 0)
        return Failed(QStringLiteral("write"), SystemText(errno));
    // Kept open, and so locked, until it has its final name.
    const QByteArray from = QFile::encodeName(temporary.fileName());
    const QByteArray to = QFile::encodeName(finalPath);
    if (placing == Placing::CreateOnly) {
        // A link, unlike a rename, never replaces a file that is there; the
        // temporary is removed as its QTemporaryFile goes. A file system
        // without links gets the rename, of a file that was not there a
        // moment ago.
        if (::link(from.constData(), to.constData()) != 0) {
            const int error = errno;
            if (error == EEXIST) {
                AtomicWriteResult failed = Failed(QStringLiteral("create"), SystemText(error));
                failed.existed = true;
                return failed;
            }
            placing = Placing::Replace;
        }
    }
    if (placing == Placing::Replace) {
        if (std::rename(from.constData(), to.constData()) != 0)
            return Failed(QStringLiteral("replace"), SystemText(errno));
        temporary.setAutoRemove(false);
    }
    temporary.close();
    SyncFolder(target.absolutePath());
    return {true, {}, {}};
}

}  // namespace
}  // namespace orvex
