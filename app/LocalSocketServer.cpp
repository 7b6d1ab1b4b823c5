/*
 * Receives newline-ended messages on a Unix stream socket, and sends one to such a socket. Listen
 * binds a nonblocking socket that only the owner may read and write, either in place in a private
 * folder, or in a private temporary folder from which it is renamed into place. A notifier on the
 * socket drives Accept, which gives each client its own notifier and buffer, keyed by descriptor.
 * Read collects the bytes and emits at most one message per call. It drops a client that ends or
 * sends more than 4096 bytes without its messages being taken.
 */
#include "app/LocalSocketServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <sys/time.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace orvex {
namespace {

constexpr qsizetype kMaxMessage = 4096;

std::optional<sockaddr_un> AddressOf(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave at least one byte of sun_path spare, which the zeroed address keeps as
    // the terminating null; an empty path is refused.
    if (encoded.isEmpty() || size_t(encoded.size()) >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    return address;
}

// A folder of this user that no one else may enter or change.
bool FolderIsPrivate(const QString& folder)
{
    struct stat status {};
    // lstat, not stat, so a symbolic link to a private folder does not count; group and others
    // must have no permission bits at all.
    return ::lstat(QFile::encodeName(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

class Descriptor {
public:
    explicit Descriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_descriptor; }
    int Release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor;
};

}  // namespace

struct LocalSocketServer::Client {
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray received;
};

LocalSocketServer::LocalSocketServer(QObject* parent)
    : QObject(parent)
{
}

LocalSocketServer::~LocalSocketServer()
{
    Close();
}

bool LocalSocketServer::Listen(const QString& path)
{
    Close();
    const std::optional<sockaddr_un> address = AddressOf(path);
    if (!address)
        return false;
    // In a folder only the user may enter (the runtime folder) the socket is
    // bound in place. Elsewhere it is bound in a folder of its own first,
    // made the owner's only and then moved into place, so no one else can
    // connect in between.
    const QString folder = QFileInfo(path).absolutePath();
    std::optional<QTemporaryDir> staging;
    sockaddr_un bindAddress = *address;
    if (!FolderIsPrivate(folder)) {
        // The temporary folder is made next to the target with an owner-only mode, and it is
        // removed when staging goes out of scope, after the socket has been renamed out of it.
        staging.emplace(QDir(folder).filePath(QStringLiteral(".orvex71-XXXXXX")));
        const std::optional<sockaddr_un> staged =
            staging->isValid() ? AddressOf(staging->filePath(QStringLiteral("s"))) : std::nullopt;
        if (!staged)
            return false;
        bindAddress = *staged;
    } else {
        // A socket an ended process left.
        ::unlink(address->sun_path);
    }

    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // On any failing step the Descriptor closes the socket. chmod leaves only the owner able to
    // connect, and the queue of pending connections is 8.
    if (socket.Get() < 0 ||
        ::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&bindAddress), sizeof(bindAddress)) != 0 ||
        ::chmod(bindAddress.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(socket.Get(), 8) != 0)
        return false;
    // Takes the place of a socket an ended process left, in one step.
    if (staging && ::rename(bindAddress.sun_path, address->sun_path) != 0)
        return false;

    // From here the server owns the descriptor, and Close closes it.
    m_descriptor = socket.Release();
    m_path = path;
    m_notifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LocalSocketServer::Accept);
    return true;
}

void LocalSocketServer::Close()
{
    m_clients.clear();
    if (m_descriptor < 0)
        return;
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_descriptor);
    m_descriptor = -1;
    // Removing the socket file means the next Listen finds nothing of this one left.
    QFile::remove(m_path);
}

void LocalSocketServer::Accept()
{
    // accept4 is repeated until it fails, which happens once no connection waits; each client is
    // nonblocking, so Read can drain it without stopping.
    for (;;) {
        const int client = ::accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0)
            return;
        auto entry = std::make_unique<Client>();
        entry->notifier = std::make_unique<QSocketNotifier>(client, QSocketNotifier::Read);
        // The descriptor number is the map key; Read and Drop ignore a number that is no longer in
        // the map.
        connect(entry->notifier.get(), &QSocketNotifier::activated, this, [this, client] { Read(client); });
        m_clients[client] = std::move(entry);
    }
}

void LocalSocketServer::Read(int descriptor)
{
    const auto found = m_clients.find(descriptor);
    if (found == m_clients.end())
        return;
    QByteArray& received = found->second->received;
    char buffer[512];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof(buffer));
        if (count > 0) {
            received.append(buffer, qsizetype(count));
            if (received.size() > kMaxMessage)
                return Drop(descriptor);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // The loop gets here only on end of file (count 0) or an error; EAGAIN just means the
        // client has sent everything it has so far.
        const bool ended = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        const qsizetype newline = received.indexOf('\n');
        if (newline >= 0 || (ended && !received.isEmpty())) {
            // "a\nb" emits "a\n" and keeps "b" in the buffer; once the client has ended, the "b"
            // left without a newline is emitted as it stands.
            const QByteArray message = newline >= 0 ? received.left(newline + 1) : received;
            received.remove(0, message.size());
            Q_EMIT messageReceived(message);
        }
        if (ended)
            Drop(descriptor);
        return;
    }
}

void LocalSocketServer::Drop(int descriptor)
{
    const auto found = m_clients.find(descriptor);
    if (found == m_clients.end())
        return;
    // The notifier goes before its descriptor is closed.
    m_clients.erase(found);
    ::close(descriptor);
}

bool SendToLocalSocket(const QString& path, const QByteArray& message, int timeoutMs)
{
    const std::optional<sockaddr_un> address = AddressOf(path);
    if (!address)
        return false;
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.Get() < 0)
        return false;
    // Bounds both the wait for a listener whose queue is full and the send.
    const timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
    // A timeout of 2500 ms becomes 2 s and 500000 µs; connect is retried only when a signal
    // interrupted it.
    int connected = 0;
    do {
        connected = ::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address));
    } while (connected != 0 && errno == EINTR);
    if (connected != 0)
        return false;
    qsizetype sent = 0;
    while (sent < message.size()) {
        // MSG_NOSIGNAL turns a closed peer into an error return instead of SIGPIPE; a partial send
        // carries on from where it stopped.
        const ssize_t count = ::send(socket.Get(), message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        // Zero, or any error other than EINTR, including the send timeout, fails the whole send.
        if (count <= 0)
            return false;
        sent += count;
    }
    return true;
}

}  // namespace orvex
