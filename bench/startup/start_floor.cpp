// The floor of the start-up benchmark: a QMainWindow of the main window's
// size showing the main window's texts in the main window's fonts and
// colours, stacked in one column, with no style sheet, no image and no icon.
// What the main window costs beyond this is its look: style sheets, rounded
// frames, images and layout depth. Like the bare window it runs until the
// benchmark's plug-in ends it after the first frame.

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QString>
#include <string_view>

#include "base/config.hpp"
#include "instance/text.hpp"
#include "ui/components.hpp"
#include "ui/theme.hpp"

namespace {

namespace theme = kelvara::theme;
namespace config = kelvara::config;
using kelvara::to_qstring;

struct Text {
    QString text;
    theme::FontSpec font;
    std::string_view colour;
    int wrap = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const theme::FontSpec wordmark{theme::FONT_FAMILY_BLACK, 42, true};
    const theme::FontSpec wordmark_by{theme::FONT_FAMILY_DISPLAY, 23, true};
    const theme::FontSpec header_title{theme::FONT_FAMILY_DISPLAY, 20, true};
    const Text texts[] = {
        {QStringLiteral("Kelvara Outlook"), header_title, theme::TEXT_PRIMARY},
        {to_qstring(config::APP_PUBLISHER) + QStringLiteral("  -  www.zorvik.com"),
         theme::FONT_SUBTITLE, theme::TEXT_SECONDARY},
        {QStringLiteral("Help"), theme::FONT_BUTTON_SM, theme::TEXT_PRIMARY},
        {QStringLiteral("Kelvara"), wordmark, theme::BRAND_RED},
        {QStringLiteral("Outlook"), wordmark, theme::BRAND_NAVY},
        {QStringLiteral(" by "), wordmark_by, theme::TEXT_SECONDARY},
        {QStringLiteral("ZORVIK"), wordmark, theme::BRAND_INDIGO},
        {QStringLiteral(" Bringing stuck Outlook back to life - in a single click."),
         theme::FONT_HERO_TAGLINE, theme::TEXT_SECONDARY},
        {QStringLiteral("Kelvara Outlook"), theme::FONT_TITLE, theme::TEXT_PRIMARY},
        {QStringLiteral("Closes Outlook completely and starts it again with your normal profile."),
         theme::FONT_SUBTITLE, theme::TEXT_SECONDARY, 320},
        {QStringLiteral("Restart Outlook"), theme::FONT_BUTTON, theme::TEXT_ON_PRIMARY},
        {QStringLiteral("Start in Safe Mode"), theme::FONT_TITLE, theme::TEXT_PRIMARY},
        {QStringLiteral("Launches Outlook with add-ins disabled - perfect for diagnostics."),
         theme::FONT_SUBTITLE, theme::TEXT_SECONDARY, 320},
        {QStringLiteral("Start Safe Mode"), theme::FONT_BUTTON, theme::TEXT_ON_PRIMARY},
        {QStringLiteral("WHAT YOU GET"), theme::FONT_SMALL_BOLD, theme::TEXT_MUTED},
        {QStringLiteral("01"), theme::FONT_TILE_NUM, theme::BRAND_RED},
        {QStringLiteral("One-Click Recovery"), theme::FONT_TILE_TITLE, theme::TEXT_PRIMARY},
        {QStringLiteral(
             "Force-close a frozen Outlook and start it fresh - no Task Manager needed."),
         theme::FONT_TILE_BODY, theme::TEXT_SECONDARY, 260},
        {QStringLiteral("02"), theme::FONT_TILE_NUM, theme::BRAND_CORAL},
        {QStringLiteral("Add-in Troubleshooting"), theme::FONT_TILE_TITLE, theme::TEXT_PRIMARY},
        {QStringLiteral("Open Outlook in Safe Mode to diagnose misbehaving add-ins and profiles."),
         theme::FONT_TILE_BODY, theme::TEXT_SECONDARY, 260},
        {QStringLiteral("New here? Take a minute to see how Kelvara Outlook works."),
         theme::FONT_BODY_BOLD, theme::TEXT_PRIMARY},
        {QStringLiteral("The How-to-Use guide walks you through every step, one at a time."),
         theme::FONT_SMALL, theme::TEXT_SECONDARY},
        {QStringLiteral("Open How-to-Use"), theme::FONT_BUTTON_SM, theme::TEXT_PRIMARY},
        {QStringLiteral("v") + to_qstring(config::APP_VERSION), theme::FONT_SMALL_BOLD,
         theme::TEXT_PRIMARY},
        {QStringLiteral("   ") + to_qstring(config::APP_WEBSITE), theme::FONT_SMALL,
         theme::TEXT_PRIMARY},
        {QStringLiteral("Made by %1  |  Fix it fast, get back to work.")
             .arg(to_qstring(config::APP_PUBLISHER)),
         theme::FONT_SMALL, theme::TEXT_PRIMARY},
    };

    QMainWindow window;
    window.setWindowTitle(to_qstring(config::APP_NAME));
    auto* root = new QWidget(&window);
    auto* column = new QVBoxLayout(root);
    for (const Text& t : texts) {
        column->addWidget(kelvara::ui::make_label(root, {}, t.text, t.font, t.colour, t.wrap));
    }
    window.setCentralWidget(root);
    window.resize(1020, 720);
    window.show();
    return QApplication::exec();
}
