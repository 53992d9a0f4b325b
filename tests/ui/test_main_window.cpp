// The main window as a user meets it: texts, geometry, the restart flow
// behind the busy overlay, keyboard use, and the window without its assets.
// Outlook, message boxes and links are fakes; the assets come from the
// source tree or from a temporary folder.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "accessible_texts.hpp"
#include "base/config.hpp"
#include "fake_window_deps.hpp"
#include "log_records.hpp"
#include "qt_printers.hpp"
#include "ui/components.hpp"
#include "ui/help_dialog.hpp"
#include "ui/main_window.hpp"
#include "ui/theme.hpp"

namespace kelvara::ui {
namespace {

// Built from the pointer alone, so the length of config::APP_NAME is not passed on and fromUtf8
// reads up to a terminating zero. The constant must therefore stay zero-terminated.
const QString APP_NAME = QString::fromUtf8(config::APP_NAME.data());

// One box the window asked for. The message fake appends an entry instead of opening anything, so
// the number and order of entries are the number and order of boxes.
struct Message {
    MessageKind kind;
    QString title;
    QString text;
};

// What the fakes saw, shared with the worker thread and outliving the window.
struct Fakes {
    // Guards what the worker and the test both touch while a restart runs. The tests set result,
    // script and heeds_requests without it, which works because they do so before the click that
    // starts the worker; a change to them during a restart would need the lock.
    std::mutex mutex;
    // Signalled by release() and acknowledge(). A request made through RestartControl does not
    // signal it, which is why the worker's waits also wake up every 2 ms to look again.
    std::condition_variable changed;
    // Stays true once set: a restart started after release() no longer waits and runs straight
    // through to its outcome. Tests with a second restart rely on that.
    bool released = false;
    RestartOutcome result = RestartOutcome::Restarted;
    // Filled on entry to the fake restart, so its size counts the restarts begun, while returned
    // counts those that have come to their end. When the two are equal, no worker is waiting
    // inside the fake.
    std::vector<bool> restarts;  // safe_mode of each call, in order
    int returned = 0;
    std::vector<Message> messages;  // UI thread only
    // A steered restart: the steps it reports, each once the test has seen
    // the one before (acknowledged); whether it heeds the user's request as
    // the real restart does, the request it saw, and its Outlook.
    std::vector<RestartProgress> script;
    // How many scripted steps the test has seen. Step i holds the worker until this count is
    // greater than i, so one acknowledge() lets exactly one further step out.
    int acknowledged = 0;
    bool heeds_requests = false;
    // Written only when heeds_requests is set, once the wait is over. None then means that
    // release() ended the wait and not the user.
    RestartControl::Request seen_request = RestartControl::Request::None;
    bool outlook_running = true;

    // Notifies every waiter and never takes the release back. Calling it again, as TearDown does
    // after a test has already done so, changes nothing.
    void release() {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
    void acknowledge() {
        std::lock_guard lock(mutex);
        ++acknowledged;
        changed.notify_all();
    }
    RestartControl::Request request() {
        std::lock_guard lock(mutex);
        return seen_request;
    }
    bool outlook() {
        std::lock_guard lock(mutex);
        return outlook_running;
    }
    // A click returns before the worker need have reached the fake, so tests wait for this count
    // to become 1 before they act on a running restart. The lock also makes the entry in restarts
    // visible to the thread that asks.
    int calls() {
        std::lock_guard lock(mutex);
        return static_cast<int>(restarts.size());
    }
    // Reaching the expected count means the fake is about to return its outcome, not that the
    // window has received it. Tests that check the window afterwards let the event loop run a
    // little longer.
    int finished() {
        std::lock_guard lock(mutex);
        return returned;
    }
};

// Starts from the quiet dependencies and replaces just the restart and the message box. Both
// lambdas hold their own shared_ptr, so the record lives on in a worker that is still running
// after the window, or even the fixture's pointer, has been replaced.
MainWindowDeps fake_deps(const std::shared_ptr<Fakes>& fakes, const std::string& asset_root) {
    MainWindowDeps deps = fakes::quiet_window_deps(asset_root);
    // Runs on the worker in three stages: it notes the call, plays the script step by step, then
    // waits for a decision and turns that into an outcome. With an empty script it goes directly
    // to the waiting.
    deps.restart = [fakes](bool safe_mode, RestartControl& control) {
        using Request = RestartControl::Request;
        // Held until the return and given up only inside wait_for, which is when the test can get
        // at the fields. control.report() is called with the lock held, so it must not lead back
        // into a locking method of Fakes on this thread: std::mutex is not recursive.
        std::unique_lock lock(fakes->mutex);
        fakes->restarts.push_back(safe_mode);
        // It waits as for an asked Outlook: until released, or, when it
        // heeds them, until the user decides.
        const auto decided = [&] {
            // Without heeds_requests a user's request is ignored and nothing but release() ends
            // the wait. This lets a test press the overlay's buttons and still find the restart
            // running.
            return fakes->released || (fakes->heeds_requests && control.request() != Request::None);
        };
        // A decision ends the script early: steps not yet reported are then left out. With five
        // steps and a release during the second, the last three are never reported.
        for (std::size_t i = 0; i < fakes->script.size() && !decided(); ++i) {
            control.report(fakes->script[i]);
            // Holds step i until it is acknowledged. For i = 0 the count 0 keeps it waiting and 1
            // lets it go on to step 1. Without this hold the steps could follow so quickly that
            // the test would see only the last one.
            while (!decided() && fakes->acknowledged <= static_cast<int>(i))
                fakes->changed.wait_for(lock, std::chrono::milliseconds(2));
        }
        while (!decided()) fakes->changed.wait_for(lock, std::chrono::milliseconds(2));
        // The preset outcome stands unless a heeded request replaces it below. If release() came
        // without a request, neither branch applies.
        RestartOutcome outcome = fakes->result;
        if (fakes->heeds_requests) {
            fakes->seen_request = control.request();
            if (fakes->seen_request == Request::EndNow) {
                fakes->outlook_running = false;  // ended by force
                // These steps go out one after the other without waiting to be acknowledged, so a
                // test cannot count on seeing each of them in the overlay.
                for (RestartStep step :
                     {RestartStep::Ending, RestartStep::Starting, RestartStep::Checking})
                    control.report({step});
                outcome = RestartOutcome::Restarted;
            } else if (fakes->seen_request == Request::Cancel) {
                outcome = RestartOutcome::Cancelled;  // Outlook left as it is
            }
        }
        // Counted under the lock just before the return. The outcome still has to travel to the
        // window after this, so finished() can be ahead of what the window shows.
        ++fakes->returned;
        return outcome;
    };
    // Returns at once where a modal box would wait for the user, so the window carries on without
    // a click. It takes no lock, because messages belongs to the UI thread alone.
    deps.message = [fakes](QWidget*, MessageKind kind, const QString& title, const QString& text) {
        fakes->messages.push_back({kind, title, text});
    };
    return deps;
}

// The folder that contains "assets", not that folder itself: callers append "/assets/" and a file
// name when they read a drawing directly.
std::string source_assets() { return KELVARA_SOURCE_DIR; }

// Finds a descendant by both type and object name, at any depth. A failed search is recorded but
// does not stop the test, and null is returned, so a test that cannot go on without the widget
// needs an ASSERT of its own.
template <class T = QWidget>
T* child(QWidget& root, const char* name) {
    T* found = root.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// A widget's rectangle in the coordinates of the window.
QRect in_window(QWidget& window, QWidget* w) {
    // mapTo requires the window to be an ancestor of the widget. The result is a QRect, whose
    // right() is left + width - 1; the gap calculations in the geometry tests allow for that
    // pixel.
    return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
}

// Gives each test its own record, its own temporary folder and no window until open() is called. A
// test steers the fake through fakes, works on the window, and can leave a restart waiting at its
// end, since TearDown releases it.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The application's icon is global and outlasts a window. Left over from an earlier test
        // in the same process, it would break the checks that expect no icon.
        QApplication::setWindowIcon(QIcon());
        fakes = std::make_shared<Fakes>();
        ASSERT_TRUE(empty_assets.isValid());
    }
    void TearDown() override {
        // Let every worker this test started finish, and drop what it posts.
        fakes->release();
        const int started = fakes->calls();
        EXPECT_TRUE(QTest::qWaitFor([&] { return fakes->finished() == started; }, 5000));
        // The window goes only after the workers have returned, and the event loop then runs for
        // another 20 ms, so that anything they posted is dealt with here and does not run into the
        // next test.
        window.reset();
        QTest::qWait(20);
    }

    // Builds, shows and waits until the window is exposed, then handles pending events so that
    // layouts have their final sizes. A second call constructs the new window before the old one
    // is destroyed and makes every reference from the first call invalid.
    MainWindow& open(const std::string& asset_root, QSize size = {1020, 720}) {
        window = std::make_unique<MainWindow>(fake_deps(fakes, asset_root));
        window->resize(size);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::processEvents();
        return *window;
    }

    // True as soon as one box has been recorded, including one from earlier in the test. To wait
    // for a second box, a test has to compare the size of messages instead.
    bool wait_for_message() {
        return QTest::qWaitFor([&] { return !fakes->messages.empty(); }, 5000);
    }

    std::shared_ptr<Fakes> fakes;
    // Empty only until a test writes into it: the tests about replaced and unreadable logos create
    // an "assets" folder here. It is deleted together with the fixture.
    QTemporaryDir empty_assets;
    // Declared last and so destroyed first, before the folder and the record it may refer to.
    // Tests also reset it themselves to see what happens once the window is gone.
    std::unique_ptr<MainWindow> window;
};

// --- Texts ----------------------------------------------------------------------

TEST_F(MainWindowTest, ShowsTheTextsOfHeaderBodyAndFooter) {
    MainWindow& w = open(source_assets());
    EXPECT_EQ(w.windowTitle(), APP_NAME);
    EXPECT_EQ(w.minimumSize(), QSize(960, 680));

    struct Text {
        const char* name;
        QString text;
    };
    // Compared character by character: the leading blanks of the website and the tagline and the
    // double blanks around the dash are part of the expected text. KELVARA_VERSION must be a
    // string literal, because it is joined to "v" at compile time.
    const Text texts[] = {
        {"header_title", QStringLiteral("Kelvara Outlook")},
        {"header_publisher", QStringLiteral("Zorvik  -  www.zorvik.com")},
        {"version_pill", QStringLiteral("v" KELVARA_VERSION)},
        {"footer_website", QStringLiteral("   https://www.zorvik.com")},
        {"hero_tagline",
         QStringLiteral(" Bringing stuck Outlook back to life - in a single click.")},
        {"showcase_caption", QStringLiteral("WHAT YOU GET")},
    };
    for (const Text& t : texts) {
        // A label that is not found has already been reported by child(), so it is skipped and the
        // remaining texts are still checked.
        if (auto* label = child<QLabel>(w, t.name)) {
            EXPECT_EQ(label->text(), t.text) << t.name;
        }
    }
    auto* notice = child<QLabel>(w, "footer_notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->text().contains(QStringLiteral("Zorvik")));
    // pixelSize() gives -1 for a font whose size was set in points, so this also checks that the
    // title's size is set in pixels.
    EXPECT_EQ(child<QLabel>(w, "header_title")->font().pixelSize(), 20);

    EXPECT_EQ(w.help_btn->text(), QStringLiteral("Help"));
    EXPECT_EQ(w.help_btn->size(), QSize(88, 36));
    auto* nudge = child<QPushButton>(w, "nudge_button");
    EXPECT_EQ(nudge->text(), QStringLiteral("Open How-to-Use"));
    EXPECT_EQ(nudge->size(), QSize(170, 38));
    EXPECT_EQ(child<QFrame>(w, "hero_underline")->size(), QSize(100, 3));

    // Both cards name their title label alike, so the search has to start at the card. Started at
    // the window, it could return the other card's title.
    auto card_title = [](ActionCard* card) {
        return card->findChild<QLabel*>(QStringLiteral("action_card_title"))->text();
    };
    EXPECT_EQ(card_title(w.kelvara_card), QStringLiteral("Kelvara Outlook"));
    EXPECT_EQ(w.kelvara_card->button->text(), QStringLiteral("Restart Outlook"));
    EXPECT_EQ(card_title(w.safe_card), QStringLiteral("Start in Safe Mode"));
    EXPECT_EQ(w.safe_card->button->text(), QStringLiteral("Start Safe Mode"));

    // Found by type, because the two tiles' inner labels share their object names. The checks by
    // index need findChildren to return the tiles in the order they are shown.
    const QList<FeatureTile*> tiles = w.findChildren<FeatureTile*>();
    ASSERT_EQ(tiles.size(), 2);
    const QString titles[] = {QStringLiteral("One-Click Recovery"),
                              QStringLiteral("Add-in Troubleshooting")};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(tiles[i]->findChild<QLabel*>(QStringLiteral("feature_tile_number"))->text(),
                  QStringLiteral("0%1").arg(i + 1));
        EXPECT_EQ(tiles[i]->findChild<QLabel*>(QStringLiteral("feature_tile_title"))->text(),
                  titles[i]);
    }

    EXPECT_EQ(w.trust_badge, nullptr);
    EXPECT_EQ(w.busy, nullptr);  // no restart yet: no overlay at all
    EXPECT_EQ(w.findChild<BusyOverlay*>(), nullptr);
    EXPECT_TRUE(w.kelvara_card->button->isEnabled());
    EXPECT_TRUE(w.safe_card->button->isEnabled());
}

struct PublisherCase {
    std::string_view website;
    const char* line;
};

class PublisherLine : public ::testing::TestWithParam<PublisherCase> {};

TEST_P(PublisherLine, DropsEveryHttpsPrefixAndNothingElse) {
    EXPECT_EQ(publisher_line("Zorvik", GetParam().website), QString::fromUtf8(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(
    Websites, PublisherLine,
    ::testing::Values(PublisherCase{"https://www.zorvik.com", "Zorvik  -  www.zorvik.com"},
                      PublisherCase{"http://www.zorvik.com", "Zorvik  -  http://www.zorvik.com"},
                      PublisherCase{"www.zorvik.com", "Zorvik  -  www.zorvik.com"},
                      PublisherCase{"https://a.example/https://b", "Zorvik  -  a.example/b"},
                      PublisherCase{"", "Zorvik  -  "}));

// --- Geometry ---------------------------------------------------------------------

class MainWindowGeometry : public MainWindowTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(MainWindowGeometry, KeepsHeaderAndFooterFixedAndSharesTheWidthEqually) {
    const QSize size = GetParam();
    MainWindow& w = open(source_assets(), size);
    // All expected rectangles are calculated from the requested size, so the test stops here if
    // the platform gave the window another one.
    ASSERT_EQ(w.size(), size);

    const QRect header = in_window(w, child(w, "header"));
    const QRect rule = in_window(w, child(w, "header_rule"));
    const QRect footer = in_window(w, child(w, "footer"));
    const QRect body = in_window(w, child(w, "body"));
    EXPECT_EQ(header, QRect(0, 0, size.width(), 86));
    EXPECT_EQ(rule, QRect(0, 86, size.width(), 1));
    EXPECT_EQ(footer, QRect(0, size.height() - 52, size.width(), 52));
    // The body starts 22 px below the rule and ends 18 px above the footer, with 36 px at each
    // side. At 1020 x 720 the footer's top is 668, which gives a body at (36, 109) of 948 x 541.
    EXPECT_EQ(body, QRect(36, 87 + 22, size.width() - 72, footer.top() - 18 - (87 + 22)));

    // Equal widths; an odd body width leaves one pixel that one column takes.
    const int odd = body.width() % 2;
    const QRect left = in_window(w, w.kelvara_card);
    const QRect right = in_window(w, w.safe_card);
    // At 1020 the body's 948 px less the gap of 24 leave 462 for each card. At 1401 the body has
    // 1329 px and 1305 are left, so one card is a pixel wider than the other and the tolerance is
    // 1.
    EXPECT_LE(std::abs(left.width() - right.width()), odd);
    EXPECT_EQ(left.left(), body.left());
    EXPECT_EQ(right.right(), body.right());
    // The -1 is there because right() is the last pixel inside the rectangle. At 1020 the left
    // card covers 36 to 497 and the right one starts at 522: 522 - 497 - 1 = 24.
    EXPECT_EQ(right.left() - left.right() - 1, 24);
    EXPECT_EQ(left.top(), right.top());

    const QList<FeatureTile*> tiles = w.findChildren<FeatureTile*>();
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_LE(std::abs(tiles[0]->width() - tiles[1]->width()), odd);
    EXPECT_EQ(tiles[0]->height(), tiles[1]->height());
    EXPECT_EQ(in_window(w, tiles[0]).left(), body.left());
    EXPECT_EQ(in_window(w, tiles[1]).right(), body.right());

    // The nudge card spans the body and keeps its button at its right edge.
    QWidget* nudge = child(w, "nudge_card");
    auto* button = child<QPushButton>(w, "nudge_button");
    EXPECT_EQ(in_window(w, nudge).left(), body.left());
    EXPECT_EQ(in_window(w, nudge).right(), body.right());
    // geometry() is relative to the button's parent and contentsRect() to the card itself, so the
    // two can be compared only while the button is a direct child of the card.
    EXPECT_EQ(button->geometry().right(), nudge->contentsRect().right() - 18);
    EXPECT_EQ(button->size(), QSize(170, 38));

    // Help button: 22 + 10 px from the header's right edge.
    EXPECT_EQ(in_window(w, w.help_btn).right(), size.width() - 1 - 32);
    // The hero block and the caption stay at the body's left edge.
    EXPECT_EQ(in_window(w, child(w, "brand_wordmark")).left(), body.left());
    EXPECT_EQ(in_window(w, child(w, "showcase_caption")).left(), body.left());
}

// The first size is the window's minimum. The last has an odd body width, 1401 - 72 = 1329, and so
// is the one case in which the columns may differ by a pixel.
INSTANTIATE_TEST_SUITE_P(Sizes, MainWindowGeometry,
                         ::testing::Values(QSize(960, 680), QSize(1020, 720), QSize(1400, 900),
                                           QSize(1401, 901)));

// Compares growth and not absolute widths, so it holds whatever the starting widths are. The tiles
// share the added width, while the nudge card's text column takes all of it because its button
// keeps its size.
TEST_F(MainWindowTest, GrowingTheWindowWidensTheTilesAlikeAndTheNudgeTextColumn) {
    MainWindow& w = open(source_assets(), {960, 680});
    const QList<FeatureTile*> tiles = w.findChildren<FeatureTile*>();
    ASSERT_EQ(tiles.size(), 2);
    QWidget* text = child(w, "nudge_text");
    const int tile0 = tiles[0]->width();
    const int tile1 = tiles[1]->width();
    const int column = text->width();

    // 400 px wider at the same height: 200 for each tile and the full 400 for the text column.
    w.resize(1360, 680);
    QApplication::processEvents();
    EXPECT_EQ(tiles[0]->width() - tile0, 200);
    EXPECT_EQ(tiles[1]->width() - tile1, 200);
    EXPECT_EQ(text->width() - column, 400);
}

// --- Assets -----------------------------------------------------------------------

TEST_F(MainWindowTest, WithItsAssetsShowsTheLogoBeforeTheDividerAndTakesTheIcon) {
    MainWindow& w = open(source_assets());
    auto* logo = child<QLabel>(w, "header_logo");
    ASSERT_NE(logo, nullptr);
    const QRect at = in_window(w, logo);
    // The top follows from the heights: (86 - 60) / 2 = 13. The divider then stands 16 px behind
    // the logo's right edge, at 24 + 160 + 16 = 200.
    EXPECT_EQ(at, QRect(24, 13, 160, 60));  // centred in the 86 px header
    EXPECT_EQ(logo->pixmap().size(), QSize(160, 60));
    EXPECT_EQ(in_window(w, child(w, "header_divider")).left(), 24 + 160 + 16);

    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    const QList<QSize> sizes = w.windowIcon().availableSizes();
    // availableSizes() lists the images the icon really holds. An edge that is not among them
    // would be shown as a scaled copy of another one.
    for (int edge : {16, 20, 24, 32, 40, 48, 64, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(edge, edge))) << edge;
    }
}

// The logo keeps its 160 x 60 place at every display scale and shows the
// drawing made for that scale, pixel for pixel. CTest runs this case once
// more at 150 and at 200 %.
TEST_F(MainWindowTest, TheLogoIsTheDrawingMadeForTheDisplaysScale) {
    MainWindow& w = open(source_assets());
    auto* logo = child<QLabel>(w, "header_logo");
    ASSERT_NE(logo, nullptr);
    const qreal ratio = w.devicePixelRatioF();
    EXPECT_EQ(logo->size(), QSize(160, 60));
    EXPECT_EQ(logo->pixmap().deviceIndependentSize(), QSizeF(160, 60));
    // The ratios are compared exactly, which works because 1.0, 1.5 and 2.0 have exact binary
    // values. At any other ratio there is no file to compare with, and the test is skipped after
    // its size checks have run.
    const char* drawing = ratio == 1.0   ? "logo.png"
                          : ratio == 1.5 ? "logo@1.5x.png"
                          : ratio == 2.0 ? "logo@2x.png"
                                         : nullptr;
    if (drawing == nullptr) GTEST_SKIP() << "no drawing of its own at " << ratio;
    const QImage file(QString::fromStdString(source_assets() + "/assets/") +
                      QLatin1String(drawing));
    // Both sides are brought to one pixel format first. A loaded file and a pixmap's image may be
    // stored differently, and the comparison should depend on the pixels alone.
    EXPECT_EQ(logo->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              file.convertToFormat(QImage::Format_ARGB32))
        << drawing;
}

// A deployer's own logo.png beside the shipped larger drawings is the logo
// at every scale, brought to the scale's size. CTest runs this case once more
// at 125, 150 and 200 %.
TEST_F(MainWindowTest, AReplacedLogoIsTheLogoAtEveryScale) {
    const QString folder = empty_assets.path() + QStringLiteral("/assets/");
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage own(160, 60, QImage::Format_ARGB32);
    // One flat colour keeps its value when it is scaled, so a single pixel of the shown logo is
    // enough to tell which file it was made from.
    own.fill(QColor(0x20, 0x80, 0x40));
    ASSERT_TRUE(own.save(folder + QStringLiteral("logo.png")));
    for (const char* name : {"logo@1.5x.png", "logo@2x.png"}) {
        // QFile::copy does not overwrite and returns false if the target exists, so this relies on
        // the temporary folder being new for each test.
        ASSERT_TRUE(QFile::copy(QString::fromStdString(source_assets() + "/assets/" + name),
                                folder + QLatin1String(name)))
            << name;
    }
    MainWindow& w = open(empty_assets.path().toStdString());
    auto* logo = child<QLabel>(w, "header_logo");
    ASSERT_NE(logo, nullptr);
    const qreal ratio = w.devicePixelRatioF();
    EXPECT_EQ(logo->size(), QSize(160, 60));
    EXPECT_EQ(logo->pixmap().deviceIndependentSize(), QSizeF(160, 60));
    const QImage shown = logo->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // The pixmap has to have the display's real pixels: 160 x 60 at 100 %, 200 x 75 at 125 %, 240
    // x 90 at 150 % and 320 x 120 at 200 %.
    EXPECT_EQ(shown.size(), QSize(qRound(160 * ratio), qRound(60 * ratio)));
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(0x20, 0x80, 0x40))
        << "at " << ratio;
}

// A move to a screen of another scale draws the logo again from the drawing
// that scale needs, and a move back draws it as before. It needs two screens
// of different scales: CTest runs it on the offscreen platform with the two
// of two_screens.json.
TEST_F(MainWindowTest, AMoveToAScreenOfAnotherScaleDrawsTheLogoAgain) {
    MainWindow& w = open(source_assets());
    auto* logo = child<QLabel>(w, "header_logo");
    ASSERT_NE(logo, nullptr);
    QScreen* const first = w.screen();
    const qreal first_ratio = w.devicePixelRatioF();
    QScreen* other = nullptr;
    for (QScreen* s : QGuiApplication::screens()) {
        // If several screens differ in scale, the last one in the list is used. Which one it is
        // does not matter as long as there is a drawing for its ratio.
        if (s->devicePixelRatio() != first_ratio) other = s;
    }
    if (other == nullptr) GTEST_SKIP() << "no screen of another scale";
    // Any ratio other than 1.0 and 1.5 is taken as 2.0, so the screens used here must have one of
    // these three scales. A fourth would be compared with the wrong file.
    const auto drawing_for = [](qreal ratio) {
        return QImage(QString::fromStdString(source_assets() + "/assets/") +
                      QLatin1String(ratio == 1.0   ? "logo.png"
                                    : ratio == 1.5 ? "logo@1.5x.png"
                                                   : "logo@2x.png"))
            .convertToFormat(QImage::Format_ARGB32);
    };
    struct Move {
        QScreen* to;
        qreal ratio;
    };
    // The second move goes back to the first screen, so it would show a logo that is changed once
    // and then kept.
    for (const Move& move : {Move{other, other->devicePixelRatio()}, Move{first, first_ratio}}) {
        w.move(move.to->geometry().topLeft() + QPoint(20, 20));
        // The change of screen arrives as an event, so it has to be waited for. If it never
        // happens, the checks below would test the old screen, hence the ASSERT.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.screen() == move.to; }, 5000))
            << "the window did not reach " << move.to->name().toStdString();
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(w.devicePixelRatioF(), move.ratio);
        EXPECT_DOUBLE_EQ(logo->pixmap().devicePixelRatio(), move.ratio)
            << "on " << move.to->name().toStdString();
        EXPECT_EQ(logo->pixmap().deviceIndependentSize(), QSizeF(160, 60));
        EXPECT_EQ(logo->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                  drawing_for(move.ratio))
            << "on " << move.to->name().toStdString();
    }
}

// The first frame goes out without what it does not need: the icon follows
// right after it, and the overlay comes with the first restart.
TEST_F(MainWindowTest, TheIconFollowsTheFirstFrameAndTheOverlayTheFirstRestart) {
    // Built by hand and not through open(), which shows the window and would leave no moment at
    // which the icon can be checked before the first frame.
    window = std::make_unique<MainWindow>(fake_deps(fakes, source_assets()));
    MainWindow& w = *window;
    QApplication::processEvents();
    EXPECT_TRUE(w.windowIcon().isNull());
    EXPECT_TRUE(QApplication::windowIcon().isNull());

    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.windowIcon().isNull(); }, 5000));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_EQ(w.findChild<BusyOverlay*>(), nullptr);

    w.kelvara_card->button->click();
    // The overlay has to exist as soon as click() returns, with no events handled in between.
    // Other tests use w.busy directly after a click on the strength of this.
    ASSERT_NE(w.busy, nullptr);
    EXPECT_EQ(w.findChild<BusyOverlay*>(), w.busy);
    EXPECT_TRUE(w.busy->isVisible());
    EXPECT_EQ(w.busy->label->text(), QStringLiteral("Restoring Outlook..."));
    fakes->release();
    ASSERT_TRUE(wait_for_message());
    EXPECT_FALSE(w.busy->isVisible());
    // A second restart shows the same overlay again.
    w.safe_card->button->click();
    // release() still holds, so this restart's worker does not wait. The overlay is nevertheless
    // visible here, because the outcome needs the event loop and no events have been handled since
    // the click.
    EXPECT_EQ(w.findChildren<BusyOverlay*>().size(), 1);
    EXPECT_TRUE(w.busy->isVisible());
}

TEST_F(MainWindowTest, WithoutAssetsTheHeaderStartsWithTheDividerAndTheIconIsTheToolkits) {
    MainWindow& w = open(empty_assets.path().toStdString());
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("header_logo")), nullptr);
    const QRect divider = in_window(w, child(w, "header_divider"));
    EXPECT_EQ(divider.left(), 0);
    // The divider leaves 20 px free above and below in the 86 px header, hence its height of 46.
    // Without a logo it moves to x = 0, and neither the logo's place nor its margins remain.
    EXPECT_EQ(divider.top(), 20);
    EXPECT_EQ(divider.height(), 86 - 40);
    EXPECT_TRUE(w.windowIcon().isNull());
    EXPECT_TRUE(QApplication::windowIcon().isNull());
}

TEST_F(MainWindowTest, AnUnreadableLogoIsLeftOutLikeAMissingOne) {
    const QString folder = empty_assets.path() + QStringLiteral("/assets");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before open() lets the window read it.
    std::ofstream(folder.toStdString() + "/logo.png") << "not an image";
    std::ofstream(folder.toStdString() + "/kvicon.ico") << "not an icon either";
    MainWindow& w = open(empty_assets.path().toStdString());
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("header_logo")), nullptr);
    EXPECT_EQ(in_window(w, child(w, "header_divider")).left(), 0);
    EXPECT_TRUE(w.windowIcon().isNull());
}

// --- Restart flow -----------------------------------------------------------------

struct RestartCase {
    // Also becomes the last part of the test's name, so it must be unique in the list and consist
    // of letters, digits and underscores.
    const char* name;
    bool safe_mode;
    RestartOutcome outcome;
    const char* busy_text;
    MessageKind kind;
    const char* message;  // a failure box's text goes on with where the log is
    // Lets GoogleTest print the case's name in a failure instead of the bytes of the struct.
    friend void PrintTo(const RestartCase& c, std::ostream* os) { *os << case_name(c); }
    static std::string case_name(const RestartCase& c) { return c.name; }
};

// What every failure box says after its reason.
QString log_lines() {
    return QStringLiteral("\n\nDetails are in the log file:\n") +
           QString::fromUtf8(fakes::FAKE_LOG_FILE);
}

class RestartFlow : public MainWindowTest, public ::testing::WithParamInterface<RestartCase> {};

// Checks the window at three moments: directly after the click, while the worker is held in the
// fake, and after the release. The hold is what makes the middle moment last long enough to be
// tested.
TEST_P(RestartFlow, RunsBehindTheOverlayAndReportsTheOutcome) {
    const RestartCase& c = GetParam();
    // Set before the window is even opened, because the worker reads the outcome as soon as its
    // wait is over.
    fakes->result = c.outcome;
    MainWindow& w = open(source_assets());
    ActionCard* card = c.safe_mode ? w.safe_card : w.kelvara_card;

    card->button->click();
    EXPECT_TRUE(w.busy->isVisible());
    EXPECT_EQ(w.busy->label->text(), QString::fromUtf8(c.busy_text));
    EXPECT_EQ(w.busy->progress->maximum(), 0);  // busy, animating
    EXPECT_FALSE(w.kelvara_card->button->isEnabled());
    EXPECT_FALSE(w.safe_card->button->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes->calls() == 1; }, 5000));

    // More clicks while it runs change nothing.
    w.kelvara_card->button->click();
    // click() does nothing on a disabled button. The 20 ms that follow give a wrongly started
    // second worker time to appear in calls().
    w.safe_card->button->click();
    QTest::qWait(20);
    EXPECT_EQ(fakes->calls(), 1);
    EXPECT_TRUE(fakes->messages.empty());
    EXPECT_TRUE(w.busy->isVisible());

    fakes->release();
    ASSERT_TRUE(wait_for_message());
    EXPECT_EQ(fakes->restarts, std::vector<bool>{c.safe_mode});
    ASSERT_EQ(fakes->messages.size(), 1u);
    EXPECT_EQ(fakes->messages[0].kind, c.kind);
    EXPECT_EQ(fakes->messages[0].title, APP_NAME);
    EXPECT_EQ(
        fakes->messages[0].text,
        QString::fromUtf8(c.message) + (c.kind == MessageKind::Error ? log_lines() : QString()));
    EXPECT_FALSE(w.busy->isVisible());
    // A progress bar whose minimum and maximum are both 0 runs without end, so a maximum other
    // than 0 shows that the animation was stopped and not merely hidden.
    EXPECT_NE(w.busy->progress->maximum(), 0);
    EXPECT_TRUE(w.kelvara_card->button->isEnabled());
    EXPECT_TRUE(w.safe_card->button->isEnabled());
}

// Restarted and NotFound are run in both modes, the other outcomes in one each. Cancelled has no
// row: it shows no box, so this test's wait for a message would fail.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RestartFlow,
    ::testing::Values(
        RestartCase{"normal_restarted", false, RestartOutcome::Restarted, "Restoring Outlook...",
                    MessageKind::Info, "Outlook has been restarted in normal mode."},
        RestartCase{"safe_mode_restarted", true, RestartOutcome::Restarted,
                    "Starting Outlook in Safe Mode...", MessageKind::Info,
                    "Outlook has been restarted in Safe Mode."},
        RestartCase{"normal_not_found", false, RestartOutcome::NotFound, "Restoring Outlook...",
                    MessageKind::Error,
                    "Could not restart Outlook. Make sure Microsoft Outlook is installed."},
        RestartCase{"safe_mode_not_found", true, RestartOutcome::NotFound,
                    "Starting Outlook in Safe Mode...", MessageKind::Error,
                    "Could not restart Outlook. Make sure Microsoft Outlook is installed."},
        RestartCase{"not_closed", false, RestartOutcome::NotClosed, "Restoring Outlook...",
                    MessageKind::Error,
                    "Could not restart Outlook. Outlook could not be closed: close it yourself, "
                    "or restart Windows, and try again."},
        RestartCase{"as_administrator", false, RestartOutcome::RunsAsAdministrator,
                    "Restoring Outlook...", MessageKind::Error,
                    "Could not restart Outlook. Outlook runs as administrator: close it "
                    "yourself, or start Kelvara Outlook as administrator."},
        RestartCase{"did_not_come_up", true, RestartOutcome::DidNotComeUp,
                    "Starting Outlook in Safe Mode...", MessageKind::Error,
                    "Could not restart Outlook. Outlook was started but did not come up: wait a "
                    "moment, then start it yourself if it does not appear."},
        RestartCase{"new_outlook_not_started", false, RestartOutcome::NewOutlookNotStarted,
                    "Restoring Outlook...", MessageKind::Error,
                    "Could not restart Outlook. The new Outlook for Windows could not be "
                    "started: start it yourself from the Start menu."},
        RestartCase{"not_checked", false, RestartOutcome::NotChecked, "Restoring Outlook...",
                    MessageKind::Error,
                    "Could not restart Outlook. It could not be checked whether Outlook "
                    "started: look whether its window opened."}),
    [](const ::testing::TestParamInfo<RestartCase>& info) {
        return RestartCase::case_name(info.param);
    });

TEST_F(MainWindowTest, AResultArrivingAfterTheWindowIsGoneIsDropped) {
    MainWindow& w = open(source_assets());
    w.kelvara_card->button->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes->calls() == 1; }, 5000));
    // The worker is still held in the fake at this point. It goes on with its own share of the
    // record, and its outcome then finds no window to go to.
    window.reset();

    fakes->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes->finished() == 1; }, 5000));
    QTest::qWait(50);  // the posted outcome is delivered, and dropped
    EXPECT_TRUE(fakes->messages.empty());
}

// Unlike in the test before, the window object still exists and can receive the outcome. It has to
// notice by itself that it is no longer shown and keep the box back.
TEST_F(MainWindowTest, AResultArrivingAfterTheWindowWasClosedShowsNoBox) {
    MainWindow& w = open(source_assets());
    w.kelvara_card->button->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes->calls() == 1; }, 5000));
    w.close();  // still alive, no longer shown

    fakes->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes->finished() == 1; }, 5000));
    QTest::qWait(50);
    EXPECT_TRUE(fakes->messages.empty());
}

// An object without an accessible interface gives an empty text here, so an empty result does not
// tell whether the text or the interface is absent. The interface is owned by Qt and must not be
// deleted.
QString accessible(QObject* o, QAccessible::Text what) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    return iface != nullptr ? iface->text(what) : QString();
}

// --- The restart's steps and the user's choices -------------------------------------

// The steps a fake restart reports, in order, as the overlay shows them.
TEST_F(MainWindowTest, ShowsTheStepsOfARestartInOrderUnderItsText) {
    MainWindow& w = open(source_assets());
    w.show_restart_step(RestartStep::AskingToClose);  // no restart: nothing to show
    EXPECT_EQ(w.busy, nullptr);

    w.kelvara_card->button->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes->calls() == 1; }, 5000));
    EXPECT_TRUE(w.restarting());
    EXPECT_TRUE(w.busy->status().isEmpty());
    // The name has a value before any step was reported. The log uses it when the window is closed
    // this early.
    EXPECT_EQ(w.restart_step_name(), std::string_view("closing Outlook"));
    const struct {
        RestartStep step;
        const char* status;
        const char* name;
    } steps[] = {
        {RestartStep::AskingToClose, "Asking Outlook to close\u2026", "asking Outlook to close"},
        {RestartStep::OutlookAsks,
         "Outlook is asking you something. Answer it in Outlook's window.",
         "waiting for an answer in Outlook's window"},
        {RestartStep::Ending, "Ending Outlook\u2026", "ending Outlook"},
        {RestartStep::Starting, "Starting Outlook\u2026", "starting Outlook"},
        {RestartStep::Checking, "Checking that Outlook started\u2026",
         "checking that Outlook started"},
    };
    for (const auto& s : steps) {
        // The steps are given to the window directly. The script is empty here, so the waiting
        // fake reports nothing that could come in between.
        w.show_restart_step(s.step);
        EXPECT_EQ(w.busy->label->text(), QStringLiteral("Restoring Outlook..."));
        EXPECT_EQ(w.busy->status(), QString::fromUtf8(s.status));
        EXPECT_EQ(accessible(w.busy, QAccessible::Description), QString::fromUtf8(s.status));
        EXPECT_EQ(w.restart_step_name(), std::string_view(s.name));
    }

    fakes->release();
    ASSERT_TRUE(wait_for_message());
    EXPECT_FALSE(w.restarting());
    EXPECT_TRUE(w.busy->status().isEmpty());
    w.show_restart_step(RestartStep::Ending);  // a step after the end changes nothing
    EXPECT_TRUE(w.busy->status().isEmpty());
    EXPECT_FALSE(w.busy->isVisible());
}

// The window forwards the user's choice; the restart decides what follows.
TEST_F(MainWindowTest, ForwardsEndNowCancelAndEscapeAndEndsQuietlyWhenStopped) {
    MainWindow& w = open(source_assets());
    w.activateWindow();
    // The keyboard focus, and with it focusWidget(), is only meaningful in the active window, so
    // every test that checks focus waits for this first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QSignalSpy end_now(&w, &MainWindow::end_now_requested);
    QSignalSpy cancel(&w, &MainWindow::cancel_requested);
    QTest::mouseClick(w.kelvara_card->button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes->calls() == 1; }, 5000));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 0) << "nothing offered yet";

    w.show_restart_step(RestartStep::OutlookAsks);
    w.show_restart_choices(true, 60);
    EXPECT_TRUE(w.busy->choices_shown());
    EXPECT_EQ(w.busy->countdown(), 60);
    EXPECT_EQ(QApplication::focusWidget(), w.busy->end_now_btn);
    // The restart was started with the mouse, yet the ring is expected: the focus was moved here
    // by the window, and the user has to see which button Return would press.
    EXPECT_TRUE(w.busy->end_now_btn->property("keyboard_focus").toBool());
    // heeds_requests is off, so the fake restart ignores this request and the ones below. That
    // allows the signals to be counted one after another while the overlay stays.
    QTest::keyClick(w.busy->end_now_btn, Qt::Key_Return);
    EXPECT_EQ(end_now.count(), 1);
    w.busy->cancel_btn->click();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // One signal came from the button and one from Escape. The Escape before the choices appeared
    // added none.
    EXPECT_EQ(cancel.count(), 2);
    EXPECT_EQ(end_now.count(), 1);
    EXPECT_TRUE(w.busy->isVisible()) << "the overlay stays until the restart ends";

    // Outlook closed after all: the choices go, the focus with them.
    w.show_restart_choices(false);
    EXPECT_FALSE(w.busy->choices_shown());
    EXPECT_EQ(w.busy->countdown(), 0);
    // With the choices gone the focus rests on the overlay itself, so that no button behind it can
    // be pressed by a key.
    EXPECT_EQ(QApplication::focusWidget(), w.busy);

    // Stopped by the user: no box, the buttons back, the focus on the card's button.
    w.show_restart_choices(true, 60);
    // Ends the restart for the window only. The worker is still held in the fake, and that is the
    // state the following checks need.
    w.end_restart_without_outcome();
    EXPECT_FALSE(w.busy->isVisible());
    EXPECT_FALSE(w.restarting());
    EXPECT_TRUE(w.kelvara_card->button->isEnabled());
    EXPECT_TRUE(w.safe_card->button->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.kelvara_card->button);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 2);
    w.show_restart_choices(true);  // after the end: nothing
    EXPECT_FALSE(w.busy->choices_shown());

    // While the stopped restart's worker still ends, a click starts nothing.
    w.kelvara_card->button->click();
    EXPECT_FALSE(w.restarting());
    EXPECT_FALSE(w.busy->isVisible());
    QTest::qWait(20);
    EXPECT_EQ(fakes->calls(), 1);
    // Its outcome, when it comes, shows no box.
    fakes->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes->finished() == 1; }, 5000));
    QTest::qWait(20);
    EXPECT_TRUE(fakes->messages.empty());
    // Then a click restarts again, to the end and its box.
    w.kelvara_card->button->click();
    EXPECT_TRUE(w.restarting());
    // The earlier release() still holds, so this restart ends by itself. The list was empty until
    // now, so the first message to arrive must be from this restart and not from the stopped one.
    ASSERT_TRUE(wait_for_message());
    EXPECT_EQ(fakes->calls(), 2);
}

// When the choices appear, the focus moves to "End Outlook now"; when the
// overlay goes, it is back on the card's button, from mouse and keyboard alike.
TEST_F(MainWindowTest, TheFocusMovesToTheChoicesAndReturnsToTheCardsButton) {
    MainWindow& w = open(source_assets());
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.safe_card->button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.safe_card->button, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes->calls() == 1; }, 5000));
    w.show_restart_choices(true);
    // The choices take the focus in this test although nobody uses them. The restart ends by the
    // release, so the return of the focus is seen without a request from the user.
    EXPECT_EQ(QApplication::focusWidget(), w.busy->end_now_btn);
    fakes->release();
    ASSERT_TRUE(wait_for_message());
    EXPECT_FALSE(w.busy->choices_shown());
    EXPECT_EQ(QApplication::focusWidget(), w.safe_card->button);
    EXPECT_TRUE(w.safe_card->button->property("keyboard_focus").toBool());
}

// A restart that reports its steps: each is shown, in order, before the
// next one comes; the choices and their countdown only while it waits for
// an asked Outlook.
TEST_F(MainWindowTest, ShowsTheStepsAFakeRestartReportsInOrder) {
    // The second value is the countdown in seconds. Steps without one get 0, and for these the
    // overlay must show neither choices nor countdown.
    fakes->script = {{RestartStep::AskingToClose, 10},
                     {RestartStep::OutlookAsks, 60},
                     {RestartStep::Ending},
                     {RestartStep::Starting},
                     {RestartStep::Checking}};
    MainWindow& w = open(source_assets());
    w.kelvara_card->button->click();
    const struct {
        const char* status;
        int countdown;  // 0: no choices
    } shown[] = {
        {"Asking Outlook to close\u2026", 10},
        {"Outlook is asking you something. Answer it in Outlook's window.", 60},
        {"Ending Outlook\u2026", 0},
        {"Starting Outlook\u2026", 0},
        {"Checking that Outlook started\u2026", 0},
    };
    for (const auto& s : shown) {
        // The fake stays at each step until acknowledge(), so a status cannot be replaced before
        // it is seen. A step left out or out of order shows up as a timeout naming the text.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return w.busy != nullptr && w.busy->status() == QString::fromUtf8(s.status); },
            5000))
            << "never shown: " << s.status;
        EXPECT_EQ(w.busy->choices_shown(), s.countdown > 0) << s.status;
        EXPECT_EQ(w.busy->countdown(), s.countdown) << s.status;
        fakes->acknowledge();
    }
    // With all five steps acknowledged the script is at its end, but the fake still waits for a
    // decision before it returns the outcome.
    fakes->release();
    ASSERT_TRUE(wait_for_message());
    EXPECT_EQ(fakes->messages.front().text,
              QStringLiteral("Outlook has been restarted in normal mode."));
    EXPECT_FALSE(w.busy->isVisible());
}

// "End Outlook now" reaches the running restart at once: it ends Outlook
// by force, goes on and ends in the success box, without being released.
TEST_F(MainWindowTest, EndOutlookNowForcesTheWaitingRestartAtOnce) {
    fakes->script = {{RestartStep::OutlookAsks, 60}};
    fakes->heeds_requests = true;
    MainWindow& w = open(source_assets());
    w.kelvara_card->button->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.busy->choices_shown(); }, 5000));
    w.busy->end_now_btn->click();
    // Nothing has been released and the step was never acknowledged, so the box can only come
    // because the request itself ended the wait.
    ASSERT_TRUE(wait_for_message());
    EXPECT_EQ(fakes->request(), RestartControl::Request::EndNow);
    EXPECT_FALSE(fakes->outlook()) << "ended by force";
    EXPECT_EQ(fakes->messages.front().kind, MessageKind::Info);
    EXPECT_EQ(fakes->messages.front().text,
              QStringLiteral("Outlook has been restarted in normal mode."));
}

// Cancel, by its button or by Escape, stops the restart: the fake Outlook
// keeps running, no box, the overlay goes and the focus is back on the
// card's button.
TEST_F(MainWindowTest, CancelAndEscapeStopTheRestartAndLeaveOutlookRunning) {
    for (const bool by_escape : {false, true}) {
        SCOPED_TRACE(by_escape ? "Escape" : "Cancel");
        // A new record for each round, so that calls, messages and the seen request start from
        // nothing. One shared record would make finished() 2 in the second round and keep the
        // first round's request.
        fakes = std::make_shared<Fakes>();
        fakes->script = {{RestartStep::AskingToClose, 10}};
        fakes->heeds_requests = true;
        MainWindow& w = open(source_assets());
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.kelvara_card->button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.kelvara_card->button, Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.busy->choices_shown(); }, 5000));
        // The key goes to whichever widget has the focus, as it would for a user; the button
        // branch calls click() directly.
        if (by_escape)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            w.busy->cancel_btn->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return fakes->finished() == 1; }, 5000));
        // The fake's return comes first and the window hears of it later through the event loop,
        // so both are waited for in this order.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.restarting(); }, 5000));
        EXPECT_EQ(fakes->request(), RestartControl::Request::Cancel);
        EXPECT_TRUE(fakes->outlook()) << "Outlook is left as it is";
        QTest::qWait(20);
        EXPECT_TRUE(fakes->messages.empty()) << "a cancelled restart shows no box";
        EXPECT_FALSE(w.busy->isVisible());
        EXPECT_TRUE(w.kelvara_card->button->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), w.kelvara_card->button);
        fakes->release();
        // Closes this round's window before the next one is built. open() alone would have both in
        // existence for a moment.
        window.reset();
    }
}

TEST_F(MainWindowTest, ClosingTheWindowDuringARestartSaysSoOnceInTheLog) {
    // Declared before any window, so it collects the records of both and is still there when they
    // are read. The result is filtered below, since other records may be logged as well.
    const testing_support::LogCapture captured;
    {
        MainWindow& w = open(source_assets());
        // This close must not add a warning. The comparison at the end expects exactly one, so a
        // warning from here would fail the test.
        w.close();  // idle: nothing to say
    }
    MainWindow& w = open(source_assets());
    w.kelvara_card->button->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes->calls() == 1; }, 5000));
    w.show_restart_step(RestartStep::AskingToClose);
    // Two steps are shown so that the log can be seen to name the latest one, "ending Outlook",
    // and not the first.
    w.show_restart_step(RestartStep::Ending);
    w.close();
    const std::string warning =
        "WARNING | main_window | The window was closed during a restart (at: ending Outlook); "
        "Outlook may be left closed";
    std::vector<std::string> closed;
    for (const std::string& r : captured.records()) {
        if (r.find("closed during a restart") != std::string::npos) closed.push_back(r);
    }
    EXPECT_EQ(closed, std::vector<std::string>{warning});
}

TEST_F(MainWindowTest, ClosedBeforeTheFirstStepTheLogNamesTheClose) {
    const testing_support::LogCapture captured;
    MainWindow& w = open(source_assets());
    w.safe_card->button->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes->calls() == 1; }, 5000));
    w.close();
    const std::vector<std::string> records = captured.records();
    // Compares whole records, including level and logger name. As no step was shown, the place
    // named is the starting value "closing Outlook".
    EXPECT_NE(std::find(records.begin(), records.end(),
                        "WARNING | main_window | The window was closed during a restart (at: "
                        "closing Outlook); Outlook may be left closed"),
              records.end());
}

TEST_F(MainWindowTest, F1OpensTheHowToUseGuide) {
    MainWindow& w = open(source_assets());
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.findChild<HelpDialog*>(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    auto* dialog = w.findChild<HelpDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // Opened by a key, its first focus shows its ring.
    auto* tabs = dialog->findChild<QWidget*>(QStringLiteral("help_tab_bar"));
    // The focus may reach the tab bar only after the dialog has become active, so it is waited for
    // and not checked at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == tabs; }, 5000));
    EXPECT_TRUE(tabs->property("keyboard_focus").toBool());
    // F1 again while the guide is open opens no second one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(w.findChildren<HelpDialog*>().size(), 1);
    dialog->close();
}

TEST_F(MainWindowTest, ASecondRestartAfterTheFirstHasEndedRunsAgain) {
    MainWindow& w = open(source_assets());
    // Released before the first click, so neither restart waits in the fake and both run through
    // in turn.
    fakes->release();
    w.kelvara_card->button->click();
    ASSERT_TRUE(wait_for_message());
    w.safe_card->button->click();
    // wait_for_message() would return at once because of the first box, so the size is compared
    // here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes->messages.size() == 2; }, 5000));
    EXPECT_EQ(fakes->restarts, (std::vector<bool>{false, true}));
    EXPECT_EQ(fakes->messages[1].text, QStringLiteral("Outlook has been restarted in Safe Mode."));
}

// --- Keyboard and screen readers ---------------------------------------------------

TEST_F(MainWindowTest, TabVisitsEveryButtonInReadingOrder) {
    MainWindow& w = open(source_assets());
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QPushButton* nudge = child<QPushButton>(w, "nudge_button");
    QWidget* website = child(w, "footer_website");
    // The Help button stands at both ends to close the circle: five Tabs lead from it through the
    // other four and back to it, and five Shift+Tabs return the same way.
    const std::vector<QWidget*> order = {
        w.help_btn, w.kelvara_card->button, w.safe_card->button, nudge, website, w.help_btn};

    w.help_btn->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "after Tab " << i;
    }
    // Starts where the Tabs ended, at index 5, so the first Shift+Tab must reach index 4, the
    // website link. The last one ends on the Help button, whose ring is checked next.
    for (std::size_t i = order.size() - 1; i > 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), order[i - 1]) << "after Shift+Tab " << i;
    }
    // Keyboard focus shows a ring; focus from a mouse click does not.
    EXPECT_TRUE(w.help_btn->property("keyboard_focus").toBool());
    QTest::mouseClick(nudge, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), nudge);
    EXPECT_FALSE(nudge->property("keyboard_focus").toBool());
    EXPECT_FALSE(w.help_btn->property("keyboard_focus").toBool());
}

TEST_F(MainWindowTest, EveryButtonShowsTheHandCursor) {
    MainWindow& w = open(source_assets());
    for (QPushButton* button : {w.help_btn, w.kelvara_card->button, w.safe_card->button,
                                child<QPushButton>(w, "nudge_button")}) {
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor)
            << button->objectName().toStdString();
    }
}

// A restart started by a click or from the keyboard: while it runs no
// button shows a focus ring (the disabled buttons pass the focus to none of
// the others), and afterwards the focus is back on the button that started
// it, with its ring only when the keyboard started it.
struct FocusCase {
    bool safe_mode;
    bool by_keyboard;
    friend void PrintTo(const FocusCase& c, std::ostream* os) { *os << case_name(c); }
    // Builds the test's name from both flags, for example "safe_mode_by_click" for {true, false}.
    // The four combinations give four different names, as GoogleTest requires.
    static std::string case_name(const FocusCase& c) {
        return std::string(c.safe_mode ? "safe_mode" : "normal") +
               (c.by_keyboard ? "_by_keyboard" : "_by_click");
    }
};

class RestartFocus : public MainWindowTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(RestartFocus, ReturnsToTheButtonThatStartedIt) {
    MainWindow& w = open(source_assets());
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QPushButton* button = GetParam().safe_mode ? w.safe_card->button : w.kelvara_card->button;
    if (GetParam().by_keyboard) {
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        // A simulated mouse press gives the button the focus with a mouse reason, which click()
        // would not do. The missing ring at the end depends on that reason.
        QTest::mouseClick(button, Qt::LeftButton);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes->calls() == 1; }, 5000));
    QApplication::processEvents();
    // Goes through all push buttons below the window, those of the overlay included, so no button
    // may take over the focus from the disabled one.
    for (QPushButton* b : w.findChildren<QPushButton*>()) {
        EXPECT_NE(QApplication::focusWidget(), b) << b->objectName().toStdString();
        EXPECT_FALSE(b->property("keyboard_focus").toBool()) << b->objectName().toStdString();
    }

    fakes->release();
    ASSERT_TRUE(wait_for_message());
    EXPECT_EQ(QApplication::focusWidget(), button);
    EXPECT_EQ(button->property("keyboard_focus").toBool(), GetParam().by_keyboard);
}

INSTANTIATE_TEST_SUITE_P(Starts, RestartFocus,
                         ::testing::Values(FocusCase{false, false}, FocusCase{true, false},
                                           FocusCase{false, true}, FocusCase{true, true}),
                         [](const ::testing::TestParamInfo<FocusCase>& info) {
                             return FocusCase::case_name(info.param);
                         });

struct KeyCase {
    Qt::Key key;
    bool safe_mode;
};

class KeyboardPress : public MainWindowTest, public ::testing::WithParamInterface<KeyCase> {};

// Space presses a QPushButton by default. Return, and Enter on the keypad, which is a key of its
// own in Qt, do so outside a dialog only if the button is set up for it, so these cases check that
// setup.
TEST_P(KeyboardPress, PressesTheFocusedCardButton) {
    MainWindow& w = open(source_assets());
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QPushButton* button = GetParam().safe_mode ? w.safe_card->button : w.kelvara_card->button;
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, GetParam().key);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes->calls() == 1; }, 5000));
    EXPECT_EQ(fakes->restarts, std::vector<bool>{GetParam().safe_mode});

    // When it is over, the keyboard focus is back on the button that was pressed.
    fakes->release();
    ASSERT_TRUE(wait_for_message());
    EXPECT_EQ(QApplication::focusWidget(), button);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardPress,
                         ::testing::Values(KeyCase{Qt::Key_Space, false},
                                           KeyCase{Qt::Key_Return, false},
                                           KeyCase{Qt::Key_Enter, true},
                                           KeyCase{Qt::Key_Space, true}));

TEST_F(MainWindowTest, ScreenReadersGetANameAndADescriptionForEveryControlAndCard) {
    MainWindow& w = open(source_assets());
    struct Control {
        QObject* object;
        QString name;
    };
    // The order matters: the loop after the names takes the first four entries as the buttons that
    // need a description, and the two cards follow them.
    const Control controls[] = {
        {w.help_btn, QStringLiteral("Help")},
        {w.kelvara_card->button, QStringLiteral("Restart Outlook")},
        {w.safe_card->button, QStringLiteral("Start Safe Mode")},
        {w.findChild<QPushButton*>(QStringLiteral("nudge_button")),
         QStringLiteral("Open How-to-Use")},
        {w.kelvara_card, QStringLiteral("Kelvara Outlook")},
        {w.safe_card, QStringLiteral("Start in Safe Mode")},
    };
    for (const Control& c : controls) {
        EXPECT_EQ(accessible(c.object, QAccessible::Name), c.name);
    }
    for (QObject* button :
         {controls[0].object, controls[1].object, controls[2].object, controls[3].object}) {
        EXPECT_FALSE(accessible(button, QAccessible::Description).isEmpty());
    }
    // A card's button tells what its card is about, and its sentence is
    // heard once in the card: with the button, not again with the card.
    EXPECT_TRUE(accessible(w.safe_card->button, QAccessible::Description)
                    .contains(QStringLiteral("add-ins disabled")));
    const struct {
        QWidget* card;
        QString sentence;
    } sentences[] = {
        {w.kelvara_card, QStringLiteral("starts it again with your normal profile")},
        {w.safe_card, QStringLiteral("perfect for diagnostics")},
        {child(w, "nudge_card"), QStringLiteral("walks you through every step")},
    };
    // Exactly one is expected: 0 would mean the sentence is never read out, and 2 that a screen
    // reader repeats it for the card and its button.
    for (const auto& s : sentences) {
        EXPECT_EQ(testing_support::times_heard(s.card, s.sentence), 1) << s.sentence.toStdString();
    }
    for (FeatureTile* tile : w.findChildren<FeatureTile*>()) {
        EXPECT_FALSE(accessible(tile, QAccessible::Name).isEmpty());
        EXPECT_FALSE(accessible(tile, QAccessible::Description).isEmpty());
    }
    QWidget* nudge = child(w, "nudge_card");
    EXPECT_FALSE(accessible(nudge, QAccessible::Name).isEmpty());

    // The overlay reads out what is under way, and only while it shows.
    w.safe_card->button->click();
    // Read directly after the click and again after the box. The name has to go with the overlay,
    // or a screen reader could still announce a restart that is over.
    EXPECT_EQ(accessible(w.busy, QAccessible::Name),
              QStringLiteral("Starting Outlook in Safe Mode..."));
    fakes->release();
    ASSERT_TRUE(wait_for_message());
    EXPECT_TRUE(accessible(w.busy, QAccessible::Name).isEmpty());
}

}  // namespace
}  // namespace kelvara::ui
