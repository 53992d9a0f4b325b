#pragma once
// The marks a widget carries for screen readers, set where the widget is made
// and read by the program's accessible factory (accessibility.hpp): what is
// decoration, what is a heading or a paragraph, what a tab says, and when the
// window is busy. Widgets include this, never the factory.

#include <QString>

class QObject;
class QTabBar;
class QWidget;

namespace kelvara::ui {

// Leaves widget (and what it holds) out of the accessible tree.
void mark_decorative(QWidget* widget);
[[nodiscard]] bool is_decorative(const QObject* object);
[[nodiscard]] bool is_heading(const QObject* object);
[[nodiscard]] bool is_paragraph(const QObject* object);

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
// Names bar's current tab as the focus, when bar has the focus.
void tell_current_tab(QTabBar* bar);

// The description screen readers hear for tab index of bar, e.g. the whole
// text of the page it shows.
void set_tab_description(QTabBar* bar, int index, const QString& description);
[[nodiscard]] QString tab_description(const QTabBar* bar, int index);

// Tells screen readers that the busy state of window changed (the main
// window reads it from its busy overlay).
void announce_busy_change(QWidget* window);

}  // namespace kelvara::ui
