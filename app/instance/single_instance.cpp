#include "instance/single_instance.hpp"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSysInfo>
#include <algorithm>
#include <thread>

#include "instance/local_channel.hpp"

namespace kelvara::instance {
namespace {

using Clock = std::chrono::steady_clock;

// One line each way: a later start asks, the running one answers once its
// window is in front.
const QByteArray REQUEST = QByteArrayLiteral("show\n");
const QByteArray REPLY = QByteArrayLiteral("shown\n");
constexpr qsizetype MAX_LINE = 64;
// A client that connects and says nothing is dropped after this long.
constexpr int IDLE_CLIENT_MS = 3000;

// A holder listens right after its window's first frame, seconds after it
// took its lock even on a cold start: a lock this old with no server behind
// it belongs to no start that will ever answer.
constexpr qint64 SERVERLESS_LOCK_MS = 15000;
constexpr qsizetype TOKEN_CHARS = 32;

bool is_token(const QByteArray& text) {
    return text.size() == TOKEN_CHARS && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The folder as the file system names it: a symbolic link or another
// spelling of one folder gives one key.
QString resolved_folder(const QString& data_dir) {
    const QString canonical = QFileInfo(data_dir).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(data_dir).absolutePath()) : canonical;
}

QString new_token() {
    quint32 random[4];
    QRandomGenerator::system()->fillRange(random);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(random), sizeof random).toHex());
}

#ifndef _WIN32
// A socket's path must fit sockaddr_un (108 bytes), with the more bytes of
// the name the socket is made under before it is moved into place.
constexpr qsizetype MAX_SOCKET_PATH = 96;

// The folder of the socket named file (and a token) in the order
// instance_names() tells.
QString socket_folder(const QString& data_dir, const QString& runtime_dir, const QString& file,
                      QString& problem) {
    const auto fits = [&](const QString& folder) {
        return QFile::encodeName(folder + file).size() + TOKEN_CHARS <= MAX_SOCKET_PATH;
    };
    const QString runtime = runtime_dir.isEmpty() ? QString() : QDir::cleanPath(runtime_dir);
    if (!runtime.isEmpty() && desktop::is_private_folder(runtime) && fits(runtime)) return runtime;
    if (fits(data_dir)) return data_dir;
    QString error;
    if (const std::optional<QString> short_folder = desktop::short_private_folder(error);
        short_folder && fits(*short_folder))
        return *short_folder;
    problem = QStringLiteral("no folder for the socket fits a socket address: %1").arg(error);
    return data_dir;
}
#endif

}  // namespace

QString machine_name() {
#ifdef _WIN32
    // QLockFile writes COMPUTERNAME on Windows (no name resolution there).
    const QString computer = qEnvironmentVariable("COMPUTERNAME");
    if (!computer.isEmpty()) return computer;
#endif
    return QSysInfo::machineHostName();
}

InstanceNames instance_names(const QString& data_dir, const desktop::Scope& scope,
                             const QString& machine, const QString& runtime_dir) {
    const QString dir = resolved_folder(data_dir);
#ifdef _WIN32
    // Folder and machine names compare without case on Windows: one folder, one key.
    const QString folder_key = dir.toCaseFolded();
    const QString machine_key = machine.toCaseFolded();
#else
    const QString folder_key = dir;
    const QString machine_key = machine;
#endif
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& part : {machine_key, scope.user, scope.session, folder_key}) {
        hash.addData(part.toUtf8());
        hash.addData(QByteArrayView("\n"));
    }
    const QString key = QString::fromLatin1(hash.result().toHex().left(24));
    InstanceNames names;
    names.lock_file = dir + QStringLiteral("/instance-") + key + QStringLiteral(".lock");
    names.token_file = dir + QStringLiteral("/instance-") + key + QStringLiteral(".token");
#ifdef _WIN32
    // Pipe names are one namespace for the whole machine: the token keeps
    // the name from being computed by anyone who cannot read the folder.
    (void)runtime_dir;
    names.server_prefix = QStringLiteral("KelvaraOutlook-") + key + QLatin1Char('-');
#else
    // The socket lives in a folder of the user's own, never in the shared /tmp.
    const QString file = QStringLiteral("/ko-") + key.left(16) + QLatin1Char('-');
    names.server_prefix = socket_folder(dir, runtime_dir, file, names.problem) + file;
#endif
    return names;
}

QString server_name(const InstanceNames& names, const QString& token) {
    return names.server_prefix + token;
}

std::optional<QString> read_token(const QString& token_file) {
    const QFileInfo info(token_file);
    if (info.isSymLink() || !info.isFile()) return std::nullopt;
    QFile file(token_file);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = file.read(TOKEN_CHARS + 2).trimmed();
    if (!is_token(text)) return std::nullopt;
    return QString::fromLatin1(text);
}

SingleInstance::SingleInstance(InstanceNames names, Options options, QObject* parent)
    : QObject(parent), _names(std::move(names)), _options(std::move(options)) {}

SingleInstance::~SingleInstance() { release(); }

SingleInstance::Role SingleInstance::claim() {
    const Clock::time_point deadline = Clock::now() + _options.deadline;
    _lock = std::make_unique<QLockFile>(_names.lock_file);
    // Held for the program's whole life: only a holder that is gone makes it stale.
    _lock->setStaleLockTime(0);
    QString last_error;
    int takeovers = 0;
    for (;;) {
        if (_lock->tryLock(0)) {
            _remove_ended_locks();
            if (_names.problem.isEmpty() && _keep_new_token()) _remove_ended_sockets();
            if (_problem.isEmpty()) _problem = _names.problem;
            return Role::First;
        }
        if (_lock->error() != QLockFile::LockFailedError) {
            _problem = QStringLiteral("cannot create the lock file %1%2")
                           .arg(QDir::toNativeSeparators(_names.lock_file),
                                _lock->error() == QLockFile::PermissionError
                                    ? QStringLiteral(" (permission denied)")
                                    : QString());
            return Role::Alone;
        }
        qint64 pid = 0;
        QString host;
        QString app;
        _holder_pid = _lock->getLockInfo(&pid, &host, &app) ? pid : 0;
        const Reached reached = _hand_over(deadline, last_error);
        if (reached == Reached::Answered) return Role::HandedOver;
        if (reached == Reached::Impostor) {
            _problem = last_error;
            return Role::Alone;
        }
        // A lock nobody will ever answer for is taken over at once.
        if (takeovers < 3 && _is_stale(reached, host) && _lock->removeStaleLockFile()) {
            ++takeovers;
            continue;
        }
        if (Clock::now() + _options.retry_pause >= deadline) break;
        // The holder may be between its lock and its server, or just ending.
        std::this_thread::sleep_for(_options.retry_pause);
    }
    if (_holder_pid > 0) {
        _problem = QStringLiteral("the running start (process %1) did not answer within %2 ms: %3")
                       .arg(_holder_pid)
                       .arg(_options.deadline.count())
                       .arg(last_error);
    } else {
        _problem = QStringLiteral(
                       "the lock file %1 names no process, and none answered within "
                       "%2 ms: %3")
                       .arg(QDir::toNativeSeparators(_names.lock_file))
                       .arg(_options.deadline.count())
                       .arg(last_error);
    }
    return Role::Alone;
}

// Only the holder of the lock gets here, so the token file is its own to
// replace; the move into place still replaces nothing, so that no other
// writer's token is ever overwritten, and a token that cannot be kept gives
// no server at all rather than one under a name anyone can compute.
bool SingleInstance::_keep_new_token() {
    const QString& path = _names.token_file;
    const QFileInfo old(path);
    if (old.isSymLink() || old.isFile()) (void)QFile::remove(path);
    const QString token = new_token();
    const QString temp = path + QStringLiteral(".%1-%2")
                                    .arg(QCoreApplication::applicationPid())
                                    .arg(QRandomGenerator::global()->generate());
    QFile file(temp);
    QString error;
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(token.toLatin1()) != token.size() || !file.flush()) {
        error = file.errorString();
    }
    file.close();
    if (error.isEmpty() && desktop::move_new_file(temp, path, error)) {
        _server_name = kelvara::instance::server_name(_names, token);
        return true;
    }
    (void)QFile::remove(temp);
    _problem = QStringLiteral("cannot keep the instance token in %1: %2")
                   .arg(QDir::toNativeSeparators(path), error);
    return false;
}

// The sockets of this program's earlier holders of the lock (killed ones
// leave theirs): none of them listens any more.
void SingleInstance::_remove_ended_sockets() const {
#ifndef _WIN32
    const QFileInfo prefix(_names.server_prefix);
    const QFileInfoList sockets = prefix.dir().entryInfoList(
        {prefix.fileName() + QLatin1Char('*')}, QDir::System | QDir::Files | QDir::Hidden);
    for (const QFileInfo& socket : sockets) {
        if (socket.filePath() != _server_name) (void)QFile::remove(socket.filePath());
    }
#endif
}

bool SingleInstance::_is_stale(Reached reached, const QString& host) const {
    // Written on another machine: its holder, if any, serves there, not here.
    if (!host.isEmpty() && host.compare(machine_name(), Qt::CaseInsensitive) != 0) return true;
    if (reached != Reached::NoServer) return false;
    const QDateTime written = QFileInfo(_names.lock_file).lastModified();
    return written.isValid() && written.msecsTo(QDateTime::currentDateTime()) >= SERVERLESS_LOCK_MS;
}

void SingleInstance::_remove_ended_locks() const {
    const QFileInfo own(_names.lock_file);
    const QFileInfoList locks =
        own.dir().entryInfoList({QStringLiteral("instance-*.lock")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& other : locks) {
        if (other.fileName() == own.fileName()) continue;
        QLockFile lock(other.filePath());
        lock.setStaleLockTime(0);
        qint64 pid = 0;
        QString host;
        QString app;
        if (lock.getLockInfo(&pid, &host, &app) && !host.isEmpty() &&
            host.compare(machine_name(), Qt::CaseInsensitive) != 0) {
            // Another machine's: its start cannot be asked from here. On
            // Windows a live holder keeps the file open, and it stays.
            (void)lock.removeStaleLockFile();
        } else if (lock.tryLock(0)) {
            lock.unlock();  // it was stale: taken over, and unlocking removes it
        }
        // Its token goes with it.
        if (QFileInfo::exists(other.filePath())) continue;
        QString token = other.filePath();
        token.replace(token.size() - 5, 5, QStringLiteral(".token"));
        (void)QFile::remove(token);
    }
}

SingleInstance::Reached SingleInstance::_hand_over(Clock::time_point deadline, QString& error) {
    // Read on each try: the holder writes it right after it took the lock,
    // and a new holder writes another.
    const std::optional<QString> token = read_token(_names.token_file);
    if (!token) {
        error = QStringLiteral("no instance token in %1")
                    .arg(QDir::toNativeSeparators(_names.token_file));
        return Reached::NoServer;
    }
    const QString name = kelvara::instance::server_name(_names, *token);
    bool impostor = false;
    const channel::Exchange exchange =
        channel::ask(name, REQUEST, MAX_LINE, deadline, [&](std::intptr_t descriptor) {
            // Only the process the lock names is trusted with the hand-over.
            if (_holder_pid <= 0) {
                error = QStringLiteral("the lock file names no process");
                return false;
            }
            const std::optional<std::int64_t> peer = desktop::peer_process(descriptor);
            if (peer != _holder_pid) {
                error = QStringLiteral("the server %1 is %2, not the running start (process %3)")
                            .arg(QDir::toNativeSeparators(name),
                                 peer ? QStringLiteral("process %1").arg(*peer)
                                      : QStringLiteral("a process that cannot be told"))
                            .arg(_holder_pid);
                impostor = true;
                return false;
            }
            // Windows gives the foreground only to the process the user works
            // with now, which is this one; the holder gets leave to take it.
            if (_options.allow_foreground) (void)_options.allow_foreground(_holder_pid);
            return true;
        });
    if (impostor) return Reached::Impostor;
    if (!exchange.connected) {
        error = exchange.error;
        return exchange.no_server ? Reached::NoServer : Reached::Unreachable;
    }
    if (!exchange.error.isEmpty()) {
        if (error.isEmpty()) error = exchange.error;
        return Reached::Unreachable;
    }
    if (exchange.reply != REPLY) {
        error = QStringLiteral("unexpected answer \"%1\"")
                    .arg(QString::fromUtf8(exchange.reply.trimmed()));
        return Reached::Unreachable;
    }
    return Reached::Answered;
}

void SingleInstance::_listen() {
    _server = new channel::Server(
        {REQUEST, REPLY, MAX_LINE, IDLE_CLIENT_MS},
        [this] {
            if (_show) _show();
        },
        this);
    // On Windows the pipe is made as the name's first instance, so that a
    // pipe someone else created first is refused instead of joined; on Unix
    // a socket file left by a crashed start is replaced (local_channel.hpp).
    if (_server->listen(_server_name)) return;
    _problem =
        QStringLiteral("listening as %1 failed: %2").arg(_server_name, _server->errorString());
}

void SingleInstance::serve(std::function<void()> show) {
    _show = std::move(show);
    if (_server == nullptr && !_server_name.isEmpty() && _lock && _lock->isLocked()) _listen();
}

void SingleInstance::release() {
    if (_server != nullptr) _server->close();
    if (_lock) _lock->unlock();
}

}  // namespace kelvara::instance
