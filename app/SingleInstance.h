#pragma once

#include <QObject>

#include <memory>

namespace orvex {

class FileLock;
class LocalSocketServer;

// One configurator per user and graphical session: the first start listens
// on a local socket in the user's runtime folder, named after the session
// (the platform and its display); a second start in the same session finds
// it, asks it to restore and raise its window, and exits. A start on another
// display (another seat, a nested session) gets its own window, since the
// user could not see one raised elsewhere.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // key names the program; scope the session (CurrentSessionScope() for
    // the running one).
    SingleInstance(const QString& key, const QString& scope, QObject* parent = nullptr);
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The session this process shows its windows in: the platform plugin
    // and its display ("xcb::0", "wayland:wayland-0", "offscreen:").
    static QString CurrentSessionScope();

    // True when another instance answered (and was asked to raise itself);
    // this process should then end. Otherwise this instance starts listening.
    bool HandOverToRunningInstance();

    // Stops listening, so that a start while this process ends opens a
    // window of its own instead of handing over to a window that is gone.
    void Release();

    // The socket a start of this key and scope looks for.
    QString ServerName() const { return m_serverName; }

Q_SIGNALS:
    void raiseRequested();

private:
    QString m_serverName;
    std::unique_ptr<FileLock> m_lock;
    LocalSocketServer* m_server = nullptr;
};

}  // namespace orvex
