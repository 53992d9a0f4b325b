#include <fcntl.h>
#include <stdio.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "instance/desktop.hpp"

namespace kelvara::instance::desktop {

Scope current_scope() {
    Scope scope;
    scope.user = QStringLiteral("uid:%1").arg(::getuid());
    const struct {
        const char* variable;
        const char* prefix;
    } sources[] = {
        {"XDG_SESSION_ID", "xdg:"}, {"WAYLAND_DISPLAY", "wayland:"}, {"DISPLAY", "x11:"}};
    for (const auto& source : sources) {
        const QString value = qEnvironmentVariable(source.variable);
        if (!value.isEmpty()) {
            scope.session = QLatin1String(source.prefix) + value;
            return scope;
        }
    }
    scope.session = QStringLiteral("none");
    return scope;
}

bool allow_foreground(std::int64_t /*pid*/) { return true; }

void show_error_box(std::string_view /*title*/, std::string_view /*text*/) {}

std::optional<std::int64_t> peer_process(std::intptr_t descriptor) {
#ifdef SO_PEERCRED
    ucred peer{};
    socklen_t length = sizeof peer;
    if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 ||
        peer.uid != ::getuid() || peer.pid <= 0)
        return std::nullopt;
    return peer.pid;
#else
    (void)descriptor;
    return std::nullopt;
#endif
}

namespace {

QString system_error(const char* call, int code) {
    return QStringLiteral("%1: %2").arg(QLatin1String(call),
                                        QString::fromLocal8Bit(std::strerror(code)));
}

}  // namespace

bool move_new_file(const QString& from, const QString& to, QString& error) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return true;
    // A file system without the flag (EINVAL) or an old kernel (ENOSYS) takes the link.
    if (errno != EINVAL && errno != ENOSYS) {
        error = system_error("renameat2", errno);
        return false;
    }
#endif
    if (::link(source.constData(), target.constData()) != 0) {
        error = system_error("link", errno);
        return false;
    }
    (void)::unlink(source.constData());
    return true;
}

bool is_private_folder(const QString& path) {
    struct stat st {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0 &&
           S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

std::optional<QString> short_private_folder(QString& error) {
    const QString path = QStringLiteral("/tmp/ko-%1").arg(::geteuid());
    if (::mkdir(QFile::encodeName(path).constData(), S_IRWXU) != 0 && errno != EEXIST) {
        error = system_error("mkdir", errno) + QStringLiteral(" (%1)").arg(path);
        return std::nullopt;
    }
    // Someone else may have made it first: it serves only when it is ours alone.
    if (!is_private_folder(path)) {
        error = QStringLiteral("%1 is not a folder of this user's alone").arg(path);
        return std::nullopt;
    }
    return path;
}

}  // namespace kelvara::instance::desktop
