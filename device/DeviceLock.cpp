#include "device/DeviceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orvex {
namespace {

// The user's runtime folder when the session has one (it is private to the
// user and emptied at log-out), else the temporary folder.
QString LockFolder()
{
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    return QDir::tempPath();
}

}  // namespace

DeviceLock::DeviceLock(QString key)
{
    if (!key.isEmpty())
        m_path = LockFolder() + QStringLiteral("/orvex71-") + key + QStringLiteral(".lock");
}

DeviceLock::~DeviceLock()
{
    Release();
}

QString DeviceLock::MouseKey(quint32 vendorId, quint32 productId)
{
    return QStringLiteral("mouse-%1-%2")
        .arg(vendorId & 0xFFFF, 4, 16, QLatin1Char('0'))
        .arg(productId & 0xFFFF, 4, 16, QLatin1Char('0'));
}

QString DeviceLock::SimulationKey(const QString& eepromFile)
{
    // The same file reached by another relative path is the same mouse.
    const QString absolute = QFileInfo(eepromFile).absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("sim-") + QString::fromLatin1(hash.left(16));
}

int DeviceLock::OpenLockFile() const
{
    const QByteArray path = QFile::encodeName(m_path);
    // A lock file another user left in a shared temporary folder may refuse
    // to be created or written again; reading is all flock needs.
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    return fd;
}

bool DeviceLock::TryAcquire()
{
    std::lock_guard guard(m_mutex);
    if (m_path.isEmpty() || m_fd >= 0)
        return true;
    const int fd = OpenLockFile();
    // Without a lock file there is nothing to agree through; the mouse is not
    // kept from the user for that.
    if (fd < 0)
        return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void DeviceLock::Release()
{
    std::lock_guard guard(m_mutex);
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}

bool DeviceLock::Held() const
{
    std::lock_guard guard(m_mutex);
    return m_path.isEmpty() || m_fd >= 0;
}

bool DeviceLock::HeldElsewhere() const
{
    std::lock_guard guard(m_mutex);
    if (m_path.isEmpty() || m_fd >= 0)
        return false;
    const int fd = OpenLockFile();
    if (fd < 0)
        return false;
    const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // closing also lets go of the probe's own lock
    return busy;
}

}  // namespace orvex
