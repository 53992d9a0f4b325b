#include "ui/main_window.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyleFactory>
#include <QWindow>
#include <chrono>
#include <cstring>
#include <exception>
#include <thread>
#include <utility>

#include "base/config.hpp"
#include "instance/desktop.hpp"
#include "instance/text.hpp"
#include "log/logger.hpp"
#include "outlook/outlook_service.hpp"
#include "ui/accessibility.hpp"
#include "ui/accessible_markers.hpp"
#include "ui/components.hpp"
#include "ui/first_frame.hpp"
#include "ui/help_dialog.hpp"
#include "ui/images.hpp"
#include "ui/next_steps_dialog.hpp"
#include "ui/theme.hpp"
#include "ui/trust_badge.hpp"

namespace kelvara::ui {
namespace {

// The step a restart is in from the click until its first reported step.
constexpr std::string_view RESTART_BEGUN = "closing Outlook";

// The header logo's size on the screen, in logical pixels.
constexpr QSize LOGO_SIZE(160, 60);

logger::Channel& log() {
    static logger::Channel& channel = logger::get_logger("main_window");
    return channel;
}

// The toolkit's light look with its own blue accents: Fusion in its standard
// palette. It colours everything the window does not set itself, such as
// the progress bar's track. In a contrast theme the user chose, Fusion takes
// that theme's colours instead (and the windows apply_look).
// Both are application-wide; a second window finds them in place.
void use_light_appearance() {
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0) {
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
            QApplication::setStyle(fusion);
        }
    }
    const std::optional<theme::SystemColours> contrast = theme::user_contrast_theme();
    theme::set_contrast_theme(contrast);
    const QPalette wanted =
        contrast ? theme::contrast_palette(*contrast) : QApplication::style()->standardPalette();
    if (QApplication::palette() != wanted) QApplication::setPalette(wanted);
}

}  // namespace

// The one way a worker hands a result back: posted to the application object
// (which outlives every window), run on the UI thread, and dropped there when
// the window is gone.
template <class F>
void MainWindow::post_to_window(QPointer<MainWindow> self, F deliver) {
    QMetaObject::invokeMethod(
        qApp,
        [self = std::move(self), deliver = std::move(deliver)]() mutable {
            if (self) deliver(*self);
        },
        Qt::QueuedConnection);
}

RestartOutcome restart_outlook_on_system(bool safe_mode, RestartControl& control) {
    return outlook_service::restart_outlook(safe_mode, platform::real_platform(), &control);
}

QString log_file_on_system() {
    return QDir::toNativeSeparators(QString::fromStdWString(config::LOG_FILE().wstring()));
}

QString restart_failure_text(RestartOutcome outcome, const QString& log_file) {
    QString text;
    switch (outcome) {
        case RestartOutcome::NotFound:
        case RestartOutcome::Restarted:  // neither is shown in a failure box
        case RestartOutcome::Cancelled:
            text = MainWindow::tr(
                "Could not restart Outlook. Make sure Microsoft Outlook is "
                "installed.");
            break;
        case RestartOutcome::NotClosed:
            text = MainWindow::tr(
                "Could not restart Outlook. Outlook could not be closed: close "
                "it yourself, or restart Windows, and try again.");
            break;
        case RestartOutcome::RunsAsAdministrator:
            text = MainWindow::tr(
                "Could not restart Outlook. Outlook runs as administrator: "
                "close it yourself, or start Kelvara Outlook as administrator.");
            break;
        case RestartOutcome::DidNotComeUp:
            text = MainWindow::tr(
                "Could not restart Outlook. Outlook was started but did not "
                "come up: wait a moment, then start it yourself if it does not "
                "appear.");
            break;
        case RestartOutcome::NewOutlookNotStarted:
            text = MainWindow::tr(
                "Could not restart Outlook. The new Outlook for Windows could "
                "not be started: start it yourself from the Start menu.");
            break;
        case RestartOutcome::NotChecked:
            text = MainWindow::tr(
                "Could not restart Outlook. It could not be checked whether "
                "Outlook started: look whether its window opened.");
            break;
    }
    return text + QStringLiteral("\n\n") + MainWindow::tr("Details are in the log file:") +
           QLatin1Char('\n') + log_file;
}

void open_next_steps_on_system(QWidget* parent, const desk::RestartHistory& restarts,
                               Qt::FocusReason first_focus) {
    new NextStepsDialog(parent, {}, restarts, first_focus);
}

std::string locate_asset(std::string_view relative) { return config::resource_path(relative); }

Result<virustotal::TrustReport> fetch_trust_score_on_system() {
    return virustotal::fetch_trust_score();
}

void use_program_appearance() { use_light_appearance(); }

QString publisher_line(std::string_view publisher, std::string_view website) {
    return to_qstring(publisher) + QStringLiteral("  -  ") + without_https(to_qstring(website));
}

MainWindow::MainWindow(MainWindowDeps deps) : _deps(std::move(deps)) {
    install_accessibility();
    use_light_appearance();

    setObjectName(QStringLiteral("main_window"));
    setWindowTitle(to_qstring(config::APP_NAME));
    setAccessibleName(to_qstring(config::APP_NAME));
    resize(1020, 720);
    setMinimumSize(960, 680);
    using theme::BORDER_SUBTLE;
    setStyleSheet(
        theme::style_sheet(
            QStringLiteral("QMainWindow#main_window { background: {BG_GRADIENT_TOP}; }\n")) +
        frame_rules(QStringLiteral("header"), theme::SURFACE_HEADER, 0) +
        frame_rules(QStringLiteral("header_divider"), BORDER_SUBTLE, 0) +
        frame_rules(QStringLiteral("header_rule"), BORDER_SUBTLE, 0) +
        button_rules(QStringLiteral("help_button"), theme::BRAND_AMBER, theme::BRAND_AMBER_HOVER,
                     theme::TEXT_PRIMARY, 8) +
        frame_rules(QStringLiteral("footer"), theme::SURFACE_FOOTER, 0) +
        // The footer's top edge, in its own fill: it shows only in a
        // contrast theme, which draws it in the theme's text colour.
        theme::style_sheet(
            QStringLiteral("#footer { border-top: 1px solid {SURFACE_FOOTER}; }\n")) +
        theme::style_sheet(QStringLiteral("#version_pill { background: {BRAND_INDIGO};"
                                          " color: {TEXT_ON_PRIMARY}; border-radius: 8px;"
                                          " padding: 2px 10px; }\n")) +
        frame_rules(QStringLiteral("body"), theme::BG_GRADIENT_TOP, 0) +
        frame_rules(QStringLiteral("hero_underline"), theme::BRAND_RED, 2) +
        frame_rules(QStringLiteral("nudge_card"), theme::SURFACE_CARD_ALT, 10, BORDER_SUBTLE) +
        button_rules(QStringLiteral("nudge_button"), theme::BRAND_INDIGO, theme::BRAND_INDIGO_HOVER,
                     theme::TEXT_ON_PRIMARY, 8));

    auto* root = new QWidget(this);
    root->setObjectName(QStringLiteral("root"));
    setCentralWidget(root);
    _root = std::make_unique<Packer>(root, Packer::Axis::Vertical);

    // The first frame needs no icon: decoding and sending its sizes waits
    // until after it.
    after_first_frame(this, [this] { _set_window_icon(); });
    _build_header();
    _build_footer();
    _build_body();

    // Reading order, whatever order the builders created the buttons in.
    setTabOrder(help_btn, kelvara_card->button);
    setTabOrder(kelvara_card->button, safe_card->button);
    setTabOrder(safe_card->button, _nudge_btn);
    // The first focus is the first card's button, shown as keyboard focus
    // from the start: Enter right after the start restarts Outlook, seen.
    first_focus_from_keyboard(this);
    kelvara_card->button->setFocus(Qt::TabFocusReason);

    // F1 opens the guide, as in any Windows program; its first focus shows
    // its ring, as after any key.
    auto* help_key = new QShortcut(QKeySequence::HelpContents, this);
    help_key->setObjectName(QStringLiteral("help_shortcut"));
    connect(help_key, &QShortcut::activated, this, [this] { _open_help(Qt::ShortcutFocusReason); });

    refresh_status();
    theme::apply_look(this);
    _start_trust_lookup();
}

MainWindow::~MainWindow() = default;

void MainWindow::_set_window_icon() {
    const QString path = QString::fromStdString(_deps.asset("assets/kvicon.ico"));
    if (!QFileInfo::exists(path)) return;
    // A file named .ico that holds no icon would replace the toolkit's own
    // with nothing.
    const QIcon icon = load_ico(path);
    if (icon.isNull()) return;
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);  // the default of every window opened later
}

void MainWindow::_build_header() {
    QFrame* header = make_frame(centralWidget(), QStringLiteral("header"));
    header->setFixedHeight(86);
    _root->pack(header, {}, Fill::X);
    Packer row(header, Packer::Axis::Horizontal);

    const QString logo_path = QString::fromStdString(_deps.asset("assets/logo.png"));
    if (QFileInfo::exists(logo_path)) {
        try {
            QString error;
            _logo_ratio = devicePixelRatioF();
            _logo_img =
                load_scaled_png(logo_path, LOGO_SIZE, _logo_ratio, shipped_logo_sha256(), &error);
            if (_logo_img.isNull()) {
                log().debug("logo load failed: %s", error.toStdString());
            } else {
                _logo = new QLabel(header);
                _logo->setObjectName(QStringLiteral("header_logo"));
                _logo->setFixedSize(LOGO_SIZE);
                _logo->setPixmap(_logo_img);
                _logo->setAccessibleName(tr("%1 logo").arg(to_qstring(config::APP_NAME)));
                row.pack(_logo, {24, 16, 12, 12});
            }
        } catch (const std::exception& e) {
            _logo_img = QPixmap();
            log().debug("logo load failed: %s", e.what());
        }
    }

    QFrame* divider = make_frame(header, QStringLiteral("header_divider"));
    divider->setFixedWidth(1);
    mark_decorative(divider);
    row.pack(divider, {0, 0, 20, 20}, Fill::Y);

    QFrame* title_box = make_frame(header, QStringLiteral("title_box"));
    row.pack(title_box, {18, 18, 14, 14});
    Packer titles(title_box, Packer::Axis::Vertical);
    QLabel* title =
        make_label(title_box, QStringLiteral("header_title"), QStringLiteral("Kelvara Outlook"),
                   {theme::FONT_FAMILY_DISPLAY, 20, true}, theme::TEXT_PRIMARY);
    mark_heading(title);
    titles.pack(title, {}, Fill::None, Anchor::West);
    QLabel* publisher = make_label(title_box, QStringLiteral("header_publisher"),
                                   publisher_line(config::APP_PUBLISHER, config::APP_WEBSITE),
                                   theme::FONT_SUBTITLE, theme::TEXT_SECONDARY);
    titles.pack(publisher, {}, Fill::None, Anchor::West);

    QFrame* right = make_frame(header, QStringLiteral("header_right"));
    row.pack(right, {22, 22, 18, 18}, Fill::None, Anchor::Center, false, Side::End);
    Packer buttons(right, Packer::Axis::Horizontal);
    help_btn = make_button(right, QStringLiteral("help_button"), tr("Help"), theme::FONT_BUTTON_SM,
                           tr("Opens the How-to-Use guide"));
    help_btn->setFixedSize(88, 36);
    connect(help_btn, &QPushButton::clicked, this, &MainWindow::_on_help);
    buttons.pack(help_btn, {0, 10, 0, 0});

    QFrame* rule = make_frame(centralWidget(), QStringLiteral("header_rule"));
    rule->setFixedHeight(1);
    mark_decorative(rule);
    _root->pack(rule, {}, Fill::X);
}

void MainWindow::_build_footer() {
    QFrame* footer = make_frame(centralWidget(), QStringLiteral("footer"));
    footer->setFixedHeight(52);
    _root->pack(footer, {}, Fill::X, Anchor::Center, false, Side::End);
    Packer row(footer, Packer::Axis::Horizontal);

    QFrame* left = make_frame(footer, QStringLiteral("footer_left"));
    row.pack(left, {22, 22, 12, 12});
    Packer group(left, Packer::Axis::Horizontal);
    auto* pill = new QLabel(QStringLiteral("v") + to_qstring(config::APP_VERSION), left);
    pill->setObjectName(QStringLiteral("version_pill"));
    pill->setTextFormat(Qt::PlainText);
    pill->setFont(theme::font(theme::FONT_SMALL_BOLD));
    pill->setAccessibleName(tr("Version %1").arg(to_qstring(config::APP_VERSION)));
    // A padded label would stretch to the row's height and lose its pill shape.
    pill->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    group.pack(pill);
    // The address opens the website, like every link of the program.
    auto* website = new LinkLabel(QStringLiteral("   ") + to_qstring(config::APP_WEBSITE),
                                  to_qstring(config::APP_WEBSITE), _deps.open_link, left);
    website->setObjectName(QStringLiteral("footer_website"));
    website->setTextFormat(Qt::PlainText);
    website->setFont(theme::font(theme::FONT_SMALL));
    website->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette website_colours = website->palette();
    website_colours.setColor(QPalette::WindowText, QColor(theme::qcolor(theme::TEXT_ON_DARK)));
    website->setPalette(website_colours);
    website->setProperty("brand_colour", theme::qcolor(theme::TEXT_ON_DARK));
    website->setAccessibleName(to_qstring(config::APP_WEBSITE));
    website->setAccessibleDescription(
        tr("Opens %1 in your web browser").arg(to_qstring(config::APP_WEBSITE)));
    group.pack(website);

    // The trust badge: after the left group and before the notice, as a
    // child of the footer itself, and only when switched on.
    trust_badge = nullptr;
    _trust_report.reset();
    if (_deps.trust_badge_enabled) {
        // A link to the report page of the last result (none while checking).
        trust_badge = new LinkLabel(
            to_qstring(TRUST_BADGE_CHECKING_TEXT), QString(),
            [this](const QString&) { _on_trust_badge_click(); }, footer);
        trust_badge->setObjectName(QStringLiteral("trust_badge"));
        trust_badge->setTextFormat(Qt::PlainText);
        trust_badge->setFont(theme::font(theme::FONT_SMALL_BOLD));
        // A padded label would stretch to the row's height and lose its pill shape.
        trust_badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        trust_badge->setFocusPolicy(Qt::TabFocus);
        trust_badge->setAccessibleDescription(
            tr("What VirusTotal reports about this program; opens its report page"));
        _style_trust_badge(trust_badge_checking_look());
        row.pack(trust_badge, {16, 16, 0, 0});
    }

    QLabel* notice = make_label(
        footer, QStringLiteral("footer_notice"),
        tr("Made by %1  |  Fix it fast, get back to work.").arg(to_qstring(config::APP_PUBLISHER)),
        theme::FONT_SMALL, theme::TEXT_ON_DARK);
    row.pack(notice, {22, 22, 14, 14}, Fill::None, Anchor::Center, false, Side::End);
}

namespace {

// The showcase's hero block: wordmark, tagline, underline bar.
void build_hero(QWidget* body, Packer& column) {
    QFrame* hero = make_frame(body, QStringLiteral("hero"));
    column.pack(hero, {0, 0, 0, 18}, Fill::X);
    Packer hero_box(hero, Packer::Axis::Vertical);
    hero_box.pack(new BrandWordmark(hero, 42), {}, Fill::None, Anchor::West);
    QLabel* tagline =
        make_label(hero, QStringLiteral("hero_tagline"),
                   MainWindow::tr(" Bringing stuck Outlook back to life - in a single click."),
                   theme::FONT_HERO_TAGLINE, theme::TEXT_SECONDARY);
    hero_box.pack(tagline, {0, 0, 2, 0}, Fill::None, Anchor::West);
    QFrame* underline = make_frame(hero, QStringLiteral("hero_underline"));
    underline->setFixedSize(100, 3);
    mark_decorative(underline);
    hero_box.pack(underline, {0, 0, 10, 0}, Fill::None, Anchor::West);
}

// "WHAT YOU GET" over the two feature tiles, always equally wide.
void build_feature_tiles(QWidget* body, Packer& column) {
    QLabel* caption =
        make_label(body, QStringLiteral("showcase_caption"), MainWindow::tr("WHAT YOU GET"),
                   theme::FONT_SMALL_BOLD, theme::TEXT_MUTED);
    column.pack(caption, {0, 0, 8, 6}, Fill::None, Anchor::West);

    QFrame* tiles = make_frame(body, QStringLiteral("tile_row"));
    column.pack(tiles, {0, 0, 0, 6}, Fill::X);
    uniform_row(
        tiles,
        {new FeatureTile(tiles, QStringLiteral("01"), MainWindow::tr("One-Click Recovery"),
                         MainWindow::tr("Force-close a frozen Outlook and start it fresh - "
                                        "no Task Manager needed."),
                         theme::TILE_ACCENTS[0]),
         new FeatureTile(tiles, QStringLiteral("02"), MainWindow::tr("Add-in Troubleshooting"),
                         MainWindow::tr("Open Outlook in Safe Mode to diagnose misbehaving "
                                        "add-ins and profiles."),
                         theme::TILE_ACCENTS[1])},
        10);
}

}  // namespace

void MainWindow::_build_body() {
    QFrame* body = make_frame(centralWidget(), QStringLiteral("body"));
    _root->pack(body, {36, 36, 22, 18}, Fill::Both, Anchor::Center, true);
    Packer column(body, Packer::Axis::Vertical);
    build_hero(body, column);
    _build_cards(body, column);
    build_feature_tiles(body, column);
    _build_help_nudge(body, column);
}

void MainWindow::_build_cards(QWidget* body, Packer& column) {
    // The two action cards, always equally wide.
    QFrame* cards = make_frame(body, QStringLiteral("cards_row"));
    column.pack(cards, {0, 0, 8, 18}, Fill::X);
    kelvara_card = new ActionCard(
        cards, QStringLiteral("Kelvara Outlook"),
        tr("Closes Outlook completely and starts it again with your normal profile."),
        tr("Restart Outlook"), [this] { _do_restart(false); }, theme::BRAND_INDIGO,
        theme::BRAND_INDIGO_HOVER);
    safe_card = new ActionCard(
        cards, tr("Start in Safe Mode"),
        tr("Launches Outlook with add-ins disabled - perfect for diagnostics."),
        tr("Start Safe Mode"), [this] { _do_restart(true); }, theme::BRAND_CORAL,
        theme::BRAND_CORAL_HOVER);
    uniform_row(cards, {kelvara_card, safe_card}, 12, 4);
}

void MainWindow::_build_help_nudge(QWidget* body, Packer& column) {
    // Help nudge: two lines of invitation and the button to the guide.
    QFrame* nudge = make_frame(body, QStringLiteral("nudge_card"));
    column.pack(nudge, {0, 0, 16, 0}, Fill::X);
    Packer nudge_row(nudge, Packer::Axis::Horizontal);
    QFrame* text = make_frame(nudge, QStringLiteral("nudge_text"));
    nudge_row.pack(text, {18, 18, 14, 14}, Fill::X, Anchor::Center, true);
    Packer lines(text, Packer::Axis::Vertical);
    const QString heading_text = tr("New here? Take a minute to see how Kelvara Outlook works.");
    const QString detail_text =
        tr("The How-to-Use guide walks you through every step, one at a time.");
    QLabel* heading = make_label(text, QStringLiteral("nudge_heading"), heading_text,
                                 theme::FONT_BODY_BOLD, theme::TEXT_PRIMARY);
    lines.pack(heading, {}, Fill::None, Anchor::West);
    QLabel* detail = make_label(text, QStringLiteral("nudge_detail"), detail_text,
                                theme::FONT_SMALL, theme::TEXT_SECONDARY);
    lines.pack(detail, {0, 0, 2, 0}, Fill::None, Anchor::West);
    // The card says its heading as its name; the second line is the
    // button's description, heard once with the button.
    nudge->setAccessibleName(heading_text);
    mark_decorative(text);

    _nudge_btn = make_button(nudge, QStringLiteral("nudge_button"), tr("Open How-to-Use"),
                             theme::FONT_BUTTON_SM, detail_text);
    _nudge_btn->setFixedSize(170, 38);
    connect(_nudge_btn, &QPushButton::clicked, this, &MainWindow::_on_help);
    nudge_row.pack(_nudge_btn, {18, 18, 14, 14}, Fill::None, Anchor::Center, false, Side::End);
}

void MainWindow::refresh_status() {
    kelvara_card->button->setEnabled(true);
    safe_card->button->setEnabled(true);
}

void MainWindow::_on_help() {
    // Opened from the keyboard, the dialog shows its first focus as such.
    const QObject* button = sender();
    const bool by_key = button != nullptr && button->property("pressed_by_key").toBool();
    _open_help(by_key ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

void MainWindow::_open_help(Qt::FocusReason first_focus) {
    new HelpDialog(this, _deps.open_link, {}, first_focus,
                   [self = QPointer<MainWindow>(this)](Qt::FocusReason reason) {
                       if (self) self->open_next_steps(reason);
                   });
}

void MainWindow::_do_restart(bool safe_mode) {
    // One worker at a time: a restart the user stopped may still be ending.
    if (_worker_running) return;
    if (busy == nullptr) {  // built on first use, in the look the window has now
        busy = new BusyOverlay(this);
        connect(busy, &BusyOverlay::end_now_requested, this, &MainWindow::end_now_requested);
        connect(busy, &BusyOverlay::cancel_requested, this, &MainWindow::cancel_requested);
        // The choices go to the running restart, which ends Outlook at once
        // or stops and then ends as any restart does.
        connect(this, &MainWindow::end_now_requested, this, [this] {
            if (_restarting && _restart_control) _restart_control->end_now();
        });
        connect(this, &MainWindow::cancel_requested, this, [this] {
            if (_restarting && _restart_control) _restart_control->cancel();
        });
        theme::apply_look(busy);
    }
    busy->show(safe_mode ? tr("Starting Outlook in Safe Mode...") : tr("Restoring Outlook..."));
    // Disabling the focused button would pass the focus, as Tab does, to the
    // next button and draw its ring there. The overlay, which says what is
    // going on, holds it instead until the buttons come back.
    _focus_before_restart = focusWidget();
    _focus_ring_before_restart = _focus_before_restart != nullptr &&
                                 _focus_before_restart->property("keyboard_focus").toBool();
    if (_focus_before_restart == kelvara_card->button ||
        _focus_before_restart == safe_card->button) {
        busy->setFocus(Qt::OtherFocusReason);
    }
    kelvara_card->button->setEnabled(false);
    safe_card->button->setEnabled(false);
    _restarting = true;
    _worker_running = true;
    _step_name = RESTART_BEGUN;

    // The worker touches no widget: it posts its steps and its outcome to
    // the application object, and the window, if it still exists then,
    // takes them from there, in the order they were posted.
    const QPointer<MainWindow> window(this);
    _restart_control = std::make_shared<RestartControl>([window](const RestartProgress& progress) {
        post_to_window(window, [progress](MainWindow& w) { w.show_restart_progress(progress); });
    });
    std::thread([restart = _deps.restart, control = _restart_control, safe_mode,
                 self = window]() mutable {
        RestartOutcome outcome = RestartOutcome::NotFound;
        try {
            outcome = restart(safe_mode, *control);
        } catch (...) {
            outcome = RestartOutcome::NotFound;
        }
        post_to_window(std::move(self), [outcome, safe_mode](MainWindow& w) {
            w._worker_running = false;
            w._finish_restart(outcome, safe_mode);
        });
    }).detach();
}

void MainWindow::_finish_restart(RestartOutcome outcome, bool safe_mode) {
    // A window that the user has closed reports nothing: a box over it would
    // keep the process alive until someone dismissed it. Nor does a restart
    // that already ended without an outcome (stopped by the user).
    if (!isVisible() || !_restarting) return;
    _end_busy_state();
    // Stopped by the user, in this window or in Outlook's own box: the
    // overlay going is all there is to say, as after any cancelled task, and
    // it is no restart to count.
    if (outcome == RestartOutcome::Cancelled) return;
    const bool ok = outcome == RestartOutcome::Restarted;
    _restarts.add({std::chrono::system_clock::now(), safe_mode, ok});
    // A failure, or a second restart within minutes, offers the next steps.
    const bool offer = !ok || _restarts.repeated_within();
    const MessageKind kind = ok ? MessageKind::Info : MessageKind::Error;
    QString text =
        ok ? tr("Outlook has been restarted in %1.")
                 .arg(safe_mode ? tr("Safe Mode") : tr("normal mode"))
           : restart_failure_text(outcome, _deps.log_file ? _deps.log_file() : QString());
    if (!offer || !_deps.message_with_button) {
        _deps.message(this, kind, to_qstring(config::APP_NAME), text);
        return;
    }
    if (ok) text += QStringLiteral("\n\n") + tr("Still not working?");
    if (_deps.message_with_button(this, kind, to_qstring(config::APP_NAME), text,
                                  tr("Next steps"))) {
        open_next_steps(Qt::TabFocusReason);
    }
}

void MainWindow::_end_busy_state() {
    _restarting = false;
    _step_name = {};
    busy->hide();
    refresh_status();
    // The focus goes back to the button that started the restart, with its
    // ring only if it had one: a restart started by a click shows none.
    if (_focus_before_restart == kelvara_card->button ||
        _focus_before_restart == safe_card->button) {
        _focus_before_restart->setFocus(_focus_ring_before_restart ? Qt::TabFocusReason
                                                                   : Qt::MouseFocusReason);
    }
}

void MainWindow::show_restart_step(RestartStep step) {
    if (!_restarting) return;
    _step_name = step_name(step);
    busy->set_status(step_status(step));
}

void MainWindow::show_restart_choices(bool shown, int countdown_seconds) {
    if (!_restarting) return;
    busy->show_choices(shown);
    busy->set_countdown(shown ? countdown_seconds : 0);
}

void MainWindow::show_restart_progress(const RestartProgress& progress) {
    show_restart_step(progress.step);
    show_restart_choices(progress.seconds_left > 0, progress.seconds_left);
}

void MainWindow::end_restart_without_outcome() {
    if (!_restarting || !isVisible()) return;
    _end_busy_state();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (_restarting) {
        log().warning("The window was closed during a restart (at: %s); Outlook may be left closed",
                      std::string(_step_name));
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::open_next_steps(Qt::FocusReason first_focus) {
    if (_deps.next_steps) _deps.next_steps(this, _restarts, first_focus);
}

void MainWindow::_start_trust_lookup() {
    if (!_deps.trust_badge_enabled || trust_badge == nullptr) return;
    // One lookup per window, on a worker that is never joined. Like the
    // restart worker it posts to the application object, and a result that
    // arrives after the window is gone is dropped.
    std::thread([fetch = _deps.fetch_trust, self = QPointer<MainWindow>(this)]() mutable {
        Result<virustotal::TrustReport> result = failure("lookup failed");
        try {
            result = fetch();
        } catch (...) {
            // A lookup that throws gives no report: the failure stays.
        }
        if (!result) return;  // the badge keeps its "checking" look
        post_to_window(std::move(self), [report = std::move(result).value()](MainWindow& w) {
            w._apply_trust_badge(report);
        });
    }).detach();
}

void MainWindow::_style_trust_badge(const BadgeLook& look) {
    trust_badge->setText(look.text);
    trust_badge->setAccessibleName(look.text);
    trust_badge->setStyleSheet(
        QStringLiteral("QLabel#trust_badge { background: %1; color: %2; border-radius: 8px;"
                       " padding: 3px 12px; }")
            .arg(theme::qcolor(look.fill), theme::qcolor(look.text_colour)));
    theme::apply_look(trust_badge);
}

void MainWindow::_apply_trust_badge(const virustotal::TrustReport& report) {
    if (trust_badge == nullptr) return;
    _trust_report = report;
    _style_trust_badge(trust_badge_look(report));
}

void MainWindow::_on_trust_badge_click() {
    if (!_trust_report) return;
    if (const Result<QString> url = report_url_to_open(*_trust_report, _deps.trust_report_pages))
        _deps.open_link(url.value());
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The window's handle exists from its first show on. The screen it opened
    // on may have another scale than the one the header was built for.
    if (QWindow* handle = windowHandle()) {
        connect(handle, &QWindow::screenChanged, this, &MainWindow::_fit_logo_to_scale,
                Qt::UniqueConnection);
    }
    _fit_logo_to_scale();
}

void MainWindow::_fit_logo_to_scale() {
    // On a screen of another scale the logo is drawn again from the drawing
    // that scale needs, so that it stays as sharp as the text beside it.
    const double ratio = devicePixelRatioF();
    if (_logo == nullptr || ratio == _logo_ratio) return;
    const QPixmap sharper = load_scaled_png(QString::fromStdString(_deps.asset("assets/logo.png")),
                                            LOGO_SIZE, ratio, shipped_logo_sha256());
    if (sharper.isNull()) return;
    _logo_ratio = ratio;
    _logo_img = sharper;
    _logo->setPixmap(_logo_img);
}

bool MainWindow::nativeEvent(const QByteArray& type, void* message, qintptr* result) {
    // A contrast theme turned on or off while the program runs: the window,
    // and the Help dialog when it is open, follow at once.
    if (theme::is_setting_change(message)) {
        const auto before = theme::contrast_theme();
        const auto now = theme::user_contrast_theme();
        const auto same = [](const auto& a, const auto& b) {
            if (a.has_value() != b.has_value()) return false;
            return !a || std::memcmp(&*a, &*b, sizeof(*a)) == 0;
        };
        if (!same(before, now)) {
            use_light_appearance();
            theme::apply_look(this);
        }
    }
    return QMainWindow::nativeEvent(type, message, result);
}

}  // namespace kelvara::ui
