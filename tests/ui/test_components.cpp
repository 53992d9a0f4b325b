// The packing helpers and the widget classes of the main window, each built
// on its own in a plain host widget.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <string_view>
#include <utility>
#include <vector>

#include "accessible_texts.hpp"
#include "qt_printers.hpp"
#include "ui/accessibility.hpp"
#include "ui/accessible_markers.hpp"
#include "ui/components.hpp"
#include "ui/theme.hpp"

namespace kelvara::ui {
namespace {

// Lays out a widget at a given size without showing a window.
void lay_out(QWidget& w, int width, int height) {
    w.resize(width, height);
    w.setAttribute(Qt::WA_DontShowOnScreen);
    w.show();
    QApplication::processEvents();
    if (w.layout() != nullptr) w.layout()->activate();
}

QWidget* fixed_box(QWidget* parent, int width, int height) {
    auto* box = new QWidget(parent);
    box->setFixedSize(width, height);
    return box;
}

QColor pixel_at(QWidget& w, QPoint p) { return w.grab().toImage().pixelColor(p); }

// --- Packer -----------------------------------------------------------------

TEST(Packer, MarginsOfNeighboursAddUpAndEndChildrenLineUpFromTheFarEdge) {
    QWidget host;
    Packer row(&host, Packer::Axis::Horizontal);
    QWidget* a = row.pack(fixed_box(&host, 50, 20), {10, 5, 0, 0});
    QWidget* b = row.pack(fixed_box(&host, 30, 20), {7, 0, 0, 0});
    QWidget* c = row.pack(fixed_box(&host, 40, 20), {0, 3, 0, 0}, Fill::None, Anchor::Center, false,
                          Side::End);
    QWidget* d = row.pack(fixed_box(&host, 20, 20), {0, 6, 0, 0}, Fill::None, Anchor::Center, false,
                          Side::End);
    lay_out(host, 300, 40);

    EXPECT_EQ(a->x(), 10);
    EXPECT_EQ(b->x(), 10 + 50 + 5 + 7);
    EXPECT_EQ(c->geometry().right() + 1, 300 - 3);
    EXPECT_EQ(d->geometry().right() + 1, c->x() - 6);
    EXPECT_EQ(a->y(), 10);  // not filling: centred across the row
}

struct FillCase {
    Fill fill;
    Anchor anchor;
    bool expand;
    int x, width, y, height;  // expected, in a 200 x 200 host below a 20 px strip
};

class PackerFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(PackerFill, MapsFillAnchorAndExpandOntoTheSlot) {
    const FillCase& c = GetParam();
    QWidget host;
    Packer column(&host, Packer::Axis::Vertical);
    column.pack(fixed_box(&host, 10, 20));
    auto* child = new QWidget(&host);
    child->setMinimumSize(60, 30);
    child->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // sizeHint of a plain QWidget is invalid; the minimum stands in for it.
    column.pack(child, {4, 6, 2, 8}, c.fill, c.anchor, c.expand);
    lay_out(host, 200, 200);

    EXPECT_EQ(child->geometry(), QRect(c.x, c.y, c.width, c.height));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackerFill,
    ::testing::Values(
        // Slot: x 4..194 (190 wide), from y 22; without expand it is 30 high.
        FillCase{Fill::None, Anchor::Center, false, 4 + (190 - 60) / 2, 60, 22, 30},
        FillCase{Fill::None, Anchor::West, false, 4, 60, 22, 30},
        FillCase{Fill::None, Anchor::East, false, 194 - 60, 60, 22, 30},
        FillCase{Fill::X, Anchor::West, false, 4, 190, 22, 30},
        // Expanding, the slot takes the rest of the column: 200 - 20 - 2 - 8 = 170 high.
        FillCase{Fill::Both, Anchor::Center, true, 4, 190, 22, 170},
        FillCase{Fill::X, Anchor::North, true, 4, 190, 22, 30},
        FillCase{Fill::X, Anchor::South, true, 4, 190, 22 + 170 - 30, 30},
        FillCase{Fill::Y, Anchor::West, true, 4, 60, 22, 170}));

TEST(Packer, WithoutAnExpandingChildTheSpareSpaceStaysBetweenTheTwoSides) {
    QWidget host;
    Packer column(&host, Packer::Axis::Vertical);
    QWidget* top = column.pack(fixed_box(&host, 10, 20), {}, Fill::X);
    QWidget* bottom =
        column.pack(fixed_box(&host, 10, 30), {}, Fill::X, Anchor::Center, false, Side::End);
    lay_out(host, 100, 200);
    EXPECT_EQ(top->y(), 0);
    EXPECT_EQ(bottom->geometry().bottom() + 1, 200);
}

TEST(Packer, FoundAgainFromItsContainerItGoesOnWhereItLeftOff) {
    QWidget host;
    {
        Packer column(&host, Packer::Axis::Vertical);
        column.pack(fixed_box(&host, 10, 20), {}, Fill::X);
        column.pack(fixed_box(&host, 10, 30), {}, Fill::X, Anchor::Center, false, Side::End);
    }
    Packer again = Packer::of(&host);
    QWidget* second = again.pack(fixed_box(&host, 10, 25), {0, 0, 5, 0}, Fill::X);
    QWidget* filler = again.pack(new QWidget(&host), {}, Fill::Both, Anchor::Center, true);
    lay_out(host, 100, 200);
    EXPECT_EQ(second->y(), 20 + 5) << "after the first child at the start";
    EXPECT_EQ(filler->y(), 20 + 5 + 25);
    EXPECT_EQ(filler->height(), 200 - 20 - 5 - 25 - 30) << "the expanding child takes the spare";
}

TEST(Packer, WrappedLabelWrapsAtItsLengthOrAtANarrowerSlot) {
    const QString text = QStringLiteral(
        "A sentence long enough to need several lines at two hundred pixels, and more at less.");
    struct Case {
        int host_width;
        int expected_width;
    };
    // Slot: the host less 10 px on the left and 6 px on the right.
    for (const Case c : {Case{400, 200}, Case{136, 120}}) {
        QWidget host;
        Packer column(&host, Packer::Axis::Vertical);
        QLabel* label = column.pack_wrapped(
            make_label(&host, QStringLiteral("wrapped"), text, theme::FONT_BODY), 200,
            {10, 6, 4, 0});
        lay_out(host, c.host_width, 400);
        SCOPED_TRACE(c.host_width);
        EXPECT_EQ(label->x(), 10) << "anchored west";
        EXPECT_EQ(label->y(), 4);
        EXPECT_EQ(label->width(), c.expected_width);
        const QFontMetrics metrics(label->font());
        EXPECT_EQ(label->height(), label->heightForWidth(label->width()));
        EXPECT_GT(label->height(), 2 * metrics.height()) << "the text wraps onto more lines";
    }
}

// --- uniform_row --------------------------------------------------------------

TEST(UniformRow, ColumnsStayEquallyWideWhateverTheirContentNeeds) {
    QWidget row;
    auto* narrow = new QLabel(QStringLiteral("x"), &row);
    auto* wide =
        new QLabel(QStringLiteral("a label that needs far more room than the other"), &row);
    uniform_row(&row, {narrow, wide}, 12, 4);
    const int widest = wide->sizeHint().width() + 12;
    EXPECT_GE(row.minimumSizeHint().width(), 2 * widest);

    for (int width : {2 * widest, 2 * widest + 101, 1200, 1201}) {
        lay_out(row, width, 80);
        SCOPED_TRACE(width);
        EXPECT_EQ(narrow->x(), 0);
        EXPECT_NEAR(narrow->width(), wide->width(), 1);
        EXPECT_EQ(wide->x() - (narrow->geometry().right() + 1), 24);  // 12 + 12
        EXPECT_EQ(wide->geometry().right() + 1, width);
        EXPECT_EQ(narrow->y(), 4);
        EXPECT_EQ(narrow->height(), 80 - 8);
    }
}

TEST(UniformRow, FeatureTilesShareTheTallerTilesHeight) {
    QWidget row;
    auto* short_tile = new FeatureTile(&row, QStringLiteral("01"), QStringLiteral("Short"),
                                       QStringLiteral("One line."), theme::TILE_ACCENTS[0]);
    auto* long_tile = new FeatureTile(
        &row, QStringLiteral("02"), QStringLiteral("Long"),
        QStringLiteral("A body long enough to wrap onto several lines at the tile's wrap length, "
                       "so that this tile wants to be much taller than its neighbour does."),
        theme::TILE_ACCENTS[1]);
    ASSERT_GT(long_tile->sizeHint().height(), short_tile->sizeHint().height());
    uniform_row(&row, {short_tile, long_tile}, 10);
    lay_out(row, 900, row.sizeHint().height());

    EXPECT_EQ(short_tile->width(), long_tile->width());
    EXPECT_EQ(short_tile->height(), long_tile->height());
    EXPECT_EQ(short_tile->y(), long_tile->y());
    EXPECT_GE(long_tile->height(), long_tile->sizeHint().height());

    lay_out(row, 1300, row.sizeHint().height());
    EXPECT_EQ(short_tile->width(), long_tile->width());
    EXPECT_EQ(long_tile->x() - (short_tile->geometry().right() + 1), 20);
}

// --- wrap_lines ---------------------------------------------------------------

TEST(WrapLines, BreaksAtWordsWithinTheWidthAndKeepsEveryWord) {
    const QFont font = theme::font(theme::FONT_SUBTITLE);
    const QString text =
        QStringLiteral("Closes Outlook completely and starts it again with your normal profile.");
    const QFontMetrics metrics(font);
    ASSERT_GT(metrics.horizontalAdvance(text), 320);

    const QString wrapped = wrap_lines(text, font, 320);
    const QStringList lines = wrapped.split(QLatin1Char('\n'));
    EXPECT_GE(lines.size(), 2);
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), 320) << line.toStdString();
    EXPECT_EQ(lines.join(QLatin1Char(' ')), text);

    EXPECT_EQ(wrap_lines(QStringLiteral("short"), font, 320), QStringLiteral("short"));
}

// --- BrandWordmark --------------------------------------------------------------

struct SmallFontCase {
    int size;
    int small;
};

class WordmarkSmallFont : public ::testing::TestWithParam<SmallFontCase> {};

TEST_P(WordmarkSmallFont, IsFiftyFivePercentRoundedDownButAtLeastSixteen) {
    const SmallFontCase& c = GetParam();
    EXPECT_EQ(BrandWordmark::small_font_size(c.size), c.small);

    QWidget host;
    BrandWordmark mark(&host, c.size);
    for (const char* name : {"wordmark_kelvara", "wordmark_outlook", "wordmark_zorvik"}) {
        auto* label = mark.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->font().pixelSize(), c.size) << name;
        EXPECT_TRUE(label->font().bold()) << name;
    }
    auto* by = mark.findChild<QLabel*>(QStringLiteral("wordmark_by"));
    ASSERT_NE(by, nullptr);
    EXPECT_EQ(by->font().pixelSize(), c.small);
}

INSTANTIATE_TEST_SUITE_P(Table, WordmarkSmallFont,
                         ::testing::Values(SmallFontCase{44, 24}, SmallFontCase{42, 23},
                                           SmallFontCase{31, 17}, SmallFontCase{30, 16},
                                           SmallFontCase{10, 16}));

TEST(BrandWordmark, ShowsFourWordsSideBySideWithTheSpacesAroundBy) {
    QWidget host;
    auto* mark = new BrandWordmark(&host);  // default size 44
    lay_out(host, 900, 100);
    const char* names[] = {"wordmark_kelvara", "wordmark_outlook", "wordmark_by",
                           "wordmark_zorvik"};
    const char* texts[] = {"Kelvara", "Outlook", " by ", "ZORVIK"};
    int next_x = 0;
    for (int i = 0; i < 4; ++i) {
        auto* label = mark->findChild<QLabel*>(QString::fromLatin1(names[i]));
        ASSERT_NE(label, nullptr) << names[i];
        EXPECT_EQ(label->text(), QString::fromLatin1(texts[i]));
        EXPECT_EQ(label->x(), next_x) << names[i];  // no margin between the words
        next_x = label->geometry().right() + 1;
    }
    auto* by = mark->findChild<QLabel*>(QStringLiteral("wordmark_by"));
    EXPECT_EQ(by->font().pixelSize(), 24);
    // Both blanks take room on screen: the label is as wide as " by " with them.
    EXPECT_GE(by->width(), QFontMetrics(by->font()).horizontalAdvance(QStringLiteral(" by ")));
    EXPECT_GT(by->width(), QFontMetrics(by->font()).horizontalAdvance(QStringLiteral(" by")));
    // The small word stands on the middle line of the large ones.
    auto* kelvara = mark->findChild<QLabel*>(QStringLiteral("wordmark_kelvara"));
    EXPECT_NEAR(by->geometry().center().y(), kelvara->geometry().center().y(), 1);
    // "Outlook" keeps 4 px of room on each side of its text.
    auto* outlook = mark->findChild<QLabel*>(QStringLiteral("wordmark_outlook"));
    EXPECT_EQ(outlook->contentsMargins(), QMargins(4, 0, 4, 0));
}

// --- ActionCard -------------------------------------------------------------------

struct AccentCase {
    bool use_default;
    std::string_view accent;
};

class ActionCardAccent : public ::testing::TestWithParam<AccentCase> {};

TEST_P(ActionCardAccent, FillsItsButtonWithTheAccent) {
    const AccentCase& c = GetParam();
    QWidget host;
    ActionCard* card = c.use_default
                           ? new ActionCard(&host, QStringLiteral("T"), QStringLiteral("D"),
                                            QStringLiteral("Go"), [] {})
                           : new ActionCard(
                                 &host, QStringLiteral("T"), QStringLiteral("D"),
                                 QStringLiteral("Go"), [] {}, c.accent, theme::BRAND_CORAL_HOVER);
    card->resize(400, card->sizeHint().height());
    lay_out(host, 420, 300);
    const QPoint inside_button = card->button->geometry().topLeft() + QPoint(8, 21);
    EXPECT_EQ(pixel_at(*card, inside_button), QColor(theme::qcolor(c.accent)));
}

INSTANTIATE_TEST_SUITE_P(Accents, ActionCardAccent,
                         ::testing::Values(AccentCase{true, theme::BRAND_INDIGO},
                                           AccentCase{false, theme::BRAND_CORAL},
                                           AccentCase{false, theme::BRAND_TEAL}));

TEST(ActionCard, ShowsItsTextsAndRunsItsCommandOnEachClick) {
    install_accessibility();
    QWidget host;
    int runs = 0;
    auto* card = new ActionCard(&host, QStringLiteral("Kelvara Outlook"),
                                QStringLiteral("Closes Outlook completely and starts it again with "
                                               "your normal profile."),
                                QStringLiteral("Restart Outlook"), [&runs] { ++runs; });
    lay_out(host, 500, 300);
    card->resize(460, card->sizeHint().height());
    QApplication::processEvents();

    auto* title = card->findChild<QLabel*>(QStringLiteral("action_card_title"));
    auto* text = card->findChild<QLabel*>(QStringLiteral("action_card_description"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Kelvara Outlook"));
    EXPECT_EQ(title->font().pixelSize(), theme::FONT_TITLE.size);
    EXPECT_EQ(text->text().split(QLatin1Char('\n')).join(QLatin1Char(' ')),
              QStringLiteral("Closes Outlook completely and starts it again with your normal "
                             "profile."));
    EXPECT_EQ(card->button->text(), QStringLiteral("Restart Outlook"));
    EXPECT_EQ(card->button->height(), 42);
    // Title, description and button share the 22 px margin at the left and
    // the button spans the card's width less that margin on both sides.
    EXPECT_EQ(title->x(), card->button->x());
    EXPECT_EQ(text->x(), card->button->x());
    EXPECT_EQ(card->button->geometry().right() + 1 + card->button->x(), card->width());
    EXPECT_EQ(card->height() - (card->button->geometry().bottom() + 1), card->button->x());

    card->button->click();
    card->button->click();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(card->accessibleName(), QStringLiteral("Kelvara Outlook"));
    // Screen readers hear the sentence once, with the button.
    const QString sentence = QStringLiteral("starts it again with your normal profile");
    EXPECT_EQ(testing_support::times_heard(card, sentence), 1);
    EXPECT_TRUE(card->button->accessibleDescription().contains(sentence));
    EXPECT_EQ(testing_support::times_heard(card, QStringLiteral("Kelvara Outlook")), 1);
}

// --- BusyOverlay ------------------------------------------------------------------

TEST(BusyOverlay, ShowsCentredAndRaisedAndIsBusyOnlyWhileShown) {
    QWidget parent;
    auto* sibling = new QWidget(&parent);
    sibling->setGeometry(0, 0, 800, 600);
    BusyOverlay overlay(&parent);
    sibling->raise();
    lay_out(parent, 800, 600);

    EXPECT_FALSE(overlay.isVisible());
    EXPECT_NE(overlay.progress->maximum(), 0);  // not busy: no animation to run

    overlay.show(QStringLiteral("Restoring Outlook..."));
    QApplication::processEvents();
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_EQ(overlay.label->text(), QStringLiteral("Restoring Outlook..."));
    EXPECT_EQ(overlay.accessibleName(), QStringLiteral("Restoring Outlook..."));
    EXPECT_EQ(overlay.progress->minimum(), 0);
    EXPECT_EQ(overlay.progress->maximum(), 0);
    EXPECT_EQ(overlay.size(), overlay.sizeHint());
    EXPECT_EQ(overlay.progress->width(), 240);
    EXPECT_NEAR(overlay.geometry().center().x(), 400, 1);
    EXPECT_NEAR(overlay.geometry().center().y(), 300, 1);
    EXPECT_EQ(
        parent.childAt(400, 300) == &overlay || overlay.isAncestorOf(parent.childAt(400, 300)),
        true);

    parent.resize(1000, 700);  // follows its parent while shown
    QApplication::processEvents();
    EXPECT_NEAR(overlay.geometry().center().x(), 500, 1);
    EXPECT_NEAR(overlay.geometry().center().y(), 350, 1);

    overlay.hide();
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_NE(overlay.progress->maximum(), 0);
    EXPECT_TRUE(overlay.accessibleName().isEmpty());

    overlay.show();
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_EQ(overlay.label->text(), QStringLiteral("Working..."));
}

// The steps of a restart, in order, with the texts the overlay shows.
struct StepText {
    RestartStep step;
    const char* text;
    const char* name;
};
const StepText STEPS[] = {
    {RestartStep::AskingToClose, "Asking Outlook to close\u2026", "asking Outlook to close"},
    {RestartStep::OutlookAsks, "Outlook is asking you something. Answer it in Outlook's window.",
     "waiting for an answer in Outlook's window"},
    {RestartStep::Ending, "Ending Outlook\u2026", "ending Outlook"},
    {RestartStep::Starting, "Starting Outlook\u2026", "starting Outlook"},
    {RestartStep::StartingSafe, "Starting Outlook in Safe Mode\u2026",
     "starting Outlook in Safe Mode"},
    {RestartStep::Checking, "Checking that Outlook started\u2026", "checking that Outlook started"},
};

TEST(BusyOverlay, ShowsEachStepUnderItsTextAndTellsScreenReaders) {
    install_accessibility();
    QWidget parent;
    BusyOverlay overlay(&parent);
    lay_out(parent, 800, 600);
    overlay.show(QStringLiteral("Restoring Outlook..."));
    QApplication::processEvents();
    EXPECT_TRUE(overlay.status_label->isHidden()) << "no step before the first";

    for (const StepText& s : STEPS) {
        const QString text = QString::fromUtf8(s.text);
        EXPECT_EQ(step_status(s.step), text);
        EXPECT_EQ(step_name(s.step), std::string_view(s.name));
        overlay.set_status(step_status(s.step));
        QApplication::processEvents();
        EXPECT_EQ(overlay.status(), text);
        EXPECT_TRUE(overlay.status_label->isVisible());
        EXPECT_EQ(overlay.label->text(), QStringLiteral("Restoring Outlook...")) << "stays above";
        EXPECT_LT(overlay.label->y(), overlay.status_label->y());
        EXPECT_LT(overlay.status_label->y(), overlay.progress->y());
        // The whole line shows, and the card stays centred.
        EXPECT_GE(overlay.status_label->width(),
                  QFontMetrics(overlay.status_label->font()).horizontalAdvance(text));
        EXPECT_NEAR(overlay.geometry().center().x(), 400, 1);
        // Screen readers hear it once: as the indicator's description (whose
        // change event the toolkit sends; tests/atspi shows it arrives).
        QAccessibleInterface* indicator = QAccessible::queryAccessibleInterface(&overlay);
        EXPECT_EQ(indicator->text(QAccessible::Name), QStringLiteral("Restoring Outlook..."));
        EXPECT_EQ(indicator->text(QAccessible::Description), text);
        EXPECT_EQ(testing_support::times_heard(&overlay, text), 1);
    }

    overlay.hide();
    EXPECT_TRUE(overlay.status().isEmpty());
    overlay.show(QStringLiteral("Restoring Outlook..."));
    EXPECT_TRUE(overlay.status_label->isHidden()) << "a new task starts without a step";
}

class BusyChoices : public ::testing::Test {
  protected:
    void SetUp() override {
        install_accessibility();
        window.resize(800, 600);
        other = new QPushButton(QStringLiteral("Other"), &window);
        other->move(10, 10);
        overlay = new BusyOverlay(&window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        overlay->show(QStringLiteral("Restoring Outlook..."));
        overlay->setFocus();
    }

    QWidget window;
    QPushButton* other = nullptr;
    BusyOverlay* overlay = nullptr;
};

TEST_F(BusyChoices, TakeTheFocusWithItsRingAndGiveItBack) {
    EXPECT_TRUE(overlay->choices->isHidden());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(overlay)->childCount(), 0);

    overlay->show_choices(true);
    QApplication::processEvents();
    EXPECT_TRUE(overlay->end_now_btn->isVisible());
    EXPECT_TRUE(overlay->cancel_btn->isVisible());
    EXPECT_EQ(overlay->end_now_btn->text(), QStringLiteral("End Outlook now"));
    EXPECT_EQ(overlay->cancel_btn->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(overlay->end_now_btn->accessibleDescription().contains(
        QStringLiteral("Unsaved changes in Outlook are lost")));
    EXPECT_TRUE(overlay->findChild<QLabel*>(QStringLiteral("busy_choice_hint"))
                    ->text()
                    .contains(QStringLiteral("Unsaved changes in Outlook are lost")))
        << "the loss is said on the overlay too";
    EXPECT_EQ(QApplication::focusWidget(), overlay->end_now_btn);
    EXPECT_TRUE(overlay->end_now_btn->property("keyboard_focus").toBool()) << "with its ring";
    EXPECT_EQ(testing_support::times_heard(overlay, QStringLiteral("End Outlook now")), 1);
    EXPECT_EQ(testing_support::times_heard(overlay, QStringLiteral("Cancel")), 1);
    // Both are reached with Tab.
    QTest::keyClick(overlay->end_now_btn, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), overlay->cancel_btn);

    overlay->show_choices(false);
    EXPECT_TRUE(overlay->choices->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), overlay) << "back to the overlay, not lost";

    // A focus elsewhere stays where the user put it.
    overlay->show_choices(true);
    other->setFocus(Qt::MouseFocusReason);
    overlay->show_choices(false);
    EXPECT_EQ(QApplication::focusWidget(), other);
}

TEST_F(BusyChoices, EmitTheirSignalsAndEscapeCancelsOnlyWhileOffered) {
    QSignalSpy end_now(overlay, &BusyOverlay::end_now_requested);
    QSignalSpy cancel(overlay, &BusyOverlay::cancel_requested);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 0) << "nothing to cancel before the choices";

    overlay->show_choices(true);
    QTest::keyClick(overlay->end_now_btn, Qt::Key_Space);
    EXPECT_EQ(end_now.count(), 1);
    EXPECT_EQ(cancel.count(), 0);
    overlay->cancel_btn->click();
    EXPECT_EQ(cancel.count(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 2);
    other->setFocus();  // Escape holds wherever the focus is in the window
    QTest::keyClick(other, Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 3);
    EXPECT_EQ(end_now.count(), 1);

    overlay->show_choices(false);
    QTest::keyClick(other, Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 3);
    overlay->show_choices(true);
    overlay->hide();  // the task ended
    EXPECT_TRUE(overlay->choices->isHidden());
    QTest::keyClick(other, Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 3);
}

TEST_F(BusyChoices, CountDownOnTheOverlay) {
    overlay->show_choices(true);
    EXPECT_TRUE(overlay->countdown_label->isHidden());
    overlay->set_countdown(2);
    EXPECT_TRUE(overlay->countdown_label->isVisible());
    // The card grows by the line: nothing of the buttons is cut off.
    QApplication::processEvents();
    EXPECT_EQ(overlay->size(), overlay->sizeHint());
    EXPECT_EQ(overlay->end_now_btn->height(), 36);
    EXPECT_LE(overlay->end_now_btn->mapTo(overlay, QPoint(0, 36)).y(),
              overlay->countdown_label->mapTo(overlay, QPoint(0, 0)).y());
    EXPECT_EQ(overlay->countdown_label->text(),
              QStringLiteral("Outlook is ended in 2 s if it does not close."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlay->countdown() == 1; }, 5000));
    EXPECT_EQ(overlay->countdown_label->text(),
              QStringLiteral("Outlook is ended in 1 s if it does not close."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlay->countdown_label->isHidden(); }, 5000));
    EXPECT_EQ(overlay->countdown(), 0);

    overlay->set_countdown(60);
    EXPECT_TRUE(overlay->countdown_label->text().contains(QStringLiteral("60 s")));
    overlay->set_countdown(0);
    EXPECT_TRUE(overlay->countdown_label->isHidden());
    overlay->set_countdown(30);
    overlay->hide();
    EXPECT_EQ(overlay->countdown(), 0) << "the task ended: no countdown left behind";
}

// --- FeatureTile ------------------------------------------------------------------

TEST(FeatureTile, LaysOutStripeBadgeTitleAndBody) {
    QWidget host;
    auto* tile = new FeatureTile(&host, QStringLiteral("01"), QStringLiteral("One-Click Recovery"),
                                 QStringLiteral("Force-close a frozen Outlook and start it fresh - "
                                                "no Task Manager needed."),
                                 theme::TILE_ACCENTS[0]);
    tile->resize(450, tile->sizeHint().height());
    lay_out(host, 500, 200);

    auto* stripe = tile->findChild<QFrame*>(QStringLiteral("feature_tile_stripe"));
    auto* badge = tile->findChild<QLabel*>(QStringLiteral("feature_tile_number"));
    auto* title = tile->findChild<QLabel*>(QStringLiteral("feature_tile_title"));
    auto* body = tile->findChild<QLabel*>(QStringLiteral("feature_tile_body"));
    ASSERT_TRUE(stripe && badge && title && body);

    const QRect inner = tile->contentsRect();
    EXPECT_EQ(stripe->width(), 4);
    EXPECT_EQ(stripe->x(), inner.x());
    EXPECT_EQ(stripe->y(), inner.y() + 10);
    EXPECT_EQ(stripe->height(), inner.height() - 20);
    EXPECT_EQ(badge->size(), QSize(34, 26));
    EXPECT_EQ(badge->text(), QStringLiteral("01"));
    EXPECT_EQ(title->text(), QStringLiteral("One-Click Recovery"));
    EXPECT_EQ(body->text().split(QLatin1Char('\n')).join(QLatin1Char(' ')),
              QStringLiteral("Force-close a frozen Outlook and start it fresh - no Task Manager "
                             "needed."));
    for (const QString& line : body->text().split(QLatin1Char('\n'))) {
        EXPECT_LE(QFontMetrics(body->font()).horizontalAdvance(line), 260);
    }

    // Badge and body start 14 px right of the stripe; the title 10 px right of the badge.
    const QPoint badge_at = badge->mapTo(tile, QPoint(0, 0));
    const QPoint title_at = title->mapTo(tile, QPoint(0, 0));
    const QPoint body_at = body->mapTo(tile, QPoint(0, 0));
    EXPECT_EQ(badge_at.x(), stripe->geometry().right() + 1 + 14);
    EXPECT_EQ(body_at.x(), badge_at.x());
    EXPECT_EQ(title_at.x(), badge_at.x() + 34 + 10);
    EXPECT_EQ(badge_at.y(), inner.y() + 12);
    EXPECT_EQ(body_at.y(), badge_at.y() + 26 + 6);

    EXPECT_EQ(pixel_at(*tile, stripe->geometry().center()),
              QColor(theme::qcolor(theme::BRAND_RED)));
    EXPECT_EQ(pixel_at(*tile, badge->mapTo(tile, QPoint(3, 13))),
              QColor(theme::qcolor(theme::TILE_ACCENTS[0].num_bg)));
}

}  // namespace
}  // namespace kelvara::ui
