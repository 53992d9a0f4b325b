// Tests of the How-to-Use dialog, run on the offscreen platform. Widgets are
// found by object name; links go to a recording opener instead of the system.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "qt_printers.hpp"
#include "ui/help_dialog.hpp"
#include "ui/theme.hpp"

namespace {

using kelvara::ui::centred_position;
using kelvara::ui::floor_half;
using kelvara::ui::HelpDialog;
using kelvara::ui::HelpLinks;
namespace th = kelvara::theme;

// Turns a theme colour into a QColor, the type that pixelColor() and palettes return, so that both
// sides of a comparison match.
QColor colour(std::string_view name) { return QColor(th::qcolor(name)); }

// ---------------------------------------------------------------- centring

TEST(FloorHalf, RoundsTowardsMinusInfinity) {
    // Integer division in C++ cuts towards zero, so -159 / 2 is -79, while centring needs -80. The
    // negative odd values in the table tell the two apart; for even or positive values both agree.
    // INT_MIN and INT_MAX show that the result comes without overflow, which subtracting one
    // before dividing would cause at INT_MIN.
    struct Case {
        int value;
        int half;
    };
    const Case cases[] = {{0, 0},
                          {1, 0},
                          {2, 1},
                          {201, 100},
                          {-1, -1},
                          {-2, -1},
                          {-3, -2},
                          {-159, -80},
                          {-160, -80},
                          {INT_MAX, INT_MAX / 2},
                          {INT_MIN, INT_MIN / 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(floor_half(c.value), c.half) << c.value;
    }
}

struct CentringCase {
    const char* name;
    // The parent's client area as x, y, width and height in screen coordinates, without the window
    // frame.
    QRect parent;
    QSize dialog;
    QPoint expected;
};

class Centring : public ::testing::TestWithParam<CentringCase> {};

TEST_P(Centring, PlacesTheDialogOverTheParentsClientArea) {
    const CentringCase& c = GetParam();
    EXPECT_EQ(centred_position(c.parent, c.dialog), c.expected) << c.name;
}

// Each axis is the parent's start plus half the difference in size, rounded down, and the top is
// then kept at 40 or more. First case: x = 100 + floor(201 / 2) = 200 and y = 100 + 120 / 2 = 160.
// Second: x = 0 + floor(-159 / 2) = -80. The clamped case gives -300 + 60 = -240, raised to 40,
// while -19 + 60 = 41 stays. The left side has no such limit: -900 + 130 = -770.
INSTANTIATE_TEST_SUITE_P(
    Table, Centring,
    ::testing::Values(
        CentringCase{"odd_difference_rounds_down", {100, 100, 961, 720}, {760, 600}, {200, 160}},
        CentringCase{"negative_difference_rounds_down", {0, 100, 601, 700}, {760, 600}, {-80, 150}},
        CentringCase{"odd_negative_height", {300, 200, 1020, 599}, {760, 600}, {430, 199}},
        CentringCase{"top_clamped_to_40", {100, -300, 1020, 720}, {760, 600}, {230, 40}},
        CentringCase{"top_exactly_40_kept", {100, -20, 1020, 720}, {760, 600}, {230, 40}},
        CentringCase{"top_41_kept", {100, -19, 1020, 720}, {760, 600}, {230, 41}},
        CentringCase{"x_has_no_lower_limit", {-900, 100, 1020, 720}, {760, 600}, {-770, 160}}),
    [](const ::testing::TestParamInfo<CentringCase>& info) {
        return std::string(info.param.name);
    });

// ------------------------------------------------------------------ fixture

class HelpDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        master_ = std::make_unique<QWidget>();
        master_->setObjectName(QStringLiteral("master"));
        master_->setGeometry(100, 100, 1020, 720);
        master_button_ = new QPushButton(QStringLiteral("Help"), master_.get());
        master_button_->setGeometry(20, 20, 88, 36);
        // Counts the clicks that reach the button, which is how a test sees whether the dialog
        // blocks its parent. The connection ends with the button, and that goes with master_
        // before the fixture does.
        QObject::connect(master_button_, &QPushButton::clicked, [this] { ++master_clicks_; });
        master_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(master_.get()));
    }

    // Deleting the master takes a dialog that is still open with it. Deferred deletions are then
    // carried out at once, so that none is left over for the next test.
    void TearDown() override {
        master_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shows a dialog whose opener only records addresses. Without an argument it uses the default
    // links. No next-steps callback is passed, so the guides have no link to them. The fixture
    // does not own the result: the dialog goes when it is closed or with the master.
    HelpDialog* open(HelpLinks links = {}) {
        dialog_ = new HelpDialog(
            master_.get(), [this](const QString& url) { opened_.push_back(url); }, links);
        return dialog_;
    }

    // Searches the current dialog, so open() must have run and the dialog must still exist.
    // Returns null when no child of that type has the name.
    template <typename T>
    T* find(const char* name) const {
        return dialog_->findChild<T*>(QLatin1String(name));
    }

    QTabWidget* tabs() const { return find<QTabWidget>("help_tabs"); }

    // Makes tab index current and lays it out.
    QWidget* show_tab(int index) {
        tabs()->setCurrentIndex(index);
        // Layout of a page that has just been shown happens through events; without this pass its
        // geometry could still be the old one.
        QCoreApplication::processEvents();
        return tabs()->widget(index);
    }

    // Lets the dialog go through its delayed work and deferred deletion.
    static void settle(int ms = 100) { QTest::qWait(ms); }

    std::unique_ptr<QWidget> master_;
    // Owned by master_ as its child, so it must not be used after master_ is reset.
    QPushButton* master_button_ = nullptr;
    int master_clicks_ = 0;
    // Turns null by itself when the dialog is destroyed. The lifecycle tests read it to see
    // whether the dialog is gone.
    QPointer<HelpDialog> dialog_;
    // Addresses handed to the opener, in order. Tests that act several times clear it before each
    // action.
    std::vector<QString> opened_;
};

// ------------------------------------------------------------------ window

TEST_F(HelpDialogTest, IsAModalChildWindowWithItsTitleAndSizes) {
    open();
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_TRUE(dialog_->isWindow());
    EXPECT_EQ(dialog_->parentWidget(), master_.get());
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("How to Use - Kelvara Outlook by ZORVIK"));
    EXPECT_EQ(dialog_->size(), QSize(760, 600));
    EXPECT_EQ(dialog_->minimumSize(), QSize(680, 560));
    EXPECT_EQ(dialog_->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), dialog_.data());
    // The tests of closing rest on this attribute: a closed dialog is deleted and not merely
    // hidden.
    EXPECT_TRUE(dialog_->testAttribute(Qt::WA_DeleteOnClose));
}

TEST_F(HelpDialogTest, ReturnsToItsOpenerAtOnce) {
    // Construction does not run a nested loop: nothing posted meanwhile has run.
    bool posted_ran = false;
    // Posted before the dialog is built, so a nested event loop inside the constructor would have
    // delivered it by the time open() returns.
    QMetaObject::invokeMethod(
        qApp, [&] { posted_ran = true; }, Qt::QueuedConnection);
    open();
    EXPECT_FALSE(posted_ran);
    // One pass of the event loop delivers the call, which shows that it had been waiting and was
    // not lost.
    QCoreApplication::processEvents();
    EXPECT_TRUE(posted_ran);
}

TEST_F(HelpDialogTest, PaintsBackgroundHeroAndButtonsInThemeColours) {
    open();
    settle();
    const QImage image = dialog_->grab().toImage();
    // The sample points keep clear of text. (5, 300) lies in the left margin, (5, 5) and (755, 80)
    // near opposite corners of the band, and (5, 84) just below the band, which ends at row 82.
    EXPECT_EQ(image.pixelColor(5, 300), colour(th::BG_GRADIENT_TOP));
    EXPECT_EQ(image.pixelColor(5, 5), colour(th::BRAND_INDIGO));
    EXPECT_EQ(image.pixelColor(755, 80), colour(th::BRAND_INDIGO));
    EXPECT_EQ(image.pixelColor(5, 84), colour(th::BG_GRADIENT_TOP));
    auto* close = find<QPushButton>("help_close_button");
    // Half way down the 38 px button and 10 px in, ahead of its label.
    const QPoint inside_close = close->mapTo(dialog_.data(), QPoint(10, 19));
    EXPECT_EQ(image.pixelColor(inside_close), colour(th::BRAND_INDIGO));
    auto* scroll = tabs()->currentWidget()->findChild<QScrollArea*>(QStringLiteral("help_scroll"));
    // Close to the card's right edge, beyond the text. At the opening size the guide fits, so no
    // scroll bar covers this spot.
    const QPoint inside_card = scroll->mapTo(dialog_.data(), QPoint(scroll->width() - 6, 200));
    EXPECT_EQ(image.pixelColor(inside_card), colour(th::SURFACE_CARD));
}

TEST_F(HelpDialogTest, HeroBandKeepsItsHeightAndShowsTitleAndSubtitle) {
    open();
    // The opening size, the minimum and a larger one. The band must follow the width and keep its
    // 82 px of height.
    for (const QSize size : {QSize(760, 600), QSize(680, 560), QSize(1000, 800)}) {
        dialog_->resize(size);
        settle(20);
        auto* hero = find<QWidget>("help_hero");
        EXPECT_EQ(hero->geometry(), QRect(0, 0, size.width(), 82));
        auto* title = find<QLabel>("help_hero_title");
        auto* subtitle = find<QLabel>("help_hero_subtitle");
        EXPECT_EQ(title->text(), QStringLiteral("How to Use Kelvara Outlook"));
        EXPECT_EQ(title->font().pixelSize(), 20);
        EXPECT_TRUE(title->font().bold());
        EXPECT_EQ(title->x(), 26);
        // QRect::right() is the last column inside the rectangle, so adding 1 gives the edge from
        // which the 26 px gap starts. The same step occurs wherever a right or bottom margin is
        // measured here.
        EXPECT_EQ(subtitle->x(), title->geometry().right() + 1 + 26);
        EXPECT_EQ(subtitle->font().pixelSize(), th::FONT_SUBTITLE.size);
        EXPECT_TRUE(subtitle->text().endsWith(QLatin1Char('.')));
        // Neither text is cut off, also at the minimum width.
        EXPECT_GE(title->width(), title->sizeHint().width()) << size.width();
        EXPECT_GE(subtitle->width(), subtitle->sizeHint().width()) << size.width();
        EXPECT_LE(subtitle->geometry().right() + 1 + 26, size.width());
    }
}

TEST_F(HelpDialogTest, LaysOutTabViewAndButtonRowWithTheirMargins) {
    open();
    settle(20);
    const QRect tab_view = tabs()->geometry();
    EXPECT_EQ(tab_view.left(), 22);
    // The height of the hero band plus the gap beneath it.
    EXPECT_EQ(tab_view.top(), 82 + 14);
    EXPECT_EQ(dialog_->width() - (tab_view.right() + 1), 22);
    auto* website = find<QPushButton>("help_website_button");
    auto* close = find<QPushButton>("help_close_button");
    EXPECT_EQ(website->size(), QSize(190, 38));
    EXPECT_EQ(close->size(), QSize(120, 38));
    // Mapped to the dialog because geometry() is relative to the direct parent, which need not be
    // the dialog.
    const QRect web = QRect(website->mapTo(dialog_.data(), QPoint(0, 0)), website->size());
    const QRect cls = QRect(close->mapTo(dialog_.data(), QPoint(0, 0)), close->size());
    EXPECT_EQ(web.left(), 22);
    EXPECT_EQ(dialog_->width() - (cls.right() + 1), 22);
    EXPECT_EQ(dialog_->height() - (web.bottom() + 1), 18);
    EXPECT_EQ(web.top() - (tab_view.bottom() + 1), 8);
    // Each tab's scrolling card sits 4 px inside the tab.
    for (int i = 0; i < tabs()->count(); ++i) {
        QWidget* page = show_tab(i);
        auto* scroll = page->findChild<QScrollArea*>(QStringLiteral("help_scroll"));
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->geometry(), page->rect().adjusted(4, 4, -4, -4)) << i;
    }
}

TEST_F(HelpDialogTest, TheBottomButtonsShowTheArrowCursorAndTakeEnterWhenFocused) {
    open();
    auto* website = find<QPushButton>("help_website_button");
    auto* close = find<QPushButton>("help_close_button");
    for (const QPushButton* button : {website, close}) {
        EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor) << button->objectName().toStdString();
        EXPECT_TRUE(button->autoDefault()) << button->objectName().toStdString();
        EXPECT_EQ(button->focusPolicy(), Qt::StrongFocus) << button->objectName().toStdString();
    }
    // Enter presses the default button when no other auto-default button has the focus, so by
    // default it closes the guide. When the website button is focused, Enter goes to that one
    // instead.
    EXPECT_TRUE(close->isDefault());
    EXPECT_FALSE(website->isDefault());
}

// ------------------------------------------------------------------- tabs

TEST_F(HelpDialogTest, OpensOnTheFirstOfThreeTabsInOrder) {
    open();
    ASSERT_EQ(tabs()->count(), 3);
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("Kelvara Outlook"));
    EXPECT_EQ(tabs()->tabText(1), QStringLiteral("Safe Mode"));
    EXPECT_EQ(tabs()->tabText(2), QStringLiteral("Support"));
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(tabs()->tabText(tabs()->currentIndex()), QStringLiteral("Kelvara Outlook"));
}

// One block of a guide as the user sees it.
struct Block {
    // Selects which of the other fields carry a value; those that do not apply stay at their
    // defaults, so that equal blocks compare equal.
    std::string kind;  // heading, paragraph, step, contacts
    QString text;      // heading or paragraph text; step title
    QString body;      // step body
    int number = 0;    // step number
    // Left invalid for kinds without a badge. An invalid colour equals another invalid one, so
    // headings and paragraphs still match.
    QColor badge;      // step badge fill
    // Compares member by member, which lets a test check a whole guide as one vector, order and
    // length included.
    bool operator==(const Block&) const = default;
};

// Lets GoogleTest print readable blocks when two guides differ. It has to stay in the namespace of
// Block to be found. Blocks without a badge show #000000, the name of an invalid colour.
std::ostream& operator<<(std::ostream& os, const Block& b) {
    return os << b.kind << " #" << b.number << " '" << b.text.toStdString() << "' '"
              << b.body.toStdString() << "' " << b.badge.name().toStdString();
}

Block heading(const char* t) { return {"heading", QString::fromUtf8(t), {}, 0, {}}; }
Block paragraph(const char* t) { return {"paragraph", QString::fromUtf8(t), {}, 0, {}}; }
// Takes the number first, as a reader would say it, while Block stores title and body ahead of the
// number.
Block step(int n, const char* title, const char* body, std::string_view accent) {
    return {"step", QString::fromUtf8(title), QString::fromUtf8(body), n, colour(accent)};
}

// Reads the blocks of the shown tab top to bottom, checking the fonts and
// colours that tell the kinds apart.
std::vector<Block> blocks_of(QWidget* page) {
    auto* content = page->findChild<QWidget*>(QStringLiteral("help_scroll_content"));
    std::vector<QWidget*> children;
    // Direct children only: the labels inside a step row or the contact card belong to their block
    // and must not show up as blocks of their own.
    for (QWidget* w : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        children.push_back(w);
    }
    // findChildren returns children in the order of the object tree; sorting by y gives the order
    // the user reads.
    std::sort(children.begin(), children.end(),
              [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    std::vector<Block> blocks;
    for (QWidget* w : children) {
        const QString name = w->objectName();
        if (name == QLatin1String("section_heading")) {
            // The static cast trusts the object name, so a widget called section_heading must be a
            // QLabel.
            auto* label = static_cast<QLabel*>(w);
            EXPECT_EQ(label->font().pixelSize(), th::FONT_TITLE.size);
            EXPECT_TRUE(label->font().bold());
            EXPECT_EQ(label->palette().color(label->foregroundRole()), colour(th::TEXT_PRIMARY));
            EXPECT_EQ(label->x(), 22);
            blocks.push_back({"heading", label->text(), {}, 0, {}});
        } else if (name == QLatin1String("paragraph")) {
            auto* label = static_cast<QLabel*>(w);
            EXPECT_EQ(label->font().pixelSize(), th::FONT_BODY.size);
            EXPECT_EQ(label->palette().color(label->foregroundRole()), colour(th::TEXT_SECONDARY));
            EXPECT_TRUE(label->wordWrap());
            EXPECT_EQ(label->x(), 22);
            EXPECT_LE(label->width(), 640);
            blocks.push_back({"paragraph", label->text(), {}, 0, {}});
        } else if (name == QLatin1String("step_row")) {
            auto* badge = w->findChild<QLabel*>(QStringLiteral("step_badge"));
            auto* title = w->findChild<QLabel*>(QStringLiteral("step_title"));
            auto* body = w->findChild<QLabel*>(QStringLiteral("step_body"));
            EXPECT_EQ(w->x(), 22);
            // The badge is a 28 px square at the row's top left corner; the pixel sampled below
            // depends on this size.
            EXPECT_EQ(badge->geometry(), QRect(0, 0, 28, 28));
            EXPECT_EQ(title->font().pixelSize(), th::FONT_BODY_BOLD.size);
            EXPECT_TRUE(title->font().bold());
            EXPECT_LE(body->width(), 580);
            // The badge's fill, left of its number.
            const QColor fill = badge->grab().toImage().pixelColor(4, 14);
            // The number is read from the badge's text. toInt() gives 0 for text that is no
            // number, which matches none of the expected steps.
            blocks.push_back({"step", title->text(), body->text(), badge->text().toInt(), fill});
        } else if (name == QLatin1String("contact_card")) {
            // Records only that the card is there and where it stands; its rows are checked by the
            // HelpDialogLinks tests.
            blocks.push_back({"contacts", {}, {}, 0, {}});
        } else {
            // An unknown widget fails with its name and is not skipped, so a new kind of block in
            // a guide needs a branch here.
            ADD_FAILURE() << "unexpected block " << name.toStdString();
        }
    }
    return blocks;
}

TEST_F(HelpDialogTest, KelvaraTabShowsItsBlocksInOrder) {
    open();
    const std::vector<Block> expected = {
        heading("When to use 'Restart Outlook'"),
        paragraph("Use this when Outlook is frozen, hung, slow to respond, refusing to "
                  "send/receive, or stuck on the splash screen."),
        step(1, "Click 'Restart Outlook'",
             "The app force-closes any running Outlook process safely.", th::BRAND_RED),
        step(2, "Wait a second",
             "A progress indicator appears while Outlook is being closed and reopened.",
             th::BRAND_CORAL),
        step(3, "Outlook launches fresh",
             "Outlook starts again with your default profile - just like a normal launch.",
             th::BRAND_INDIGO),
        heading("Good to know"),
        paragraph("- Unsent emails in the Outbox are preserved."),
        paragraph("- Your PST/OST data files are not touched."),
        paragraph("- If Outlook is already closed, this will simply open it."),
        paragraph("- If Outlook asks whether to save your changes, answer it in Outlook's "
                  "window. Cancel keeps Outlook open; 'End Outlook now' closes it without "
                  "saving."),
    };
    // The guide is read only after show_tab has laid it out, since the order comes from the
    // blocks' positions.
    EXPECT_EQ(blocks_of(show_tab(0)), expected);
}

TEST_F(HelpDialogTest, SafeModeTabShowsItsBlocksInOrder) {
    open();
    const std::vector<Block> expected = {
        heading("When to use 'Start Safe Mode'"),
        paragraph("Safe Mode launches Outlook with all add-ins disabled. Use it when Outlook "
                  "crashes immediately on launch, behaves strangely, or you suspect a broken "
                  "add-in."),
        step(1, "Click 'Start Safe Mode'",
             "Any running Outlook is closed first, then relaunched with the /safe switch.",
             th::BRAND_TEAL),
        step(2, "Diagnose",
             "If Outlook works fine in Safe Mode, an add-in is the culprit. Disable add-ins one "
             "by one to find the offender (File > Options > Add-ins).",
             th::BRAND_CORAL),
        step(3, "Return to normal",
             "Close Outlook and use 'Restart Outlook' to resume normal mode.", th::BRAND_INDIGO),
        paragraph("The new Outlook starts in Safe Mode with --safe, which leaves out PST files, "
                  "S/MIME, offline use and web add-ins. Its add-ins are managed in its own "
                  "settings."),
    };
    EXPECT_EQ(blocks_of(show_tab(1)), expected);
}

TEST_F(HelpDialogTest, SupportTabShowsItsBlocksInOrder) {
    open();
    // The contact card has no text of its own, so its entry is spelled out by hand: only the kind
    // is set.
    const std::vector<Block> expected = {
        heading("Need help?"),
        {"contacts", {}, {}, 0, {}},
        heading("Frequently asked"),
        paragraph("Q. Where are my logs?"),
        paragraph("A. %LOCALAPPDATA%\\ZORVIK\\KelvaraOutlook\\app.log"),
    };
    EXPECT_EQ(blocks_of(show_tab(2)), expected);
}

TEST_F(HelpDialogTest, LongTextWrapsAndShortTextStaysOnOneLine) {
    open();
    show_tab(1);
    settle(20);
    QWidget* page = tabs()->widget(1);
    const auto paragraphs = page->findChildren<QLabel*>(QStringLiteral("paragraph"));
    ASSERT_EQ(paragraphs.size(), 2);
    // One line's height in the paragraph font. A label at least twice as high has wrapped, and a
    // lower one has not.
    const int line = paragraphs[0]->fontMetrics().lineSpacing();
    for (QLabel* p : paragraphs) {
        EXPECT_GE(p->height(), 2 * line) << p->text().toStdString();
        EXPECT_LE(p->width(), 640);
    }

    const auto bodies = page->findChildren<QLabel*>(QStringLiteral("step_body"));
    ASSERT_EQ(bodies.size(), 3);
    EXPECT_GE(bodies[1]->height(), 2 * line) << "the Diagnose body wraps";
    EXPECT_LT(bodies[2]->height(), 2 * line) << "a short body keeps one line";

    QWidget* first = show_tab(0);
    for (QLabel* p : first->findChildren<QLabel*>(QStringLiteral("paragraph"))) {
        if (!p->text().startsWith(QLatin1String("- "))) continue;
        // 640 is the widest a paragraph may get, so text narrower than that must stay on one line
        // and wider text must wrap. Comparing the two answers checks both directions at once.
        const bool short_text = p->fontMetrics().horizontalAdvance(p->text()) < 640;
        EXPECT_EQ(p->height() < 2 * line, short_text) << p->text().toStdString();
    }
}

TEST_F(HelpDialogTest, EachTabScrollsOnItsOwnWhenItsContentIsTaller) {
    open();
    // Gives the scroll bar's maximum after the tab is laid out: 0 when the content fits, otherwise
    // the distance it can scroll.
    const auto range_of = [this](int index) {
        QWidget* page = show_tab(index);
        settle(20);
        return page->findChild<QScrollArea*>(QStringLiteral("help_scroll"))
            ->verticalScrollBar()
            ->maximum();
    };
    // At the opening size every guide fits.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(range_of(i), 0) << i;
    // Shorter than its minimum, the long first guide scrolls, the short
    // Support guide does not.
    dialog_->setMinimumSize(0, 0);
    // Works only because the minimum was lifted just before; with it in place the height would
    // stop at 560 and the first guide would still fit.
    dialog_->resize(680, 460);
    EXPECT_GT(range_of(0), 0);
    EXPECT_EQ(range_of(2), 0);
}

// --------------------------------------------------------------- contacts

struct ContactRow {
    QString key;
    QString value;
    QString link;  // empty: no link
};

// The address always gets a mailto: prefix, so its link is never empty, even without an address.
// The website is its own link, so an empty website means a plain value. The hours never have a
// link.
std::vector<ContactRow> expected_rows(const HelpLinks& links) {
    return {{QStringLiteral("Email"), links.support_email,
             QStringLiteral("mailto:") + links.support_email},
            {QStringLiteral("Website"), links.website, links.website},
            {QStringLiteral("Hours"), QStringLiteral("Mon - Sat, 10:00 - 18:00 IST"), QString()}};
}

struct LinksCase {
    const char* name;
    HelpLinks links;
    QString button_text;
};

// GoogleTest calls this to print a parameter. Without it the struct, which has no stream operator,
// would show as raw bytes.
void PrintTo(const LinksCase& c, std::ostream* os) { *os << c.name; }

// Adds parameters to the common fixture, so these tests share its master window, recorder and
// helpers with the plain ones.
class HelpDialogLinks : public HelpDialogTest, public ::testing::WithParamInterface<LinksCase> {
  protected:
    // The contact rows of the Support tab, top to bottom: key label, value label.
    std::vector<std::pair<QLabel*, QLabel*>> rows() {
        // Needs an open dialog. The Support tab is shown and laid out first, because hidden rows
        // may have no final position to sort by.
        show_tab(2);
        settle(20);
        auto* card = find<QWidget>("contact_card");
        auto frames = card->findChildren<QWidget*>(QStringLiteral("contact_row"));
        std::sort(frames.begin(), frames.end(),
                  [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        std::vector<std::pair<QLabel*, QLabel*>> out;
        for (QWidget* f : frames) {
            out.emplace_back(f->findChild<QLabel*>(QStringLiteral("contact_key")),
                             f->findChild<QLabel*>(QStringLiteral("contact_value")));
        }
        return out;
    }
};

TEST_P(HelpDialogLinks, ContactRowsShowKeysValuesAndLinkState) {
    const LinksCase& c = GetParam();
    open(c.links);
    const auto shown = rows();
    const auto expected = expected_rows(c.links);
    ASSERT_EQ(shown.size(), expected.size());
    // -1 means no row has been measured yet. The first row sets the column and the later ones are
    // compared with it.
    int value_x = -1;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto [key, value] = shown[i];
        const ContactRow& want = expected[i];
        SCOPED_TRACE(want.key.toStdString());
        EXPECT_EQ(key->text(), want.key);
        EXPECT_EQ(key->width(), 110);
        // 18 px inside the card's 1 px border.
        EXPECT_EQ(key->mapTo(find<QWidget>("contact_card"), QPoint(0, 0)).x(), 1 + 18);
        EXPECT_EQ(key->font().pixelSize(), th::FONT_SMALL_BOLD.size);
        EXPECT_TRUE(key->font().bold());
        EXPECT_EQ(key->palette().color(key->foregroundRole()), colour(th::TEXT_MUTED));
        EXPECT_EQ(value->text(), want.value);
        EXPECT_EQ(value->font().pixelSize(), th::FONT_BODY.size);
        // Measured against the widget two levels above the key, which all rows share; relative to
        // its own row, a value could hide a shift of the row itself.
        const QPoint value_pos = value->mapTo(key->parentWidget()->parentWidget(), QPoint(0, 0));
        if (value_x < 0) value_x = value_pos.x();
        EXPECT_EQ(value_pos.x(), value_x) << "values start in one column";
        const bool linked = !want.link.isEmpty();
        EXPECT_EQ(value->cursor().shape(), linked ? Qt::PointingHandCursor : Qt::ArrowCursor);
        EXPECT_EQ(value->palette().color(value->foregroundRole()),
                  colour(linked ? th::BRAND_INDIGO : th::TEXT_PRIMARY));
        // Only a linked value may take the focus, so Tab passes over the hours, and over the
        // website when it is empty.
        EXPECT_EQ(value->focusPolicy() != Qt::NoFocus, linked);
    }
}

TEST_P(HelpDialogLinks, EachValueOpensExactlyItsLinkByClickEnterAndSpace) {
    const LinksCase& c = GetParam();
    open(c.links);
    const auto shown = rows();
    const auto expected = expected_rows(c.links);
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        QLabel* value = shown[i].second;
        const QString& link = expected[i].link;
        SCOPED_TRACE(expected[i].key.toStdString());
        // A value without a link must cause no call at all, so the expectation is an empty list
        // and not a list with one empty address.
        const std::vector<QString> want =
            link.isEmpty() ? std::vector<QString>{} : std::vector<QString>{link};

        opened_.clear();
        QTest::mouseClick(value, Qt::LeftButton);
        EXPECT_EQ(opened_, want) << "left click";

        opened_.clear();
        QTest::mouseClick(value, Qt::RightButton);
        EXPECT_TRUE(opened_.empty()) << "right click";

        // A plain-text value takes no keyboard focus; only links get keys.
        if (link.isEmpty()) continue;
        // Return and Enter are separate keys in Qt, the main one and the one on the number pad, so
        // both are tried.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            opened_.clear();
            QTest::keyClick(value, key);
            EXPECT_EQ(opened_, want) << "key " << key;
        }

        opened_.clear();
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(value);
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->role(), QAccessible::Link);
        ASSERT_NE(access->actionInterface(), nullptr);
        // Triggers the press action as a screen reader would, without a mouse or key event. It
        // must open the same link, once.
        access->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(opened_, want) << "accessible press";
    }
    ASSERT_TRUE(dialog_) << "opening links leaves the dialog open";
}

TEST_P(HelpDialogLinks, WebsiteButtonShowsTheSiteAndOpensIt) {
    const LinksCase& c = GetParam();
    open(c.links);
    auto* website = find<QPushButton>("help_website_button");
    EXPECT_EQ(website->text(), c.button_text);
    EXPECT_EQ(website->font().pixelSize(), th::FONT_BUTTON_SM.size);
    QTest::mouseClick(website, Qt::LeftButton);
    // With no website set the button is still there, but pressing it must not call the opener.
    const std::vector<QString> want =
        c.links.website.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.links.website};
    EXPECT_EQ(opened_, want);
    EXPECT_TRUE(dialog_) << "the dialog stays open";
    opened_.clear();
    // Space goes to the focused button, so the focus is set explicitly before the key is sent.
    website->setFocus();
    QTest::keyClick(website, Qt::Key_Space);
    EXPECT_EQ(opened_, want);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, HelpDialogLinks,
    ::testing::Values(
        LinksCase{"shipped", HelpLinks{}, QStringLiteral("Visit www.zorvik.com")},
        LinksCase{"empty_support_address",
                  HelpLinks{QStringLiteral("https://example.org/help"), QString()},
                  QStringLiteral("Visit example.org/help")},
        LinksCase{"empty_website", HelpLinks{QString(), QStringLiteral("help@example.org")},
                  QStringLiteral("Visit ")},
        LinksCase{"plain_http_website",
                  HelpLinks{QStringLiteral("http://example.org"), QStringLiteral("a@b.test")},
                  QStringLiteral("Visit http://example.org")}),
    [](const ::testing::TestParamInfo<LinksCase>& info) { return std::string(info.param.name); });

TEST_F(HelpDialogTest, EmptySupportAddressStillLinksToMailto) {
    open(HelpLinks{QStringLiteral("https://www.zorvik.com"), QString()});
    show_tab(2);
    auto values =
        find<QWidget>("contact_card")->findChildren<QLabel*>(QStringLiteral("contact_value"));
    // Sorted by the parent's y, because each label's own y is relative to its row and says nothing
    // about the order of the rows.
    std::sort(values.begin(), values.end(),
              [](QLabel* a, QLabel* b) { return a->parentWidget()->y() < b->parentWidget()->y(); });
    ASSERT_EQ(values.size(), 3);
    QTest::mouseClick(values[0], Qt::LeftButton);
    // The prefix alone is still passed on: an empty address does not turn the first value into
    // plain text.
    EXPECT_EQ(opened_, std::vector<QString>{QStringLiteral("mailto:")});
}

// ------------------------------------------------------------- lifecycle

TEST_F(HelpDialogTest, CloseButtonDestroysTheDialogAndReleasesTheGrab) {
    open();
    ASSERT_EQ(QApplication::activeModalWidget(), dialog_.data());
    QTest::mouseClick(find<QPushButton>("help_close_button"), Qt::LeftButton);
    // Deletion after closing is deferred to the event loop, so the pointer can be checked only
    // after events have run.
    settle(20);
    EXPECT_TRUE(dialog_.isNull());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(opened_.empty());
}

TEST_F(HelpDialogTest, EscapeClosesTheDialog) {
    open();
    settle(20);
    // Sends the key where a real one would arrive, to the focused child, from which an unhandled
    // key moves up to the dialog. Without a focused child the dialog gets it directly.
    QWidget* target = dialog_->focusWidget() ? dialog_->focusWidget() : dialog_.data();
    QTest::keyClick(target, Qt::Key_Escape);
    settle(20);
    EXPECT_TRUE(dialog_.isNull());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(HelpDialogTest, WindowCloseControlDestroysTheDialog) {
    open();
    dialog_->close();
    settle(20);
    EXPECT_TRUE(dialog_.isNull());
}

TEST_F(HelpDialogTest, MasterIgnoresClicksWhileTheDialogExists) {
    open();
    settle(20);
    // The click is aimed at the button itself; it fails to count only because the modal dialog
    // blocks input to its parent.
    QTest::mouseClick(master_button_, Qt::LeftButton);
    EXPECT_EQ(master_clicks_, 0) << "the dialog holds the input grab";
    QTest::mouseClick(find<QPushButton>("help_close_button"), Qt::LeftButton);
    settle(20);
    ASSERT_TRUE(dialog_.isNull());
    QTest::mouseClick(master_button_, Qt::LeftButton);
    EXPECT_EQ(master_clicks_, 1) << "the grab ends with the dialog";
}

TEST_F(HelpDialogTest, CentresOnTheMasterAfterItsDelay) {
    // 961 - 760 = 201 is odd, so the expected offset of 100 also shows the rounding down in a real
    // window.
    master_->setGeometry(100, 100, 961, 720);
    settle(20);
    open();
    // Well past the 50 ms after which the dialog centres itself.
    settle(150);
    // mapToGlobal of the widget's origin gives the client area, leaving out a title bar or frame.
    const QRect client(master_->mapToGlobal(QPoint(0, 0)), master_->size());
    EXPECT_EQ(dialog_->pos(), centred_position(client, dialog_->size()));
    EXPECT_EQ(dialog_->pos().x(), client.x() + 100);
    EXPECT_EQ(dialog_->size(), QSize(760, 600)) << "moving does not resize";
}

TEST_F(HelpDialogTest, TopEdgeStaysAtFortyBelowAMasterAboveTheScreen) {
    master_->setGeometry(100, -300, 1020, 720);
    settle(20);
    open();
    settle(150);
    const QRect client(master_->mapToGlobal(QPoint(0, 0)), master_->size());
    // Checks the premise: without the limit the top would lie at -300 + 60 = -240. If the platform
    // had moved the master back onto the screen, the test would prove nothing, so it stops here.
    ASSERT_LT(client.y() + floor_half(client.height() - 600), 40);
    // 130 is half of 1020 - 760. The limit changes only the top, not the left side.
    EXPECT_EQ(dialog_->pos(), QPoint(client.x() + 130, 40));
}

TEST_F(HelpDialogTest, CentringWaitsOnATimerTheDialogOwns) {
    open();
    auto* timer = dialog_->findChild<QTimer*>(QStringLiteral("help_centre_timer"));
    ASSERT_NE(timer, nullptr);
    // As a child of the dialog the timer is destroyed with it, so it cannot fire for a dialog that
    // is gone.
    EXPECT_EQ(timer->parent(), dialog_.data());
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 50);
    settle(100);
    EXPECT_FALSE(timer->isActive()) << "the dialog is centred once";
}

TEST_F(HelpDialogTest, ClosingWithinTheDelayLeavesNothingToCentre) {
    open();
    // Deletes the dialog directly, without close() and its deferred deletion, while the timer is
    // still running. The modal state must end at once.
    delete dialog_.data();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    settle(100);  // past the 50 ms: a stray timer would run on freed memory

    // The same once more through the usual path: close() first, with the deletion following in the
    // event loop while the delay is still running.
    open();
    dialog_->close();
    settle(100);
    EXPECT_TRUE(dialog_.isNull());
    EXPECT_TRUE(master_->isVisible());
}

TEST_F(HelpDialogTest, GoesAwayWithItsMaster) {
    open();
    // The parent's destructor deletes its children directly, so the pointer is null at once, with
    // no event handling in between.
    master_.reset();
    EXPECT_TRUE(dialog_.isNull());
    // Lets the centring delay run out, so that a timer left behind would fire within this test.
    settle(100);
}

// ---------------------------------------------------------------- keyboard

// Object names of the focused control, then of each one Tab moves to.
std::vector<QString> tab_cycle(QWidget* window, int steps) {
    std::vector<QString> names;
    for (int i = 0; i < steps; ++i) {
        QWidget* focus = window->focusWidget();
        // Recorded before Tab is pressed, so n steps give the starting control and the n - 1 after
        // it. One step more than there are controls therefore shows the way back to the first.
        names.push_back(focus ? focus->objectName() : QStringLiteral("<none>"));
        QTest::keyClick(focus ? focus : window, Qt::Key_Tab);
    }
    return names;
}

TEST_F(HelpDialogTest, TabWalksTheControlsInReadingOrder) {
    open();
    settle(20);
    // Without an active dialog the focus checks that follow would say nothing about the Tab order,
    // so the test stops here.
    ASSERT_EQ(QApplication::activeWindow(), dialog_.data()) << "the dialog takes the keyboard";
    EXPECT_EQ(QApplication::focusWidget(), tabs()->tabBar()) << "reading starts at the tabs";
    const std::vector<QString> first = {
        QStringLiteral("help_tab_bar"), QStringLiteral("help_scroll"),
        QStringLiteral("help_website_button"), QStringLiteral("help_close_button"),
        QStringLiteral("help_tab_bar")};
    EXPECT_EQ(tab_cycle(dialog_.data(), 5), first);

    show_tab(2);
    tabs()->tabBar()->setFocus(Qt::TabFocusReason);
    const std::vector<QString> support = {
        QStringLiteral("help_tab_bar"),        QStringLiteral("help_scroll"),
        QStringLiteral("contact_value"),       QStringLiteral("contact_value"),
        QStringLiteral("help_website_button"), QStringLiteral("help_close_button"),
        QStringLiteral("help_tab_bar")};
    // Six controls and the return to the first. contact_value appears twice, for Email and
    // Website; the hours take no focus.
    EXPECT_EQ(tab_cycle(dialog_.data(), 7), support);
}

// The focus ring is for keyboard users: none when the dialog opens or after a
// click on a tab or a button, one once Tab brings the focus back.
TEST_F(HelpDialogTest, FocusRingsShowForTheKeyboardOnly) {
    open();
    settle(20);
    ASSERT_EQ(QApplication::activeWindow(), dialog_.data());
    QTabBar* bar = tabs()->tabBar();
    ASSERT_EQ(QApplication::focusWidget(), bar);
    // The style sheets key on this property, so reading it tells whether the ring is on.
    const auto ring = [](QWidget* w) { return w->property("keyboard_focus").toBool(); };
    EXPECT_FALSE(ring(bar)) << "opening the dialog is no keyboard use";
    // The tab bar without a ring and with the first tab selected. Both later pictures are taken in
    // that same tab state, so that only the ring can make a difference.
    const QImage plain = bar->grab().toImage();

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(tabs()->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), bar);
    EXPECT_FALSE(ring(bar)) << "after a click on a tab";

    // Four steps make one full round: scrolling card, website button, Close and the tab bar again.
    // The Safe Mode guide shown now has no link of its own here.
    for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), bar) << "Tab goes round to the tabs";
    EXPECT_TRUE(ring(bar));
    // Back to the first tab, the one that is selected in the picture to compare with.
    show_tab(0);
    settle(5);
    EXPECT_NE(bar->grab().toImage(), plain) << "the selected tab draws its ring";

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_FALSE(ring(bar)) << "a click takes the ring away";
    // After the click the pointer rests on the tab, and a hover fill would make the picture
    // differ. Moving it to the dialog's bottom left corner removes that.
    QTest::mouseMove(dialog_.data(), QPoint(5, dialog_->height() - 5));  // no hover fill
    settle(5);
    EXPECT_EQ(bar->grab().toImage(), plain);

    auto* website = find<QPushButton>("help_website_button");
    QTest::mouseClick(website, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), website);
    EXPECT_FALSE(ring(website)) << "after a click on a button";
}

TEST_F(HelpDialogTest, FocusedLinkOpensWithEnterAndCloseWithSpace) {
    open();
    settle(20);
    ASSERT_EQ(QApplication::activeWindow(), dialog_.data());
    show_tab(2);
    tabs()->tabBar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dialog_->focusWidget(), Qt::Key_Tab);  // the card
    QTest::keyClick(dialog_->focusWidget(), Qt::Key_Tab);  // Email
    // Two Tabs from the tab bar lead over the scrolling card to the first link.
    QWidget* email = QApplication::focusWidget();
    ASSERT_NE(qobject_cast<QLabel*>(email), nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(email)->text(), QStringLiteral("support@zorvik.com"));
    EXPECT_TRUE(email->font().underline()) << "the focused link shows its focus";
    QTest::keyClick(email, Qt::Key_Return);
    EXPECT_EQ(opened_, std::vector<QString>{QStringLiteral("mailto:support@zorvik.com")});
    QTest::keyClick(email, Qt::Key_Tab);
    // The underline marks the focus and must go as soon as Tab moves on.
    EXPECT_FALSE(email->font().underline());

    find<QPushButton>("help_close_button")->setFocus(Qt::TabFocusReason);
    // Space presses the focused button, so the guide closes without a mouse.
    QTest::keyClick(dialog_->focusWidget(), Qt::Key_Space);
    settle(20);
    EXPECT_TRUE(dialog_.isNull());
}

// The Kelvara Outlook and Safe Mode guides end in a link to the next steps:
// reached by Tab after the guide's card, a link to screen readers, in the
// link colour; following it closes the dialog and opens the next steps,
// with a keyboard reason from Enter or Space and a mouse reason from a click.
TEST_F(HelpDialogTest, KelvaraAndSafeModeGuidesEndInALinkToTheNextSteps) {
    struct Case {
        int tab;
        const char* text;
        bool by_key;
        // Read only when by_key is set; the mouse cases hold Key_unknown in its place.
        Qt::Key key;
    };
    const Case cases[] = {
        {0, "Restart did not help? Open the next steps", true, Qt::Key_Return},
        {1, "Safe Mode did not help? Open the next steps", true, Qt::Key_Space},
        {0, "Restart did not help? Open the next steps", false, Qt::Key_unknown},
        {1, "Safe Mode did not help? Open the next steps", false, Qt::Key_unknown},
    };
    for (const Case& c : cases) {
        // Fresh for each case. The dialog's callback refers to this local, so the dialog has to be
        // gone before the round ends, which is checked further down.
        std::vector<Qt::FocusReason> reasons;
        // Built directly instead of through open(), because the last argument is needed: the
        // callback that opens the next steps. Links and the opening focus reason are plain
        // defaults here.
        dialog_ = new HelpDialog(
            master_.get(), [this](const QString& url) { opened_.push_back(url); }, {},
            Qt::OtherFocusReason, [&reasons](Qt::FocusReason r) { reasons.push_back(r); });
        settle(20);
        ASSERT_EQ(QApplication::activeWindow(), dialog_.data());
        QWidget* page = show_tab(c.tab);
        const QList<QLabel*> links = page->findChildren<QLabel*>(QStringLiteral("next_steps_link"));
        // Each of the two guides has exactly one such link, searched for within its own page.
        ASSERT_EQ(links.size(), 1) << c.tab;
        QLabel* link = links.first();
        EXPECT_EQ(link->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(link->palette().color(QPalette::WindowText), colour(th::BRAND_INDIGO));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(link);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Link);
        EXPECT_EQ(a->text(QAccessible::Name), link->text());
        // The description tells a screen reader user beforehand that this window closes, which the
        // link's text does not say.
        EXPECT_EQ(a->text(QAccessible::Description),
                  QStringLiteral("Closes this guide and opens the Next steps window"));
        // Tab from the tab bar: the guide's card, then the link.
        tabs()->tabBar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dialog_->focusWidget(), Qt::Key_Tab);
        QTest::keyClick(dialog_->focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), link) << c.tab;
        if (c.by_key) {
            QTest::keyClick(link, c.key);
        } else {
            QTest::mouseClick(link, Qt::LeftButton);
        }
        settle(20);
        EXPECT_TRUE(dialog_.isNull()) << "the guide closes first";
        ASSERT_EQ(reasons.size(), 1u) << c.tab << c.by_key;
        // Enter and Space are reported as the Tab reason, so whoever opens the next window can
        // tell keyboard use from a click and show its focus ring to match.
        EXPECT_EQ(reasons.front(), c.by_key ? Qt::TabFocusReason : Qt::MouseFocusReason);
        // The link goes through the next-steps callback and not through the opener that mail and
        // web links use.
        EXPECT_TRUE(opened_.empty()) << "no address is opened";
    }
}

TEST_F(HelpDialogTest, WithoutTheNextStepsNoGuideLinksToThem) {
    // open() leaves the callback out, and a guide offers the link only when there is something to
    // call.
    open();
    EXPECT_EQ(dialog_->findChildren<QLabel*>(QStringLiteral("next_steps_link")).size(), 0);
}

TEST_F(HelpDialogTest, ControlsCarryAccessibleNamesAndDescriptions) {
    open();
    std::vector<QWidget*> controls;
    for (QPushButton* b : dialog_->findChildren<QPushButton*>()) controls.push_back(b);
    for (QScrollArea* s : dialog_->findChildren<QScrollArea*>()) controls.push_back(s);
    for (QLabel* l : dialog_->findChildren<QLabel*>(QStringLiteral("contact_value"))) {
        // Leaves out the hours, a plain value that cannot be focused and so is no control.
        if (l->focusPolicy() != Qt::NoFocus) controls.push_back(l);
    }
    controls.push_back(tabs());
    controls.push_back(tabs()->tabBar());
    // Two buttons, three scrolling cards, two contact links, and the tab widget with its bar. A
    // new control fails here first, as a reminder to give it a name and a description.
    EXPECT_EQ(controls.size(), 2u + 3u + 2u + 2u);
    for (QWidget* w : controls) {
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        EXPECT_FALSE(w->accessibleDescription().isEmpty()) << w->objectName().toStdString();
    }
    for (int i = 0; i < tabs()->count(); ++i) {
        // Each tab needs a tooltip as well, since the tabs are not widgets of their own and the
        // loop above cannot reach them.
        EXPECT_FALSE(tabs()->tabToolTip(i).isEmpty()) << i;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the QApplication is built, so the variable has to be set before
    // that. With offscreen the tests need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Built before the tests run and destroyed after them, because widgets may exist only while an
    // application object does.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
