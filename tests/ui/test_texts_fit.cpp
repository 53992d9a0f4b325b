// Every text of the main window, its busy overlay (each step's status, the
// two choices and the countdown), its outcome boxes (a failure box of every
// outcome, with the button to the next steps), the How-to-Use dialog and the
// Next steps dialog fits its place in every shipped language: the window
// keeps its size, no label or button is narrower or lower than its text
// needs, and no tab elides its name. The build runs it again at 150 and
// 200 % (QT_SCALE_FACTOR).

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "fake_desk.hpp"
#include "fake_window_deps.hpp"
#include "qt_printers.hpp"
#include "temp_dir.hpp"
#include "ui/components.hpp"
#include "ui/help_dialog.hpp"
#include "ui/language.hpp"
#include "ui/main_window.hpp"
#include "ui/next_steps_dialog.hpp"
#include "ui/trust_badge.hpp"

namespace kelvara::ui {
namespace {

// What a user would see cut in top: each entry names the widget and its text.
std::vector<std::string> cut_texts(QWidget* top) {
    std::vector<std::string> cut;
    const auto report = [&](const QWidget* w, const QString& text, const char* how) {
        cut.push_back(w->objectName().toStdString() + " \"" + text.toStdString() + "\" " + how +
                      " (" + std::to_string(w->width()) + "x" + std::to_string(w->height()) + ")");
    };
    for (const QLabel* label : top->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(top) || label->text().isEmpty()) continue;
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                report(label, label->text(), "is cut at the bottom");
        } else if (label->sizeHint().width() > label->width() ||
                   label->sizeHint().height() > label->height()) {
            report(label, label->text(), "is cut");
        }
        if (const QWidget* parent = label->parentWidget();
            parent != nullptr && !parent->rect().contains(label->geometry())) {
            report(label, label->text(), "lies outside its parent");
        }
        for (const QObject* object : label->parent()->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(object);
            if (sibling != nullptr && sibling != label && sibling->isVisibleTo(top) &&
                sibling->geometry().intersects(label->geometry()))
                report(label, label->text(), "overlaps a neighbour");
        }
    }
    for (const QPushButton* button : top->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(top) || button->text().isEmpty()) continue;
        // The text and a few pixels of air on either side.
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 8;
        if (needed > button->width()) report(button, button->text(), "is cut");
    }
    for (const QTabBar* bar : top->findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(top)) continue;
        // A bar narrower than its tabs want shrinks them and elides their names.
        if (bar->sizeHint().width() > bar->width()) report(bar, bar->tabText(0), "elides its tabs");
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->rect().contains(bar->tabRect(i))) report(bar, bar->tabText(i), "is cut");
        }
    }
    return cut;
}

// A message box lays its text out again once it is shown, through posted
// layout requests: the place of its text is known after those.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

class TextsFit : public ::testing::TestWithParam<QString> {
  protected:
    void SetUp() override { translation = std::make_unique<Translation>(GetParam()); }
    void TearDown() override {
        translation.reset();
        QTest::qWait(20);
    }
    std::unique_ptr<Translation> translation;
};

TEST_P(TextsFit, InTheMainWindowItsOverlayAndItsOutcomeBoxes) {
    std::atomic<bool> released = false;
    std::vector<QString> messages;
    MainWindowDeps deps = fakes::quiet_window_deps(KELVARA_SOURCE_DIR);
    deps.trust_badge_enabled = true;
    deps.restart = [&released](bool safe_mode, outlook_service::RestartControl&) {
        while (!released) QThread::msleep(5);
        // One success box and one failure box.
        return safe_mode ? RestartOutcome::NotClosed : RestartOutcome::Restarted;
    };
    deps.message = [&messages](QWidget*, MessageKind, const QString&, const QString& text) {
        messages.push_back(text);
    };
    auto window = std::make_unique<MainWindow>(deps);
    MainWindow& w = *window;
    w.resize(1020, 720);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(1020, 720));
    EXPECT_EQ(cut_texts(&w), std::vector<std::string>{}) << joined(cut_texts(&w));

    // The trust badge's other looks, each with the rest of the footer.
    using Status = virustotal::TrustReport::Status;
    for (const Status status : {Status::Unseen, Status::Unavailable}) {
        w.trust_badge->setText(trust_badge_look({.status = status}).text);
        QApplication::processEvents();
        EXPECT_EQ(cut_texts(&w), std::vector<std::string>{})
            << static_cast<int>(status) << joined(cut_texts(&w));
    }
    const virustotal::TrustReport flagged{
        .status = Status::Ok, .total = 72, .clean = 68, .malicious = 3};
    w.trust_badge->setText(trust_badge_look(flagged).text);
    QApplication::processEvents();
    EXPECT_EQ(cut_texts(&w), std::vector<std::string>{}) << joined(cut_texts(&w));

    for (ActionCard* card : {w.kelvara_card, w.safe_card}) {
        released = false;
        card->button->click();
        QApplication::processEvents();
        ASSERT_NE(w.busy, nullptr);
        EXPECT_TRUE(w.rect().contains(w.busy->geometry()));
        EXPECT_EQ(cut_texts(w.busy), std::vector<std::string>{}) << joined(cut_texts(w.busy));
        // Each step's status line, then the two choices with the countdown.
        for (RestartStep step :
             {RestartStep::AskingToClose, RestartStep::OutlookAsks, RestartStep::Ending,
              RestartStep::Starting, RestartStep::StartingSafe, RestartStep::Checking}) {
            w.show_restart_step(step);
            QApplication::processEvents();
            ASSERT_FALSE(w.busy->status().isEmpty());
            EXPECT_TRUE(w.rect().contains(w.busy->geometry())) << w.busy->status().toStdString();
            EXPECT_EQ(cut_texts(w.busy), std::vector<std::string>{}) << joined(cut_texts(w.busy));
        }
        w.show_restart_choices(true, 10);
        QApplication::processEvents();
        ASSERT_TRUE(w.busy->choices_shown());
        EXPECT_TRUE(w.rect().contains(w.busy->geometry()));
        EXPECT_EQ(cut_texts(w.busy), std::vector<std::string>{}) << joined(cut_texts(w.busy));
        w.show_restart_choices(false, 0);
        released = true;
        const size_t before = messages.size();
        ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() > before; }, 5000));
    }
    ASSERT_EQ(messages.size(), 2u);
    for (const QString& text : messages) {
        QMessageBox box(QMessageBox::Information, w.windowTitle(), text, QMessageBox::Ok, &w);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        settle();
        EXPECT_EQ(cut_texts(&box), std::vector<std::string>{}) << joined(cut_texts(&box));
    }
}

TEST_P(TextsFit, InTheFailureBoxOfEveryOutcomeWithItsNextStepsButton) {
    QWidget master;
    master.resize(1020, 720);
    const QString log_file =
        QStringLiteral("C:\\Users\\ann\\AppData\\Local\\ZORVIK\\KelvaraOutlook\\app.log");
    for (RestartOutcome outcome :
         {RestartOutcome::NotFound, RestartOutcome::NotClosed, RestartOutcome::RunsAsAdministrator,
          RestartOutcome::DidNotComeUp, RestartOutcome::NewOutlookNotStarted,
          RestartOutcome::NotChecked}) {
        const QString text = restart_failure_text(outcome, log_file);
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Kelvara Outlook"), text,
                        QMessageBox::Ok, &master);
        box.addButton(QCoreApplication::translate("kelvara::ui::MainWindow", "Next steps"),
                      QMessageBox::ActionRole);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        settle();
        EXPECT_EQ(cut_texts(&box), std::vector<std::string>{})
            << text.toStdString() << joined(cut_texts(&box));
    }
}

// A desk with every step and every kind of line and action: both Outlooks,
// slow, disabled and managed add-ins, one to turn off and one to undo, a
// window position and an update channel.
void busy_desk(testing_support::FakeDesk& d) {
    using desk::Hive;
    testing_support::register_classic(d);
    testing_support::install_new_outlook(d);
    testing_support::add_addin(d, Hive::CurrentUser, "Contoso.Addin", 3, "Contoso Tools");
    testing_support::add_addin(d, Hive::CurrentUser, "Fabrikam.Sync", 2, "Fabrikam Sync");
    testing_support::add_addin(d, Hive::LocalMachine, "Litware.Meetings", 3, "Litware Meetings",
                               desk::RegistryView::Bits32);
    d.events.push_back({45, "2026-12-01T09:00:00Z",
                        "Name: Contoso Tools\nProgID: Contoso.Addin\nTime (Milliseconds): 1840"});
    d.events.push_back({59, "2026-12-01T09:00:00Z",
                        "Name: Fabrikam Sync\nProgID: Fabrikam.Sync\nDisabled Reason: slow"});
    d.set({Hive::CurrentUser, desk::RegistryView::Bits64, std::string(desk::FRAME_KEY),
           std::string(desk::FRAME_VALUE)},
          desk::text_value("frame"));
}

TEST_P(TextsFit, InTheNextStepsDialogWithItsConfirmationsAndStatus) {
    testing_support::TempDir dir;
    testing_support::FakeDesk fake;
    busy_desk(fake);
    QWidget master;
    master.resize(1020, 720);
    master.show();
    NextStepsDeps deps;
    deps.desk = &fake;
    deps.undo_folder = dir.path() / "undo";
    deps.log_folder = dir.path() / "logs";
    deps.restart_with = [](std::string_view) { return false; };
    deps.running = [](outlook_service::Client) { return std::optional<bool>(false); };
    deps.open_link = [](const QString&) {};
    std::vector<std::pair<QString, QString>> questions;
    bool answer = false;
    deps.confirm = [&](QWidget*, const QString& title, const QString& question) {
        questions.emplace_back(title, question);
        return answer;
    };
    deps.message = [](QWidget*, MessageKind, const QString&, const QString&) {};
    auto* dialog = new NextStepsDialog(&master, deps, {});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QApplication::processEvents();
    EXPECT_EQ(dialog->size(), QSize(760, 640));
    EXPECT_EQ(cut_texts(dialog), std::vector<std::string>{}) << joined(cut_texts(dialog));

    // Every action's confirmation, answered No, in a box as the dialog asks it.
    const QList<QPushButton*> actions =
        dialog->findChildren<QPushButton*>(QStringLiteral("step_action"));
    // The links to Settings ask nothing and would run at once, building the
    // steps anew.
    for (QPushButton* b : actions) {
        const auto step = static_cast<desk::StepId>(b->property("step").toInt());
        if (step != desk::StepId::RepairOffice && step != desk::StepId::RepairNewOutlook)
            b->click();
    }
    // Turning the add-in off, the two restarts with a switch, the window's
    // position and the update.
    ASSERT_EQ(questions.size(), 5u);
    for (const auto& [title, question] : questions) {
        QMessageBox box(QMessageBox::Question, title, question,
                        QMessageBox::Yes | QMessageBox::Cancel, dialog);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        settle();
        EXPECT_EQ(cut_texts(&box), std::vector<std::string>{})
            << question.toStdString() << joined(cut_texts(&box));
    }

    // The status line after an action that did not work: Outlook does not
    // start again with the switch here.
    answer = true;
    QSignalSpy done(dialog, &NextStepsDialog::action_done);
    for (QPushButton* b : actions) {
        if (b->property("step").toInt() == static_cast<int>(desk::StepId::ResetNavPane)) {
            b->click();
            break;
        }
    }
    const auto* status = dialog->findChild<QLabel*>(QStringLiteral("next_steps_status"));
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(done.wait(5000));
    ASSERT_FALSE(done.first().first().toBool()) << status->text().toStdString();
    QApplication::processEvents();
    EXPECT_EQ(cut_texts(dialog), std::vector<std::string>{}) << joined(cut_texts(dialog));
    dialog->close();
}

TEST_P(TextsFit, InTheHowToUseDialogOnEveryTab) {
    QWidget master;
    master.resize(1020, 720);
    master.show();
    auto* dialog = new HelpDialog(
        &master, [](const QString&) {}, {}, Qt::OtherFocusReason, [](Qt::FocusReason) {});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("help_tabs"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(dialog->size(), QSize(760, 600));
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        EXPECT_EQ(cut_texts(dialog), std::vector<std::string>{})
            << tabs->tabText(i).toStdString() << joined(cut_texts(dialog));
    }
    dialog->close();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::ValuesIn([] {
                             QStringList all{QString()};
                             all << shipped_languages();
                             return std::vector<QString>(all.begin(), all.end());
                         }()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.isEmpty() ? std::string("en")
                                                         : info.param.toStdString();
                         });

}  // namespace
}  // namespace kelvara::ui
