// The windows in a contrast theme the user chose (forced here by
// KELVARA_HIGH_CONTRAST, as Windows' SPI_GETHIGHCONTRAST would report one):
// the theme's colours instead of the brand's, the same layout, back to the
// brand look when the theme goes; and the disabled look of the card buttons
// during a restart, which must read as disabled and stay legible.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "fake_window_deps.hpp"
#include "qt_printers.hpp"
#include "ui/components.hpp"
#include "ui/help_dialog.hpp"
#include "ui/main_window.hpp"
#include "ui/theme.hpp"

namespace kelvara::ui {
namespace {

namespace th = kelvara::theme;

QString hex(std::uint32_t rgb) {
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

// --- The sheet of a contrast theme --------------------------------------------------

struct SheetCase {
    const char* name;
    const char* brand;
    QString contrast;
};

class ContrastSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(ContrastSheet, SwapsEachColourForTheSystemColourOfItsUse) {
    EXPECT_EQ(th::contrast_sheet(QLatin1String(GetParam().brand), th::HIGH_CONTRAST_BLACK),
              GetParam().contrast);
}

const th::SystemColours& HC = th::HIGH_CONTRAST_BLACK;

INSTANTIATE_TEST_SUITE_P(
    Rules, ContrastSheet,
    ::testing::Values(
        SheetCase{"frame_fill_and_border",
                  "#card { background: #FFFFFF; border-radius: 16px; border: 1px solid #E1E4EE; }",
                  QStringLiteral("#card { background: %1; border-radius: 16px; border: 1px solid "
                                 "%2; }")
                      .arg(hex(HC.window), hex(HC.window_text))},
        SheetCase{"button_edge_in_its_fill",
                  "QPushButton#b { background: #5A4FCF; border: 2px solid #5A4FCF; }",
                  QStringLiteral("QPushButton#b { background: %1; border: 2px solid %2; }")
                      .arg(hex(HC.button_face), hex(HC.button_text))},
        SheetCase{"button_hover_gets_its_text",
                  "QPushButton#b:hover:enabled { background: #4A40B8; border-color: #4A40B8; }",
                  QStringLiteral("QPushButton#b:hover:enabled { background: %1; border-color: %2;"
                                 " color: %3; }")
                      .arg(hex(HC.highlight), hex(HC.button_text), hex(HC.highlight_text))},
        SheetCase{"keyboard_ring",
                  "QPushButton#b[keyboard_focus=\"true\"] { border-color: #1B1E2B; }",
                  QStringLiteral("QPushButton#b[keyboard_focus=\"true\"] { border-color: %1; }")
                      .arg(hex(HC.highlight))},
        SheetCase{"disabled", "QPushButton#b:disabled { background: #E1E4EE; color: #555A72; }",
                  QStringLiteral("QPushButton#b:disabled { background: %1; color: %2; }")
                      .arg(hex(HC.button_face), hex(HC.gray_text))},
        SheetCase{
            "link", "QLabel#v[linked=\"true\"] { color: #5A4FCF; }",
            QStringLiteral("QLabel#v[linked=\"true\"] { color: %1; }").arg(hex(HC.hot_light))},
        SheetCase{"selected_tab", "QTabBar::tab:selected { background: #5A4FCF; }",
                  QStringLiteral("QTabBar::tab:selected { background: %1; color: %2; }")
                      .arg(hex(HC.highlight), hex(HC.highlight_text))},
        SheetCase{"separator_in_the_text_colour",
                  "#header_rule { background: #E1E4EE; border-radius: 0px; border: none; }",
                  QStringLiteral("#header_rule { background: %1; border-radius: 0px; border: "
                                 "none; }")
                      .arg(hex(HC.window_text))},
        SheetCase{"edge_of_a_frame_in_its_fill", "#footer { border-top: 1px solid #1B1E2B; }",
                  QStringLiteral("#footer { border-top: 1px solid %1; }").arg(hex(HC.window_text))},
        SheetCase{"tab_edge_in_the_bars_fill",
                  "QTabBar::tab { background: #FFFFFF; border: 2px solid #FFFFFF; }",
                  QStringLiteral("QTabBar::tab { background: %1; border: 2px solid %2; }")
                      .arg(hex(HC.button_face), hex(HC.button_text))},
        SheetCase{"sizes_and_transparency_stay",
                  "QLabel#x { color: #8A8FA8; background: transparent; padding: 2px 10px; }",
                  QStringLiteral("QLabel#x { color: %1; background: transparent; padding: 2px "
                                 "10px; }")
                      .arg(hex(HC.window_text))}),
    [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

// --- The windows in a contrast theme ------------------------------------------------

// A restart that waits until the test lets it go.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    int running = 0;

    void release() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    int count() {
        std::lock_guard lock(mutex);
        return running;
    }
};

class ContrastWindow : public ::testing::Test {
  protected:
    void TearDown() override {
        gate->release();
        EXPECT_TRUE(QTest::qWaitFor([&] { return gate->count() == 0; }, 5000));
        windows.clear();
        qunsetenv("KELVARA_HIGH_CONTRAST");
        use_program_appearance();  // the next tests see the brand look
        QTest::qWait(20);
    }

    MainWindow& open(const char* contrast) {
        if (contrast != nullptr) {
            qputenv("KELVARA_HIGH_CONTRAST", contrast);
        } else {
            qunsetenv("KELVARA_HIGH_CONTRAST");
        }
        MainWindowDeps deps = fakes::quiet_window_deps(KELVARA_SOURCE_DIR);
        deps.restart = [g = gate](bool, RestartControl&) {
            std::unique_lock lock(g->mutex);
            ++g->running;
            g->changed.wait(lock, [&] { return g->open; });
            --g->running;
            return RestartOutcome::Restarted;
        };
        windows.push_back(std::make_unique<MainWindow>(deps));
        MainWindow& w = *windows.back();
        w.resize(1020, 720);
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        QApplication::processEvents();
        return w;
    }

    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    std::vector<std::unique_ptr<MainWindow>> windows;
};

// Every named widget's place in its window, keyed by name and order.
std::map<std::string, QRect> layout_of(QWidget* window) {
    std::map<std::string, QRect> places;
    int n = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisible()) continue;
        places[w->objectName().toStdString() + "#" + std::to_string(n++)] =
            QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    }
    return places;
}

// Brand fills a contrast theme never shows.
const std::vector<std::string_view> BRAND_FILLS = {
    th::BRAND_INDIGO, th::BRAND_CORAL,     th::BRAND_AMBER,    th::BRAND_RED,
    th::BRAND_TEAL,   th::BG_GRADIENT_TOP, th::SURFACE_FOOTER, th::SURFACE_CARD_ALT};

TEST_F(ContrastWindow, ShowsTheThemesColoursInTheSameLayoutAndKeepsTheImages) {
    const std::map<std::string, QRect> brand_layout = layout_of(&open(nullptr));
    MainWindow& w = open("black");
    EXPECT_EQ(layout_of(&w), brand_layout) << "same layout and sizes";

    const QImage picture = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto* logo = w.findChild<QLabel*>(QStringLiteral("header_logo"));
    ASSERT_NE(logo, nullptr) << "the logo stays";
    const QRect logo_rect(logo->mapTo(&w, QPoint(0, 0)), logo->size());
    std::map<std::string, int> brand_pixels;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (logo_rect.contains(x, y)) continue;
            const QRgb p = picture.pixel(x, y);
            for (std::string_view fill : BRAND_FILLS) {
                if (QColor(th::qcolor(fill)).rgb() == p) ++brand_pixels[std::string(fill)];
            }
        }
    }
    EXPECT_TRUE(brand_pixels.empty()) << brand_pixels.size() << " brand colours, e.g. "
                                      << (brand_pixels.empty() ? "" : brand_pixels.begin()->first);
    // The theme's window colour fills the window; its text colour writes.
    EXPECT_EQ(picture.pixel(3, picture.height() / 2), QColor(th::qcolor("#000000")).rgb());
    EXPECT_EQ(
        w.findChild<QLabel*>(QStringLiteral("header_title"))->palette().color(QPalette::WindowText),
        QColor(Qt::white));
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("footer_website"))
                  ->palette()
                  .color(QPalette::WindowText),
              QColor(th::qcolor("#FFFF00")))
        << "links in the theme's link colour";
}

TEST_F(ContrastWindow, TheHelpDialogFollowsTheTheme) {
    MainWindow& w = open("white");
    auto* dialog = new HelpDialog(&w, [](const QString&) {});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QApplication::processEvents();
    const QImage picture = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int brand = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            for (std::string_view fill : BRAND_FILLS) {
                brand += QColor(th::qcolor(fill)).rgb() == picture.pixel(x, y) ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(brand, 0);
    EXPECT_EQ(picture.pixel(5, 5), QColor(Qt::white).rgb()) << "the hero band in the window colour";
    dialog->close();
}

// Whether a button shows its edge at the middle of its left side: one of
// its two outermost columns in the theme's button text colour (in its
// highlight colour while the keyboard focus rings it).
bool shows_its_edge(QPushButton* button) {
    const QImage picture = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const bool ringed = button->property("keyboard_focus").toBool();
    const QRgb edge = QColor(hex(ringed ? HC.highlight : HC.button_text)).rgb();
    const int mid = picture.height() / 2;
    return picture.pixel(0, mid) == edge || picture.pixel(1, mid) == edge;
}

// In a contrast theme every button keeps an edge (the dialog's default
// button too), the separators under the header, in it and over the footer
// stay, and a focused link's ring hugs its text in the highlight colour.
TEST_F(ContrastWindow, ButtonsKeepTheirEdgeAndSeparatorsStay) {
    MainWindow& w = open("black");
    const QRgb text = QColor(hex(HC.window_text)).rgb();
    const QImage picture = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const char* name : {"header_rule", "header_divider"}) {
        auto* line = w.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(line, nullptr) << name;
        const QRect at(line->mapTo(&w, QPoint(0, 0)), line->size());
        EXPECT_EQ(picture.pixel(at.center()), text) << name;
    }
    auto* footer = w.findChild<QWidget*>(QStringLiteral("footer"));
    const QPoint footer_top = footer->mapTo(&w, QPoint(0, 0));
    EXPECT_EQ(picture.pixel(footer->width() / 2, footer_top.y()), text) << "over the footer";
    EXPECT_EQ(picture.pixel(footer->width() / 2, footer_top.y() - 1), QColor(hex(HC.window)).rgb());

    QList<QPushButton*> buttons = w.findChildren<QPushButton*>();
    EXPECT_EQ(buttons.size(), 4);
    w.kelvara_card->button->click();  // the overlay's choices while Outlook asks
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->count() == 1; }, 5000));
    w.show_restart_choices(true, 60);
    QApplication::processEvents();
    buttons << w.busy->end_now_btn << w.busy->cancel_btn;
    for (QPushButton* b : buttons) {
        if (!b->isEnabled()) continue;  // disabled: the card buttons during the restart
        EXPECT_TRUE(shows_its_edge(b)) << b->objectName().toStdString();
    }
    w.end_restart_without_outcome();

    auto* dialog = new HelpDialog(&w, [](const QString&) {});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QApplication::processEvents();
    const QList<QPushButton*> dialog_buttons = dialog->findChildren<QPushButton*>();
    ASSERT_EQ(dialog_buttons.size(), 2);
    for (QPushButton* b : dialog_buttons) {
        EXPECT_TRUE(shows_its_edge(b)) << b->objectName().toStdString();
    }
    dialog->close();
}

TEST_F(ContrastWindow, AFocusedLinksRingHugsItsTextInTheHighlightColour) {
    MainWindow& w = open("black");
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* dialog = new HelpDialog(&w, [](const QString&) {});
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    dialog->findChild<QTabBar*>()->setCurrentIndex(2);
    QApplication::processEvents();
    const QRgb highlight = QColor(hex(HC.highlight)).rgb();
    for (QLabel* value : dialog->findChildren<QLabel*>(QStringLiteral("contact_value"))) {
        auto* link = qobject_cast<LinkLabel*>(value);
        if (link == nullptr) continue;  // the hours
        link->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage picture = link->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QRect lit;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) == highlight) lit |= QRect(x, y, 1, 1);
            }
        }
        ASSERT_FALSE(lit.isEmpty()) << link->text().toStdString();
        EXPECT_EQ(lit, link->ring_rect()) << link->text().toStdString();
        // Around the text, not the whole row, and clear of its first letter.
        const int text_width = link->fontMetrics().horizontalAdvance(link->text());
        EXPECT_LE(lit.width(), text_width + 2 * LinkLabel::RING_ROOM + 1);
        EXPECT_LT(lit.width(), link->width());
        EXPECT_LT(lit.left(), link->contentsRect().left());
    }
    dialog->close();
}

// The theme goes away while the program runs (WM_SETTINGCHANGE on Windows):
// every style sheet and palette is the brand one again.
TEST_F(ContrastWindow, TurnsBackToTheBrandLookWhenTheThemeGoes) {
    MainWindow& w = open(nullptr);
    std::map<QWidget*, std::pair<QString, QColor>> brand;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        brand[c] = {c->styleSheet(), c->palette().color(QPalette::WindowText)};
    }
    const QString window_sheet = w.styleSheet();

    // What the window does on WM_SETTINGCHANGE, with the theme read from
    // the switch instead of SystemParametersInfoW.
    qputenv("KELVARA_HIGH_CONTRAST", "black");
    use_program_appearance();
    th::apply_look(&w);
    EXPECT_NE(w.styleSheet(), window_sheet);
    EXPECT_EQ(w.kelvara_card->findChild<QLabel*>()->palette().color(QPalette::WindowText),
              QColor(Qt::white));

    qunsetenv("KELVARA_HIGH_CONTRAST");
    use_program_appearance();
    th::apply_look(&w);
    EXPECT_EQ(w.styleSheet(), window_sheet);
    for (const auto& [c, look] : brand) {
        EXPECT_EQ(c->styleSheet(), look.first) << c->objectName().toStdString();
        EXPECT_EQ(c->palette().color(QPalette::WindowText), look.second)
            << c->objectName().toStdString();
    }
}

// --- Disabled during a restart ---------------------------------------------------------

double luminance(QColor c) {
    const auto lin = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// While a restart runs, both card buttons show the muted fill, and their
// text reads at 4.5:1 or more against it.
TEST_F(ContrastWindow, DisabledButtonsShowAMutedFillWithLegibleText) {
    MainWindow& w = open(nullptr);
    w.kelvara_card->button->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->count() == 1; }, 5000));
    QApplication::processEvents();
    for (QPushButton* button : {w.kelvara_card->button, w.safe_card->button}) {
        ASSERT_FALSE(button->isEnabled());
        const QImage picture = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor fill = picture.pixelColor(12, picture.height() / 2);
        EXPECT_EQ(fill, QColor(th::qcolor(th::SURFACE_DISABLED))) << button->text().toStdString();
        double best = 1;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                best = std::max(best, contrast(picture.pixelColor(x, y), fill));
            }
        }
        EXPECT_GE(best, 4.5) << button->text().toStdString();
        EXPECT_GE(contrast(QColor(th::qcolor(th::TEXT_DISABLED)), fill), 4.5);
    }
}

}  // namespace
}  // namespace kelvara::ui
