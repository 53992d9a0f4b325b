// Renders the main window offscreen and writes PNG pictures of it, so that
// its layout can be looked at without a desktop:
//   screenshots OUTPUT_FOLDER [ASSET_ROOT]
// ASSET_ROOT is the folder that holds assets/ (default: the source tree's).
// Pictures: main_1020x720.png, main_960x680.png, main_1400x720.png,
// main_busy.png (restart under way, with its step), main_busy_choices.png
// (Outlook asks: the two choices and the countdown), main_focus.png
// (keyboard focus on the first card's button), outcome_box.png (the box that
// ends a restart).
// KELVARA_LANGUAGE names a shipped language (de, ja, ar, ...) to show the
// window in; empty or unset, English.

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <future>
#include <string>

#include "fake_window_deps.hpp"
#include "log/logger.hpp"
#include "ui/components.hpp"
#include "ui/language.hpp"
#include "ui/main_window.hpp"

#ifndef KELVARA_SOURCE_DIR
#define KELVARA_SOURCE_DIR "."
#endif

namespace {

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

bool save(QWidget& window, const QDir& folder, const char* name) {
    settle();
    const QString file = folder.filePath(QLatin1String(name));
    const bool ok = window.grab().save(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots OUTPUT_FOLDER [ASSET_ROOT]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string asset_root = argc > 2 ? argv[2] : KELVARA_SOURCE_DIR;
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) return 1;
    // The log goes nowhere near the user's data folder.
    (void)kelvara::logger::configure(
        {folder.filePath(QStringLiteral("screenshots.log")).toStdString()});

    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    const kelvara::ui::Translation translation(qEnvironmentVariable("KELVARA_LANGUAGE"));

    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    kelvara::ui::MainWindowDeps deps = kelvara::ui::fakes::quiet_window_deps(asset_root);
    deps.restart = [released](bool, kelvara::ui::RestartControl&) {
        released.wait();
        return kelvara::ui::RestartOutcome::Restarted;
    };
    QString outcome;
    deps.message = [&outcome](QWidget*, kelvara::ui::MessageKind, const QString&,
                              const QString& text) { outcome = text; };

    kelvara::ui::MainWindow window(deps);
    window.resize(1020, 720);
    window.show();
    bool ok = save(window, folder, "main_1020x720.png");
    window.resize(960, 680);
    ok = save(window, folder, "main_960x680.png") && ok;
    window.resize(1400, 720);
    ok = save(window, folder, "main_1400x720.png") && ok;
    window.resize(1020, 720);
    settle();

    window.activateWindow();
    window.kelvara_card->button->setFocus(Qt::TabFocusReason);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(&window, &tab);  // marks the window as driven from the keyboard
    window.kelvara_card->button->setFocus(Qt::TabFocusReason);
    ok = save(window, folder, "main_focus.png") && ok;

    window.kelvara_card->button->click();
    window.show_restart_step(kelvara::ui::RestartStep::AskingToClose);
    ok = save(window, folder, "main_busy.png") && ok;
    window.show_restart_step(kelvara::ui::RestartStep::OutlookAsks);
    window.show_restart_choices(true, 60);
    ok = save(window, folder, "main_busy_choices.png") && ok;
    release.set_value();
    for (int i = 0; i < 200 && window.busy->isVisible(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QMessageBox box(QMessageBox::Information, window.windowTitle(), outcome, QMessageBox::Ok,
                    &window);
    box.show();
    ok = save(box, folder, "outcome_box.png") && ok;
    return ok ? 0 : 1;
}
