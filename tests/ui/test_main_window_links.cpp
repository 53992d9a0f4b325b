// The main window's two ways out of itself: the How-to-Use dialog, opened
// from the header and from the nudge card, and the footer's trust badge,
// which shows the trust lookup's verdict and opens its report page.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "fake_window_deps.hpp"
#include "ui/help_dialog.hpp"
#include "ui/main_window.hpp"
#include "ui/theme.hpp"
#include "ui/trust_badge.hpp"

namespace kelvara::ui {
namespace {

using virustotal::TrustReport;

const std::string GUI = "https://www.virustotal.com/gui/file";
const std::string DIGEST(64, 'a');

// A trust lookup that blocks until the test hands it its answer.
struct FakeLookup {
    std::mutex mutex;
    std::condition_variable changed;
    bool answered = false;
    Result<TrustReport> answer = failure("not answered");
    int calls = 0;

    void give(Result<TrustReport> result) {
        std::lock_guard lock(mutex);
        answer = std::move(result);
        answered = true;
        changed.notify_all();
    }
    int call_count() {
        std::lock_guard lock(mutex);
        return calls;
    }
};

class WindowLinks : public ::testing::Test {
  protected:
    void TearDown() override {
        lookup->give(failure("the test ended"));
        window.reset();
        QTest::qWait(20);
    }

    MainWindow& open(bool badge_on) {
        MainWindowDeps deps = fakes::quiet_window_deps("/nonexistent");
        deps.open_link = [this](const QString& url) { opened.push_back(url); };
        deps.trust_badge_enabled = badge_on;
        deps.trust_report_pages = GUI;
        deps.fetch_trust = [lookup = lookup]() {
            std::unique_lock lock(lookup->mutex);
            ++lookup->calls;
            lookup->changed.wait(lock, [&] { return lookup->answered; });
            return lookup->answer;
        };
        window = std::make_unique<MainWindow>(std::move(deps));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    // Answers the lookup and lets the posted result, if any, reach the badge.
    void answer(Result<TrustReport> result) {
        const bool posts = static_cast<bool>(result);
        lookup->give(std::move(result));
        if (posts) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return window->trust_badge->text() !=
                           QStringLiteral("Trust score: checking...");
                },
                5000));
        } else {
            QTest::qWait(50);
        }
    }

    void click_badge() { QTest::mouseClick(window->trust_badge, Qt::LeftButton); }

    // The badge as drawn: its fill beside the left edge, halfway down, and the
    // colour its text is painted in.
    void expect_drawn(std::string_view fill, std::string_view text_colour) {
        QLabel* badge = window->trust_badge;
        const QImage image = badge->grab().toImage();
        EXPECT_EQ(image.pixelColor(3, image.height() / 2).name(QColor::HexRgb).toUpper(),
                  theme::qcolor(fill).toUpper());
        EXPECT_EQ(badge->palette().color(badge->foregroundRole()).name(QColor::HexRgb).toUpper(),
                  theme::qcolor(text_colour).toUpper());
    }

    std::shared_ptr<FakeLookup> lookup = std::make_shared<FakeLookup>();
    std::vector<QString> opened;
    std::unique_ptr<MainWindow> window;
};

// --- The How-to-Use dialog ----------------------------------------------------

TEST_F(WindowLinks, HelpAndTheNudgeButtonEachOpenADialogOverTheWindow) {
    MainWindow& w = open(false);
    for (const char* name : {"help_button", "nudge_button"}) {
        auto* button = w.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();  // returns at once: the dialog is not run modally
        auto dialogs = w.findChildren<HelpDialog*>();
        ASSERT_EQ(dialogs.size(), 1) << name;
        EXPECT_TRUE(dialogs[0]->isVisible());
        EXPECT_EQ(dialogs[0]->parentWidget(), &w);
        EXPECT_EQ(QApplication::activeModalWidget(), dialogs[0]);
        dialogs[0]->close();
        QTest::qWait(10);
        EXPECT_TRUE(w.findChildren<HelpDialog*>().isEmpty()) << "a closed dialog is destroyed";
    }
}

// --- The trust badge ----------------------------------------------------------

TEST_F(WindowLinks, SwitchedOffThereIsNoBadgeAndNoLookup) {
    MainWindow& w = open(false);
    EXPECT_EQ(w.trust_badge, nullptr);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("trust_badge")), nullptr);
    QTest::qWait(30);
    EXPECT_EQ(lookup->call_count(), 0);
}

TEST_F(WindowLinks, TheBadgeSitsBetweenTheLeftGroupAndTheNoticeAndStartsChecking) {
    MainWindow& w = open(true);
    ASSERT_NE(w.trust_badge, nullptr);
    EXPECT_EQ(w.trust_badge->text(), QStringLiteral("Trust score: checking..."));
    expect_drawn(theme::BG_GRADIENT_BOTTOM, theme::TEXT_ON_DARK_MUTED);

    auto* footer = w.findChild<QWidget*>(QStringLiteral("footer"));
    auto* left = w.findChild<QWidget*>(QStringLiteral("footer_left"));
    auto* notice = w.findChild<QWidget*>(QStringLiteral("footer_notice"));
    ASSERT_TRUE(footer && left && notice);
    EXPECT_EQ(w.trust_badge->parentWidget(), footer);
    const QRect badge = w.trust_badge->geometry();
    // The left group's right margin of 22 and the badge's own 16 add up.
    EXPECT_EQ(badge.left(), left->geometry().right() + 1 + 22 + 16);
    EXPECT_LT(badge.right(), notice->geometry().left());
    EXPECT_LE(std::abs(badge.center().y() - footer->height() / 2), 1);
    EXPECT_LT(badge.height(), footer->height());
    EXPECT_TRUE(QTest::qWaitFor([&] { return lookup->call_count() == 1; }, 2000));
}

TEST_F(WindowLinks, WithoutAResultTheBadgeKeepsCheckingAndAClickDoesNothing) {
    MainWindow& w = open(true);
    click_badge();  // before any result
    answer(failure("no lookup module: cannot be loaded: gone"));
    click_badge();
    EXPECT_EQ(w.trust_badge->text(), QStringLiteral("Trust score: checking..."));
    EXPECT_TRUE(opened.empty());
}

TEST_F(WindowLinks, AResultTakesItsLookAndAClickOpensItsReportPage) {
    MainWindow& w = open(true);
    answer(virustotal::make_ok_report(DIGEST, 72, 70, 0, 0, GUI));
    const BadgeLook look = trust_badge_look(virustotal::make_ok_report(DIGEST, 72, 70, 0, 0, GUI));
    EXPECT_EQ(w.trust_badge->text(), QStringLiteral("Trust: 70/72 clean engines"));
    EXPECT_EQ(w.trust_badge->accessibleName(), w.trust_badge->text());
    EXPECT_EQ(look.fill, theme::BRAND_TEAL);
    expect_drawn(theme::BRAND_TEAL, theme::TEXT_ON_PRIMARY);
    click_badge();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QString::fromStdString(GUI + "/" + DIGEST));

    // Enter on the focused badge does the same, for keyboard users.
    w.trust_badge->setFocus();
    QTest::keyClick(w.trust_badge, Qt::Key_Return);
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(WindowLinks, UnseenOpensItsPageButUnavailableAndTamperedOnesDoNot) {
    struct Case {
        TrustReport result;
        QString text;
        bool opens;
    };
    TrustReport tampered = virustotal::make_unseen_report(DIGEST, GUI);
    tampered.vt_url = "https://evil.example/gui/file/" + DIGEST;
    const Case cases[] = {
        {virustotal::make_unseen_report(DIGEST, GUI),
         QStringLiteral("Trust: new build, not yet scanned"), true},
        {virustotal::make_unavailable_report(DIGEST, true),
         QStringLiteral("Trust: status unavailable"), false},
        {tampered, QStringLiteral("Trust: new build, not yet scanned"), false},
    };
    for (const Case& c : cases) {
        opened.clear();
        lookup = std::make_shared<FakeLookup>();
        MainWindow& w = open(true);
        answer(c.result);
        EXPECT_EQ(w.trust_badge->text(), c.text);
        click_badge();
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.text.toStdString();
        lookup->give(failure("the case ended"));
        window.reset();
    }
}

TEST_F(WindowLinks, AResultArrivingAfterTheWindowIsGoneIsDropped) {
    open(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lookup->call_count() == 1; }, 2000));
    window.reset();
    lookup->give(virustotal::make_unseen_report(DIGEST, GUI));
    QTest::qWait(50);  // the posted result finds no window and is dropped
}

}  // namespace
}  // namespace kelvara::ui
