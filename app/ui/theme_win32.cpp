// The user's contrast theme as Windows tells it.
// clang-format off
#include "base/win32_support.hpp"  // <windows.h> before the Qt headers of theme.hpp
// clang-format on

#include <QString>

#include "ui/theme.hpp"

namespace kelvara::theme {

std::optional<SystemColours> user_contrast_theme() {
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
    return SystemColours{
        rgb(COLOR_WINDOW),    rgb(COLOR_WINDOWTEXT),    rgb(COLOR_BTNFACE),  rgb(COLOR_BTNTEXT),
        rgb(COLOR_HIGHLIGHT), rgb(COLOR_HIGHLIGHTTEXT), rgb(COLOR_HOTLIGHT), rgb(COLOR_GRAYTEXT)};
}

bool is_setting_change(const void* message) {
    const auto* msg = static_cast<const MSG*>(message);
    return msg != nullptr && (msg->message == WM_SETTINGCHANGE ||
                              msg->message == WM_SYSCOLORCHANGE || msg->message == WM_THEMECHANGED);
}

}  // namespace kelvara::theme
