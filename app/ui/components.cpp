#include "ui/components.hpp"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "instance/text.hpp"
#include "ui/accessible_markers.hpp"

namespace kelvara::ui {

using theme::qcolor;

// ---------------------------------------------------------------------------
// Packing

namespace {

// A slot's padding, mirrored in a right-to-left container: a nested layout
// keeps its left margin on the left whatever the direction.
void set_padding(QLayout* slot, const QWidget* container, int left, int top, int right,
                 int bottom) {
    if (container != nullptr && container->isRightToLeft()) std::swap(left, right);
    slot->setContentsMargins(left, top, right, bottom);
}

}  // namespace

Packer::Packer(QWidget* container, Axis axis)
    : box_(axis == Axis::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(container))
                                  : static_cast<QBoxLayout*>(new QHBoxLayout(container))) {
    box_->setContentsMargins(0, 0, 0, 0);
    box_->setSpacing(0);
    // The spare space of a box in which nothing expands stays here, between
    // the children packed against the start and those packed against the end.
    const bool vertical = axis == Axis::Vertical;
    spare_ = new QSpacerItem(0, 0, vertical ? QSizePolicy::Minimum : QSizePolicy::Expanding,
                             vertical ? QSizePolicy::Expanding : QSizePolicy::Minimum);
    box_->addSpacerItem(spare_);
    box_->setStretch(0, 1);
}

Packer Packer::of(QWidget* container) {
    // Packing adds widgets and layouts only: the one spacer of the box is the
    // spare space.
    auto* box = qobject_cast<QBoxLayout*>(container->layout());
    Q_ASSERT(box != nullptr);
    QSpacerItem* spare = nullptr;
    for (int i = 0; box != nullptr && i < box->count() && spare == nullptr; ++i) {
        spare = box->itemAt(i)->spacerItem();
    }
    Q_ASSERT(spare != nullptr);
    return Packer(box, spare);
}

int Packer::spare_index() const { return box_->indexOf(spare_); }

void Packer::insert_slot(int index, QLayout* slot, int stretch) {
    slot->setSpacing(0);
    box_->insertLayout(index, slot, stretch);
}

QWidget* Packer::pack(QWidget* w, Pad pad, Fill fill, Anchor anchor, bool expand, Side side) {
    Qt::Alignment align;
    if (fill != Fill::X && fill != Fill::Both) {
        align |= anchor == Anchor::West   ? Qt::AlignLeft
                 : anchor == Anchor::East ? Qt::AlignRight
                                          : Qt::AlignHCenter;
    }
    if (fill != Fill::Y && fill != Fill::Both) {
        align |= anchor == Anchor::North   ? Qt::AlignTop
                 : anchor == Anchor::South ? Qt::AlignBottom
                                           : Qt::AlignVCenter;
    }
    const int stretch = expand ? 1 : 0;
    const int index = side == Side::Start ? spare_index() : spare_index() + 1;
    if (pad.left == 0 && pad.right == 0 && pad.top == 0 && pad.bottom == 0) {
        box_->insertWidget(index, w, stretch, align);
    } else {
        auto* slot = new QVBoxLayout;
        set_padding(slot, box_->parentWidget(), pad.left, pad.top, pad.right, pad.bottom);
        slot->addWidget(w, 0, align);
        insert_slot(index, slot, stretch);
    }
    // Once a child expands, it takes the spare space.
    if (expand) box_->setStretch(spare_index(), 0);
    return w;
}

QLabel* Packer::pack_wrapped(QLabel* label, int wrap, Pad pad) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
    label->setWordWrap(true);
    label->setMinimumWidth(0);  // it wraps: as narrow as its slot
    label->setMaximumWidth(wrap);
    // The trailing stretch holds the label at the slot's west edge when the
    // slot is wider than wrap.
    auto* slot = new QHBoxLayout;
    set_padding(slot, box_->parentWidget(), pad.left, pad.top, pad.right, pad.bottom);
    slot->addWidget(label, 1);
    slot->addStretch(0);
    insert_slot(spare_index(), slot, 0);
    return label;
}

QGridLayout* uniform_row(QWidget* row, const std::vector<QWidget*>& cells, int gap, int vpad) {
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    const int n = static_cast<int>(cells.size());
    int widest = 0;
    for (int i = 0; i < n; ++i) {
        auto* slot = new QVBoxLayout;
        const int left = i > 0 ? gap : 0;
        const int right = i + 1 < n ? gap : 0;
        set_padding(slot, row, left, vpad, right, vpad);
        slot->setSpacing(0);
        slot->addWidget(cells[static_cast<std::size_t>(i)]);
        grid->addLayout(slot, 0, i);
        grid->setColumnStretch(i, 1);
        widest = std::max(widest, slot->sizeHint().width());
    }
    // One uniform group: every column is as wide as the widest one needs,
    // so equal stretch always gives equal columns.
    for (int i = 0; i < n; ++i) grid->setColumnMinimumWidth(i, widest);
    return grid;
}

// ---------------------------------------------------------------------------
// Labels, frames, buttons

QString wrap_lines(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

QLabel* make_label(QWidget* parent, const QString& object_name, const QString& text,
                   const theme::FontSpec& font, std::string_view colour, int wrap) {
    auto* label = new QLabel(parent);
    label->setObjectName(object_name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(theme::font(font));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setText(wrap > 0 ? wrap_lines(text, label->font(), wrap) : text);
    if (!colour.empty()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(qcolor(colour)));
        label->setPalette(palette);
        label->setProperty("brand_colour", qcolor(colour));  // for theme::apply_look
    }
    if (wrap <= 0) {
        // QLabel measures its text without trailing blanks; " by " needs both.
        const QMargins m = label->contentsMargins();
        label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance(text) + m.left() +
                               m.right());
    }
    label->setAccessibleName(text);
    return label;
}

QFrame* make_frame(QWidget* parent, const QString& object_name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(object_name);
    frame->setAttribute(Qt::WA_StyledBackground, true);
    return frame;
}

QString frame_rules(const QString& object_name, std::string_view fill, int radius,
                    std::string_view border) {
    QString rule = QStringLiteral("#%1 { background: %2; border-radius: %3px;")
                       .arg(object_name, qcolor(fill))
                       .arg(radius);
    rule += border.empty() ? QStringLiteral(" border: none; }\n")
                           : QStringLiteral(" border: 1px solid %1; }\n").arg(qcolor(border));
    return rule;
}

QString button_rules(const QString& object_name, std::string_view fill, std::string_view hover,
                     std::string_view text, int radius, std::string_view border) {
    // The edge is 2 px wide in every state, in the fill's colour unless the
    // button has a border of its own, so the focus ring moves nothing.
    const QString base = fill.empty() ? QStringLiteral("transparent") : qcolor(fill);
    const QString edge = border.empty() ? base : qcolor(border);
    const QString hover_edge = border.empty() ? qcolor(hover) : qcolor(border);
    return QStringLiteral(
               "QPushButton#%1 { background: %2; border: 2px solid %3; border-radius: %4px;"
               " outline: none; }\n"
               "QPushButton#%1:enabled { color: %5; }\n"
               "QPushButton#%1:hover:enabled, QPushButton#%1:pressed"
               " { background: %6; border-color: %7; }\n"
               "QPushButton#%1[keyboard_focus=\"true\"],"
               " QPushButton#%1[keyboard_focus=\"true\"]:hover:enabled,"
               " QPushButton#%1[keyboard_focus=\"true\"]:pressed { border-color: %8; }\n"
               "QPushButton#%1:disabled { background: %9; border-color: %9; color: %10; }\n")
        .arg(object_name, base, edge)
        .arg(radius)
        .arg(qcolor(text), qcolor(hover), hover_edge, qcolor(theme::TEXT_PRIMARY),
             qcolor(theme::SURFACE_DISABLED), qcolor(theme::TEXT_DISABLED));
}

namespace {

// Marks a widget with the property keyboard_focus while it holds the focus
// that the keyboard gave it, so that its style sheet draws a ring then and
// only then: a mouse click gives focus too, or finds it already there, and
// needs no ring.
class FocusRing : public QObject {
  public:
    explicit FocusRing(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
            case QEvent::FocusIn: {
                const auto reason = static_cast<QFocusEvent*>(event)->reason();
                set(w, reason != Qt::MouseFocusReason &&
                           (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            w->window()->testAttribute(Qt::WA_KeyboardFocusChange)));
                break;
            }
            case QEvent::FocusOut:
                set(w, false);
                break;
            case QEvent::MouseButtonPress:
                w->setProperty("pressed_by_key", false);
                set(w, false);
                break;
            case QEvent::KeyPress:
                w->setProperty("pressed_by_key", true);
                break;
            default:
                break;
        }
        return false;
    }

  private:
    static void set(QWidget* w, bool ring) {
        if (w->property("keyboard_focus").toBool() == ring) return;
        w->setProperty("keyboard_focus", ring);
        w->style()->unpolish(w);
        w->style()->polish(w);
        w->update();
    }
};

}  // namespace

void ring_for_keyboard_focus(QWidget* widget) { new FocusRing(widget); }

namespace {

// Marks its window as driven from the keyboard when it is first shown, after
// the toolkit cleared that mark and before the window gives its focus.
class KeyboardFirstFocus : public QObject {
  public:
    explicit KeyboardFirstFocus(QWidget* window) : QObject(window) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void first_focus_from_keyboard(QWidget* window) { new KeyboardFirstFocus(window); }

QPushButton* make_button(QWidget* parent, const QString& object_name, const QString& text,
                         const theme::FontSpec& font, const QString& description,
                         Qt::CursorShape cursor) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(object_name);
    button->setFont(theme::font(font));
    button->setCursor(cursor);
    button->setFocusPolicy(Qt::StrongFocus);
    // QPushButton takes Enter and Return only as a default button; outside a
    // dialog that needs autoDefault. Space works in any case.
    button->setAutoDefault(true);
    button->setAccessibleName(text);
    button->setAccessibleDescription(description);
    ring_for_keyboard_focus(button);
    return button;
}

// ---------------------------------------------------------------------------
// LinkLabel

LinkLabel::LinkLabel(const QString& text, QString link, LinkOpener opener, QWidget* parent)
    : QLabel(text, parent), link_(std::move(link)), opener_(std::move(opener)) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setProperty("linked", true);
    setProperty("link", link_);
    ring_for_keyboard_focus(this);
}

void LinkLabel::activate() const {
    if (opener_) opener_(link_);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        activate();
        return;
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
                event->accept();
                activate();
                return;
            }
            break;
        default:
            break;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
    // A click opens the link; only a focus from the keyboard needs showing.
    // The ring's filter has marked it before this runs.
    set_underline(property("keyboard_focus").toBool());
    QLabel::focusInEvent(event);
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
    set_underline(false);
    QLabel::focusOutEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus() || !property("keyboard_focus").toBool()) return;
    // The buttons' ring, 2 px, around the text itself (without the blanks
    // around it) and inside the widget, so that it moves nothing. A
    // contrast theme draws it in its highlight colour.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ring = theme::contrast_theme() ? palette().color(QPalette::Highlight)
                                                : palette().color(foregroundRole());
    painter.setPen(QPen(ring, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(ring_rect()).adjusted(1, 1, -1, -1), 4, 4);
}

QRect LinkLabel::ring_rect() const {
    const QFontMetrics metrics(font());
    const QString shown = text();
    const QRect all = style()->itemTextRect(metrics, contentsRect(), alignment(), true, shown);
    qsizetype lead = 0;
    while (lead < shown.size() && shown[lead].isSpace()) ++lead;
    qsizetype trail = shown.size();
    while (trail > lead && shown[trail - 1].isSpace()) --trail;
    const int left = all.left() + metrics.horizontalAdvance(shown.left(lead));
    const int right = all.right() - metrics.horizontalAdvance(shown.mid(trail));
    // 1 px of room and the 2 px pen on each side of the text.
    return QRect(QPoint(left - RING_ROOM, all.top() - 1),
                 QPoint(right + RING_ROOM, all.bottom() + 1))
        .intersected(rect());
}

void LinkLabel::set_underline(bool on) {
    QFont f = font();
    if (f.underline() == on) return;
    f.setUnderline(on);
    setFont(f);
}

// ---------------------------------------------------------------------------
// ActionCard

ActionCard::ActionCard(QWidget* parent, const QString& title, const QString& description,
                       const QString& button_text, std::function<void()> command,
                       std::string_view accent, std::string_view hover)
    : QFrame(parent) {
    setObjectName(QStringLiteral("action_card"));
    setAttribute(Qt::WA_StyledBackground, true);
    // Set before the children exist, so that each is polished once.
    setStyleSheet(frame_rules(objectName(), theme::SURFACE_CARD, 16, theme::BORDER_SUBTLE) +
                  button_rules(QStringLiteral("action_card_button"), accent, hover,
                               theme::TEXT_ON_PRIMARY, 10));
    setAccessibleName(title);

    Packer box(this, Packer::Axis::Vertical);
    // The title is the card's name: screen readers hear it once, as the name.
    QLabel* title_label = make_label(this, QStringLiteral("action_card_title"), title,
                                     theme::FONT_TITLE, theme::TEXT_PRIMARY);
    mark_decorative(title_label);
    box.pack(title_label, {22, 22, 22, 6}, Fill::X, Anchor::West);
    // The sentence is the button's description, heard once with the button.
    QLabel* description_label =
        make_label(this, QStringLiteral("action_card_description"), description,
                   theme::FONT_SUBTITLE, theme::TEXT_SECONDARY, 320);
    mark_decorative(description_label);
    box.pack(description_label, {22, 22, 0, 18}, Fill::X, Anchor::West);

    button = make_button(this, QStringLiteral("action_card_button"), button_text,
                         theme::FONT_BUTTON, description);
    button->setFixedHeight(42);
    connect(button, &QPushButton::clicked, this, [command = std::move(command)] {
        if (command) command();
    });
    box.pack(button, {22, 22, 0, 22}, Fill::X);
}

// ---------------------------------------------------------------------------
// BusyOverlay

QString step_status(RestartStep step) {
    switch (step) {
        case RestartStep::AskingToClose:
            return QCoreApplication::translate("kelvara::ui::BusyOverlay",
                                               STATUS_ASKING_TO_CLOSE.data());
        case RestartStep::OutlookAsks:
            return QCoreApplication::translate("kelvara::ui::BusyOverlay",
                                               STATUS_OUTLOOK_ASKS.data());
        case RestartStep::Ending:
            return QCoreApplication::translate("kelvara::ui::BusyOverlay", STATUS_ENDING.data());
        case RestartStep::Starting:
            return QCoreApplication::translate("kelvara::ui::BusyOverlay", STATUS_STARTING.data());
        case RestartStep::StartingSafe:
            return QCoreApplication::translate("kelvara::ui::BusyOverlay",
                                               STATUS_STARTING_SAFE.data());
        case RestartStep::Checking:
            return QCoreApplication::translate("kelvara::ui::BusyOverlay", STATUS_CHECKING.data());
    }
    return {};
}

std::string_view step_name(RestartStep step) {
    switch (step) {
        case RestartStep::AskingToClose:
            return "asking Outlook to close";
        case RestartStep::OutlookAsks:
            return "waiting for an answer in Outlook's window";
        case RestartStep::Ending:
            return "ending Outlook";
        case RestartStep::Starting:
            return "starting Outlook";
        case RestartStep::StartingSafe:
            return "starting Outlook in Safe Mode";
        case RestartStep::Checking:
            return "checking that Outlook started";
    }
    return "restarting Outlook";
}

BusyOverlay::BusyOverlay(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("busy_overlay"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(
        frame_rules(objectName(), theme::SURFACE_CARD, 14, theme::BORDER_SUBTLE) +
        theme::style_sheet(QStringLiteral("#busy_progress::chunk { background: {BRAND_INDIGO}; }\n"
                                          "#busy_choices { background: transparent; }\n")) +
        button_rules(QStringLiteral("busy_end_now"), theme::BRAND_INDIGO, theme::BRAND_INDIGO_HOVER,
                     theme::TEXT_ON_PRIMARY, 8) +
        button_rules(QStringLiteral("busy_cancel"), {}, theme::BG_GRADIENT_BOTTOM,
                     theme::BRAND_INDIGO, 8, theme::BRAND_INDIGO));

    Packer box(this, Packer::Axis::Vertical);
    label = make_label(this, QStringLiteral("busy_label"), tr("Working..."), theme::FONT_BODY_BOLD,
                       theme::TEXT_PRIMARY);
    box.pack(label, {24, 24, 18, 8});

    // The step: said through the indicator's description, not again as a text.
    status_label = make_label(this, QStringLiteral("busy_status"), QString(), theme::FONT_BODY,
                              theme::TEXT_SECONDARY);
    status_label->setAlignment(Qt::AlignCenter);
    mark_decorative(status_label);
    status_label->QWidget::hide();
    box.pack(status_label, {24, 24, 0, 10});

    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("busy_progress"));
    progress->setTextVisible(false);
    progress->setFixedWidth(240);
    progress->setRange(0, 1);  // idle: a busy bar would keep an animation timer running
    progress->setAccessibleName(tr("Progress"));
    box.pack(progress, {24, 24, 0, 18});

    choices = make_frame(this, QStringLiteral("busy_choices"));
    Packer choice_box(choices, Packer::Axis::Vertical);
    auto* buttons = make_frame(choices, QStringLiteral("busy_choice_buttons"));
    Packer button_row(buttons, Packer::Axis::Horizontal);
    const QString loses = tr("Unsaved changes in Outlook are lost.");
    end_now_btn = make_button(buttons, QStringLiteral("busy_end_now"), tr("End Outlook now"),
                              theme::FONT_BUTTON_SM, tr("Ends Outlook at once. %1").arg(loses));
    end_now_btn->setFixedHeight(36);
    end_now_btn->setMinimumWidth(150);
    cancel_btn =
        make_button(buttons, QStringLiteral("busy_cancel"), tr("Cancel"), theme::FONT_BUTTON_SM,
                    tr("Stops the restart and leaves Outlook as it is"));
    cancel_btn->setFixedSize(110, 36);
    button_row.pack(end_now_btn, {0, 6, 0, 0});
    button_row.pack(cancel_btn, {6, 0, 0, 0});
    choice_box.pack(buttons, {}, Fill::None, Anchor::Center);
    QLabel* hint = make_label(choices, QStringLiteral("busy_choice_hint"),
                              tr("\u201C%1\u201D: %2").arg(end_now_btn->text(), loses),
                              theme::FONT_SMALL, theme::TEXT_SECONDARY);
    mark_decorative(hint);  // the button's description says it
    choice_box.pack(hint, {0, 0, 8, 0}, Fill::None, Anchor::Center);
    countdown_label = make_label(choices, QStringLiteral("busy_countdown"), QString(),
                                 theme::FONT_SMALL_BOLD, theme::TEXT_PRIMARY);
    mark_decorative(countdown_label);
    countdown_label->QWidget::hide();
    choice_box.pack(countdown_label, {0, 0, 4, 0}, Fill::None, Anchor::Center);
    box.pack(choices, {24, 24, 0, 18}, Fill::X);
    choices->QWidget::hide();
    connect(end_now_btn, &QPushButton::clicked, this, &BusyOverlay::end_now_requested);
    connect(cancel_btn, &QPushButton::clicked, this, &BusyOverlay::cancel_requested);

    // Escape is Cancel wherever the focus is in the window, while Cancel is offered.
    _escape =
        new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WindowShortcut);
    _escape->setEnabled(false);
    connect(_escape, &QShortcut::activated, this, [this] {
        if (choices_shown()) emit cancel_requested();
    });

    _countdown_timer = new QTimer(this);
    _countdown_timer->setInterval(1000);
    connect(_countdown_timer, &QTimer::timeout, this, &BusyOverlay::_tick);

    QFrame::hide();
    if (parent != nullptr) parent->installEventFilter(this);
}

void BusyOverlay::show(const QString& text) {
    label->setText(text);
    label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance(text));
    label->setAccessibleName(text);
    setAccessibleName(text);
    progress->setAccessibleDescription(text);
    progress->setRange(0, 0);
    _fit();
    raise();
    QFrame::show();
    announce_busy_change(window());
}

void BusyOverlay::hide() {
    show_choices(false);
    set_countdown(0);
    set_status(QString());
    QFrame::hide();
    progress->setRange(0, 1);
    progress->reset();
    setAccessibleName(QString());
    announce_busy_change(window());
}

void BusyOverlay::set_status(const QString& status) {
    if (status_label->text() == status && accessibleDescription() == status) return;
    status_label->setText(status);
    status_label->setMinimumWidth(QFontMetrics(status_label->font()).horizontalAdvance(status));
    status_label->setVisible(!status.isEmpty());
    // The toolkit tells screen readers of the new description with its
    // description-changed event; Qt 6.4 has no announcement of its own.
    setAccessibleDescription(status);
    if (isVisible()) _fit();
}

QString BusyOverlay::status() const { return status_label->text(); }

bool BusyOverlay::choices_shown() const { return !choices->isHidden(); }

void BusyOverlay::show_choices(bool shown) {
    if (shown == choices_shown()) return;
    const bool focus_inside = choices->isAncestorOf(QApplication::focusWidget());
    choices->setVisible(shown);
    _escape->setEnabled(shown);
    if (isVisible()) _fit();
    // The buttons are new to the tree: tell screen readers it changed.
    QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
    if (shown) {
        // A keyboard focus, so that its ring shows however the restart began.
        end_now_btn->setFocus(Qt::TabFocusReason);
    } else if (focus_inside && isVisible()) {
        setFocus(Qt::OtherFocusReason);
    }
}

void BusyOverlay::set_countdown(int seconds) {
    _seconds_left = std::max(0, seconds);
    if (_seconds_left > 0) {
        _countdown_timer->start();
    } else {
        _countdown_timer->stop();
    }
    _show_countdown();
}

void BusyOverlay::_tick() {
    if (_seconds_left > 0) --_seconds_left;
    if (_seconds_left == 0) _countdown_timer->stop();
    _show_countdown();
}

void BusyOverlay::_show_countdown() {
    const QString text =
        _seconds_left > 0 ? tr("Outlook is ended in %1 s if it does not close.").arg(_seconds_left)
                          : QString();
    countdown_label->setText(text);
    if (countdown_label->isHidden() == text.isEmpty()) return;
    countdown_label->setVisible(!text.isEmpty());
    if (isVisible()) _fit();  // one line more or less
}

void BusyOverlay::_fit() {
    // A text set a moment ago is not yet in the nested layouts' cached
    // sizes; activating the layout renews them all.
    if (QLayout* box = layout()) box->activate();
    resize(sizeHint());
    _center();
}

void BusyOverlay::_center() {
    if (QWidget* p = parentWidget()) {
        move((p->width() - width()) / 2, (p->height() - height()) / 2);
    }
}

bool BusyOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) _center();
    return QFrame::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// BrandWordmark

int BrandWordmark::small_font_size(int size) {
    return std::max(16, static_cast<int>(std::floor(size * 0.55)));
}

BrandWordmark::BrandWordmark(QWidget* master, int size) : QFrame(master) {
    setObjectName(QStringLiteral("brand_wordmark"));
    setAccessibleName(tr("Kelvara Outlook by ZORVIK"));
    // The brand reads left to right in a mirrored window too.
    setLayoutDirection(Qt::LeftToRight);
    const theme::FontSpec main{theme::FONT_FAMILY_BLACK, size, true};
    const theme::FontSpec small{theme::FONT_FAMILY_DISPLAY, small_font_size(size), true};

    struct Word {
        const char* name;
        const char* text;
        const theme::FontSpec& font;
        std::string_view colour;
        int inner;
    };
    const Word words[] = {
        {"wordmark_kelvara", "Kelvara", main, theme::BRAND_RED, 0},
        {"wordmark_outlook", "Outlook", main, theme::BRAND_NAVY, 4},
        {"wordmark_by", " by ", small, theme::TEXT_SECONDARY, 0},
        {"wordmark_zorvik", "ZORVIK", main, theme::BRAND_INDIGO, 0},
    };
    Packer box(this, Packer::Axis::Horizontal);
    for (const Word& word : words) {
        const QString text = QString::fromLatin1(word.text);
        QLabel* label =
            make_label(this, QString::fromLatin1(word.name), text, word.font, word.colour);
        if (word.inner > 0) {
            label->setContentsMargins(word.inner, 0, word.inner, 0);
            label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance(text) +
                                   2 * word.inner);
        }
        box.pack(label);
    }
}

// ---------------------------------------------------------------------------
// FeatureTile

FeatureTile::FeatureTile(QWidget* master, const QString& number, const QString& title,
                         const QString& body, const theme::TileAccent& accent)
    : QFrame(master) {
    setObjectName(QStringLiteral("feature_tile"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(frame_rules(objectName(), theme::SURFACE_CARD, 12, theme::BORDER_SUBTLE) +
                  frame_rules(QStringLiteral("feature_tile_stripe"), accent.bar, 2, {}) +
                  QStringLiteral("#feature_tile_number { background: %1; color: %2;"
                                 " border-radius: 8px; }\n")
                      .arg(qcolor(accent.num_bg), qcolor(accent.num_fg)));
    setAccessibleName(title);
    setAccessibleDescription(body);

    Packer box(this, Packer::Axis::Horizontal);
    QFrame* stripe = make_frame(this, QStringLiteral("feature_tile_stripe"));
    mark_decorative(stripe);
    stripe->setFixedWidth(4);
    box.pack(stripe, {0, 0, 10, 10}, Fill::Y);

    QFrame* column = make_frame(this, QStringLiteral("feature_tile_content"));
    box.pack(column, {14, 14, 12, 12}, Fill::Both, Anchor::Center, true);
    Packer content(column, Packer::Axis::Vertical);

    QFrame* top = make_frame(column, QStringLiteral("feature_tile_top"));
    content.pack(top, {}, Fill::X, Anchor::West);
    Packer line(top, Packer::Axis::Horizontal);
    QLabel* badge =
        make_label(top, QStringLiteral("feature_tile_number"), number, theme::FONT_TILE_NUM);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(34, 26);
    line.pack(badge);
    QLabel* title_label = make_label(top, QStringLiteral("feature_tile_title"), title,
                                     theme::FONT_TILE_TITLE, theme::TEXT_PRIMARY);
    line.pack(title_label, {10, 0, 0, 0}, Fill::None, Anchor::West);
    // The number is ornament and the title the tile's own name: the line
    // they share says nothing a screen reader has not heard.
    mark_decorative(top);
    content.pack(make_label(column, QStringLiteral("feature_tile_body"), body,
                            theme::FONT_TILE_BODY, theme::TEXT_SECONDARY, 260),
                 {0, 0, 6, 0}, Fill::X, Anchor::West);
}

}  // namespace kelvara::ui
