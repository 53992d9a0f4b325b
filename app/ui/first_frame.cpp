#include "ui/first_frame.hpp"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <utility>

namespace kelvara::ui {

FirstFrameWatcher::FirstFrameWatcher(QWidget* window, std::function<void()> then)
    : QObject(window), _then(std::move(then)) {
    window->installEventFilter(this);
}

bool FirstFrameWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched == parent()) {
        watched->removeEventFilter(this);
        // Queued: the paint is flushed to the window system first. Deleting
        // the watcher (a child of the window) drops the call if the window
        // goes before it runs.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const std::function<void()> then = std::move(_then);
                deleteLater();
                if (then) then();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void after_first_frame(QWidget* window, std::function<void()> then) {
    if (window != nullptr) new FirstFrameWatcher(window, std::move(then));
}

}  // namespace kelvara::ui
