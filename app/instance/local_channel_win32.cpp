// The channel on a named pipe, in overlapped mode: the server keeps one
// instance waiting for the next client (watched by a QWinEventNotifier) and
// reads each connected client with an event and a notifier of its own. The
// pipe is open to this user only, refuses remote clients, and the first
// instance is made with FILE_FLAG_FIRST_PIPE_INSTANCE, so that a name someone
// else holds is never joined.

// clang-format off
#include "base/win32_support.hpp"  // <windows.h> before the Qt headers
// clang-format on
#include <sddl.h>

#include <QTimer>
#include <QWinEventNotifier>
#include <algorithm>
#include <list>
#include <string>

#include "instance/local_channel.hpp"

namespace kelvara::instance::channel {
namespace {

std::wstring pipe_path(const QString& name) {
    const QString full =
        name.startsWith(QStringLiteral("\\\\")) ? name : QStringLiteral("\\\\.\\pipe\\") + name;
    return full.toStdWString();
}

QString failure(const char* api, DWORD code = ::GetLastError()) {
    return QString::fromStdString(win32::api_failure(api, code));
}

DWORD ms_until(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<DWORD>(std::clamp<long long>(left, 0, 1 << 30));
}

// An overlapped operation's outcome: waits for it until deadline and cancels
// it on time-out. Bytes moved, or false with the error.
bool finish(HANDLE pipe, OVERLAPPED& op, BOOL started, Clock::time_point deadline, DWORD& bytes,
            QString& error, const char* api) {
    if (!started && ::GetLastError() != ERROR_IO_PENDING) {
        error = failure(api);
        return false;
    }
    if (::WaitForSingleObject(op.hEvent, ms_until(deadline)) != WAIT_OBJECT_0) {
        ::CancelIoEx(pipe, &op);
        (void)::GetOverlappedResult(pipe, &op, &bytes, TRUE);
        error = QStringLiteral("timed out");
        return false;
    }
    if (!::GetOverlappedResult(pipe, &op, &bytes, FALSE)) {
        error = failure(api);
        return false;
    }
    return true;
}

// This user's account alone may open the pipe.
class UserOnly {
  public:
    UserOnly() {
        HANDLE token = nullptr;
        if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return;
        const win32::UniqueHandle owned(token);
        DWORD size = 0;
        (void)::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        std::string buffer(size, '\0');
        if (size == 0 || !::GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
            return;
        win32::UniqueLocal<LPWSTR> sid;
        if (!::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid,
                                      sid.put()))
            return;
        const std::wstring sddl = L"D:P(A;;GA;;;" + std::wstring(sid.get()) + L")";
        (void)::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                                     descriptor_.put(), nullptr);
    }
    [[nodiscard]] bool valid() const { return descriptor_.valid(); }
    SECURITY_ATTRIBUTES* attributes() {
        attributes_ = {sizeof attributes_, descriptor_.get(), FALSE};
        return &attributes_;
    }

  private:
    win32::UniqueLocal<PSECURITY_DESCRIPTOR> descriptor_;
    SECURITY_ATTRIBUTES attributes_{};
};

}  // namespace

Exchange ask(const QString& name, const QByteArray& request, qsizetype max_line,
             Clock::time_point deadline,
             const std::function<bool(std::intptr_t descriptor)>& connected) {
    Exchange out;
    const std::wstring path = pipe_path(name);
    win32::UniqueHandle pipe;
    for (;;) {
        pipe.reset(::CreateFileW(
            path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
            FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr));
        if (pipe) break;
        const DWORD code = ::GetLastError();
        if (code != ERROR_PIPE_BUSY || ms_until(deadline) == 0) {
            out.no_server = code == ERROR_FILE_NOT_FOUND;
            out.error = failure("CreateFileW", code);
            return out;
        }
        (void)::WaitNamedPipeW(path.c_str(), std::max<DWORD>(ms_until(deadline), 1));
    }
    out.connected = true;
    if (connected && !connected(reinterpret_cast<std::intptr_t>(pipe.get()))) {
        out.error = QStringLiteral("the connection was not trusted");
        return out;
    }
    const win32::UniqueHandle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!event) {
        out.error = failure("CreateEventW");
        return out;
    }
    OVERLAPPED op{};
    op.hEvent = event.get();
    DWORD bytes = 0;
    BOOL started = ::WriteFile(pipe.get(), request.constData(), static_cast<DWORD>(request.size()),
                               nullptr, &op);
    if (!finish(pipe.get(), op, started, deadline, bytes, out.error, "WriteFile")) return out;
    QByteArray line;
    while (!line.contains('\n')) {
        if (line.size() > max_line) {
            out.error = QStringLiteral("the answer is longer than a line");
            return out;
        }
        char piece[128];
        op = {};
        op.hEvent = event.get();
        ::ResetEvent(event.get());
        started = ::ReadFile(pipe.get(), piece, sizeof piece, nullptr, &op);
        if (!finish(pipe.get(), op, started, deadline, bytes, out.error, "ReadFile")) return out;
        if (bytes == 0) {
            out.error = QStringLiteral("the server closed the connection");
            return out;
        }
        line.append(piece, static_cast<qsizetype>(bytes));
    }
    out.reply = line.left(line.indexOf('\n') + 1);
    return out;
}

struct Server::Native {
    // A pipe instance with its pending operation: waiting for a client, or
    // reading from one.
    struct Instance {
        win32::UniqueHandle pipe;
        win32::UniqueHandle event;
        OVERLAPPED op{};
        QWinEventNotifier* notifier = nullptr;
        QTimer* idle = nullptr;
        char piece[128] = {};
        QByteArray line;
        bool answered = false;
    };

    Server* owner = nullptr;
    std::wstring path;
    UserOnly security;
    bool first = true;
    Instance* waiting = nullptr;
    std::list<Instance> instances;
    inline static std::list<Instance> abandoned;  // see drop()

    ~Native() {
        while (!instances.empty()) drop(&instances.front());
    }

    void drop(Instance* instance) {
        if (instance == waiting) waiting = nullptr;
        if (instance->notifier != nullptr) {
            instance->notifier->setEnabled(false);
            instance->notifier->deleteLater();
        }
        if (instance->idle != nullptr) {
            instance->idle->stop();
            instance->idle->deleteLater();
        }
        // The operation must be over before its OVERLAPPED and buffer go.
        // Under Wine a read on a pipe whose client has closed its end at
        // times never reports, cancelled or not: such an instance is closed
        // and kept, never freed (a few hundred bytes).
        ::CancelIoEx(instance->pipe.get(), &instance->op);
        DWORD bytes = 0;
        const bool over =
            ::GetOverlappedResultEx(instance->pipe.get(), &instance->op, &bytes, 200, FALSE) ||
            (::GetLastError() != WAIT_TIMEOUT && ::GetLastError() != ERROR_IO_INCOMPLETE);
        for (auto it = instances.begin(); it != instances.end(); ++it) {
            if (&*it != instance) continue;
            if (over) {
                instances.erase(it);
            } else {
                it->pipe.reset();
                abandoned.splice(abandoned.end(), instances, it);
            }
            return;
        }
    }

    // Makes the instance that waits for the next client; false with the error.
    bool wait_for_client(QString& error) {
        DWORD flags = PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED;
        if (first) {
            // A name that answers already is taken. FILE_FLAG_FIRST_PIPE_INSTANCE
            // settles it on Windows; Wine 8 does not honour the flag, this look does.
            if (::WaitNamedPipeW(path.c_str(), 1) || ::GetLastError() != ERROR_FILE_NOT_FOUND) {
                error = QStringLiteral("another process already serves the name");
                return false;
            }
            flags |= FILE_FLAG_FIRST_PIPE_INSTANCE;
        }
        HANDLE pipe = ::CreateNamedPipeW(
            path.c_str(), flags,
            PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
            PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, security.attributes());
        if (pipe == INVALID_HANDLE_VALUE) {
            const DWORD code = ::GetLastError();
            error = first && (code == ERROR_ACCESS_DENIED || code == ERROR_PIPE_BUSY)
                        ? QStringLiteral("another process already serves the name")
                        : failure("CreateNamedPipeW", code);
            return false;
        }
        first = false;
        Instance& instance = instances.emplace_back();
        instance.pipe.reset(pipe);
        instance.event.reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
        if (!instance.event) {
            error = failure("CreateEventW");
            instances.pop_back();
            return false;
        }
        instance.op.hEvent = instance.event.get();
        waiting = &instance;
        Instance* self = &instance;
        instance.notifier = new QWinEventNotifier(instance.event.get(), owner);
        QObject::connect(instance.notifier, &QWinEventNotifier::activated, owner,
                         [this, self] { on_event(self); });
        if (::ConnectNamedPipe(pipe, &instance.op)) return true;  // the event is set
        const DWORD code = ::GetLastError();
        if (code == ERROR_PIPE_CONNECTED) {
            ::SetEvent(instance.event.get());
        } else if (code != ERROR_IO_PENDING) {
            error = failure("ConnectNamedPipe", code);
            drop(self);
            return false;
        }
        return true;
    }

    void on_event(Instance* instance) {
        DWORD bytes = 0;
        const bool ok = ::GetOverlappedResult(instance->pipe.get(), &instance->op, &bytes, FALSE);
        if (instance == waiting) {
            waiting = nullptr;
            QString error;
            (void)wait_for_client(error);  // the next client's instance comes first
            if (!ok && ::GetLastError() != ERROR_PIPE_CONNECTED) return drop(instance);
            instance->idle = new QTimer(owner);
            instance->idle->setSingleShot(true);
            QObject::connect(instance->idle, &QTimer::timeout, owner,
                             [this, instance] { drop(instance); });
            instance->idle->start(owner->_protocol.idle_ms);
            return read(instance);
        }
        // A read ended: the client's line, or its end (after the answer).
        if (!ok || bytes == 0 || instance->answered) return drop(instance);
        instance->line.append(instance->piece, static_cast<qsizetype>(bytes));
        const Protocol& protocol = owner->_protocol;
        const qsizetype end = instance->line.indexOf('\n');
        if (end < 0) {
            if (instance->line.size() > protocol.max_line) return drop(instance);
            return read(instance);
        }
        if (instance->line.left(end + 1) != protocol.request) return drop(instance);
        instance->answered = true;  // one request per connection
        if (owner->_on_request) owner->_on_request();
        // A line fits the pipe's buffer; the instance stays until the client
        // has read it and closed its end, which ends the read below.
        DWORD written = 0;
        OVERLAPPED write_op{};
        const win32::UniqueHandle write_event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
        write_op.hEvent = write_event.get();
        if (!::WriteFile(instance->pipe.get(), protocol.reply.constData(),
                         static_cast<DWORD>(protocol.reply.size()), nullptr, &write_op) &&
            ::GetLastError() != ERROR_IO_PENDING) {
            return drop(instance);
        }
        if (!::GetOverlappedResult(instance->pipe.get(), &write_op, &written, TRUE))
            return drop(instance);
        read(instance);
    }

    void read(Instance* instance) {
        ::ResetEvent(instance->event.get());
        instance->op = {};
        instance->op.hEvent = instance->event.get();
        if (!::ReadFile(instance->pipe.get(), instance->piece, sizeof instance->piece, nullptr,
                        &instance->op) &&
            ::GetLastError() != ERROR_IO_PENDING) {
            drop(instance);
        }
        // Done at once or later, the event is set and on_event takes it.
    }
};

Server::Server(Protocol protocol, std::function<void()> on_request, QObject* parent)
    : QObject(parent), _protocol(std::move(protocol)), _on_request(std::move(on_request)) {}

Server::~Server() { close(); }

bool Server::listen(const QString& name) {
    close();
    auto native = std::make_unique<Native>();
    native->owner = this;
    native->path = pipe_path(name);
    if (!native->security.valid()) {
        _error = failure("ConvertStringSecurityDescriptorToSecurityDescriptorW");
        return false;
    }
    if (!native->wait_for_client(_error)) return false;
    _native = std::move(native);
    _error.clear();
    return true;
}

void Server::close() { _native.reset(); }

}  // namespace kelvara::instance::channel
