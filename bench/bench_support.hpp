#pragma once
// What the window benchmarks share: a watcher for the first paint and the
// main window's dependencies with nothing that touches the system.

#include <QEvent>
#include <QObject>
#include <QString>
#include <string>
#include <string_view>

#include "main_window.hpp"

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

// A restart that succeeds at once, silent boxes and links, and the assets of
// asset_root (the source tree by default).
inline ui::MainWindowDeps quiet_deps(std::string asset_root = KELVARA_SOURCE_DIR) {
    ui::MainWindowDeps deps;
    deps.restart = [](bool) { return true; };
    deps.message = [](QWidget*, ui::MessageKind, const QString&, const QString&) {};
    deps.open_link = [](const QString&) {};
    deps.asset = [root = std::move(asset_root)](std::string_view relative) {
        return root + "/" + std::string(relative);
    };
    return deps;
}

}  // namespace kelvara::bench
