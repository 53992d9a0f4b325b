// clang-format off
#include "win32_support.hpp"  // <windows.h> before the Qt headers of desktop.hpp
// clang-format on

#include <QDir>
#include <iterator>
#include <string>

#include "desktop.hpp"
#include "platform.hpp"

namespace kelvara::ui::desktop {

Scope current_scope() {
    Scope scope;
    wchar_t name[257] = {};  // UNLEN + 1
    DWORD length = static_cast<DWORD>(std::size(name));
    if (::GetUserNameW(name, &length) && length > 0) {
        scope.user = QString::fromWCharArray(name, static_cast<qsizetype>(length - 1));
    }
    // The session as Outlook control sees it: asked in one place.
    const std::optional<std::uint32_t> session = platform::real_platform().session_id();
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

std::optional<theme::SystemColours> contrast_theme() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof(contrast);
    const bool on =
        ::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) != FALSE &&
        (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
    // Wine 8 reports no contrast theme whatever its settings say; the switch
    // of the other systems forces one there, in the colours of the system.
    const QString forced = qEnvironmentVariable("KELVARA_HIGH_CONTRAST").trimmed();
    if (!on && (forced.isEmpty() || forced == QLatin1String("0"))) return std::nullopt;
    const auto rgb = [](int index) {
        const COLORREF c = ::GetSysColor(index);
        return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
               (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
    };
    return theme::SystemColours{
        rgb(COLOR_WINDOW),    rgb(COLOR_WINDOWTEXT),    rgb(COLOR_BTNFACE),  rgb(COLOR_BTNTEXT),
        rgb(COLOR_HIGHLIGHT), rgb(COLOR_HIGHLIGHTTEXT), rgb(COLOR_HOTLIGHT), rgb(COLOR_GRAYTEXT)};
}

bool is_setting_change(const void* message) {
    const auto* msg = static_cast<const MSG*>(message);
    return msg != nullptr && (msg->message == WM_SETTINGCHANGE ||
                              msg->message == WM_SYSCOLORCHANGE || msg->message == WM_THEMECHANGED);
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

}  // namespace kelvara::ui::desktop
