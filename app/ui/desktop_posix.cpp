/*
 * Answers from environment variables and one socket query, keeping no state between calls; where
 * other systems need no work, the function is a stub with a fixed result.
 */
#include <sys/socket.h>
#include <unistd.h>

#include "desktop.hpp"

namespace kelvara::ui::desktop {

Scope current_scope() {
    Scope scope;
    scope.user = QStringLiteral("uid:%1").arg(::getuid());
    const struct {
        const char* variable;
        const char* prefix;
    } sources[] = {
        {"XDG_SESSION_ID", "xdg:"}, {"WAYLAND_DISPLAY", "wayland:"}, {"DISPLAY", "x11:"}};
    // The first non-empty variable wins, and one set to nothing counts as unset: an empty
    // XDG_SESSION_ID with WAYLAND_DISPLAY=wayland-0 gives "wayland:wayland-0". The prefix keeps
    // equal values of different variables apart.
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

std::optional<theme::SystemColours> contrast_theme() {
    // Blanks and case are dropped first, so " Black " matches; other values, "0" included, force
    // nothing.
    const QString wanted = qEnvironmentVariable("KELVARA_HIGH_CONTRAST").trimmed().toLower();
    if (wanted == QLatin1String("black") || wanted == QLatin1String("1")) {
        return theme::HIGH_CONTRAST_BLACK;
    }
    if (wanted == QLatin1String("white")) return theme::HIGH_CONTRAST_WHITE;
    return std::nullopt;
}

bool is_setting_change(const void* /*message*/) { return false; }

std::optional<std::int64_t> peer_process(std::intptr_t descriptor) {
#ifdef SO_PEERCRED
    ucred peer{};
    socklen_t length = sizeof peer;
    // The call must come first: peer holds only zeros until it succeeds, and uid 0 would match a
    // process run by root.
    if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 ||
        peer.uid != ::getuid() || peer.pid <= 0)
        return std::nullopt;
    return peer.pid;
#else
    (void)descriptor;
    return std::nullopt;
#endif
}

}  // namespace kelvara::ui::desktop
