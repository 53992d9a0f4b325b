#include "single_instance.hpp"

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

#include "local_channel.hpp"

namespace kelvara::ui {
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

// The random token of this data folder, made at the first start: written to
// a file of its own (owner only) and moved into place without replacing, so
// that two first starts agree on one token. A link or a file that holds no
// token is replaced.
QString folder_token(const QString& dir, QString& problem) {
    const QString path = dir + QLatin1Char('/') + QLatin1String(TOKEN_FILE);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink()) {
            QFile file(path);
            if (!info.isSymLink() && info.isFile() && file.open(QIODevice::ReadOnly)) {
                const QByteArray text = file.read(TOKEN_CHARS + 2).trimmed();
                if (is_token(text)) return QString::fromLatin1(text);
            }
            file.close();
            (void)QFile::remove(path);
        }
        quint32 random[4];
        QRandomGenerator::system()->fillRange(random);
        const QByteArray token =
            QByteArray(reinterpret_cast<const char*>(random), sizeof random).toHex();
        const QString temp = path + QStringLiteral(".%1-%2")
                                        .arg(QCoreApplication::applicationPid())
                                        .arg(QRandomGenerator::global()->generate());
        QFile file(temp);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
            file.write(token) != token.size() || !file.flush()) {
            problem = QStringLiteral("cannot keep the instance token in %1: %2")
                          .arg(QDir::toNativeSeparators(path), file.errorString());
            file.close();
            (void)QFile::remove(temp);
            return {};
        }
        file.close();
        if (QFile::rename(temp, path)) return QString::fromLatin1(token);
        (void)QFile::remove(temp);  // another start made it first: read theirs
    }
    problem = QStringLiteral("cannot keep the instance token in %1").arg(path);
    return {};
}

#ifndef _WIN32
// A socket's path must fit sockaddr_un (108 bytes), with the more bytes of
// the name the socket is made under before it is moved into place.
constexpr qsizetype MAX_SOCKET_PATH = 96;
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
                             const QString& machine) {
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
    const QString token = folder_token(dir, names.problem);
#ifdef _WIN32
    // Pipe names are one namespace for the whole machine: the token keeps
    // the name from being computed by anyone who cannot read the folder.
    names.server_name = QStringLiteral("KelvaraOutlook-") + key + QLatin1Char('-') + token;
#else
    // The socket lives in the user's own folder, never in the shared /tmp;
    // a folder path too long for a socket gives way to the runtime folder.
    const QString file = QStringLiteral("/ko-") + key.left(16) + QLatin1Char('-') + token;
    names.server_name = dir + file;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QFile::encodeName(names.server_name).size() > MAX_SOCKET_PATH && !runtime.isEmpty() &&
        QFile::encodeName(runtime + file).size() <= MAX_SOCKET_PATH)
        names.server_name = QDir::cleanPath(runtime) + file;
#endif
    return names;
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
            _problem = _names.problem;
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
    }
}

SingleInstance::Reached SingleInstance::_hand_over(Clock::time_point deadline, QString& error) {
    bool impostor = false;
    const channel::Exchange exchange = channel::ask(
        _names.server_name, REQUEST, MAX_LINE, deadline, [&](std::intptr_t descriptor) {
            // Only the process the lock names is trusted with the hand-over.
            if (_holder_pid <= 0) {
                error = QStringLiteral("the lock file names no process");
                return false;
            }
            const std::optional<std::int64_t> peer = desktop::peer_process(descriptor);
            if (peer != _holder_pid) {
                error = QStringLiteral("the server %1 is %2, not the running start (process %3)")
                            .arg(QDir::toNativeSeparators(_names.server_name),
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
    if (_server->listen(_names.server_name)) return;
    _problem = QStringLiteral("listening as %1 failed: %2")
                   .arg(_names.server_name, _server->errorString());
}

void SingleInstance::serve(std::function<void()> show) {
    _show = std::move(show);
    if (_server == nullptr && _lock && _lock->isLocked()) _listen();
}

void SingleInstance::release() {
    if (_server != nullptr) _server->close();
    if (_lock) _lock->unlock();
}

}  // namespace kelvara::ui
