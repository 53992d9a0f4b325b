#include "ui/next_steps_dialog.hpp"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "base/config.hpp"
#include "desk/desk_outlook.hpp"
#include "instance/text.hpp"
#include "log/logger.hpp"
#include "ui/accessibility.hpp"
#include "ui/accessible_markers.hpp"
#include "ui/components.hpp"
#include "ui/help_desk_zip.hpp"
#include "ui/help_dialog.hpp"
#include "ui/theme.hpp"

namespace kelvara::ui {
namespace {

namespace th = kelvara::theme;

constexpr int CENTRE_DELAY_MS = 50;
constexpr int STEP_BODY_WRAP = 580;

// What an action that threw reports (in the log, and translated on the screen).
constexpr const char* ACTION_FAILED = KELVARA_TEXT("NextSteps", "the action failed");

logger::Channel& log() {
    static logger::Channel& channel = logger::get_logger("next_steps");
    return channel;
}

// The dialog's rules, scoped by object name, as the How-to-Use dialog's.
constexpr char RULES[] = R"(
QDialog#next_steps_dialog { background: {BG_GRADIENT_TOP}; }
QFrame#next_steps_hero { background: {BRAND_INDIGO}; border: none; border-radius: 0px; }
QLabel#next_steps_title { color: {TEXT_ON_PRIMARY}; background: transparent; }
QLabel#next_steps_subtitle { color: {TEXT_ON_DARK}; background: transparent; }
QScrollArea#next_steps_scroll {
    background: {SURFACE_CARD}; border: 1px solid {BORDER_SUBTLE}; border-radius: 10px;
}
QScrollArea#next_steps_scroll[keyboard_focus="true"] { border: 2px solid {TEXT_PRIMARY}; }
QScrollArea#next_steps_scroll > QWidget#qt_scrollarea_viewport { background: transparent; }
QWidget#next_steps_content { background: transparent; }
QFrame#step_row, QFrame#step_column, QFrame#step_actions { background: transparent; border: none; }
QLabel#step_title { color: {TEXT_PRIMARY}; background: transparent; }
QLabel#step_body, QLabel#step_line { color: {TEXT_SECONDARY}; background: transparent; }
QLabel#step_managed { color: {TEXT_PRIMARY}; background: transparent; }
QLabel#next_steps_status { color: {TEXT_PRIMARY}; background: transparent; }
QPushButton#step_action {
    background: transparent; color: {BRAND_INDIGO};
    border: 1px solid {BRAND_INDIGO}; border-radius: 8px; outline: none; padding: 4px 12px;
}
QPushButton#step_action:hover, QPushButton#step_action:pressed { background: {BG_GRADIENT_BOTTOM}; }
QPushButton#step_action[keyboard_focus="true"] { border: 2px solid {TEXT_PRIMARY}; }
QFrame#next_steps_button_row { background: transparent; border: none; }
QPushButton#next_steps_report_button {
    background: transparent; color: {BRAND_INDIGO};
    border: 1px solid {BRAND_INDIGO}; border-radius: 8px; outline: none;
}
QPushButton#next_steps_report_button:hover, QPushButton#next_steps_report_button:pressed {
    background: {BG_GRADIENT_BOTTOM};
}
QPushButton#next_steps_report_button[keyboard_focus="true"] { border: 2px solid {TEXT_PRIMARY}; }
QPushButton#next_steps_close_button {
    background: {BRAND_INDIGO}; color: {TEXT_ON_PRIMARY}; border: none; border-radius: 8px;
    outline: none;
}
QPushButton#next_steps_close_button:hover, QPushButton#next_steps_close_button:pressed {
    background: {BRAND_INDIGO_HOVER};
}
QPushButton#next_steps_close_button[keyboard_focus="true"] { border: 2px solid {TEXT_PRIMARY}; }
)";

QString q(const std::string& utf8) { return to_qstring(utf8); }

// A template of the core's as a pattern that takes a text made from it
// apart: each %1, %2 ... is one value.
struct ShownTemplate {
    const char* source;
    QRegularExpression pattern;
    QList<int> order;  // the placeholder number of each captured value
};

const std::vector<ShownTemplate>& shown_templates() {
    static const std::vector<ShownTemplate> templates = [] {
        std::vector<ShownTemplate> made;
        for (std::string_view text : desk::shown_templates()) {
            static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
            const QString source = to_qstring(text);
            QString pattern = QStringLiteral("^");
            QList<int> order;
            qsizetype at = 0;
            for (auto it = placeholder.globalMatch(source); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                pattern += QRegularExpression::escape(source.mid(at, m.capturedStart() - at));
                pattern += QStringLiteral("(.+?)");
                order << m.captured(1).toInt();
                at = m.capturedEnd();
            }
            pattern += QRegularExpression::escape(source.mid(at)) + QStringLiteral("$");
            made.push_back(
                {text.data(),
                 QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption),
                 order});
        }
        // The most literal template first: "%1 is not there" takes only what
        // no longer one does.
        std::stable_sort(made.begin(), made.end(), [](const auto& a, const auto& b) {
            return std::strlen(a.source) - 2 * a.order.size() >
                   std::strlen(b.source) - 2 * b.order.size();
        });
        return made;
    }();
    return templates;
}

QString translated_value(const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    return QCoreApplication::translate("NextSteps", utf8.constData());
}

}  // namespace

QString shown_desk_text(const std::string& english) {
    const QString text = q(english);
    const QString whole = QCoreApplication::translate("NextSteps", english.c_str());
    if (whole != text) return whole;
    for (const ShownTemplate& t : shown_templates()) {
        const QRegularExpressionMatch m = t.pattern.match(text);
        if (!m.hasMatch()) continue;
        QString shown = QCoreApplication::translate("NextSteps", t.source);
        // Values go in by number, whatever order the translation puts them in.
        QStringList values(t.order.size() + 1);
        for (qsizetype i = 0; i < t.order.size(); ++i) {
            values[t.order[i]] = translated_value(m.captured(static_cast<int>(i) + 1));
        }
        QString out;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown[i] == QLatin1Char('%') && i + 1 < shown.size() && shown[i + 1].isDigit()) {
                const int n = shown[i + 1].digitValue();
                if (n >= 1 && n < values.size()) {
                    out += values[n];
                    ++i;
                    continue;
                }
            }
            out += shown[i];
        }
        return out;
    }
    return text;
}

namespace {

std::filesystem::path data_folder() { return config::APP_DIR(); }

// The badge colours of the How-to-Use guide's steps, in turn.
std::string_view accent_of(int index) {
    static constexpr std::string_view ACCENTS[] = {th::BRAND_RED, th::BRAND_CORAL, th::BRAND_INDIGO,
                                                   th::BRAND_TEAL};
    return ACCENTS[index % 4];
}

}  // namespace

QString pick_folder_with_dialog(QWidget* parent, const QString& start) {
    return QFileDialog::getExistingDirectory(
        parent, NextStepsDialog::tr("Save a report for your help desk"), start);
}

QString desktop_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

NextStepsDialog::NextStepsDialog(QWidget* master, NextStepsDeps deps, desk::RestartHistory history,
                                 Qt::FocusReason first_focus)
    : QDialog(master), _deps(std::move(deps)), _history(std::move(history)) {
    install_accessibility();
    if (_deps.undo_folder.empty()) _deps.undo_folder = data_folder() / "next-steps";
    if (_deps.log_folder.empty()) _deps.log_folder = data_folder();
    if (!_deps.restart_with) {
        _deps.restart_with = [](std::string_view s) {
            return desk::restart_classic_with_switch(s);
        };
    }
    if (!_deps.running) {
        _deps.running = [](outlook_service::Client client) {
            return desk::outlook_running(client);
        };
    }
    _runner = std::make_shared<desk::StepRunner>(
        *_deps.desk, desk::UndoStore(_deps.undo_folder), _deps.restart_with,
        [opener = _deps.open_link](const std::string& link) {
            if (opener) opener(to_qstring(link));
        });

    setObjectName(QStringLiteral("next_steps_dialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Next steps - %1").arg(to_qstring(config::APP_NAME)));
    resize(760, 640);
    setMinimumSize(680, 560);
    setStyleSheet(th::style_sheet(QLatin1String(RULES)));

    Packer root(this, Packer::Axis::Vertical);
    QFrame* hero = make_frame(this, QStringLiteral("next_steps_hero"));
    hero->setFixedHeight(82);
    root.pack(hero, {}, Fill::Both);
    Packer hero_row(hero, Packer::Axis::Horizontal);
    QLabel* title = make_label(hero, QStringLiteral("next_steps_title"), tr("Next steps"),
                               th::FontSpec{th::FONT_FAMILY_DISPLAY, 20, true});
    mark_heading(title);
    hero_row.pack(title, {26, 26, 18, 18}, Fill::Both);
    QLabel* subtitle =
        make_label(hero, QStringLiteral("next_steps_subtitle"),
                   tr("When a restart does not help: what to try next."), th::FONT_SUBTITLE);
    hero_row.pack(subtitle, {0, 26, 0, 0}, Fill::Both);
    setAccessibleName(windowTitle());
    setAccessibleDescription(subtitle->text());

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("next_steps_scroll"));
    ring_for_keyboard_focus(scroll);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAccessibleName(tr("Steps"));
    scroll->setAccessibleDescription(tr("Scroll with the arrow and page keys"));
    _scroll = scroll;
    root.pack(scroll, {22, 22, 14, 8}, Fill::Both, Anchor::Center, true);

    _status = make_label(this, QStringLiteral("next_steps_status"), QString(), th::FONT_BODY);
    _status->setAccessibleName(tr("Status"));
    root.pack_wrapped(_status, 700, {22, 22, 0, 8});

    QFrame* buttons = make_frame(this, QStringLiteral("next_steps_button_row"));
    Packer button_row(buttons, Packer::Axis::Horizontal);
    _report_btn = make_button(buttons, QStringLiteral("next_steps_report_button"),
                              tr("Save a report for your help desk"), th::FONT_BUTTON_SM,
                              tr("Saves one ZIP file with the log and a summary of "
                                 "this computer's Outlook, for your help desk. "
                                 "Nothing leaves the computer."),
                              Qt::ArrowCursor);
    _report_btn->setFixedSize(280, 38);
    connect(_report_btn, &QPushButton::clicked, this, &NextStepsDialog::_save_report);
    _close_btn =
        make_button(buttons, QStringLiteral("next_steps_close_button"), tr("Close"),
                    th::FONT_BUTTON_SM, tr("Closes the Next steps window"), Qt::ArrowCursor);
    _close_btn->setFixedSize(120, 38);
    _close_btn->setDefault(true);
    connect(_close_btn, &QPushButton::clicked, this, &QWidget::close);
    button_row.pack(_report_btn, {}, Fill::Both);
    button_row.pack(_close_btn, {}, Fill::Both, Anchor::Center, false, Side::End);
    root.pack(buttons, {22, 22, 0, 18}, Fill::Both);

    _build_steps();

    const bool by_key = first_focus == Qt::TabFocusReason ||
                        first_focus == Qt::BacktabFocusReason ||
                        first_focus == Qt::ShortcutFocusReason;
    if (by_key) first_focus_from_keyboard(this);
    scroll->setFocus(first_focus);
    theme::apply_look(this);

    auto* centring = new QTimer(this);
    centring->setSingleShot(true);
    centring->setInterval(CENTRE_DELAY_MS);
    connect(centring, &QTimer::timeout, this, [this] { _center_on_master(); });
    centring->start();

    setWindowModality(Qt::ApplicationModal);
    show();
}

NextStepsDialog::~NextStepsDialog() = default;

void NextStepsDialog::_center_on_master() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QWidget* master = parentWidget();
    if (master == nullptr) return;
    move(centred_position(QRect(master->mapToGlobal(QPoint(0, 0)), master->size()), size()));
}

void NextStepsDialog::_build_steps() {
    // The content is built anew, from what the desk says now; the scroll
    // area deletes the one it had.
    const int scrolled = _scroll->verticalScrollBar()->value();
    _content = new QWidget;
    _content->setObjectName(QStringLiteral("next_steps_content"));
    Packer blocks(_content, Packer::Axis::Vertical);

    const desk::DeskFacts facts = desk::read_desk(*_deps.desk);
    const std::vector<desk::Step> steps = desk::next_steps(facts, _runner->undo());
    if (steps.empty()) {
        QLabel* none = make_label(_content, QStringLiteral("step_body"),
                                  tr("Neither classic Outlook nor the new Outlook is "
                                     "installed for you on this computer."),
                                  th::FONT_BODY);
        blocks.pack_wrapped(none, 640, {22, 22, 18, 8});
    }
    QList<QWidget*> order{_scroll};
    int number = 0;
    for (const desk::Step& step : steps) {
        QFrame* row = make_frame(_content, QStringLiteral("step_row"));
        Packer row_box(row, Packer::Axis::Horizontal);
        ++number;
        QLabel* badge = make_label(row, QStringLiteral("step_badge"), QString::number(number),
                                   th::FONT_TILE_NUM);
        badge->setAlignment(Qt::AlignCenter);
        badge->setFixedSize(28, 28);
        badge->setStyleSheet(
            th::style_sheet(QStringLiteral("QLabel#step_badge { background: %1; color: "
                                           "{TEXT_ON_PRIMARY}; border-radius: 14px; }"))
                .arg(th::qcolor(accent_of(number - 1))));
        mark_decorative(badge);
        row_box.pack(badge, {0, 12, 0, 0}, Fill::X, Anchor::North);

        QFrame* column = make_frame(row, QStringLiteral("step_column"));
        Packer column_box(column, Packer::Axis::Vertical);
        // The badge shows the number; screen readers hear it with the title.
        QLabel* title = make_label(column, QStringLiteral("step_title"),
                                   shown_desk_text(step.title), th::FONT_BODY_BOLD);
        title->setAccessibleName(QString::number(number) + QStringLiteral(". ") + title->text());
        mark_heading(title);
        column_box.pack(title, {}, Fill::Both);
        column_box.pack_wrapped(make_label(column, QStringLiteral("step_body"),
                                           shown_desk_text(step.summary), th::FONT_BODY),
                                STEP_BODY_WRAP, {0, 0, 2, 4});
        for (const std::string& line : step.lines) {
            const bool managed = line.find(desk::MANAGED_TEXT) != std::string::npos;
            column_box.pack_wrapped(
                make_label(column,
                           managed ? QStringLiteral("step_managed") : QStringLiteral("step_line"),
                           QStringLiteral("- ") + shown_desk_text(line), th::FONT_BODY),
                STEP_BODY_WRAP, {0, 0, 0, 2});
        }
        if (!step.actions.empty()) {
            QFrame* actions = make_frame(column, QStringLiteral("step_actions"));
            Packer action_row(actions, Packer::Axis::Horizontal);
            for (const desk::Action& action : step.actions) {
                QPushButton* button = make_button(
                    actions, QStringLiteral("step_action"), shown_desk_text(action.label),
                    th::FONT_BUTTON_SM,
                    tr("%1: %2").arg(title->text(), shown_desk_text(action.confirmation.empty()
                                                                        ? step.summary
                                                                        : action.confirmation)),
                    Qt::ArrowCursor);
                button->setMinimumHeight(32);
                button->setProperty("step", static_cast<int>(step.id));
                connect(button, &QPushButton::clicked, this, [this, action] { _run(action); });
                action_row.pack(button, {0, 8, 4, 4});
                order << button;
            }
            column_box.pack(actions, {0, 0, 2, 6}, Fill::X);
        }
        row_box.pack(column, {}, Fill::Both, Anchor::Center, true);
        blocks.pack(row, {22, 22, 12, 2}, Fill::Both);
    }
    _scroll->setWidget(_content);
    _scroll->verticalScrollBar()->setValue(scrolled);
    // Keyboard focus walks in reading order: the card, its actions, then
    // the bottom row.
    order << _report_btn << _close_btn;
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    theme::apply_look(_content);
}

void NextStepsDialog::_run(const desk::Action& action) {
    if (_busy) return;
    if (!action.confirmation.empty() && !_deps.confirm(this, shown_desk_text(action.label),
                                                       shown_desk_text(action.confirmation) +
                                                           QStringLiteral("\n\n") + tr("Go on?"))) {
        return;
    }
    _busy = true;
    for (QPushButton* b : _content->findChildren<QPushButton*>()) b->setEnabled(false);
    _status->setText(tr("Working: %1...").arg(shown_desk_text(action.label)));
    // The action runs on a worker, which touches no widget: its outcome is
    // posted to the application object and taken by the dialog if it is
    // still open then.
    std::thread([runner = _runner, action, self = QPointer<NextStepsDialog>(this)] {
        Result<> done = failure(ACTION_FAILED);
        try {
            done = runner->run(action);
        } catch (...) {
            done = failure(ACTION_FAILED);
        }
        QMetaObject::invokeMethod(
            qApp,
            [self, action, done] {
                if (self) self->_finish(action, done);
            },
            Qt::QueuedConnection);
    }).detach();
}

void NextStepsDialog::_finish(const desk::Action& action, const Result<>& done) {
    _busy = false;
    const QString label = shown_desk_text(action.label);
    _status->setText(done ? tr("%1: done.").arg(label)
                          : tr("%1: did not work (%2).").arg(label, shown_desk_text(done.error())));
    _build_steps();
    emit action_done(static_cast<bool>(done));
}

Result<QString> NextStepsDialog::save_report_to(const QString& folder) {
    const desk::ReportFacts facts = desk::gather_report(*_deps.desk, _history, _deps.running);
    const QString path =
        QDir(folder).filePath(q(desk::report_file_name(std::chrono::system_clock::now())));
    const Result<> written = write_help_desk_report(
        path, desk::report_summary(facts), desk::log_files(_deps.log_folder), _deps.secret);
    if (!written) {
        log().warning("The report for the help desk could not be saved: %s", written.error());
        return failure(written.error());
    }
    log().info("Saved a report for the help desk: %s", path.toStdString());
    return path;
}

void NextStepsDialog::_save_report() {
    const QString folder = _deps.pick_folder(this, _deps.report_start);
    if (folder.isEmpty()) return;
    const Result<QString> saved = save_report_to(folder);
    const QString title = to_qstring(config::APP_NAME);
    if (saved) {
        _status->setText(tr("Report saved: %1").arg(QDir::toNativeSeparators(saved.value())));
        _deps.message(this, MessageKind::Info, title,
                      tr("The report is saved as %1. Send it to your help desk.")
                          .arg(QDir::toNativeSeparators(saved.value())));
    } else {
        _status->setText(tr("The report could not be saved."));
        _deps.message(this, MessageKind::Error, title,
                      tr("The report could not be saved: %1").arg(q(saved.error())));
    }
}

}  // namespace kelvara::ui
