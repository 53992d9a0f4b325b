#pragma once
// The "Next steps" dialog: what to try when a restart did not help, in
// Microsoft's order and chosen by the desk (next_steps.hpp), and the help
// desk's report. It looks like the How-to-Use dialog (hero band, a scrolling
// card of numbered steps, a bottom row), shows itself on construction,
// holds the application's input grab without blocking the code that opened
// it, and deletes itself when closed.
//
// Every action asks first, saying what it changes; actions run on a worker
// (a careful restart of Outlook takes seconds) and the steps are read again
// when it is done, so that an Undo shows at once.

#include <QDialog>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/config.hpp"
#include "desk/help_desk_report.hpp"
#include "desk/next_steps.hpp"
#include "desk/restart_history.hpp"
#include "ui/links.hpp"
#include "ui/message_boxes.hpp"

class QLabel;
class QScrollArea;
class QPushButton;
class QWidget;

namespace kelvara::ui {

// The folder the report goes to, starting at `start`; "" when the user cancelled.
using FolderPickFn = std::function<QString(QWidget* parent, const QString& start)>;

// QFileDialog::getExistingDirectory.
QString pick_folder_with_dialog(QWidget* parent, const QString& start);
// The user's Desktop folder (QStandardPaths).
QString desktop_folder();
// A text of the steps (English, as the core makes it) in the user's language:
// its translation, or its template's translation filled with its values.
QString shown_desk_text(const std::string& english);

struct NextStepsDeps {
    desk::Desk* desk = &desk::real_desk();
    // Where the old values for Undo are kept and where the log is; empty:
    // the program's data folder (APP_DIR), with next-steps/ for the values.
    std::filesystem::path undo_folder;
    std::filesystem::path log_folder;
    desk::RestartWithSwitchFn restart_with;  // empty: classic Outlook on the real system
    desk::RunningFn running;                 // empty: the real system's listing
    LinkOpener open_link = open_in_system;
    ConfirmFn confirm = confirm_with_box;
    MessageFn message = show_message_box;
    FolderPickFn pick_folder = pick_folder_with_dialog;
    QString report_start = desktop_folder();
    std::string secret = std::string(config::VIRUSTOTAL_API_KEY);  // never in the report
};

class NextStepsDialog : public QDialog {
    Q_OBJECT
  public:
    NextStepsDialog(QWidget* master, NextStepsDeps deps, desk::RestartHistory history,
                    Qt::FocusReason first_focus = Qt::OtherFocusReason);
    ~NextStepsDialog() override;

    // Writes the report into folder (no question asked); the path written.
    Result<QString> save_report_to(const QString& folder);

  signals:
    // An action finished (after the steps were read again), for tests and tools.
    void action_done(bool ok);

  private:
    void _center_on_master();
    void _build_steps();
    void _run(const desk::Action& action);
    void _finish(const desk::Action& action, const Result<>& done);
    void _save_report();

    NextStepsDeps _deps;
    desk::RestartHistory _history;
    std::shared_ptr<desk::StepRunner> _runner;  // shared with a worker that may outlive the dialog
    QScrollArea* _scroll = nullptr;
    QWidget* _content = nullptr;  // the scrolling card's content, built again after each action
    QLabel* _status = nullptr;
    QPushButton* _report_btn = nullptr;
    QPushButton* _close_btn = nullptr;
    bool _busy = false;
};

}  // namespace kelvara::ui
