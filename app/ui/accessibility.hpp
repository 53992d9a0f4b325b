#pragma once
// What screen readers meet in the program's windows. install_accessibility
// adds one accessible factory for the program's own widgets (Qt asks it
// before its own):
// - a card (ActionCard, FeatureTile, a frame with an accessible name) is a
//   grouping named by its title, whose title label is not repeated inside;
// - a decorative frame or label (mark_decorative) is left out of the tree;
//   frames that only lay out their children are plain fillers, never the
//   top-level "frame" Qt gives every QFrame;
// - a label marked with mark_heading is a heading, one marked with
//   mark_paragraph a paragraph;
// - the busy overlay is a busy progress indicator named by its text, with no
//   parts of its own, and the main window reports the busy state meanwhile;
// - a tab bar keeps its own accessible name; its tabs are page tabs that say
//   "selected" on the current one, are described by tab_description, and
//   are pressed to be shown;
// - a LinkLabel is a link with a press action.

#include <QString>

class QObject;
class QTabBar;
class QWidget;

namespace kelvara::ui {

// Installs the factory once per process; later calls do nothing.
void install_accessibility();

// Leaves widget (and what it holds) out of the accessible tree.
void mark_decorative(QWidget* widget);
[[nodiscard]] bool is_decorative(const QObject* object);

// Reads widget (a label) out as a heading.
void mark_heading(QWidget* widget);

// Reads widget (a label) out as a paragraph of a document, not as a label
// of the window: a screen reader does not read it out with the window's
// labels when the window opens, only when the user moves into it.
void mark_paragraph(QWidget* widget);

// Tells screen readers, whenever bar takes the focus, that the focus is on
// its current tab (which then says its name, "tab 1 of 3" and "selected").
// Call it when the bar is made: the first focus may come before a screen
// reader asks for the bar.
void focus_current_tab(QTabBar* bar);

// The description screen readers hear for tab index of bar, e.g. the whole
// text of the page it shows.
void set_tab_description(QTabBar* bar, int index, const QString& description);

// Tells screen readers that the busy state of window changed (the main
// window reads it from its busy overlay).
void announce_busy_change(QWidget* window);

}  // namespace kelvara::ui
