#pragma once
// The widget classes of the main window: the two action cards, the busy
// overlay, the brand wordmark and the feature tiles, and the small packing
// helpers they and the main window are laid out with.
//
// Layout is packing: a child goes into its parent's box layout against one
// side, with outer margins, optionally filling its slot and optionally taking
// a share of the spare space. Every box layout has spacing 0, so the margins
// of two neighbours add up and nothing else separates them. Each component
// styles itself with a style sheet scoped by the object names of its own
// children; colours come from theme only.

#include <QFrame>
#include <QLabel>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

#include "outlook/outlook_service.hpp"
#include "ui/links.hpp"
#include "ui/theme.hpp"

class QBoxLayout;
class QGridLayout;
class QProgressBar;
class QPushButton;
class QShortcut;
class QSpacerItem;
class QTimer;
class QLayout;

namespace kelvara::ui {

// Outer spacing of a packed child, in pixels.
struct Pad {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Which directions a packed child is stretched to in its slot.
enum class Fill { None, X, Y, Both };

// Where a child that is not stretched sits in its slot (centre by default).
enum class Anchor { Center, West, East, North, South };

enum class Side { Start, End };  // top/left or bottom/right of the box

// Packs children into one widget's box layout, in order, against its start
// (top or left) or end (bottom or right). Children packed against the end
// line up from the far edge inwards, as later children take what is left.
// A box in which nothing expands leaves its spare space between the two
// groups.
class Packer {
  public:
    enum class Axis { Vertical, Horizontal };
    Packer(QWidget* container, Axis axis);

    // The packer of a container that a Packer laid out before: packing goes
    // on where it left off.
    [[nodiscard]] static Packer of(QWidget* container);

    // Packs w with margins pad; returns w for chaining.
    QWidget* pack(QWidget* w, Pad pad = {}, Fill fill = Fill::None, Anchor anchor = Anchor::Center,
                  bool expand = false, Side side = Side::Start);

    // Packs label at the start, anchored west, filling its slot up to wrap
    // px: its text wraps at wrap px, or at the slot's width when that is
    // narrower, and its height follows its width.
    QLabel* pack_wrapped(QLabel* label, int wrap, Pad pad = {});

    [[nodiscard]] QBoxLayout* layout() const { return box_; }

  private:
    Packer(QBoxLayout* box, QSpacerItem* spare) : box_(box), spare_(spare) {}
    void insert_slot(int index, QLayout* slot, int stretch);
    [[nodiscard]] int spare_index() const;

    QBoxLayout* box_;
    QSpacerItem* spare_;  // the spare space between the start and the end children
};

// Lays out cells side by side in one grid row whose columns are all equally
// wide (never narrower than the widest cell needs) and share the row's whole
// width. gap is the margin on each side of a cell that faces a neighbour
// (the row's outer edges get none); vpad the margin above and below each
// cell. Cells stretch to all four sides of their cell.
QGridLayout* uniform_row(QWidget* row, const std::vector<QWidget*>& cells, int gap, int vpad = 0);

// text broken into lines no wider than width pixels in font, at word
// boundaries where possible: a wrap length that does not depend on how wide
// the label itself is laid out.
[[nodiscard]] QString wrap_lines(const QString& text, const QFont& font, int width);

// Keeps the dynamic property keyboard_focus of widget true while it holds
// a focus that came from the keyboard (Tab, Shift+Tab, or any focus once the
// window is driven from the keyboard) and false otherwise, also after a
// mouse click on it, so that style sheets can draw a focus ring for keyboard
// users only: selectors of the form [keyboard_focus="true"]. The property
// pressed_by_key tells whether the last press on widget came from a key
// (true) or from the mouse (false).
void ring_for_keyboard_focus(QWidget* widget);

// Makes the focus that window gives when it is shown and activated the first
// time a keyboard focus, with its ring (the toolkit forgets an earlier
// keyboard focus change when a window is shown).
void first_focus_from_keyboard(QWidget* window);

// A plain-text label with an object name (may be empty), in the given font
// and colour, anchored west; wrap > 0 breaks its text at that width. Its size
// is its text's, trailing blanks included. An empty colour leaves the text
// colour to the palette or a style sheet; otherwise the colour goes into the
// label's palette and its property brand_colour (a contrast theme replaces it).
QLabel* make_label(QWidget* parent, const QString& object_name, const QString& text,
                   const theme::FontSpec& font, std::string_view colour = {}, int wrap = 0);

// A plain frame with an object name that draws its style-sheet background;
// without a rule of its own it is transparent and shows its parent's colour.
QFrame* make_frame(QWidget* parent, const QString& object_name);

// Style-sheet rule for a frame: fill, corner radius and an optional 1 px border.
[[nodiscard]] QString frame_rules(const QString& object_name, std::string_view fill, int radius,
                                  std::string_view border = {});

// Style-sheet rules for a flat push button: fill (empty: transparent), hover
// fill, text colour, corner radius and an optional 1 px border. The disabled
// text colour is left to the application palette.
[[nodiscard]] QString button_rules(const QString& object_name, std::string_view fill,
                                   std::string_view hover, std::string_view text, int radius,
                                   std::string_view border = {});

// A push button in font, with the given cursor (a hand by default), reachable
// with Tab and pressed with Space, Enter or Return, with its text as
// accessible name and the given accessible description, and the property
// keyboard_focus for its focus ring (ring_for_keyboard_focus). The one
// builder of the program's buttons.
QPushButton* make_button(QWidget* parent, const QString& object_name, const QString& text,
                         const theme::FontSpec& font, const QString& description,
                         Qt::CursorShape cursor = Qt::PointingHandCursor);

// A text that opens an address: by a left click, as its pointing-hand
// cursor promises, and by Enter or Space once it has keyboard focus, which it
// shows by underlining its text inside the same 2 px ring the buttons draw,
// around its text, in its own text colour (a contrast theme's highlight). Screen readers meet it as
// a link with a press action (install_accessibility). opener gets link, which may be empty when the
// opener knows where to go itself. A rich-text QLabel link (Qt::LinksAccessibleByKeyboard) draws
// the same, but only its text is the link, so a click beside it in the row does nothing; Space does
// not open it, nor Enter unless Tab reached the link itself; an empty address leaves nothing to
// click; and screen readers hear static text with no press action.
class LinkLabel final : public QLabel {
    Q_OBJECT
  public:
    LinkLabel(const QString& text, QString link, LinkOpener opener, QWidget* parent);

    void activate() const;
    [[nodiscard]] const QString& link() const { return link_; }

    // Room the keyboard ring takes on each side of the text, in pixels; a
    // link whose text starts at its left edge needs that much margin.
    static constexpr int RING_ROOM = 3;
    // Where the keyboard ring goes: around the text, in the widget.
    [[nodiscard]] QRect ring_rect() const;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void set_underline(bool on);

    QString link_;
    LinkOpener opener_;
};

// A white card with a title, a wrapped description and one full-width action
// button. The button is the only field: the main window enables and disables it.
class ActionCard : public QFrame {
    Q_OBJECT
  public:
    ActionCard(QWidget* parent, const QString& title, const QString& description,
               const QString& button_text, std::function<void()> command,
               std::string_view accent = theme::BRAND_INDIGO,
               std::string_view hover = theme::BRAND_INDIGO_HOVER);

    QPushButton* button;
};

// The texts of the steps a restart goes through, each shown as the overlay's
// status line while the restart is in that step (UTF-8, with the ellipsis
// character).
inline constexpr std::string_view STATUS_ASKING_TO_CLOSE =
    QT_TRANSLATE_NOOP("kelvara::ui::BusyOverlay", "Asking Outlook to close\u2026");
inline constexpr std::string_view STATUS_OUTLOOK_ASKS = QT_TRANSLATE_NOOP(
    "kelvara::ui::BusyOverlay", "Outlook is asking you something. Answer it in Outlook's window.");
inline constexpr std::string_view STATUS_ENDING =
    QT_TRANSLATE_NOOP("kelvara::ui::BusyOverlay", "Ending Outlook\u2026");
inline constexpr std::string_view STATUS_STARTING =
    QT_TRANSLATE_NOOP("kelvara::ui::BusyOverlay", "Starting Outlook\u2026");
inline constexpr std::string_view STATUS_STARTING_SAFE =
    QT_TRANSLATE_NOOP("kelvara::ui::BusyOverlay", "Starting Outlook in Safe Mode\u2026");
inline constexpr std::string_view STATUS_CHECKING =
    QT_TRANSLATE_NOOP("kelvara::ui::BusyOverlay", "Checking that Outlook started\u2026");

// The steps of a restart, in the order a full restart meets them, as the
// restart reports them.
using RestartStep = outlook_service::RestartStep;

// The status line of step: one of the STATUS_ texts above.
[[nodiscard]] QString step_status(RestartStep step);
// The step in a few plain words for the log, e.g. "asking Outlook to close".
[[nodiscard]] std::string_view step_name(RestartStep step);

// An opaque card with a line of text over an indeterminate progress bar,
// centred in its parent while a long task runs. It follows the parent's size
// while shown. The progress bar is busy (and animates) only while the
// overlay is shown, so a hidden overlay costs no timer.
// Under the text a status line says the step the task is in; screen readers
// hear it as the busy indicator's description, which changes with its event.
// While the task waits for the user, the overlay offers two choices, "End
// Outlook now" and "Cancel" (also Escape), with an optional countdown; the
// focus then moves to "End Outlook now" with its ring.
class BusyOverlay : public QFrame {
    Q_OBJECT
  public:
    explicit BusyOverlay(QWidget* parent);

    void show(const QString& text = tr("Working..."));
    // Takes the overlay away, with its status, choices and countdown.
    void hide();

    // The status line under the text; empty hides it.
    void set_status(const QString& status);
    [[nodiscard]] QString status() const;
    // Shows or hides the two choices. Shown, they take the focus ("End
    // Outlook now", with its ring) and Escape means Cancel; hidden, a focus
    // inside them goes back to the overlay.
    void show_choices(bool shown);
    [[nodiscard]] bool choices_shown() const;
    // Counts down from seconds on the overlay, one a second, down to 0;
    // 0 or less takes the countdown away.
    void set_countdown(int seconds);
    [[nodiscard]] int countdown() const { return _seconds_left; }

    QLabel* label;
    QLabel* status_label;
    QProgressBar* progress;
    QWidget* choices;
    QPushButton* end_now_btn;
    QPushButton* cancel_btn;
    QLabel* countdown_label;

  signals:
    void end_now_requested();
    void cancel_requested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void _center();
    void _fit();
    void _tick();
    void _show_countdown();

    QTimer* _countdown_timer;
    QShortcut* _escape;
    int _seconds_left = 0;
};

// The product name in the brand colours: "Kelvara" "Outlook" " by " "ZORVIK",
// the large words at size, the small " by " on their middle line.
class BrandWordmark : public QFrame {
    Q_OBJECT
  public:
    explicit BrandWordmark(QWidget* master, int size = 44);

    // Pixel size of the small " by ": size * 0.55 rounded down, at least 16.
    [[nodiscard]] static int small_font_size(int size);
};

// One numbered feature: an accent stripe at the left edge, a number badge
// and a title on one line, and a wrapped body under them.
class FeatureTile : public QFrame {
    Q_OBJECT
  public:
    FeatureTile(QWidget* master, const QString& number, const QString& title, const QString& body,
                const theme::TileAccent& accent);
};

}  // namespace kelvara::ui
