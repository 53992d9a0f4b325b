// The channel on a Unix domain socket: a listening socket watched by a
// QSocketNotifier, each client with a notifier and an idle timer of its own.

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "base/posix_support.hpp"
#include "instance/local_channel.hpp"

namespace kelvara::instance::channel {
namespace {

QString socket_path(const QString& name) {
    return QDir::isAbsolutePath(name) ? name : QDir::tempPath() + QLatin1Char('/') + name;
}

QString system_error(const char* call, int code = errno) {
    return QStringLiteral("%1: %2").arg(QLatin1String(call),
                                        QString::fromLocal8Bit(std::strerror(code)));
}

bool to_address(const QString& path, sockaddr_un& address, QString& error) {
    const QByteArray bytes = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (bytes.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) {
        error = QStringLiteral("%1: the socket path is too long").arg(path);
        return false;
    }
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

int ms_until(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 1 << 30));
}

// Waits for events on fd until deadline; false on time-out or failure.
bool wait_for(int fd, short events, Clock::time_point deadline, QString& error) {
    for (;;) {
        pollfd watch{fd, events, 0};
        const int ready = ::poll(&watch, 1, ms_until(deadline));
        if (ready > 0) return true;
        if (ready == 0) {
            error = QStringLiteral("timed out");
            return false;
        }
        if (errno != EINTR) {
            error = system_error("poll");
            return false;
        }
    }
}

}  // namespace

Exchange ask(const QString& name, const QByteArray& request, qsizetype max_line,
             Clock::time_point deadline,
             const std::function<bool(std::intptr_t descriptor)>& connected) {
    Exchange out;
    sockaddr_un address{};
    if (!to_address(socket_path(name), address, out.error)) return out;
    const posix::UniqueFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket) {
        out.error = system_error("socket");
        return out;
    }
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // On a Unix socket EAGAIN is no connection under way: the server's
        // queue is full and the socket stays unconnected, so the caller
        // tries again later, as with a server that is not up yet.
        if (errno != EINPROGRESS) {
            out.no_server = errno == ENOENT || errno == ECONNREFUSED;
            out.error = system_error("connect");
            return out;
        }
        int code = 0;
        socklen_t size = sizeof code;
        if (!wait_for(socket.get(), POLLOUT, deadline, out.error)) return out;
        if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &code, &size) != 0 || code != 0) {
            out.no_server = code == ECONNREFUSED;
            out.error = system_error("connect", code);
            return out;
        }
    }
    out.connected = true;
    if (connected && !connected(socket.get())) {
        out.error = QStringLiteral("the connection was not trusted");
        return out;
    }
    for (qsizetype sent = 0; sent < request.size();) {
        const ssize_t n = ::send(socket.get(), request.constData() + sent,
                                 static_cast<std::size_t>(request.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!wait_for(socket.get(), POLLOUT, deadline, out.error)) return out;
        } else {
            out.error = system_error("send");
            return out;
        }
    }
    QByteArray line;
    while (!line.contains('\n')) {
        if (line.size() > max_line) {
            out.error = QStringLiteral("the answer is longer than a line");
            return out;
        }
        if (!wait_for(socket.get(), POLLIN, deadline, out.error)) return out;
        char piece[128];
        const ssize_t n = ::recv(socket.get(), piece, sizeof piece, 0);
        if (n > 0) {
            line.append(piece, n);
        } else if (n == 0) {
            out.error = QStringLiteral("the server closed the connection");
            return out;
        } else if (errno != EAGAIN && errno != EINTR) {
            out.error = system_error("recv");
            return out;
        }
    }
    out.reply = line.left(line.indexOf('\n') + 1);
    return out;
}

struct Server::Native {
    struct Client {
        posix::UniqueFd fd;
        QSocketNotifier* notifier = nullptr;
        QTimer* idle = nullptr;
        QByteArray line;
    };

    Server* owner = nullptr;
    posix::UniqueFd listener;
    QString path;
    QSocketNotifier* accepting = nullptr;
    std::map<int, Client> clients;

    void drop(int fd) {
        const auto it = clients.find(fd);
        if (it == clients.end()) return;
        it->second.notifier->setEnabled(false);
        it->second.notifier->deleteLater();
        it->second.idle->stop();
        it->second.idle->deleteLater();
        clients.erase(it);  // closes fd
    }

    void accept_all() {
        for (;;) {
            const int fd =
                ::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) return;  // EAGAIN: no one else is waiting
            Client& client = clients[fd];
            client.fd.reset(fd);
            client.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, owner);
            QObject::connect(client.notifier, &QSocketNotifier::activated, owner,
                             [this, fd] { read(fd); });
            client.idle = new QTimer(owner);
            client.idle->setSingleShot(true);
            QObject::connect(client.idle, &QTimer::timeout, owner, [this, fd] { drop(fd); });
            client.idle->start(owner->_protocol.idle_ms);
        }
    }

    void read(int fd) {
        const auto it = clients.find(fd);
        if (it == clients.end()) return;
        Client& client = it->second;
        char piece[128];
        const ssize_t n = ::recv(fd, piece, sizeof piece, 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (n <= 0) return drop(fd);
        client.line.append(piece, n);
        const Protocol& protocol = owner->_protocol;
        const qsizetype end = client.line.indexOf('\n');
        if (end < 0) {
            if (client.line.size() > protocol.max_line) drop(fd);
            return;
        }
        if (client.line.left(end + 1) != protocol.request) return drop(fd);
        client.notifier->setEnabled(false);  // one request per connection
        if (owner->_on_request) owner->_on_request();
        // A line fits any socket buffer; a client that does not read loses it.
        (void)::send(fd, protocol.reply.constData(),
                     static_cast<std::size_t>(protocol.reply.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        drop(fd);
    }
};

Server::Server(Protocol protocol, std::function<void()> on_request, QObject* parent)
    : QObject(parent), _protocol(std::move(protocol)), _on_request(std::move(on_request)) {}

Server::~Server() { close(); }

bool Server::listen(const QString& name) {
    close();
    auto native = std::make_unique<Native>();
    native->owner = this;
    native->path = socket_path(name);
    // Made under a name of its own, open to this user only, and then renamed
    // into place: a socket file left by a crashed start is replaced at once.
    const QString made = native->path + QStringLiteral(".%1").arg(::getpid());
    sockaddr_un address{};
    if (!to_address(made, address, _error)) return false;
    native->listener.reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!native->listener) {
        _error = system_error("socket");
        return false;
    }
    const auto fail = [&](const char* call) {
        _error = system_error(call);
        native->listener.reset();
        (void)::unlink(address.sun_path);
        return false;
    };
    (void)::unlink(address.sun_path);
    if (::bind(native->listener.get(), reinterpret_cast<const sockaddr*>(&address),
               sizeof address) != 0)
        return fail("bind");
    if (::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0) return fail("chmod");
    if (::listen(native->listener.get(), 16) != 0) return fail("listen");
    if (::rename(address.sun_path, QFile::encodeName(native->path).constData()) != 0)
        return fail("rename");
    native->accepting = new QSocketNotifier(native->listener.get(), QSocketNotifier::Read, this);
    Native* p = native.get();
    connect(native->accepting, &QSocketNotifier::activated, this, [p] { p->accept_all(); });
    _native = std::move(native);
    _error.clear();
    return true;
}

void Server::close() {
    if (!_native) return;
    while (!_native->clients.empty()) _native->drop(_native->clients.begin()->first);
    delete _native->accepting;
    _native->listener.reset();
    (void)::unlink(QFile::encodeName(_native->path).constData());
    _native.reset();
}

}  // namespace kelvara::instance::channel
