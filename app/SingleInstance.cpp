#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include "app/LocalSocketServer.h"
#include "config/FileLock.h"

namespace orvex {
namespace {

constexpr int kConnectTimeoutMs = 500;
const char kRaiseRequest[] = "raise\n";

bool AskToRaise(const QString& serverName)
{
    return SendToLocalSocket(serverName, kRaiseRequest, kConnectTimeoutMs);
}

// ":0.0" and ":0" are the same X display.
QString XDisplay()
{
    QString display = qEnvironmentVariable("DISPLAY");
    const int colon = display.lastIndexOf(QLatin1Char(':'));
    const int dot = display.indexOf(QLatin1Char('.'), colon);
    if (colon >= 0 && dot > colon)
        display.truncate(dot);
    return display;
}

// The user's runtime folder (private to the user, gone at logout); the
// temporary folder where there is none.
QString RuntimeFolder()
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return folder;
}

}  // namespace

SingleInstance::SingleInstance(const QString& key, const QString& scope, QObject* parent)
    : QObject(parent)
{
    // A short digest keeps the socket path within the length a socket may
    // have, whatever the display is called; the user's name keeps two users
    // sharing the temporary folder apart.
    const QByteArray digest =
        QCryptographicHash::hash((qEnvironmentVariable("USER") + QLatin1Char('\n') + scope).toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    m_serverName = QDir(RuntimeFolder()).filePath(key + QLatin1Char('-') + QString::fromLatin1(digest));
}

SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : SingleInstance(key, CurrentSessionScope(), parent)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::CurrentSessionScope()
{
    const QString platform = QGuiApplication::platformName();
    QString display;
    if (platform == QLatin1String("xcb"))
        display = XDisplay();
    else if (platform.startsWith(QLatin1String("wayland")))
        display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    return platform + QLatin1Char(':') + display;
}

bool SingleInstance::HandOverToRunningInstance()
{
    if (AskToRaise(m_serverName))
        return true;

    // The lock decides a race of two starts; the loser hands over.
    // (A lock the kernel lets go when its holder ends, however it ends.)
    m_lock = std::make_unique<FileLock>(m_serverName + QStringLiteral(".lock"));
    if (!m_lock->Lock(kConnectTimeoutMs))
        return AskToRaise(m_serverName);

    m_server = new LocalSocketServer(this);
    connect(m_server, &LocalSocketServer::messageReceived, this, [this](const QByteArray& message) {
        if (message.startsWith("raise"))
            Q_EMIT raiseRequested();
    });
    m_server->Listen(m_serverName);
    return false;
}

void SingleInstance::Release()
{
    if (m_server) {
        delete m_server;
        m_server = nullptr;
    }
    if (m_lock)
        m_lock->Unlock();
}

}  // namespace orvex
