#pragma once
// The program's one top-level window: a white header (logo, title, publisher
// line, Help button), the body with the two action cards inside the showcase
// (wordmark, tagline, feature tiles, help nudge), and a dark footer (version,
// website, notice). A click on a card restarts Outlook on a worker thread
// behind the busy overlay and reports the outcome in a message box. What the
// first frame does not need waits: the window icon is set right after that
// frame, and the busy overlay is built by the first restart.
//
// The window owns every widget it shows. What touches the system comes in
// through MainWindowDeps, whose defaults are the production ones, so tests
// can run the window without Outlook, without blocking message boxes and
// without the program's assets.

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/config.hpp"
#include "desk/restart_history.hpp"
#include "outlook/outlook_service.hpp"
#include "trust/virustotal.hpp"
#include "ui/components.hpp"
#include "ui/links.hpp"
#include "ui/message_boxes.hpp"

class QLabel;
class QPushButton;

namespace kelvara::ui {

struct BadgeLook;
class Packer;

// Closes and relaunches Outlook; blocks until done; how it ended. It
// reports its steps through control, and takes the user's requests from it.
using RestartOutcome = outlook_service::RestartOutcome;
using RestartControl = outlook_service::RestartControl;
using RestartProgress = outlook_service::RestartProgress;
using RestartFn = std::function<RestartOutcome(bool safe_mode, RestartControl& control)>;
// Opens the Next steps dialog over parent, with this run's restarts.
using NextStepsFn = std::function<void(QWidget* parent, const desk::RestartHistory& restarts,
                                       Qt::FocusReason first_focus)>;
// Full path of an asset given relative to the asset root ("assets/logo.png").
using AssetLocator = std::function<std::string(std::string_view relative)>;
// Looks up the trust score of the running build; blocks; a failure when it
// gives no report.
using TrustFetchFn = std::function<Result<virustotal::TrustReport>()>;

// outlook_service::restart_outlook on the real system.
RestartOutcome restart_outlook_on_system(bool safe_mode, RestartControl& control);
// The failure box's text for a restart that did not end in Restarted: what
// happened and what to do, then where the log is.
[[nodiscard]] QString restart_failure_text(RestartOutcome outcome, const QString& log_file);
// A NextStepsDialog over the real desk.
void open_next_steps_on_system(QWidget* parent, const desk::RestartHistory& restarts,
                               Qt::FocusReason first_focus);
// config::resource_path.
std::string locate_asset(std::string_view relative);
// config::LOG_FILE as the user reads it (native separators).
QString log_file_on_system();
// virustotal::fetch_trust_score with the compiled-in settings.
Result<virustotal::TrustReport> fetch_trust_score_on_system();

struct MainWindowDeps {
    RestartFn restart = restart_outlook_on_system;
    MessageFn message = show_message_box;
    LinkOpener open_link = open_in_system;
    AssetLocator asset = locate_asset;
    // The outcome boxes' "Next steps" button; empty: the boxes go through
    // `message` and have none.
    MessageWithButtonFn message_with_button = show_message_box_with_button;
    NextStepsFn next_steps = open_next_steps_on_system;
    // The footer's trust badge: the switch, the lookup, and the report pages
    // under which a click may open an address.
    bool trust_badge_enabled = virustotal::enabled_in_this_build();
    TrustFetchFn fetch_trust = fetch_trust_score_on_system;
    std::string trust_report_pages = virustotal::VT_GUI_URL();
    // The log file the failure box names (config::LOG_FILE).
    std::function<QString()> log_file = log_file_on_system;
};

// The program's look, application-wide: Fusion in its standard palette, or
// in the colours of the contrast theme the user chose (theme::user_contrast_theme).
// The main window sets it up; a window shown without it calls it first.
void use_program_appearance();

// The header's publisher line: publisher, "  -  ", website without "https://".
[[nodiscard]] QString publisher_line(std::string_view publisher, std::string_view website);

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(MainWindowDeps deps = {});
    ~MainWindow() override;

    // Brings the action buttons to their resting state: both enabled.
    void refresh_status();
    // Opens the Next steps dialog (also for the Help's tabs).
    void open_next_steps(Qt::FocusReason first_focus = Qt::OtherFocusReason);

    // While a restart runs (all on the UI thread; outside a restart they do
    // nothing):
    // Shows step as the overlay's status line, said to screen readers, and
    // keeps it as the step a closed window names in the log.
    void show_restart_step(RestartStep step);
    // Offers "End Outlook now" and "Cancel" (and Escape) on the overlay, or
    // takes them away; countdown_seconds > 0 counts down on the overlay.
    // Choosing one emits end_now_requested or cancel_requested; the overlay
    // stays until the restart ends.
    void show_restart_choices(bool shown, int countdown_seconds = 0);
    // A step as the restart reports it: its status line, and the choices
    // while it waits for an asked Outlook, with the seconds left.
    void show_restart_progress(const RestartProgress& progress);
    // Ends the busy state of a restart that ends without an outcome to
    // report (stopped by the user): the overlay goes, the buttons come back
    // and the focus returns to the card's button; no box, and the worker's
    // outcome, when it comes, shows none either. Until that worker has
    // returned, a click on a card starts nothing.
    void end_restart_without_outcome();
    // Whether a restart runs, and the step it is in, in a few words.
    [[nodiscard]] bool restarting() const { return _restarting; }
    [[nodiscard]] std::string_view restart_step_name() const { return _step_name; }

    ActionCard* kelvara_card = nullptr;
    ActionCard* safe_card = nullptr;
    BusyOverlay* busy = nullptr;  // built by the first restart
    QPushButton* help_btn = nullptr;
    QLabel* trust_badge = nullptr;  // created in the footer when the trust badge is on

  signals:
    // The user chose "End Outlook now" on the overlay during a restart.
    void end_now_requested();
    // The user chose "Cancel" (or pressed Escape) on the overlay during a restart.
    void cancel_requested();

  protected:
    // Closed during a restart, the window says so in the log (one WARNING).
    void closeEvent(QCloseEvent* event) override;

  private:
    void _set_window_icon();
    void _build_header();
    void _build_footer();
    void _build_body();
    void _build_cards(QWidget* body, Packer& column);
    void _build_help_nudge(QWidget* body, Packer& column);
    void _on_help();
    void _open_help(Qt::FocusReason first_focus);
    void _end_busy_state();
    void _do_restart(bool safe_mode);
    void _finish_restart(RestartOutcome outcome, bool safe_mode);
    void _start_trust_lookup();
    void _apply_trust_badge(const virustotal::TrustReport& report);
    void _on_trust_badge_click();
    void _style_trust_badge(const BadgeLook& look);
    void showEvent(QShowEvent* event) override;
    // Draws the logo again when the window's device pixel ratio is no longer
    // the one it was drawn for (a move to a screen of another scale).
    void _fit_logo_to_scale();
    bool nativeEvent(const QByteArray& type, void* message, qintptr* result) override;
    // Runs deliver(window) on the UI thread if the window still exists then.
    template <class F>
    static void post_to_window(QPointer<MainWindow> self, F deliver);

    MainWindowDeps _deps;
    std::unique_ptr<Packer> _root;  // the central widget's packing, top to bottom
    QPixmap _logo_img;              // set only when the header logo loaded
    QLabel* _logo = nullptr;        // the label that shows it
    double _logo_ratio = 1;         // the device pixel ratio _logo_img was made for
    QPushButton* _nudge_btn = nullptr;
    QPointer<QWidget> _focus_before_restart;               // the focus when the restart began
    bool _focus_ring_before_restart = false;               // whether it showed its keyboard ring
    std::optional<virustotal::TrustReport> _trust_report;  // the last report the badge shows
    bool _restarting = false;        // the busy state: from the click to the outcome
    bool _worker_running = false;    // the restart worker has not returned yet
    std::string_view _step_name;     // the restart's current step, for the log
    desk::RestartHistory _restarts;  // this run's restarts, for the next steps
    // The running restart's control, shared with its worker: the user's
    // choices go to it.
    std::shared_ptr<RestartControl> _restart_control;
};

}  // namespace kelvara::ui
