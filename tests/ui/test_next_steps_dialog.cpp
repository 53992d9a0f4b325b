// The Next steps dialog on a fake desk, the help desk's report it saves, and
// the outcome boxes' button that opens it.
#include <gtest/gtest.h>
#include <private/qzipreader_p.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <fstream>
#include <memory>

#include "fake_desk.hpp"
#include "fake_window_deps.hpp"
#include "qt_printers.hpp"
#include "temp_dir.hpp"
#include "ui/accessibility.hpp"
#include "ui/components.hpp"
#include "ui/help_dialog.hpp"
#include "ui/main_window.hpp"
#include "ui/next_steps_dialog.hpp"
#include "ui/theme.hpp"

namespace kelvara::ui {
namespace {

using testing_support::FakeDesk;
using testing_support::TempDir;

// Builds the dialog over an in-memory desk and replaces its outside effects with lambdas that
// record what was asked and answer as the test chooses. Tests fill the desk first, then construct
// the dialog from deps(), press its real buttons and check the desk, the recordings or the saved
// zip. The second half does the same for the main window: a canned restart outcome goes in, and
// the boxes shown and the requests for next steps come out. The fixtures must outlive the widgets,
// since the lambdas write back into them.
struct DialogFixture {
    TempDir dir;
    FakeDesk desk;
    std::vector<QString> questions;
    bool answer = true;
    std::vector<std::string> switches;
    std::vector<QString> messages;

    // The lambdas hold this fixture's address, so a test declares the fixture before the master
    // widget, which is then destroyed first. Because answer is read when a question comes up, a
    // test can change it after the dialog is built.
    NextStepsDeps deps() {
        NextStepsDeps d;
        d.desk = &desk;
        d.undo_folder = dir.path() / "undo";
        d.log_folder = dir.path() / "logs";
        d.restart_with = [this](std::string_view s) {
            switches.emplace_back(s);
            return true;
        };
        // A filled optional holding false means known not to run; the report test expects this as
        // "installed, not running" in the summary.
        d.running = [](outlook_service::Client) { return std::optional<bool>(false); };
        d.open_link = [](const QString&) {};
        d.confirm = [this](QWidget*, const QString&, const QString& question) {
            questions.push_back(question);
            return answer;
        };
        d.message = [this](QWidget*, MessageKind, const QString&, const QString& text) {
            messages.push_back(text);
        };
        // Only names the folder and does not create it; the report test makes "out" itself before
        // it presses the button.
        d.pick_folder = [this](QWidget*, const QString&) {
            return QString::fromStdString((dir.path() / "out").string());
        };
        // The report test writes this same text into app.log and expects it gone from the zip, so
        // the two must change together.
        d.secret = "vt-key-0123456789abcdef";
        return d;
    }
};

// Searches the whole tree below root, not just direct children. The tests read the result by
// position, so the labels have to be created in the order they are shown.
QStringList texts_of(QWidget* root, const char* name) {
    QStringList texts;
    for (QLabel* label : root->findChildren<QLabel*>(QString::fromLatin1(name))) {
        texts << label->text();
    }
    return texts;
}

// Matches the whole text, so a changed caption gives nullptr just as a missing button does. Tests
// use that null to prove that an action is not offered.
QPushButton* action_button(QWidget* root, const QString& text) {
    for (QPushButton* b : root->findChildren<QPushButton*>(QStringLiteral("step_action"))) {
        if (b->text() == text) return b;
    }
    return nullptr;
}

TEST(NextStepsDialog, ShowsTheStepsOfTheDeskAsNamedHeadings) {
    DialogFixture f;
    testing_support::register_classic(f.desk);
    testing_support::install_new_outlook(f.desk);
    QWidget master;
    // The QPointer does not own the dialog; it turns null by itself if the dialog is deleted.
    QPointer dialog = new NextStepsDialog(&master, f.deps(), {});
    EXPECT_TRUE(dialog->isModal());
    const QStringList titles = texts_of(dialog, "step_title");
    // Asserted rather than expected, because the reads by position below need the entries to
    // exist.
    ASSERT_EQ(titles.size(), 9);
    EXPECT_EQ(titles.first(), QStringLiteral("Slow add-ins"));
    EXPECT_EQ(titles[2], QStringLiteral("Reset the navigation pane"));
    EXPECT_EQ(titles.last(), QStringLiteral("The new Outlook's own diagnostics"));
    // Raised before use, so the first heading must be announced as "1. Slow add-ins" and the ninth
    // begins with "9. ".
    int number = 0;
    for (QLabel* title : dialog->findChildren<QLabel*>(QStringLiteral("step_title"))) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(title);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Heading) << title->text().toStdString();
        // Screen readers hear the number the badge shows with the title.
        EXPECT_EQ(a->text(QAccessible::Name),
                  QString::number(++number) + QStringLiteral(". ") + title->text());
    }
    // Covers the bottom row as well as the steps: a button needs a text or an accessible name, and
    // Tab has to be able to stop on it.
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        EXPECT_FALSE(b->accessibleName().isEmpty() && b->text().isEmpty());
        EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus) << b->text().toStdString();
    }
    dialog->close();
}

TEST(NextStepsDialog, AnAddinIsTurnedOffOnlyAfterYesAndItsUndoShowsAtOnce) {
    DialogFixture f;
    testing_support::register_classic(f.desk);
    testing_support::add_addin(f.desk, desk::Hive::CurrentUser, "Contoso.Addin", 3,
                               "Contoso Tools");
    // The value add_addin filled with 3 above; reading it back from the desk shows the real
    // effect, whatever the dialog displays.
    const desk::ValuePath where{desk::Hive::CurrentUser, desk::RegistryView::Bits64,
                                std::string(desk::ADDINS_KEY) + "\\Contoso.Addin", "LoadBehavior"};
    QWidget master;
    QPointer dialog = new NextStepsDialog(&master, f.deps(), {});

    f.answer = false;
    QPushButton* off = action_button(dialog, QStringLiteral("Turn off Contoso Tools"));
    ASSERT_NE(off, nullptr);
    off->click();
    ASSERT_EQ(f.questions.size(), 1u);
    EXPECT_TRUE(f.questions[0].contains(QStringLiteral("changes from 3 to 2")));
    // Changes finish through the event loop, so it runs for a moment here; a change wrongly
    // started after the "no" would then show in the value.
    QTest::qWait(50);
    EXPECT_EQ(desk::as_dword(*f.desk.value(where)), 3u);

    f.answer = true;
    // Created before the click so that the signal cannot be missed. Each wait() needs a new
    // emission, so the second one below is not satisfied by the first action's signal.
    QSignalSpy done(dialog.data(), &NextStepsDialog::action_done);
    off->click();
    ASSERT_TRUE(done.wait(5000));
    EXPECT_TRUE(done.first().first().toBool());
    EXPECT_EQ(desk::as_dword(*f.desk.value(where)), 2u);
    // Looked up only now because the button exists once the change is recorded; it is found in the
    // same open dialog, without building a new one.
    QPushButton* undo = action_button(dialog, QStringLiteral("Undo: turn Contoso Tools on again"));
    ASSERT_NE(undo, nullptr);
    undo->click();
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(desk::as_dword(*f.desk.value(where)), 3u);
    dialog->close();
}

TEST(NextStepsDialog, TheNavigationPaneResetGoesThroughTheCarefulRestart) {
    DialogFixture f;
    testing_support::register_classic(f.desk);
    QWidget master;
    QPointer dialog = new NextStepsDialog(&master, f.deps(), {});
    QSignalSpy done(dialog.data(), &NextStepsDialog::action_done);
    action_button(dialog, QStringLiteral("Restart Outlook with /resetnavpane"))->click();
    ASSERT_TRUE(done.wait(5000));
    // The whole list is compared, so a second restart or an additional switch would fail too. The
    // default answer of true lets the question pass.
    EXPECT_EQ(f.switches, (std::vector<std::string>{"/resetnavpane"}));
    EXPECT_TRUE(f.questions.at(0).contains(QStringLiteral("customisations are removed")));
    dialog->close();
}

// A fake desk with every kind of step: both clients, add-ins of the user
// and of the machine, a policy, Outlook's window position.
void fill_desk(FakeDesk& d) {
    testing_support::register_classic(d);
    testing_support::install_new_outlook(d);
    testing_support::add_addin(d, desk::Hive::CurrentUser, "Contoso.Addin", 3, "Contoso Tools");
    // Same load value as the user's add-in but under the machine's hive; the keyboard test expects
    // no "Turn off" button for this one.
    testing_support::add_addin(d, desk::Hive::LocalMachine, "Fabrikam.Sync", 3, "Fabrikam Sync");
    // The bytes are arbitrary, the test needs only a stored value; the keyboard test expects
    // "Bring the window back" on this desk.
    d.set({desk::Hive::CurrentUser, desk::RegistryView::Bits64, std::string(desk::FRAME_KEY),
           "Frame"},
          desk::RawValue{desk::REG_TYPE_BINARY, {1, 2, 3}, {}});
    // The key is made without a value under it, and its presence alone must be enough to withhold
    // "Update now".
    d.add_key(desk::Hive::LocalMachine, desk::RegistryView::Bits64,
              std::string(desk::UPDATE_POLICY_KEY));
}

TEST(NextStepsDialog, InAContrastThemeShowsNoBrandColour) {
    namespace th = kelvara::theme;
    // The brand look first: the count below finds its colours.
    for (const char* contrast : {"", "black", "white"}) {
        // The empty first round leaves the variable alone. It has to be set before
        // use_program_appearance(), and the dialog is built after that, so that it is painted in
        // the chosen look.
        if (*contrast != '\0') qputenv("KELVARA_HIGH_CONTRAST", contrast);
        use_program_appearance();
        DialogFixture f;
        fill_desk(f.desk);
        QWidget master;
        QPointer dialog = new NextStepsDialog(&master, f.deps(), {});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        QApplication::processEvents();
        // In this format the alpha of a pixel reads as fully opaque, as in QColor::rgb(), so the
        // two can be compared as plain numbers below.
        const QImage picture = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int brand = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                for (std::string_view fill :
                     {th::BRAND_INDIGO, th::BRAND_CORAL, th::BRAND_RED, th::BRAND_TEAL,
                      th::BG_GRADIENT_TOP, th::SURFACE_CARD_ALT}) {
                    // Only exact matches count: a pixel blended at a smooth edge is missed, and
                    // one equal to two of the fills would count twice. Neither matters for a test
                    // of many against none.
                    brand += QColor(th::qcolor(fill)).rgb() == picture.pixel(x, y) ? 1 : 0;
                }
            }
        }
        // The brand round proves that the count can find these colours at all; without it, a zero
        // in the contrast rounds could come from a blank picture.
        if (*contrast == '\0') {
            EXPECT_GT(brand, 1000);
        } else {
            EXPECT_EQ(brand, 0) << contrast;
        }
        dialog->close();
    }
    // The environment and the appearance belong to the whole process, so both are put back for the
    // tests that run after this one.
    qunsetenv("KELVARA_HIGH_CONTRAST");
    use_program_appearance();
}

TEST(NextStepsDialog, KeyboardReachesEveryActionInReadingOrderThenTheBottomRow) {
    DialogFixture f;
    fill_desk(f.desk);
    QWidget master;
    QPointer dialog = new NextStepsDialog(&master, f.deps(), {}, Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QStringList reached;
    // The limit ends the walk if Close is never reached, for instance when Tab goes round in a
    // circle. Stops that are not push buttons use up a turn but are not listed.
    for (int i = 0; i < 30; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (auto* b = qobject_cast<QPushButton*>(focus)) reached << b->text();
        // Checked after the text is added, so "Close" itself ends the list, and before the Tab
        // key, which would wrap round to the start.
        if (focus == dialog->findChild<QWidget*>(QStringLiteral("next_steps_close_button"))) break;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Comparing the full list catches a missing button, an unexpected one and a wrong order alike.
    const QStringList expected = {QStringLiteral("Turn off Contoso Tools"),
                                  QStringLiteral("Restart Outlook with /resetnavpane"),
                                  QStringLiteral("Restart Outlook with /cleanreminders"),
                                  QStringLiteral("Bring the window back"),
                                  QStringLiteral("Open Settings' apps page"),
                                  QStringLiteral("Open the new Outlook's settings"),
                                  QStringLiteral("Save a report for your help desk"),
                                  QStringLiteral("Close")};
    EXPECT_EQ(reached, expected);
    // The update policy leaves no "Update now"; the machine's add-in no "Turn off".
    EXPECT_EQ(action_button(dialog, QStringLiteral("Update now")), nullptr);
    EXPECT_EQ(action_button(dialog, QStringLiteral("Turn off Fabrikam Sync")), nullptr);
    dialog->close();
}

// Returns the unpacked bytes by path inside the zip. Searching the zip file itself would prove
// nothing, since compression hides the text. Two entries of the same path would leave one here.
std::map<QString, QByteArray> zip_contents(const QString& path) {
    QZipReader zip(path);
    std::map<QString, QByteArray> files;
    for (const QZipReader::FileInfo& info : zip.fileInfoList()) {
        files[info.filePath] = zip.fileData(info.filePath);
    }
    return files;
}

TEST(HelpDeskReport, OneZipWithTheSummaryAndTheLogsAndNeverTheKey) {
    DialogFixture f;
    testing_support::register_classic(f.desk);
    std::filesystem::create_directories(f.dir.path() / "logs");
    std::filesystem::create_directories(f.dir.path() / "out");
    // The temporary stream is closed at the end of the statement, so the line is on disk before
    // the dialog reads the folder.
    std::ofstream(f.dir.path() / "logs" / "app.log") << "INFO | x | key vt-key-0123456789abcdef\n";
    std::ofstream(f.dir.path() / "logs" / "app.log.1") << "older\n";
    desk::RestartHistory history;
    // The true and false of this entry must come out in the summary as "Safe Mode: failed".
    history.add({std::chrono::system_clock::now(), true, false});
    QWidget master;
    QPointer dialog = new NextStepsDialog(&master, f.deps(), history);
    // Nothing waits after this click: the report has to be written and the message given before
    // click() returns.
    dialog->findChild<QPushButton*>(QStringLiteral("next_steps_report_button"))->click();
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_TRUE(f.messages[0].startsWith(QStringLiteral("The report is saved as ")));

    std::vector<std::filesystem::path> zips;
    for (const auto& e : std::filesystem::directory_iterator(f.dir.path() / "out")) {
        zips.push_back(e.path());
    }
    ASSERT_EQ(zips.size(), 1u);
    EXPECT_EQ(zips[0].extension(), ".zip");
    const auto files = zip_contents(QString::fromStdString(zips[0].string()));
    // The three are summary.txt, logs/app.log and the rotated logs/app.log.1.
    ASSERT_EQ(files.size(), 3u);
    ASSERT_TRUE(files.count(QStringLiteral("summary.txt")));
    const QByteArray summary = files.at(QStringLiteral("summary.txt"));
    EXPECT_TRUE(summary.contains("Program version: 2.0.0"));
    EXPECT_TRUE(summary.contains("Classic Outlook: installed, not running"));
    EXPECT_TRUE(summary.contains("Safe Mode: failed"));
    EXPECT_EQ(files.at(QStringLiteral("logs/app.log.1")), QByteArray("older\n"));
    for (const auto& [name, content] : files) {
        EXPECT_FALSE(content.contains("vt-key-0123456789abcdef")) << name.toStdString();
    }
    // The word before the key stays and only the key is replaced, so the logged line still reads
    // "INFO | x | key [removed]".
    EXPECT_TRUE(files.at(QStringLiteral("logs/app.log")).contains("key [removed]"));
    dialog->close();
}

TEST(HelpDeskReport, AFolderThatCannotBeWrittenLeavesNoFileAndSaysSo) {
    DialogFixture f;
    QWidget master;
    QPointer dialog = new NextStepsDialog(&master, f.deps(), {});
    // Called directly, past the folder picker, to get the Result itself. The folder was never
    // made, and saving must fail rather than create it.
    const Result<QString> saved =
        dialog->save_report_to(QString::fromStdString((f.dir.path() / "missing").string()));
    EXPECT_FALSE(saved);
    EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "missing"));
    dialog->close();
}

// --- The outcome boxes' button ---------------------------------------------------

struct Box {
    MessageKind kind;
    QString text;
    QString button;  // "" for a box without one
};

struct WindowFixture {
    outlook_service::RestartOutcome result = outlook_service::RestartOutcome::Restarted;
    std::vector<Box> boxes;
    bool press = false;
    int opened = 0;
    std::vector<Qt::FocusReason> reasons;
    // Declared last so that it is destroyed first, while the members its lambdas write to are
    // still alive.
    std::unique_ptr<MainWindow> window;

    WindowFixture() {
        MainWindowDeps deps = fakes::quiet_window_deps("/nonexistent");
        // Reads result at each restart, so a test can set the outcome after the window is built.
        deps.restart = [this](bool, RestartControl&) { return result; };
        deps.message = [this](QWidget*, MessageKind kind, const QString&, const QString& text) {
            boxes.push_back({kind, text, {}});
        };
        deps.message_with_button = [this](QWidget*, MessageKind kind, const QString&,
                                          const QString& text, const QString& button) {
            boxes.push_back({kind, text, button});
            // Stands for the user's choice: true is a press on the extra button, false a box
            // closed without it.
            return press;
        };
        deps.next_steps = [this](QWidget*, const desk::RestartHistory&, Qt::FocusReason reason) {
            ++opened;
            reasons.push_back(reason);
        };
        window = std::make_unique<MainWindow>(deps);
        window->show();
    }
    // The box may come after the click has returned, so this runs the event loop until one more is
    // recorded. On a timeout the macro merely leaves this method, which is why callers assert the
    // number of boxes before reading them.
    void restart() {
        const std::size_t before = boxes.size();
        window->kelvara_card->button->click();
        QTRY_VERIFY_WITH_TIMEOUT(boxes.size() > before, 5000);
    }
};

TEST(OutcomeBoxes, TheFailureBoxOffersTheNextStepsAndItsButtonOpensThem) {
    WindowFixture f;
    f.result = outlook_service::RestartOutcome::NotClosed;
    f.press = true;
    f.restart();
    ASSERT_EQ(f.boxes.size(), 1u);
    EXPECT_EQ(f.boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(f.boxes[0].button, QStringLiteral("Next steps"));
    // Read without another wait, so the window must ask for the next steps directly after the box
    // returns true.
    EXPECT_EQ(f.opened, 1);
}

TEST(OutcomeBoxes, TheSecondSuccessWithinMinutesAsksWhetherItStillDoesNotWork) {
    WindowFixture f;
    f.restart();
    ASSERT_EQ(f.boxes.size(), 1u);
    EXPECT_EQ(f.boxes[0].button, QString());  // a first success: OK alone
    EXPECT_EQ(f.boxes[0].text, QStringLiteral("Outlook has been restarted in normal mode."));
    // Has to be the same window as before, because the changed box depends on the earlier success
    // it remembers.
    f.restart();
    ASSERT_EQ(f.boxes.size(), 2u);
    EXPECT_EQ(f.boxes[1].kind, MessageKind::Info);
    EXPECT_EQ(f.boxes[1].button, QStringLiteral("Next steps"));
    EXPECT_TRUE(f.boxes[1].text.endsWith(QStringLiteral("\n\nStill not working?")));
    EXPECT_EQ(f.opened, 0);  // not pressed
}

TEST(HelpLink, TheHelpsLinkClosesTheGuideAndOpensTheWindowsNextSteps) {
    WindowFixture f;
    f.window->help_btn->click();
    // Found directly after the click, so the guide must open without blocking in a loop of its
    // own.
    QPointer<HelpDialog> help = f.window->findChild<HelpDialog*>();
    ASSERT_FALSE(help.isNull());
    auto* link = help->findChild<QLabel*>(QStringLiteral("next_steps_link"));
    ASSERT_NE(link, nullptr);
    // The reason given here is the one the last check expects to arrive with the request.
    link->setFocus(Qt::TabFocusReason);
    QTest::keyClick(link, Qt::Key_Return);
    // Objects released with deleteLater() go only when this event is delivered; sending it now
    // lets the QPointer show whether the guide is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull());
    EXPECT_EQ(f.opened, 1);
    EXPECT_EQ(f.reasons, std::vector<Qt::FocusReason>{Qt::TabFocusReason});
}

}  // namespace
}  // namespace kelvara::ui
