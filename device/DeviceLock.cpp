#include "device/DeviceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

QString LockFileOf(const QString& key)
{
    if (key.isEmpty())
        return {};
    return LockFolder() + QStringLiteral("/orvex71-") + key + QStringLiteral(".lock");
}

}  // namespace

DeviceLock::DeviceLock(const QString& key)
    : m_lock(LockFileOf(key))
{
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

}  // namespace orvex
