#include "ui/theme.hpp"

#include <QFont>
#include <QPalette>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <utility>

#include "instance/text.hpp"

namespace kelvara::theme {

QFont font(const FontSpec& wanted) {
    QFont f(to_qstring(wanted.family));
    if (!FONT_FAMILY_HERE.empty()) {
        f.setFamilies(QStringList{to_qstring(FONT_FAMILY_HERE), to_qstring(wanted.family)});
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
        {"SURFACE_DISABLED", SURFACE_DISABLED},
        {"TEXT_DISABLED", TEXT_DISABLED},
    };
    for (const auto& [name, value] : palette) {
        sheet.replace(QLatin1Char('{') + QLatin1String(name) + QLatin1Char('}'), qcolor(value));
    }
    return sheet;
}

namespace {

std::optional<SystemColours>& active_contrast() {
    static std::optional<SystemColours> colours;
    return colours;
}

bool& contrast_ever_on() {
    static bool ever = false;
    return ever;
}

QString hex(std::uint32_t rgb) {
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

QColor colour(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb) | 0xFF000000u); }

// Whether a rule (its selector sel, lower case) styles a button: a push
// button or a tab of a tab bar, each with an edge of its own.
bool is_button(const QString& sel) {
    return sel.contains(QLatin1String("qpushbutton")) || sel.contains(QLatin1String("::tab"));
}

// The contrast colour of one declaration: property prop of a rule whose
// selector is sel (lower case).
std::uint32_t contrast_colour(const QString& sel, const QString& prop, const SystemColours& c) {
    const bool disabled = sel.contains(QLatin1String(":disabled"));
    const bool state =
        sel.contains(QLatin1String(":hover")) || sel.contains(QLatin1String(":pressed")) ||
        sel.contains(QLatin1String(":selected")) || sel.contains(QLatin1String("::chunk"));
    const bool button = is_button(sel);
    // A separator line (a 1 px frame named *_divider or *_rule) is drawn by
    // its fill: in the theme's text colour, or it would vanish.
    const bool separator =
        sel.contains(QLatin1String("_divider")) || sel.contains(QLatin1String("_rule"));
    const bool link = sel.contains(QLatin1String("linked=\"true\"")) ||
                      sel.contains(QLatin1String("trust_badge"));
    const bool ring = sel.contains(QLatin1String("keyboard_focus=\"true\""));
    if (prop.startsWith(QLatin1String("background"))) {
        if (separator && !disabled && !state) return c.window_text;
        if (disabled) return button ? c.button_face : c.window;
        if (state) return c.highlight;
        return button ? c.button_face : c.window;
    }
    if (prop == QLatin1String("color")) {
        if (disabled) return c.gray_text;
        if (state) return c.highlight_text;
        if (link) return c.hot_light;
        return button ? c.button_text : c.window_text;
    }
    if (prop.startsWith(QLatin1String("border"))) {
        if (disabled) return c.gray_text;
        if (ring) return sel.contains(QLatin1String(":selected")) ? c.window_text : c.highlight;
        return button ? c.button_text : c.window_text;
    }
    return c.window_text;
}

}  // namespace

std::optional<SystemColours> contrast_theme() { return active_contrast(); }

void set_contrast_theme(std::optional<SystemColours> colours) {
    if (colours) contrast_ever_on() = true;
    active_contrast() = colours;
}

QPalette contrast_palette(const SystemColours& c) {
    QPalette p;
    const auto all = [&p](QPalette::ColorRole role, std::uint32_t rgb) {
        p.setColor(QPalette::All, role, colour(rgb));
    };
    all(QPalette::Window, c.window);
    all(QPalette::WindowText, c.window_text);
    all(QPalette::Base, c.window);
    all(QPalette::AlternateBase, c.window);
    all(QPalette::Text, c.window_text);
    all(QPalette::Button, c.button_face);
    all(QPalette::ButtonText, c.button_text);
    all(QPalette::BrightText, c.window_text);
    all(QPalette::Highlight, c.highlight);
    all(QPalette::HighlightedText, c.highlight_text);
    all(QPalette::Link, c.hot_light);
    all(QPalette::LinkVisited, c.hot_light);
    all(QPalette::ToolTipBase, c.window);
    all(QPalette::ToolTipText, c.window_text);
    all(QPalette::PlaceholderText, c.gray_text);
    for (const auto role :
         {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow}) {
        all(role, c.window_text);
    }
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, colour(c.gray_text));
    }
    return p;
}

QString contrast_sheet(const QString& sheet, const SystemColours& c) {
    static const QRegularExpression hex_colour(QStringLiteral("#[0-9A-Fa-f]{6}\\b"));
    QString out;
    qsizetype pos = 0;
    while (pos < sheet.size()) {
        const qsizetype open = sheet.indexOf(QLatin1Char('{'), pos);
        const qsizetype close = open < 0 ? -1 : sheet.indexOf(QLatin1Char('}'), open);
        if (close < 0) {
            out += sheet.mid(pos);
            break;
        }
        const QString selector = sheet.mid(pos, open - pos);
        const QString sel = selector.toLower();
        const bool button = is_button(sel);
        QStringList decls = sheet.mid(open + 1, close - open - 1).split(QLatin1Char(';'));
        // A border in its rule's own fill is part of the fill.
        QString fill;
        QString fill_as;
        for (const QString& d : decls) {
            const QString prop = d.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
            const auto match = hex_colour.match(d);
            if (prop.startsWith(QLatin1String("background")) && match.hasMatch()) {
                fill = match.captured().toUpper();
                fill_as = hex(contrast_colour(sel, prop, c));
            }
        }
        bool has_colour = false;
        bool lit = false;  // filled with highlight
        for (QString& d : decls) {
            const qsizetype colon = d.indexOf(QLatin1Char(':'));
            if (colon < 0) continue;
            const QString prop = d.left(colon).trimmed().toLower();
            if (prop == QLatin1String("color")) has_colour = true;
            QString value = d.mid(colon + 1);
            if (!hex_colour.match(value).hasMatch()) continue;
            const std::uint32_t mapped = contrast_colour(sel, prop, c);
            if (prop.startsWith(QLatin1String("background")) && mapped == c.highlight) lit = true;
            QString replaced;
            qsizetype at = 0;
            for (auto it = hex_colour.globalMatch(value); it.hasNext();) {
                const auto m = it.next();
                replaced += value.mid(at, m.capturedStart() - at);
                const bool in_fill = !button && prop.startsWith(QLatin1String("border")) &&
                                     !fill.isEmpty() && m.captured().toUpper() == fill;
                replaced += in_fill ? fill_as : hex(mapped);
                at = m.capturedEnd();
            }
            replaced += value.mid(at);
            d = d.left(colon + 1) + replaced;
        }
        if (lit && !has_colour) {
            decls.insert(decls.size() - 1, QStringLiteral(" color: %1").arg(hex(c.highlight_text)));
        }
        out += selector + QLatin1Char('{') + decls.join(QLatin1Char(';')) + QLatin1Char('}');
        pos = close + 1;
    }
    return out;
}

void apply_look(QWidget* top) {
    if (top == nullptr || !contrast_ever_on()) return;
    static constexpr char BRAND_SHEET[] = "kelvara_brand_sheet";
    static constexpr char SHOWN_SHEET[] = "kelvara_shown_sheet";
    const std::optional<SystemColours> contrast = active_contrast();
    QList<QWidget*> widgets{top};
    widgets += top->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // A sheet other than the one shown last is the widget's own, new one.
        if (!w->property(SHOWN_SHEET).isValid() ||
            w->styleSheet() != w->property(SHOWN_SHEET).toString()) {
            w->setProperty(BRAND_SHEET, w->styleSheet());
        }
        const QString brand = w->property(BRAND_SHEET).toString();
        const QString wanted =
            contrast && !brand.isEmpty() ? contrast_sheet(brand, *contrast) : brand;
        if (w->styleSheet() != wanted) w->setStyleSheet(wanted);
        w->setProperty(SHOWN_SHEET, wanted);
    }
    // The style sheets polish every widget now, not at the next show: a
    // polish brings back the palette a widget had at its last one.
    for (QWidget* w : widgets) w->ensurePolished();
    // Text colours set in code (brand_colour) give way to the theme's; such a
    // link takes its link colour. (Style-sheet colours changed with the sheets.)
    for (QWidget* w : widgets) {
        const QString brand_colour = w->property("brand_colour").toString();
        if (brand_colour.isEmpty()) continue;
        QPalette own;
        if (!contrast) {
            own.setColor(QPalette::WindowText, QColor(brand_colour));
        } else if (w->property("linked").toBool()) {
            own.setColor(QPalette::WindowText, colour(contrast->hot_light));
        }
        w->setPalette(own);
    }
}

}  // namespace kelvara::theme
