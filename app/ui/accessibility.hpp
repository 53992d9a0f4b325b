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
// The marks it reads are set through accessible_markers.hpp.

namespace kelvara::ui {

// Installs the factory once per process; later calls do nothing.
void install_accessibility();

}  // namespace kelvara::ui
