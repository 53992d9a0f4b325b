#pragma once
// What the first start does for a later one: its window in front.

class QWidget;

namespace kelvara::ui {

// Shows the window in front: out of the minimised state (a maximised window
// stays maximised), raised and activated; an open modal dialog over it is
// raised and activated after it, since it holds the input.
void bring_to_front(QWidget* window);

}  // namespace kelvara::ui
