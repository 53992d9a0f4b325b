#include "single_instance.hpp"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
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

}  // namespace

InstanceNames instance_names(const QString& data_dir, const desktop::Scope& scope) {
    const QString dir = QDir::cleanPath(QDir(data_dir).absolutePath());
#ifdef _WIN32
    // Folder names compare without case on Windows: one folder, one key.
    const QString folder_key = dir.toCaseFolded();
#else
    const QString folder_key = dir;
#endif
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& part : {scope.user, scope.session, folder_key}) {
        hash.addData(part.toUtf8());
        hash.addData(QByteArrayView("\n"));
    }
    const QString key = QString::fromLatin1(hash.result().toHex().left(24));
    return {dir + QStringLiteral("/instance-") + key + QStringLiteral(".lock"),
            QStringLiteral("KelvaraOutlook-") + key};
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
    for (;;) {
        if (_lock->tryLock(0)) return Role::First;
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
        if (_lock->getLockInfo(&pid, &host, &app)) _holder_pid = pid;
        if (_hand_over(deadline, last_error)) return Role::HandedOver;
        if (Clock::now() + _options.retry_pause >= deadline) break;
        // The holder may be between its lock and its server, or just ending.
        std::this_thread::sleep_for(_options.retry_pause);
    }
    _problem = QStringLiteral("the running start (process %1) did not answer within %2 ms: %3")
                   .arg(_holder_pid)
                   .arg(_options.deadline.count())
                   .arg(last_error);
    return Role::Alone;
}

bool SingleInstance::_hand_over(Clock::time_point deadline, QString& error) {
    // Windows gives the foreground only to the process the user works with
    // now, which is this one; the holder gets leave to take it.
    const channel::Exchange exchange =
        channel::ask(_names.server_name, REQUEST, MAX_LINE, deadline, [this] {
            if (_holder_pid > 0 && _options.allow_foreground) {
                (void)_options.allow_foreground(_holder_pid);
            }
        });
    if (!exchange.error.isEmpty()) {
        error = exchange.error;
        return false;
    }
    if (exchange.reply != REPLY) {
        error = QStringLiteral("unexpected answer \"%1\"")
                    .arg(QString::fromUtf8(exchange.reply.trimmed()));
        return false;
    }
    return true;
}

void SingleInstance::_listen() {
    _server = new channel::Server(
        {REQUEST, REPLY, MAX_LINE, IDLE_CLIENT_MS},
        [this] {
            if (_show) _show();
        },
        this);
    // On Unix a socket file left by a crashed start is replaced: the socket
    // is made under a name of its own and renamed into place.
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
