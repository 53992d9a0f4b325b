#pragma once
// The How-to-Use dialog: a child window of the main window with step-by-step
// guides in three tabs and the support contacts. It shows itself on
// construction, holds the application's input grab without blocking the code
// that opened it, and deletes itself when closed. Qt's parent ownership ties
// it to its master: it goes away with the main window at the latest.

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <algorithm>
#include <string_view>

#include "base/config.hpp"
#include "instance/text.hpp"
#include "ui/links.hpp"

class QWidget;

namespace kelvara::ui {

// The two addresses the dialog shows and opens. The defaults are the
// compiled-in settings; tests pass their own.
struct HelpLinks {
    QString website = to_qstring(config::APP_WEBSITE);
    QString support_email = to_qstring(config::APP_SUPPORT_EMAIL);
};

// The dialog's top edge never lies higher than this on the screen.
inline constexpr int CENTRE_MIN_TOP = 40;

// Half of value, rounded towards minus infinity (C++ division truncates
// towards zero, which would move a dialog wider than its parent one pixel
// too far right).
[[nodiscard]] constexpr int floor_half(int value) {
    return value >= 0 ? value / 2 : -((-(value + 1)) / 2) - 1;
}

// Top-left screen position that centres a dialog of the given size over the
// parent's client area; the top edge is held at CENTRE_MIN_TOP or below, x has
// no lower limit.
[[nodiscard]] constexpr QPoint centred_position(const QRect& parent_client, const QSize& dialog) {
    const int x = parent_client.x() + floor_half(parent_client.width() - dialog.width());
    const int y = parent_client.y() + floor_half(parent_client.height() - dialog.height());
    return {x, std::max(CENTRE_MIN_TOP, y)};
}

// Opens the Next steps, the focus coming with the reason given.
using NextStepsOpener = std::function<void(Qt::FocusReason)>;

class HelpDialog : public QDialog {
    Q_OBJECT
  public:
    // Builds the dialog over master, shows it application-modal and returns
    // at once. Links go to opener, fire and forget. The first focus (the
    // tabs) comes with first_focus: a keyboard reason (Tab) when a key opened
    // the dialog, so that it shows its ring from the start.
    // With next_steps, the Kelvara Outlook and Safe Mode guides end in a
    // link that closes the dialog and calls it (with a keyboard reason when a
    // key followed the link), to open the Next steps.
    explicit HelpDialog(QWidget* master, LinkOpener opener = open_in_system, HelpLinks links = {},
                        Qt::FocusReason first_focus = Qt::OtherFocusReason,
                        NextStepsOpener next_steps = {});

  private:
    void _center_on_master();
    void _build(const LinkOpener& opener, const HelpLinks& links);
    // The line that opens the Next steps, at the end of a guide; none without next_steps.
    void _next_steps_line(QWidget* parent, const QString& text);
    // The tab's scrolling card; blocks are added to the returned content frame.
    [[nodiscard]] static QWidget* _scrollable(QWidget* tab);
    static void _section_heading(QWidget* parent, const QString& text);
    static void _paragraph(QWidget* parent, const QString& text);
    static void _step(QWidget* parent, int number, const QString& title, const QString& body,
                      std::string_view accent);
    void _build_kelvara_tab(QWidget* tab);
    void _build_safe_tab(QWidget* tab);
    static void _build_support_tab(QWidget* tab, const LinkOpener& opener, const HelpLinks& links);

    NextStepsOpener _next_steps;
};

}  // namespace kelvara::ui
