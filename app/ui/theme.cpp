#include "theme.hpp"

#include <QFont>
#include <QString>
#include <QStringList>
#include <utility>

#include "text.hpp"

namespace kelvara::theme {

QFont font(const FontSpec& wanted) {
    QFont f(ui::to_qstring(wanted.family));
    if (!FONT_FAMILY_HERE.empty()) {
        f.setFamilies(QStringList{ui::to_qstring(FONT_FAMILY_HERE), ui::to_qstring(wanted.family)});
    }
    f.setPixelSize(wanted.size);
    f.setBold(wanted.bold);
    return f;
}

QString qcolor(std::string_view colour) {
    return QString::fromLatin1(colour.data(), static_cast<qsizetype>(colour.size()));
}

QString style_sheet(QString sheet) {
    static constexpr std::pair<const char*, std::string_view> palette[] = {
        {"BRAND_RED", BRAND_RED},
        {"BRAND_NAVY", BRAND_NAVY},
        {"BRAND_INDIGO", BRAND_INDIGO},
        {"BRAND_INDIGO_DARK", BRAND_INDIGO_DARK},
        {"BRAND_INDIGO_HOVER", BRAND_INDIGO_HOVER},
        {"BRAND_TEAL", BRAND_TEAL},
        {"BRAND_TEAL_HOVER", BRAND_TEAL_HOVER},
        {"BRAND_CORAL", BRAND_CORAL},
        {"BRAND_CORAL_HOVER", BRAND_CORAL_HOVER},
        {"BRAND_AMBER", BRAND_AMBER},
        {"BRAND_AMBER_HOVER", BRAND_AMBER_HOVER},
        {"BG_GRADIENT_TOP", BG_GRADIENT_TOP},
        {"BG_GRADIENT_BOTTOM", BG_GRADIENT_BOTTOM},
        {"SURFACE_CARD", SURFACE_CARD},
        {"SURFACE_CARD_ALT", SURFACE_CARD_ALT},
        {"SURFACE_FOOTER", SURFACE_FOOTER},
        {"SURFACE_HEADER", SURFACE_HEADER},
        {"SURFACE_TILE_HOVER", SURFACE_TILE_HOVER},
        {"TEXT_PRIMARY", TEXT_PRIMARY},
        {"TEXT_SECONDARY", TEXT_SECONDARY},
        {"TEXT_MUTED", TEXT_MUTED},
        {"TEXT_ON_PRIMARY", TEXT_ON_PRIMARY},
        {"TEXT_ON_DARK", TEXT_ON_DARK},
        {"TEXT_ON_DARK_MUTED", TEXT_ON_DARK_MUTED},
        {"TEXT_LINK", TEXT_LINK},
        {"BORDER_SUBTLE", BORDER_SUBTLE},
        {"BORDER_STRONG", BORDER_STRONG},
    };
    for (const auto& [name, value] : palette) {
        sheet.replace(QLatin1Char('{') + QLatin1String(name) + QLatin1Char('}'), qcolor(value));
    }
    return sheet;
}

}  // namespace kelvara::theme
