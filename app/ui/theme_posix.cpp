// The contrast theme elsewhere: only the one KELVARA_HIGH_CONTRAST asks for.

#include <QString>

#include "ui/theme.hpp"

namespace kelvara::theme {

std::optional<SystemColours> user_contrast_theme() {
    const QString wanted = qEnvironmentVariable("KELVARA_HIGH_CONTRAST").trimmed().toLower();
    if (wanted == QLatin1String("black") || wanted == QLatin1String("1")) {
        return HIGH_CONTRAST_BLACK;
    }
    if (wanted == QLatin1String("white")) return HIGH_CONTRAST_WHITE;
    return std::nullopt;
}

bool is_setting_change(const void* /*message*/) { return false; }

}  // namespace kelvara::theme
