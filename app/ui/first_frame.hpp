#pragma once
// Work that a window's first frame does not need, run right after that frame:
// the first paint of the window queues it, so it runs once the frame has
// been handed to the window system, before any later event of the loop.

#include <QObject>
#include <functional>

class QWidget;

namespace kelvara::ui {

// Runs then once, on the window's thread, after the first frame of window
// (a top-level widget) has been painted; never when window is destroyed
// before that. The watcher is a child of window.
void after_first_frame(QWidget* window, std::function<void()> then);

// The watcher behind after_first_frame: an event filter on the window that
// removes itself at the first paint.
class FirstFrameWatcher : public QObject {
    Q_OBJECT
  public:
    FirstFrameWatcher(QWidget* window, std::function<void()> then);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> _then;
};

}  // namespace kelvara::ui
