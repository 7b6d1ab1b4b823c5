#include "config/FileLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvex {
namespace {

// Open-file-description locks: held by one opening of the file, so two
// openings conflict even within one process; let go when it is closed; and
// they can be looked at without taking them.
struct flock WholeFile(short type)
{
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = 0;
    range.l_len = 0;
    return range;
}

// The holder removes the file as it lets go: a lock taken on a file that is
// no longer the one at path guards nothing.
bool StillThere(int fd, const QByteArray& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
}

}  // namespace

FileLock::FileLock(QString path)
    : m_path(std::move(path))
{
}

FileLock::~FileLock()
{
    Unlock();
}

bool FileLock::TryLock()
{
    std::lock_guard guard(m_mutex);
    return TryLockLocked();
}

bool FileLock::TryLockLocked()
{
    if (m_path.isEmpty() || m_held)
        return true;
    const QByteArray path = QFile::encodeName(m_path);
    for (;;) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            // A folder that refuses the file (another user's file in a shared
            // temporary folder) leaves nothing to agree through.
            m_held = true;
            return true;
        }
        if (!TryLockOpenFile(fd)) {
            ::close(fd);
            return false;
        }
        if (StillThere(fd, path)) {
            m_fd = fd;
            m_held = true;
            return true;
        }
        ::close(fd);  // the file was removed by its last holder: again
    }
}

bool FileLock::Lock(int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (TryLock())
            return true;
        if (deadline.hasExpired())
            return false;
        // Short pauses with a little chance in them, so that among many
        // waiting programs none loses every time.
        QThread::msleep(2 + QRandomGenerator::global()->bounded(8));
    }
}

void FileLock::Unlock()
{
    std::lock_guard guard(m_mutex);
    if (!m_held)
        return;
    m_held = false;
    if (m_fd < 0)
        return;
    // Removed while still held, so whoever takes the lock next takes it on a
    // file that is there.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}

bool FileLock::Held() const
{
    std::lock_guard guard(m_mutex);
    return m_path.isEmpty() || m_held;
}

bool FileLock::HeldElsewhere() const
{
    std::lock_guard guard(m_mutex);
    if (m_path.isEmpty() || m_held)
        return false;
    return OpenFileLocked(m_path);
}

bool TryLockOpenFile(int fd)
{
    struct flock range = WholeFile(F_WRLCK);
    return ::fcntl(fd, F_OFD_SETLK, &range) == 0;
}

bool OpenFileLocked(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;  // no file, no holder
    struct flock range = WholeFile(F_WRLCK);
    const bool locked = ::fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

}  // namespace orvex
