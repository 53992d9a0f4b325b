#pragma once
// What the window benchmarks share: a watcher for the first paint and the
// main window's dependencies with nothing that touches the system.

#include <QEvent>
#include <QObject>
#include <QString>
#include <string>
#include <string_view>

#include "fake_window_deps.hpp"
#include "ui/main_window.hpp"

#ifndef KELVARA_SOURCE_DIR
#define KELVARA_SOURCE_DIR "."
#endif

namespace kelvara::bench {

// Notes the first paint event of the watched window.
class FirstPaint : public QObject {
  public:
    bool painted = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// The window with nothing that touches the system, and the assets of
// asset_root (the source tree by default).
inline ui::MainWindowDeps quiet_deps(std::string asset_root = KELVARA_SOURCE_DIR) {
    return ui::fakes::quiet_window_deps(std::move(asset_root));
}

}  // namespace kelvara::bench
