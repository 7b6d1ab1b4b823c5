#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QSocketNotifier;

namespace orvex {

// A Unix-domain socket at a path, open to its owner only, that hands on
// what each client sends. Plain sockets rather than Qt Network: that library
// (and the Kerberos, proxy and resolver libraries it brings) would otherwise
// be loaded at every start of the window for this one small socket.
class LocalSocketServer : public QObject {
    Q_OBJECT

public:
    explicit LocalSocketServer(QObject* parent = nullptr);
    ~LocalSocketServer() override;

    // Replaces whatever is left at path (a socket of an ended process) and
    // listens there. False when the socket cannot be made.
    bool Listen(const QString& path);
    // Stops listening and removes the socket file.
    void Close();

Q_SIGNALS:
    // What a client sent, once it sent a newline or closed its end.
    void messageReceived(const QByteArray& message);

private:
    struct Client;
    void Accept();
    void Read(int descriptor);
    void Drop(int descriptor);

    int m_descriptor = -1;
    QString m_path;
    QSocketNotifier* m_notifier = nullptr;
    std::map<int, std::unique_ptr<Client>> m_clients;
};

// Connects to the socket at path and sends message. False when nothing
// listens there (no socket, or one left by an ended process) or it does not
// take the message within timeoutMs.
bool SendToLocalSocket(const QString& path, const QByteArray& message, int timeoutMs);

}  // namespace orvex
