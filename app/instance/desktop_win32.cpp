// clang-format off
#include "base/win32_support.hpp"  // <windows.h> before the Qt headers of desktop.hpp
// clang-format on

#include <QDir>
#include <iterator>
#include <string>

#include "base/system.hpp"
#include "instance/desktop.hpp"

namespace kelvara::instance::desktop {

Scope current_scope() {
    Scope scope;
    wchar_t name[257] = {};  // UNLEN + 1
    DWORD length = static_cast<DWORD>(std::size(name));
    if (::GetUserNameW(name, &length) && length > 0) {
        scope.user = QString::fromWCharArray(name, static_cast<qsizetype>(length - 1));
    }
    // The session as Outlook control sees it: asked in one place.
    const std::optional<std::uint32_t> session = sys::session_id();
    scope.session =
        session ? QStringLiteral("session:%1").arg(*session) : QStringLiteral("session:unknown");
    return scope;
}

bool allow_foreground(std::int64_t pid) {
    return pid > 0 && ::AllowSetForegroundWindow(static_cast<DWORD>(pid)) != FALSE;
}

void show_error_box(std::string_view title, std::string_view text) {
    // No owner window exists yet; MB_SETFOREGROUND keeps the box from opening
    // behind the window the user double-clicked the program in.
    ::MessageBoxW(nullptr, win32::to_utf16(text).c_str(), win32::to_utf16(title).c_str(),
                  MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

std::optional<std::int64_t> peer_process(std::intptr_t descriptor) {
    ULONG pid = 0;
    if (descriptor == 0 || descriptor == -1 ||
        !::GetNamedPipeServerProcessId(reinterpret_cast<HANDLE>(descriptor), &pid) || pid == 0)
        return std::nullopt;
    return static_cast<std::int64_t>(pid);
}

bool move_new_file(const QString& from, const QString& to, QString& error) {
    // Without MOVEFILE_REPLACE_EXISTING a file that stands there already stays.
    const QString source = QDir::toNativeSeparators(from);
    const QString target = QDir::toNativeSeparators(to);
    if (::MoveFileExW(reinterpret_cast<const wchar_t*>(source.utf16()),
                      reinterpret_cast<const wchar_t*>(target.utf16()), 0) != FALSE)
        return true;
    error = QStringLiteral("MoveFileExW: ") +
            QString::fromStdString(win32::error_text(::GetLastError()));
    return false;
}

bool is_private_folder(const QString& /*path*/) { return false; }

std::optional<QString> short_private_folder(QString& error) {
    error = QStringLiteral("no socket folder is needed for a pipe");
    return std::nullopt;
}

}  // namespace kelvara::instance::desktop
