// The palette's style-sheet fill, checked against every colour the theme
// header declares, so that a colour added there cannot be missing here; and
// the fonts' families.

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QString>

#include "instance/text.hpp"
#include "qt_printers.hpp"
#include "ui/theme.hpp"

namespace kelvara::theme {
namespace {

TEST(StyleSheet, FillsEveryPaletteColourOfTheThemeHeader) {
    QFile header(QStringLiteral(KELVARA_SOURCE_DIR "/app/ui/theme.hpp"));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(header.readAll());
    const QRegularExpression colour(
        QStringLiteral(R"re(inline constexpr std::string_view ([A-Z_]+) = "(#[0-9A-F]{6})")re"));
    int colours = 0;
    for (const QRegularExpressionMatch& m : colour.globalMatch(source)) {
        const QString name = m.captured(1);
        EXPECT_EQ(style_sheet(QStringLiteral("a { color: {%1}; }").arg(name)),
                  QStringLiteral("a { color: %1; }").arg(m.captured(2)))
            << name.toStdString();
        ++colours;
    }
    EXPECT_GE(colours, 20) << "the header's colours were not found";
}

TEST(StyleSheet, FillsEveryPlaceAndLeavesOtherBracesAsWritten) {
    EXPECT_EQ(style_sheet(QStringLiteral("a { b: {BRAND_INDIGO}; c: {BRAND_INDIGO_HOVER}; }"
                                         " d { e: {BRAND_INDIGO}; f: {NOT_A_COLOUR}; }")),
              QStringLiteral("a { b: #5A4FCF; c: #4A40B8; } d { e: #5A4FCF; f: {NOT_A_COLOUR}; }"));
}

// The toolkit finds every font's first family at once: it exists on this
// system, so no search for a substitute runs at start. The program's own
// family stays in the list after it.
TEST(Fonts, TheFirstFamilyOfEveryFontExistsOnThisSystem) {
    for (const FontSpec& wanted :
         {FONT_HERO, FONT_HERO_TAGLINE, FONT_DISPLAY, FONT_TITLE, FONT_SUBTITLE, FONT_BODY,
          FONT_BODY_BOLD, FONT_SMALL, FONT_SMALL_BOLD, FONT_PILL, FONT_BUTTON, FONT_BUTTON_SM,
          FONT_TILE_NUM, FONT_TILE_TITLE, FONT_TILE_BODY}) {
        const QFont f = font(wanted);
        ASSERT_FALSE(f.families().isEmpty());
        EXPECT_TRUE(QFontDatabase::hasFamily(f.families().first()))
            << f.families().first().toStdString();
        EXPECT_EQ(f.families().last(), to_qstring(wanted.family));
        EXPECT_EQ(f.pixelSize(), wanted.size);
        EXPECT_EQ(f.bold(), wanted.bold);
    }
}

}  // namespace
}  // namespace kelvara::theme
