// The windows as a screen reader and a keyboard user meet them, read through
// Qt's accessibility interfaces (what the AT-SPI and UI Automation bridges
// pass on): every guide's text, the role, name, states and actions of every
// control, and a focus that shows from the keyboard. Outlook, message boxes
// and links are fakes.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/config.hpp"
#include "fake_window_deps.hpp"
#include "qt_printers.hpp"
#include "ui/components.hpp"
#include "ui/help_dialog.hpp"
#include "ui/main_window.hpp"
#include "ui/theme.hpp"

namespace kelvara::ui {
namespace {

QAccessibleInterface* access(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

QString text_of(QAccessibleInterface* i, QAccessible::Text t) {
    return i != nullptr ? i->text(t) : QString();
}

// Every interface under root, depth first, as a screen reader walks the
// tree; each child's parent must be the node that listed it.
void walk(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& out) {
    out.push_back(node);
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* kid = node->child(i);
        if (kid == nullptr) continue;
        EXPECT_EQ(kid->parent(), node) << text_of(kid, QAccessible::Name).toStdString();
        EXPECT_EQ(node->indexOfChild(kid), i) << text_of(kid, QAccessible::Name).toStdString();
        walk(kid, out);
    }
}

std::vector<QAccessibleInterface*> tree(QWidget* root) {
    std::vector<QAccessibleInterface*> all;
    walk(access(root), all);
    return all;
}

// The colour at (x, y) of a widget's picture.
QColor pixel(QWidget* w, int x, int y) {
    const QImage image = w->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

// A restart that waits until the test lets it go.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    int calls = 0;
    int returned = 0;

    void release() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    int count(const int Gate::*field) {
        std::lock_guard lock(mutex);
        return this->*field;
    }
};

class AccessibilityTest : public ::testing::Test {
  protected:
    void TearDown() override {
        gate->release();
        const int started = gate->count(&Gate::calls);
        EXPECT_TRUE(QTest::qWaitFor([&] { return gate->count(&Gate::returned) == started; }, 5000));
        window.reset();
        QTest::qWait(20);
    }

    MainWindow& open(bool trust_badge = false) {
        MainWindowDeps deps = fakes::quiet_window_deps(KELVARA_SOURCE_DIR);
        deps.restart = [g = gate](bool, RestartControl&) {
            std::unique_lock lock(g->mutex);
            ++g->calls;
            g->changed.wait(lock, [&] { return g->open; });
            ++g->returned;
            return RestartOutcome::Restarted;
        };
        deps.open_link = [this](const QString& url) { opened.push_back(url); };
        deps.trust_badge_enabled = trust_badge;
        window = std::make_unique<MainWindow>(deps);
        window->resize(1020, 720);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QApplication::processEvents();
        return *window;
    }

    HelpDialog* help() const { return window->findChild<HelpDialog*>(); }

    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    std::unique_ptr<MainWindow> window;
    std::vector<QString> opened;
};

// --- Every guide is read out -------------------------------------------------

struct GuideCase {
    const char* tab;
    std::vector<const char*> in_reading_order;
};

class GuideText : public AccessibilityTest, public ::testing::WithParamInterface<GuideCase> {};

// Each tab's guide, headings, step numbers, hours and log path included,
// reaches a screen reader with the guide's card, in the order it is shown,
// when the user moves into it; the tab itself says only where it stands
// ("tab 2 of 3"), so that choosing it does not read the guide out.
TEST_P(GuideText, IsReadWithItsCardNotWithItsTab) {
    open();
    auto* dialog = new HelpDialog(window.get(), [](const QString&) {});
    auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("help_tabs"));
    ASSERT_NE(tabs, nullptr);
    int index = -1;
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == QLatin1String(GetParam().tab)) index = i;
    }
    ASSERT_GE(index, 0);
    QAccessibleInterface* bar = access(tabs->tabBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_GT(bar->childCount(), index);
    QAccessibleInterface* tab = bar->child(index);
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->actionInterface(), nullptr);
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(tabs->currentIndex(), index);
    EXPECT_EQ(text_of(tab, QAccessible::Name), QString::fromUtf8(GetParam().tab));
    EXPECT_EQ(text_of(tab, QAccessible::Description), QStringLiteral("tab %1 of 3").arg(index + 1));

    auto* scroll = tabs->currentWidget()->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    const QString heard = text_of(access(scroll), QAccessible::Description);
    qsizetype at = 0;
    for (const char* part : GetParam().in_reading_order) {
        const qsizetype found = heard.indexOf(QString::fromUtf8(part), at);
        EXPECT_GE(found, at) << part << " after " << at << " in: " << heard.toStdString();
        if (found >= 0) at = found;
        for (const auto what : {QAccessible::Name, QAccessible::Description}) {
            EXPECT_FALSE(text_of(tab, what).contains(QString::fromUtf8(part))) << part;
            EXPECT_FALSE(text_of(bar, what).contains(QString::fromUtf8(part))) << part;
            EXPECT_FALSE(text_of(access(dialog), what).contains(QString::fromUtf8(part))) << part;
        }
    }
    dialog->close();
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, GuideText,
    ::testing::Values(
        GuideCase{"Kelvara Outlook",
                  {"When to use 'Restart Outlook'", "1. Click 'Restart Outlook'",
                   "force-closes any running Outlook", "3. Outlook launches fresh", "Good to know",
                   "PST/OST data files are not touched", "asks whether to save your changes",
                   "Cancel keeps Outlook open", "'End Outlook now' closes it without saving"}},
        GuideCase{
            "Safe Mode",
            {"When to use 'Start Safe Mode'", "all add-ins disabled", "1. Click 'Start Safe Mode'",
             "/safe switch", "2. Diagnose", "File > Options > Add-ins", "3. Return to normal",
             "resume normal mode", "with --safe", "PST files, S/MIME, offline use and web add-ins",
             "managed in its own settings"}},
        GuideCase{"Support",
                  {"Need help?", "Email:", "Website:", "Hours: Mon - Sat, 10:00 - 18:00 IST",
                   "Frequently asked", "Where are my logs?",
                   "%LOCALAPPDATA%\\ZORVIK\\KelvaraOutlook\\app.log"}}),
    [](const ::testing::TestParamInfo<GuideCase>& info) {
        std::string name = info.param.tab;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

// --- Roles that tell the truth ---------------------------------------------------

// No frame poses as a top-level window, and no decoration is in the tree.
TEST_F(AccessibilityTest, FramesAreNoWindowsAndDecorationsAreLeftOut) {
    MainWindow& w = open(true);
    const std::vector<QAccessibleInterface*> all = tree(&w);
    QSet<QObject*> listed;
    for (QAccessibleInterface* node : all) {
        listed.insert(node->object());
        if (node == all.front()) continue;
        EXPECT_NE(node->role(), QAccessible::Window)
            << text_of(node, QAccessible::Name).toStdString();
        EXPECT_NE(node->role(), QAccessible::Border)
            << text_of(node, QAccessible::Name).toStdString();
    }
    EXPECT_EQ(all.front()->role(), QAccessible::Window);
    for (const char* name : {"header_divider", "header_rule", "hero_underline",
                             "feature_tile_stripe", "action_card_title", "nudge_text"}) {
        const QList<QWidget*> found = w.findChildren<QWidget*>(QLatin1String(name));
        ASSERT_FALSE(found.isEmpty()) << name;
        for (QWidget* decoration : found) EXPECT_FALSE(listed.contains(decoration)) << name;
    }
    // The words of the wordmark are heard once, as its name.
    for (const char* word : {"wordmark_kelvara", "wordmark_by", "wordmark_zorvik"}) {
        EXPECT_FALSE(listed.contains(w.findChild<QWidget*>(QLatin1String(word)))) << word;
    }
}

// A card is a grouping named by its title, and the title is heard once.
TEST_F(AccessibilityTest, CardsAreGroupingsThatSayTheirTitleOnce) {
    MainWindow& w = open();
    for (ActionCard* card : {w.kelvara_card, w.safe_card}) {
        QAccessibleInterface* group = access(card);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->role(), QAccessible::Grouping);
        const QString title = group->text(QAccessible::Name);
        EXPECT_FALSE(title.isEmpty());
        std::vector<QAccessibleInterface*> inside;
        walk(group, inside);
        for (QAccessibleInterface* node : inside) {
            if (node == group) continue;
            for (const auto what : {QAccessible::Name, QAccessible::Description}) {
                EXPECT_FALSE(node->text(what).contains(title))
                    << title.toStdString() << " again in " << node->text(what).toStdString();
            }
        }
        EXPECT_EQ(access(card->button)->role(), QAccessible::Button);
    }
}

// Titles are headings, in the window and in every guide.
TEST_F(AccessibilityTest, TitlesAreHeadings) {
    MainWindow& w = open();
    EXPECT_EQ(access(w.findChild<QLabel*>(QStringLiteral("header_title")))->role(),
              QAccessible::Heading);
    auto* dialog = new HelpDialog(&w, [](const QString&) {});
    const QList<QLabel*> headings =
        dialog->findChildren<QLabel*>(QStringLiteral("section_heading"));
    ASSERT_EQ(headings.size(), 5);
    for (QLabel* heading : headings) {
        EXPECT_EQ(access(heading)->role(), QAccessible::Heading) << heading->text().toStdString();
        EXPECT_EQ(access(heading)->text(QAccessible::Name), heading->text());
    }
    EXPECT_EQ(access(dialog->findChild<QLabel*>(QStringLiteral("help_hero_title")))->role(),
              QAccessible::Heading);
    dialog->close();
}

// The overlay is a busy indicator named by what is under way, and the
// window is busy exactly while it shows.
TEST_F(AccessibilityTest, TheBusyOverlayIsABusyIndicatorAndTheWindowSaysBusy) {
    MainWindow& w = open();
    EXPECT_FALSE(access(&w)->state().busy);
    w.safe_card->button->click();
    QAccessibleInterface* overlay = access(w.busy);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->role(), QAccessible::ProgressBar);
    EXPECT_EQ(overlay->text(QAccessible::Name), QStringLiteral("Starting Outlook in Safe Mode..."));
    EXPECT_TRUE(overlay->state().busy);
    EXPECT_EQ(overlay->childCount(), 0) << "its text and bar are the one indicator";
    EXPECT_TRUE(access(&w)->state().busy);

    gate->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.busy->isVisible(); }, 5000));
    EXPECT_FALSE(access(&w)->state().busy);
}

// The tab list keeps its own name whichever tab is chosen, and the chosen
// tab, and only it, is selected.
TEST_F(AccessibilityTest, TheTabListKeepsItsNameAndTheCurrentTabIsSelected) {
    open();
    auto* dialog = new HelpDialog(window.get(), [](const QString&) {});
    auto* bar = dialog->findChild<QTabBar*>(QStringLiteral("help_tab_bar"));
    ASSERT_NE(bar, nullptr);
    QAccessibleInterface* list = access(bar);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    ASSERT_EQ(list->childCount(), 3);
    for (int current = 0; current < 3; ++current) {
        bar->setCurrentIndex(current);
        EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Guide tabs"));
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface* tab = list->child(i);
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->role(), QAccessible::PageTab);
            EXPECT_EQ(tab->text(QAccessible::Name), bar->tabText(i));
            EXPECT_TRUE(tab->state().selectable);
            EXPECT_EQ(tab->state().selected, i == current)
                << "tab " << i << ", current " << current;
        }
    }
    dialog->close();
}

// While the tab bar has the focus, the focus is the current tab's: a screen
// reader says "Kelvara Outlook, tab 1 of 3, selected" when Help opens.
TEST_F(AccessibilityTest, TheFocusOfTheTabBarIsItsCurrentTab) {
    open();
    auto* dialog = new HelpDialog(window.get(), [](const QString&) {});
    auto* bar = dialog->findChild<QTabBar*>(QStringLiteral("help_tab_bar"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->hasFocus(); }, 5000));
    QAccessibleInterface* list = access(bar);
    for (int current : {0, 2}) {
        bar->setCurrentIndex(current);
        QAccessibleInterface* focus = list->focusChild();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus, list->child(current));
        EXPECT_EQ(focus->text(QAccessible::Name), bar->tabText(current));
        EXPECT_EQ(focus->text(QAccessible::Description),
                  QStringLiteral("tab %1 of 3").arg(current + 1));
        EXPECT_TRUE(focus->state().focused);
        EXPECT_TRUE(focus->state().selected);
    }
    dialog->findChild<QWidget*>(QStringLiteral("help_close_button"))->setFocus();
    EXPECT_EQ(list->focusChild(), nullptr) << "no tab has the focus then";
    dialog->close();
}

// The footer's address and the trust badge are links that a screen reader
// presses like a click.
TEST_F(AccessibilityTest, FooterAddressAndTrustBadgeAreLinksWithAPressAction) {
    MainWindow& w = open(true);
    struct LinkCase {
        QWidget* widget;
        bool opens_website;
    };
    const LinkCase links[] = {{w.findChild<QWidget*>(QStringLiteral("footer_website")), true},
                              {w.trust_badge, false}};
    for (const LinkCase& link : links) {
        ASSERT_NE(link.widget, nullptr);
        QAccessibleInterface* i = access(link.widget);
        EXPECT_EQ(i->role(), QAccessible::Link) << link.widget->objectName().toStdString();
        EXPECT_FALSE(i->text(QAccessible::Name).isEmpty());
        EXPECT_TRUE(i->state().focusable);
        ASSERT_NE(i->actionInterface(), nullptr);
        EXPECT_TRUE(i->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        opened.clear();
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        if (link.opens_website) {
            EXPECT_EQ(opened, std::vector<QString>{QString::fromUtf8(config::APP_WEBSITE.data())});
        } else {
            EXPECT_TRUE(opened.empty()) << "no report to open while the badge is checking";
        }
    }
}

// --- Focus that shows from the keyboard ---------------------------------------------

// The window starts on "Restart Outlook", showing its ring.
TEST_F(AccessibilityTest, TheWindowStartsOnRestartOutlookWithItsRing) {
    MainWindow& w = open();
    EXPECT_EQ(QApplication::focusWidget(), w.kelvara_card->button);
    EXPECT_TRUE(w.kelvara_card->button->property("keyboard_focus").toBool());
    EXPECT_TRUE(access(w.kelvara_card->button)->state().focused);
}

struct OpenCase {
    const char* button;
    bool by_key;
};

class HelpFirstFocus : public AccessibilityTest, public ::testing::WithParamInterface<OpenCase> {};

// Opened by a key, Help shows its first focus (the tabs) with a ring; opened
// by a click, it does not.
TEST_P(HelpFirstFocus, ShowsItsRingOnlyWhenAKeyOpenedIt) {
    MainWindow& w = open();
    auto* button = w.findChild<QPushButton*>(QLatin1String(GetParam().button));
    ASSERT_NE(button, nullptr);
    if (GetParam().by_key) {
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    ASSERT_NE(help(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return QApplication::focusWidget() != nullptr &&
               QApplication::focusWidget()->window() == help();
    }));
    auto* bar = help()->findChild<QTabBar*>(QStringLiteral("help_tab_bar"));
    EXPECT_EQ(QApplication::focusWidget(), bar);
    EXPECT_EQ(bar->property("keyboard_focus").toBool(), GetParam().by_key);
    help()->close();
}

INSTANTIATE_TEST_SUITE_P(Opens, HelpFirstFocus,
                         ::testing::Values(OpenCase{"help_button", true},
                                           OpenCase{"nudge_button", true},
                                           OpenCase{"help_button", false}),
                         [](const ::testing::TestParamInfo<OpenCase>& info) {
                             return std::string(info.param.button) +
                                    (info.param.by_key ? "_by_key" : "_by_click");
                         });

// Every focusable control of both windows draws the same 2 px ring at its
// edge when the keyboard brings the focus there, in the ring colour of the
// main window (on the dark footer, its light text colour): links too.
TEST_F(AccessibilityTest, EveryFocusableControlDrawsTheTwoPixelRing) {
    MainWindow& w = open();
    struct RingCase {
        const char* name;
        std::string_view ring;
    };
    // The rounded corners aside, the ring runs down both sides: of a button,
    // and of a link's text (without the blanks before it).
    const auto check = [](QWidget* root, const RingCase& c) {
        auto* control = root->findChild<QWidget*>(QLatin1String(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(control->property("keyboard_focus").toBool()) << c.name;
        const int mid = control->height() / 2;
        const QColor ring(theme::qcolor(c.ring));
        QRect edge = control->rect();
        if (auto* link = qobject_cast<LinkLabel*>(control)) edge = link->ring_rect();
        for (const int x : {0, 1}) {
            EXPECT_EQ(pixel(control, edge.left() + x, mid), ring) << c.name << " x=" << x;
            EXPECT_EQ(pixel(control, edge.right() - x, mid), ring) << c.name << " right x=" << x;
        }
    };
    for (const RingCase& c : {RingCase{"help_button", theme::TEXT_PRIMARY},
                              RingCase{"nudge_button", theme::TEXT_PRIMARY},
                              RingCase{"footer_website", theme::TEXT_ON_DARK}}) {
        check(&w, c);
    }
    // The address starts with blanks: its ring starts where its text does.
    auto* website = w.findChild<LinkLabel*>(QStringLiteral("footer_website"));
    EXPECT_EQ(
        website->ring_rect().left(),
        website->fontMetrics().horizontalAdvance(QStringLiteral("   ")) - LinkLabel::RING_ROOM);
    EXPECT_EQ(website->ring_rect().right(), website->width() - 1);
    auto* dialog = new HelpDialog(&w, [](const QString&) {});
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return QApplication::focusWidget() != nullptr &&
               QApplication::focusWidget()->window() == dialog;
    }));
    for (const RingCase& c : {RingCase{"help_website_button", theme::TEXT_PRIMARY},
                              RingCase{"help_close_button", theme::TEXT_PRIMARY}}) {
        check(dialog, c);
    }
    // A link in the Help dialog rings in its own text colour.
    dialog->findChild<QTabBar*>()->setCurrentIndex(2);
    QApplication::processEvents();
    auto* email = dialog->findChildren<QLabel*>(QStringLiteral("contact_value")).front();
    email->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    auto* email_link = qobject_cast<LinkLabel*>(email);
    ASSERT_NE(email_link, nullptr);
    const QRect around = email_link->ring_rect();
    EXPECT_EQ(pixel(email, around.left() + 1, email->height() / 2),
              QColor(theme::qcolor(theme::BRAND_INDIGO)));
    // It hugs the text: no wider than the text and its room, and clear of
    // the first letter, which starts after the room.
    EXPECT_EQ(around.left(), 0);
    EXPECT_NEAR(around.width(),
                email->fontMetrics().horizontalAdvance(email->text()) + 2 * LinkLabel::RING_ROOM,
                1);
    EXPECT_LT(around.width(), email->width() / 2);
    dialog->close();
}

}  // namespace
}  // namespace kelvara::ui
