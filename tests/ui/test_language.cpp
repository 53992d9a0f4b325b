// The language the window side speaks: which one a list of display languages
// chooses, that every shipped language loads its catalogues, that the
// toolkit's own buttons speak it too, and that Arabic mirrors the window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <string>

#include "desk/next_steps.hpp"
#include "fake_window_deps.hpp"
#include "qt_printers.hpp"
#include "ui/help_dialog.hpp"
#include "ui/language.hpp"
#include "ui/main_window.hpp"
#include "ui/next_steps_dialog.hpp"

namespace kelvara::ui {
namespace {

struct ChoiceCase {
    const char* name;
    QStringList ui_languages;
    const char* chosen;  // "" for English
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class LanguageChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, TakesTheFirstDisplayLanguageThatIsServed) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(choose_language(c.ui_languages, shipped_languages()), QString::fromUtf8(c.chosen));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    ::testing::Values(
        ChoiceCase{"exact", {QStringLiteral("de-DE")}, "de"},
        ChoiceCase{"regional_fallback", {QStringLiteral("de-AT")}, "de"},
        ChoiceCase{"language_alone", {QStringLiteral("fr")}, "fr"},
        ChoiceCase{"exact_region", {QStringLiteral("pt-BR")}, "pt_BR"},
        ChoiceCase{"other_region_of_a_regional_one", {QStringLiteral("pt-PT")}, "pt_BR"},
        ChoiceCase{"script_and_region", {QStringLiteral("zh-Hans-CN")}, "zh_CN"},
        ChoiceCase{"traditional_chinese_goes_on",
                   {QStringLiteral("zh-TW"), QStringLiteral("ja-JP")},
                   "ja"},
        ChoiceCase{"first_match_wins",
                   {QStringLiteral("sv-SE"), QStringLiteral("nl-BE"), QStringLiteral("de-DE")},
                   "nl"},
        ChoiceCase{
            "english_first_stays_english", {QStringLiteral("en-GB"), QStringLiteral("de-DE")}, ""},
        ChoiceCase{"right_to_left", {QStringLiteral("ar-EG")}, "ar"},
        ChoiceCase{"no_match", {QStringLiteral("sv-SE"), QStringLiteral("ko-KR")}, ""},
        ChoiceCase{"unknown_tags_are_skipped",
                   {QStringLiteral("x-klingon"), QStringLiteral("it-CH")},
                   "it"},
        ChoiceCase{"empty_list", {}, ""}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(Translation, EveryShippedLanguageLoadsItsOwnAndTheToolkitsCatalogues) {
    for (const QString& language : shipped_languages()) {
        SCOPED_TRACE(language.toStdString());
        const Translation translation(language);
        EXPECT_EQ(translation.language(), language);
        EXPECT_NE(MainWindow::tr("Restart Outlook"), QStringLiteral("Restart Outlook"));
        // A text only the toolkit's catalogue holds.
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Cancel"));
    }
    EXPECT_EQ(MainWindow::tr("Restart Outlook"), QStringLiteral("Restart Outlook"));
}

TEST(Translation, EnglishAndAnUnknownLanguageInstallNothing) {
    for (const QString& language : {QString(), QStringLiteral("sv")}) {
        const Translation translation(language);
        EXPECT_TRUE(translation.language().isEmpty());
        EXPECT_EQ(MainWindow::tr("Restart Outlook"), QStringLiteral("Restart Outlook"));
    }
}

QString without_mnemonic(QString text) { return text.remove(QLatin1Char('&')); }

struct ButtonCase {
    const char* language;
    const char* ok;
    const char* cancel;
};

TEST(Translation, TheToolkitsOwnButtonsSpeakTheLanguage) {
    for (const ButtonCase& c :
         {ButtonCase{"", "OK", "Cancel"}, ButtonCase{"de", "OK", "Abbrechen"},
          ButtonCase{"fr", "OK", "Annuler"}, ButtonCase{"ja", "OK", "キャンセル"}}) {
        SCOPED_TRACE(c.language);
        const Translation translation(QString::fromUtf8(c.language));
        QMessageBox box(QMessageBox::Question, QStringLiteral("Kelvara Outlook"),
                        MainWindow::tr("Restart Outlook"), QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(without_mnemonic(box.button(QMessageBox::Ok)->text()), QString::fromUtf8(c.ok));
        EXPECT_EQ(without_mnemonic(box.button(QMessageBox::Cancel)->text()),
                  QString::fromUtf8(c.cancel));
    }
}

TEST(Translation, ArabicMirrorsTheWindowAndEnglishTurnsItBack) {
    QTemporaryDir no_assets;
    const auto help_left = [&] {
        MainWindow w(fakes::quiet_window_deps(no_assets.path().toStdString()));
        w.resize(1020, 720);
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        QApplication::processEvents();
        // The brand's words read left to right in either direction.
        const auto* first = w.findChild<QLabel*>(QStringLiteral("wordmark_kelvara"));
        const auto* last = w.findChild<QLabel*>(QStringLiteral("wordmark_zorvik"));
        EXPECT_TRUE(first != nullptr && last != nullptr && first->x() < last->x());
        return w.help_btn->mapTo(&w, QPoint(0, 0)).x();
    };
    const int english = help_left();
    {
        const Translation arabic(QStringLiteral("ar"));
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // The header's Help button moves from the right edge to the left one.
        EXPECT_GT(english, 1020 / 2);
        EXPECT_LT(help_left(), 1020 / 2);
    }
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(help_left(), english);
}

// The packing's padding follows the direction: in Arabic a Help step's badge
// keeps its gap to its text, on the mirrored side.
TEST(Translation, ArabicMirrorsThePaddingBetweenNeighbours) {
    for (const char* language : {"", "ar"}) {
        SCOPED_TRACE(language);
        const Translation translation(QString::fromLatin1(language));
        QWidget master;
        master.resize(1020, 720);
        master.show();
        auto* dialog = new HelpDialog(&master, [](const QString&) {});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        QApplication::processEvents();
        const QWidget* row = nullptr;  // the first step of the guide on show
        for (const QWidget* w : dialog->findChildren<QWidget*>(QStringLiteral("step_row"))) {
            if (row == nullptr && w->isVisible()) row = w;
        }
        ASSERT_NE(row, nullptr);
        const auto* badge = row->findChild<QLabel*>(QStringLiteral("step_badge"));
        const auto* column = row->findChild<QWidget*>(QStringLiteral("step_column"));
        ASSERT_TRUE(badge != nullptr && column != nullptr);
        const QRect b = badge->geometry();
        const QRect c = column->geometry();
        if (*language == 0) {
            EXPECT_EQ(c.left() - b.right() - 1, 12);
        } else {
            EXPECT_EQ(b.left() - c.right() - 1, 12);
        }
        dialog->close();
        delete dialog;
    }
}

// The steps' texts come from the core in English; the window shows each one
// translated, and a text with values as its template's translation with the
// same values, whatever order the translation puts them in.
TEST(Translation, TheStepsTextsAreShownTranslatedWithTheirValues) {
    struct Case {
        const char* language;
        std::string english;
        const char* shown;
    };
    const Case cases[] = {
        {"de", "Slow add-ins", "Langsame Add-ins"},
        {"de", desk::fill("Turn off %1", {"Contoso Tools"}), "Contoso Tools ausschalten"},
        {"de",
         desk::fill("Registered: %1 (%2), LoadBehavior %3", {"Contoso Tools", "HKCU", "not set"}),
         "Registriert: Contoso Tools (HKCU), LoadBehavior nicht gesetzt"},
        {"de", desk::fill("Version: %1", {"unknown"}), "Version: unbekannt"},
        {"ja", desk::fill("Restart Outlook with %1", {"/resetnavpane"}),
         "/resetnavpane で Outlook を再起動"},
        {"fr", desk::fill("%1 (%2): %3 ms", {"Contoso (v2)", "Contoso.Addin", "1840"}),
         "Contoso (v2) (Contoso.Addin) : 1840 ms"},
        // A text the translations do not know stays as it is.
        {"de", "Fabrikam Sync", "Fabrikam Sync"},
        {"", desk::fill("Turn off %1", {"Contoso Tools"}), "Turn off Contoso Tools"},
    };
    for (const Case& c : cases) {
        const Translation translation(QString::fromUtf8(c.language));
        EXPECT_EQ(shown_desk_text(c.english), QString::fromUtf8(c.shown)) << c.english;
    }
}

// Every template the core fills is in every language's catalogue (a
// translation may equal its source, as "%1: %2 ms" does in several).
TEST(Translation, EveryTemplateOfTheStepsIsInEveryCatalogue) {
    for (const QString& language : shipped_languages()) {
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("kelvara_") + language, QStringLiteral(":/i18n")))
            << language.toStdString();
        for (std::string_view text : desk::shown_templates()) {
            const std::string source(text);
            EXPECT_FALSE(catalogue.translate("NextSteps", source.c_str()).isEmpty())
                << language.toStdString() << ": " << source;
        }
    }
}

}  // namespace
}  // namespace kelvara::ui
