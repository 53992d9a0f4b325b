#include "ui/help_dialog.hpp"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <utility>

#include "instance/text.hpp"
#include "ui/accessibility.hpp"
#include "ui/accessible_markers.hpp"
#include "ui/components.hpp"
#include "ui/theme.hpp"

namespace kelvara::ui {
namespace {

namespace th = kelvara::theme;

constexpr int CENTRE_DELAY_MS = 50;
constexpr int PARAGRAPH_WRAP = 640;
constexpr int STEP_BODY_WRAP = 580;

const QString TAB_KELVARA = QStringLiteral("Kelvara Outlook");
const QString TAB_SAFE = QStringLiteral(QT_TRANSLATE_NOOP("kelvara::ui::HelpDialog", "Safe Mode"));
const QString TAB_SUPPORT = QStringLiteral(QT_TRANSLATE_NOOP("kelvara::ui::HelpDialog", "Support"));

// The dialog's rules, each scoped by object name, in the order of its parts.
// Corner children stay transparent so that the rounded frames keep their
// corners. Keyboard focus, and only keyboard focus (ring_for_keyboard_focus),
// shows as a border in the palette's colours instead of the style's own focus
// rectangle. Colours are palette names for theme::style_sheet.

// The window and its hero band.
constexpr char WINDOW_RULES[] = R"(
QDialog#help_dialog { background: {BG_GRADIENT_TOP}; }
QFrame#help_hero { background: {BRAND_INDIGO}; border: none; border-radius: 0px; }
QLabel#help_hero_title { color: {TEXT_ON_PRIMARY}; background: transparent; }
QLabel#help_hero_subtitle { color: {TEXT_ON_DARK}; background: transparent; }
)";

// The tab view: a centred bar of rounded tab buttons over a body in the window's colour.
// A tab's edge is in the bar's colour, so it shows only in a contrast theme.
constexpr char TAB_RULES[] = R"(
QTabWidget#help_tabs::pane { background: {BG_GRADIENT_TOP}; border: none; border-radius: 12px; }
QTabWidget#help_tabs::tab-bar { alignment: center; }
QTabBar#help_tab_bar { background: {SURFACE_CARD}; border-radius: 8px; outline: none; }
QTabBar#help_tab_bar::tab {
    background: {SURFACE_CARD}; color: {TEXT_PRIMARY};
    border: 2px solid {SURFACE_CARD}; border-radius: 6px; margin: 3px; padding: 3px 16px;
}
QTabBar#help_tab_bar[keyboard_focus="true"]::tab:selected { border-color: {TEXT_PRIMARY}; }
QTabBar#help_tab_bar::tab:hover:!selected { background: {SURFACE_TILE_HOVER}; }
QTabBar#help_tab_bar::tab:selected { background: {BRAND_INDIGO}; }
QTabBar#help_tab_bar::tab:selected:hover { background: {BRAND_INDIGO_HOVER}; }
QTabBar#help_tab_bar::tab:disabled { color: {TEXT_MUTED}; }
QWidget#help_tab_page { background: transparent; }
)";

// Each tab's scrolling card and its slim scroll bar.
constexpr char CARD_RULES[] = R"(
QScrollArea#help_scroll {
    background: {SURFACE_CARD}; border: 1px solid {BORDER_SUBTLE}; border-radius: 10px;
}
QScrollArea#help_scroll[keyboard_focus="true"] { border: 2px solid {TEXT_PRIMARY}; }
QScrollArea#help_scroll > QWidget#qt_scrollarea_viewport { background: transparent; }
QWidget#help_scroll_content { background: transparent; }
QScrollBar#help_scroll_bar:vertical {
    background: transparent; width: 10px; margin: 10px 3px 10px 0px;
}
QScrollBar#help_scroll_bar::handle:vertical {
    background: {TEXT_MUTED}; border-radius: 3px; min-height: 24px;
}
QScrollBar#help_scroll_bar::handle:vertical:hover { background: {TEXT_SECONDARY}; }
QScrollBar#help_scroll_bar::add-line:vertical,
QScrollBar#help_scroll_bar::sub-line:vertical { height: 0px; border: none; }
QScrollBar#help_scroll_bar::add-page:vertical,
QScrollBar#help_scroll_bar::sub-page:vertical { background: transparent; }
)";

// The content blocks: headings, paragraphs and numbered steps.
constexpr char BLOCK_RULES[] = R"(
QLabel#section_heading { color: {TEXT_PRIMARY}; background: transparent; }
QLabel#paragraph { color: {TEXT_SECONDARY}; background: transparent; }
QFrame#step_row, QFrame#step_column { background: transparent; border: none; }
QLabel#step_title { color: {TEXT_PRIMARY}; background: transparent; }
QLabel#step_body { color: {TEXT_SECONDARY}; background: transparent; }
)";

// The Support tab's contact card.
constexpr char CONTACT_RULES[] = R"(
QFrame#contact_card {
    background: {SURFACE_CARD_ALT}; border: 1px solid {BORDER_SUBTLE}; border-radius: 10px;
}
QFrame#contact_row { background: transparent; border: none; }
QLabel#contact_key { color: {TEXT_MUTED}; background: transparent; }
QLabel#contact_value { color: {TEXT_PRIMARY}; background: transparent; }
QLabel#contact_value[linked="true"] { color: {BRAND_INDIGO}; }
QLabel#next_steps_link { color: {BRAND_INDIGO}; background: transparent; }
)";

// The bottom row's website and Close buttons.
constexpr char BUTTON_RULES[] = R"(
QFrame#help_button_row { background: transparent; border: none; }
QPushButton#help_website_button {
    background: transparent; color: {BRAND_INDIGO};
    border: 1px solid {BRAND_INDIGO}; border-radius: 8px; outline: none;
}
QPushButton#help_website_button:hover, QPushButton#help_website_button:pressed {
    background: {BG_GRADIENT_BOTTOM};
}
QPushButton#help_website_button[keyboard_focus="true"] { border: 2px solid {TEXT_PRIMARY}; }
QPushButton#help_close_button {
    background: {BRAND_INDIGO}; color: {TEXT_ON_PRIMARY}; border: 2px solid {BRAND_INDIGO};
    border-radius: 8px; outline: none;
}
QPushButton#help_close_button:hover, QPushButton#help_close_button:pressed {
    background: {BRAND_INDIGO_HOVER}; border-color: {BRAND_INDIGO_HOVER};
}
QPushButton#help_close_button[keyboard_focus="true"] { border: 2px solid {TEXT_PRIMARY}; }
)";

QString dialog_style() {
    QString sheet;
    for (const char* rules :
         {WINDOW_RULES, TAB_RULES, CARD_RULES, BLOCK_RULES, CONTACT_RULES, BUTTON_RULES}) {
        sheet += QLatin1String(rules);
    }
    return th::style_sheet(sheet);
}

}  // namespace

HelpDialog::HelpDialog(QWidget* master, LinkOpener opener, HelpLinks links,
                       Qt::FocusReason first_focus, NextStepsOpener next_steps)
    : QDialog(master), _next_steps(std::move(next_steps)) {
    install_accessibility();

    setObjectName(QStringLiteral("help_dialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("How to Use - %1").arg(to_qstring(config::APP_NAME)));
    resize(760, 600);
    setMinimumSize(680, 560);
    setStyleSheet(dialog_style());

    _build(opener, links);
    // The first focus is on the tabs; from the keyboard it shows its ring as
    // soon as the dialog is active.
    const bool by_key = first_focus == Qt::TabFocusReason ||
                        first_focus == Qt::BacktabFocusReason ||
                        first_focus == Qt::ShortcutFocusReason;
    if (by_key) first_focus_from_keyboard(this);
    findChild<QTabBar*>(QStringLiteral("help_tab_bar"))->setFocus(first_focus);
    theme::apply_look(this);

    // The timer is the dialog's child and the dialog is its connection's
    // context: closed within the delay, the dialog takes the timer with it.
    auto* centring = new QTimer(this);
    centring->setObjectName(QStringLiteral("help_centre_timer"));
    centring->setSingleShot(true);
    centring->setInterval(CENTRE_DELAY_MS);
    connect(centring, &QTimer::timeout, this, [this] { _center_on_master(); });
    centring->start();

    setWindowModality(Qt::ApplicationModal);
    show();
}

void HelpDialog::_center_on_master() {
    try {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QWidget* master = parentWidget();
        if (master == nullptr) return;
        const QRect client(master->mapToGlobal(QPoint(0, 0)), master->size());
        move(centred_position(client, size()));
    } catch (...) {
        // The dialog stays where the window system put it.
    }
}

namespace {

// The hero band: its height stays 82 whatever the labels need. Returns the
// subtitle, which also describes the dialog to screen readers.
QLabel* build_hero(QWidget* dialog, Packer& root) {
    QFrame* hero = make_frame(dialog, QStringLiteral("help_hero"));
    hero->setFixedHeight(82);
    root.pack(hero, {}, Fill::Both);
    Packer row(hero, Packer::Axis::Horizontal);
    QLabel* title = make_label(hero, QStringLiteral("help_hero_title"),
                               HelpDialog::tr("How to Use Kelvara Outlook"),
                               th::FontSpec{th::FONT_FAMILY_DISPLAY, 20, true});
    mark_heading(title);
    row.pack(title, {26, 26, 18, 18}, Fill::Both);
    QLabel* subtitle =
        make_label(hero, QStringLiteral("help_hero_subtitle"),
                   HelpDialog::tr("Restarts and support, step by step."), th::FONT_SUBTITLE);
    row.pack(subtitle, {0, 26, 0, 0}, Fill::Both);
    return subtitle;
}

// The tab view with one empty page per guide, in reading order.
QTabWidget* build_tabs(QWidget* dialog, Packer& root) {
    auto* tabs = new QTabWidget(dialog);
    tabs->setObjectName(QStringLiteral("help_tabs"));
    tabs->tabBar()->setObjectName(QStringLiteral("help_tab_bar"));
    ring_for_keyboard_focus(tabs->tabBar());
    focus_current_tab(tabs->tabBar());
    tabs->setAccessibleName(HelpDialog::tr("Guides"));
    tabs->setAccessibleDescription(
        HelpDialog::tr("How to restart Outlook, start it in Safe Mode, and reach support"));
    tabs->tabBar()->setAccessibleName(HelpDialog::tr("Guide tabs"));
    tabs->tabBar()->setAccessibleDescription(
        HelpDialog::tr("Choose a guide with the left and right arrow keys"));
    struct TabInfo {
        const QString& name;
        const char* tip;
    };
    const TabInfo tab_infos[] = {
        {TAB_KELVARA,
         QT_TRANSLATE_NOOP("kelvara::ui::HelpDialog", "When and how to restart Outlook")},
        {TAB_SAFE, QT_TRANSLATE_NOOP("kelvara::ui::HelpDialog",
                                     "When and how to start Outlook in Safe Mode")},
        {TAB_SUPPORT, QT_TRANSLATE_NOOP("kelvara::ui::HelpDialog",
                                        "How to reach support, and where the log is")},
    };
    for (const TabInfo& info : tab_infos) {
        auto* page = new QWidget(tabs);
        page->setObjectName(QStringLiteral("help_tab_page"));
        page->setProperty("guide", info.name);
        page->setAccessibleName(HelpDialog::tr(info.name.toUtf8().constData()));
        const int index = tabs->addTab(page, page->accessibleName());
        tabs->setTabToolTip(index, HelpDialog::tr(info.tip));
    }
    root.pack(tabs, {22, 22, 14, 8}, Fill::Both, Anchor::Center, true);
    return tabs;
}

// One button of the bottom row, fixed in size, with the arrow cursor of the
// dialog's other controls. In a dialog every button takes Enter as its own
// press when it has the focus (autoDefault); the default button, when none has.
QPushButton* bottom_button(QWidget* row, const char* name, const QString& text, QSize size,
                           const QString& description) {
    QPushButton* button = make_button(row, QLatin1String(name), text, th::FONT_BUTTON_SM,
                                      description, Qt::ArrowCursor);
    button->setFixedSize(size);
    return button;
}

// The text of a guide page in reading order, one block a line: headings,
// paragraphs, numbered steps ("1. Title: body") and contact rows
// ("Email: address").
QString guide_text(const QWidget* page) {
    QStringList lines;
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        const QString name = label->objectName();
        const QString text = label->text().simplified();
        if (name == QLatin1String("section_heading") || name == QLatin1String("paragraph")) {
            lines << text;
        } else if (name == QLatin1String("step_badge")) {
            lines << text + QStringLiteral(".");
        } else if (name == QLatin1String("step_title")) {
            lines.last() += QLatin1Char(' ') + text + QLatin1Char(':');
        } else if (name == QLatin1String("step_body")) {
            lines.last() += QLatin1Char(' ') + text;
        } else if (name == QLatin1String("contact_key")) {
            lines << text + QLatin1Char(':');
        } else if (name == QLatin1String("contact_value")) {
            lines.last() += QLatin1Char(' ') + text;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// Keyboard focus walks in reading order: the tab bar, the shown tab's card
// and its links, then the given buttons. The tab contents are built after
// the buttons, so the creation order alone would put them last.
void order_focus(QWidget* dialog, QTabWidget* tabs, const QList<QWidget*>& buttons) {
    QList<QWidget*> order{tabs->tabBar()};
    for (QWidget* w : tabs->findChildren<QWidget*>()) {
        if (w->focusPolicy() & Qt::TabFocus && w != tabs->tabBar()) order.push_back(w);
    }
    order << buttons;
    for (qsizetype i = 1; i < order.size(); ++i) dialog->setTabOrder(order[i - 1], order[i]);
}

}  // namespace

void HelpDialog::_build(const LinkOpener& opener, const HelpLinks& links) {
    Packer root(this, Packer::Axis::Vertical);
    const QLabel* subtitle = build_hero(this, root);
    setAccessibleName(windowTitle());
    setAccessibleDescription(subtitle->text());
    QTabWidget* tabs = build_tabs(this, root);

    QFrame* buttons = make_frame(this, QStringLiteral("help_button_row"));
    Packer button_row(buttons, Packer::Axis::Horizontal);
    QPushButton* website = bottom_button(
        buttons, "help_website_button", tr("Visit %1").arg(without_https(links.website)), {190, 38},
        tr("Opens %1 in your web browser").arg(links.website));
    connect(website, &QPushButton::clicked, this, [opener, site = links.website] {
        if (opener && !site.isEmpty()) opener(site);
    });
    QPushButton* close_button = bottom_button(buttons, "help_close_button", tr("Close"), {120, 38},
                                              tr("Closes the How to Use window"));
    // Enter on a control that has no action of its own closes the dialog,
    // rather than opening the website, the first button in the focus chain.
    close_button->setDefault(true);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    button_row.pack(website, {}, Fill::Both);
    button_row.pack(close_button, {}, Fill::Both, Anchor::Center, false, Side::End);
    root.pack(buttons, {22, 22, 0, 18}, Fill::Both);

    for (int i = 0; i < tabs->count(); ++i) {
        QWidget* page = tabs->widget(i);
        const QString name = page->property("guide").toString();
        if (name == TAB_KELVARA) {
            _build_kelvara_tab(page);
        } else if (name == TAB_SAFE) {
            _build_safe_tab(page);
        } else if (name == TAB_SUPPORT) {
            _build_support_tab(page, opener, links);
        }
        // A tab says where it stands among the tabs, not its guide: opening
        // the dialog reads the dialog, the tab and the focused control. The
        // whole guide, in reading order with its headings and step numbers,
        // is its scrolling card's, read when the user moves into it.
        const QString guide = guide_text(page);
        set_tab_description(tabs->tabBar(), i, tr("tab %1 of %2").arg(i + 1).arg(tabs->count()));
        if (auto* scroll = page->findChild<QScrollArea*>(QStringLiteral("help_scroll"))) {
            scroll->setAccessibleDescription(guide + QStringLiteral("\n") +
                                             scroll->accessibleDescription() + QStringLiteral("."));
        }
    }
    order_focus(this, tabs, {website, close_button});
}

QWidget* HelpDialog::_scrollable(QWidget* tab) {
    Packer tab_box(tab, Packer::Axis::Vertical);
    auto* scroll = new QScrollArea(tab);
    scroll->setObjectName(QStringLiteral("help_scroll"));
    ring_for_keyboard_focus(scroll);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll bar's style rules were resolved when the area was created,
    // before it had its name: resolve them again.
    QScrollBar* bar = scroll->verticalScrollBar();
    bar->setObjectName(QStringLiteral("help_scroll_bar"));
    bar->style()->unpolish(bar);
    bar->style()->polish(bar);
    scroll->setAccessibleName(tr("%1 guide").arg(tab->accessibleName()));
    scroll->setAccessibleDescription(tr("Scroll with the arrow and page keys"));
    // Blocks are packed from the top; the spare space stays below them.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("help_scroll_content"));
    const Packer blocks(content, Packer::Axis::Vertical);  // found again by Packer::of
    scroll->setWidget(content);
    tab_box.pack(scroll, {4, 4, 4, 4}, Fill::Both, Anchor::Center, true);
    return content;
}

void HelpDialog::_section_heading(QWidget* parent, const QString& text) {
    QLabel* heading = make_label(parent, QStringLiteral("section_heading"), text, th::FONT_TITLE);
    mark_heading(heading);
    Packer::of(parent).pack(heading, {22, 22, 18, 6}, Fill::Both);
}

void HelpDialog::_paragraph(QWidget* parent, const QString& text) {
    QLabel* paragraph = make_label(parent, QStringLiteral("paragraph"), text, th::FONT_BODY);
    mark_paragraph(paragraph);
    Packer::of(parent).pack_wrapped(paragraph, PARAGRAPH_WRAP, {22, 22, 0, 8});
}

void HelpDialog::_step(QWidget* parent, int number, const QString& title, const QString& body,
                       std::string_view accent) {
    QFrame* row = make_frame(parent, QStringLiteral("step_row"));
    Packer row_box(row, Packer::Axis::Horizontal);

    QLabel* badge =
        make_label(row, QStringLiteral("step_badge"), QString::number(number), th::FONT_TILE_NUM);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(28, 28);
    badge->setProperty("accent", th::qcolor(accent));
    badge->setStyleSheet(
        th::style_sheet(
            QStringLiteral("QLabel#step_badge { background: %1; color: {TEXT_ON_PRIMARY};"
                           " border-radius: 14px; }"))
            .arg(th::qcolor(accent)));
    row_box.pack(badge, {0, 12, 0, 0}, Fill::X, Anchor::North);

    QFrame* column = make_frame(row, QStringLiteral("step_column"));
    Packer column_box(column, Packer::Axis::Vertical);
    // Read as "Step 1: title", then the body; the badge says no more.
    mark_decorative(badge);
    QLabel* step_title =
        make_label(column, QStringLiteral("step_title"), title, th::FONT_BODY_BOLD);
    step_title->setAccessibleName(tr("Step %1: %2").arg(number).arg(title));
    mark_paragraph(step_title);
    column_box.pack(step_title, {}, Fill::Both);
    QLabel* step_body = make_label(column, QStringLiteral("step_body"), body, th::FONT_BODY);
    mark_paragraph(step_body);
    column_box.pack_wrapped(step_body, STEP_BODY_WRAP, {0, 0, 2, 6});
    row_box.pack(column, {}, Fill::Both, Anchor::Center, true);

    Packer::of(parent).pack(row, {22, 22, 8, 2}, Fill::Both);
}

void HelpDialog::_build_kelvara_tab(QWidget* tab) {
    QWidget* s = _scrollable(tab);
    _section_heading(s, tr("When to use 'Restart Outlook'"));
    _paragraph(s, tr("Use this when Outlook is frozen, hung, slow to respond, refusing "
                     "to send/receive, or stuck on the splash screen."));
    _step(s, 1, tr("Click 'Restart Outlook'"),
          tr("The app force-closes any running Outlook process safely."), th::BRAND_RED);
    _step(s, 2, tr("Wait a second"),
          tr("A progress indicator appears while Outlook is being closed and reopened."),
          th::BRAND_CORAL);
    _step(s, 3, tr("Outlook launches fresh"),
          tr("Outlook starts again with your default profile - just like a normal launch."),
          th::BRAND_INDIGO);
    _section_heading(s, tr("Good to know"));
    _paragraph(s, tr("- Unsent emails in the Outbox are preserved."));
    _paragraph(s, tr("- Your PST/OST data files are not touched."));
    _paragraph(s, tr("- If Outlook is already closed, this will simply open it."));
    _paragraph(s, tr("- If Outlook asks whether to save your changes, answer it in "
                     "Outlook's window. Cancel keeps Outlook open; 'End Outlook now' "
                     "closes it without saving."));
    _next_steps_line(s, tr("Restart did not help? Open the next steps"));
}

void HelpDialog::_build_safe_tab(QWidget* tab) {
    QWidget* s = _scrollable(tab);
    _section_heading(s, tr("When to use 'Start Safe Mode'"));
    _paragraph(s, tr("Safe Mode launches Outlook with all add-ins disabled. Use it "
                     "when Outlook crashes immediately on launch, behaves strangely, "
                     "or you suspect a broken add-in."));
    _step(s, 1, tr("Click 'Start Safe Mode'"),
          tr("Any running Outlook is closed first, then relaunched with the /safe switch."),
          th::BRAND_TEAL);
    _step(s, 2, tr("Diagnose"),
          tr("If Outlook works fine in Safe Mode, an add-in is the culprit. Disable "
             "add-ins one by one to find the offender (File > Options > Add-ins)."),
          th::BRAND_CORAL);
    _step(s, 3, tr("Return to normal"),
          tr("Close Outlook and use 'Restart Outlook' to resume normal mode."), th::BRAND_INDIGO);
    _paragraph(s, tr("The new Outlook starts in Safe Mode with --safe, which leaves "
                     "out PST files, S/MIME, offline use and web add-ins. Its add-ins "
                     "are managed in its own settings."));
    _next_steps_line(s, tr("Safe Mode did not help? Open the next steps"));
}

void HelpDialog::_next_steps_line(QWidget* parent, const QString& text) {
    if (!_next_steps) return;
    // A press of the mouse is under way when a click followed the link;
    // Enter or Space otherwise, and the Next steps show their ring.
    auto follow = [this](const QString&) {
        const Qt::FocusReason reason = QGuiApplication::mouseButtons() != Qt::NoButton
                                           ? Qt::MouseFocusReason
                                           : Qt::TabFocusReason;
        const NextStepsOpener next = _next_steps;
        close();
        next(reason);
    };
    auto* link = new LinkLabel(text, QString(), follow, parent);
    link->setObjectName(QStringLiteral("next_steps_link"));
    link->setTextFormat(Qt::PlainText);
    link->setFont(th::font(th::FONT_BODY_BOLD));
    link->setContentsMargins(LinkLabel::RING_ROOM, 0, LinkLabel::RING_ROOM, 0);
    link->setAccessibleName(text);
    link->setAccessibleDescription(tr("Closes this guide and opens the Next steps window"));
    Packer::of(parent).pack(link, {22 - LinkLabel::RING_ROOM, 22, 10, 12}, Fill::None,
                            Anchor::West);
}

void HelpDialog::_build_support_tab(QWidget* tab, const LinkOpener& opener,
                                    const HelpLinks& links) {
    QWidget* s = _scrollable(tab);
    _section_heading(s, tr("Need help?"));

    QFrame* card = make_frame(s, QStringLiteral("contact_card"));
    Packer::of(s).pack(card, {22, 22, 10, 10}, Fill::Both);
    Packer card_box(card, Packer::Axis::Vertical);

    // One contact row; an empty link leaves the value plain text.
    const auto row = [&](const QString& k, const QString& v, const QString& link) {
        QFrame* frame = make_frame(card, QStringLiteral("contact_row"));
        Packer row_box(frame, Packer::Axis::Horizontal);
        QLabel* key = make_label(frame, QStringLiteral("contact_key"), k, th::FONT_SMALL_BOLD);
        key->setFixedWidth(110);
        row_box.pack(key, {}, Fill::Both);
        QLabel* value = nullptr;
        if (link.isEmpty()) {
            value = new QLabel(v, frame);
            value->setCursor(Qt::ArrowCursor);
            value->setProperty("linked", false);
        } else {
            value = new LinkLabel(v, link, opener, frame);
            value->setAccessibleName(tr("%1: %2").arg(k, v));
            value->setAccessibleDescription(tr("Opens %1").arg(link));
        }
        // Room for a link's keyboard ring, on plain values too so that all
        // three values start at one place.
        value->setContentsMargins(LinkLabel::RING_ROOM, 0, LinkLabel::RING_ROOM, 0);
        value->setObjectName(QStringLiteral("contact_value"));
        value->setTextFormat(Qt::PlainText);
        value->setFont(th::font(th::FONT_BODY));
        value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        value->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        row_box.pack(value, {}, Fill::Both, Anchor::Center, true);
        card_box.pack(frame, {18, 18, 8, 8}, Fill::Both);
    };
    row(tr("Email"), links.support_email, QStringLiteral("mailto:") + links.support_email);
    row(tr("Website"), links.website, links.website);
    row(tr("Hours"), tr("Mon - Sat, 10:00 - 18:00 IST"), QString());

    _section_heading(s, tr("Frequently asked"));
    _paragraph(s, tr("Q. Where are my logs?"));
    _paragraph(s, tr("A. %LOCALAPPDATA%\\ZORVIK\\KelvaraOutlook\\app.log"));
}

}  // namespace kelvara::ui
