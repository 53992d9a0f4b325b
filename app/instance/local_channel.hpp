#pragma once
// The single instance's channel between two starts, without Qt Network (which
// only the trust lookup's module loads): a Unix domain socket
// (local_channel_posix.cpp) or a named pipe (local_channel_win32.cpp), named
// as QLocalServer and QLocalSocket name them (a bare name: a socket in the
// temporary folder, or the pipe \\.\pipe\NAME), open to this user only. One
// line each way: a later start asks, the first one answers once.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace kelvara::instance::channel {

using Clock = std::chrono::steady_clock;

struct Exchange {
    bool connected = false;  // a server was reached
    bool no_server = false;  // nothing serves the name (as opposed to a failure on the way)
    QByteArray reply;        // its line, with the line break; empty when none came
    QString error;           // why there is no reply
};

// A later start: connects to the server of that name, asks connected whether
// to go on (with the connection's descriptor: the socket, or the pipe's
// handle), sends request and reads one line of at most max_line bytes, all
// before deadline. Blocks; needs no Qt application.
[[nodiscard]] Exchange ask(const QString& name, const QByteArray& request, qsizetype max_line,
                           Clock::time_point deadline,
                           const std::function<bool(std::intptr_t descriptor)>& connected);

// The first start: listens under the name (on Windows as its first pipe
// instance: a name someone else serves is refused) and, on this object's thread,
// answers each client that sends request within idle_ms with reply, after
// on_request has run. A client that sends anything else, more than max_line
// bytes, or nothing in time is dropped.
class Server : public QObject {
    Q_OBJECT
  public:
    struct Protocol {
        QByteArray request;
        QByteArray reply;
        qsizetype max_line = 64;
        int idle_ms = 3000;
    };

    Server(Protocol protocol, std::function<void()> on_request, QObject* parent = nullptr);
    ~Server() override;

    // False, with errorString(), when the name cannot be taken.
    [[nodiscard]] bool listen(const QString& name);
    [[nodiscard]] const QString& errorString() const { return _error; }
    // Stops listening (the socket file goes) and drops every client.
    void close();

    struct Native;  // the system's side, in the platform file

  private:
    Protocol _protocol;
    std::function<void()> _on_request;
    std::unique_ptr<Native> _native;
    QString _error;
};

}  // namespace kelvara::instance::channel
