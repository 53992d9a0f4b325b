// clang-format off
#include "win32_support.hpp"  // <windows.h> before the Qt headers of desktop.hpp
// clang-format on

#include <iterator>
#include <string>

#include "desktop.hpp"

namespace kelvara::ui::desktop {

Scope current_scope() {
    Scope scope;
    wchar_t name[257] = {};  // UNLEN + 1
    DWORD length = static_cast<DWORD>(std::size(name));
    if (::GetUserNameW(name, &length) && length > 0) {
        scope.user = QString::fromWCharArray(name, static_cast<qsizetype>(length - 1));
    }
    DWORD session = 0;
    scope.session = ::ProcessIdToSessionId(::GetCurrentProcessId(), &session)
                        ? QStringLiteral("session:%1").arg(session)
                        : QStringLiteral("session:unknown");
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

}  // namespace kelvara::ui::desktop
