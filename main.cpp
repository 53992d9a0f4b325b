// The entry: settings and log first (a failure there ends the process before
// any window or log exists, reported on standard error and, on Windows, in a
// native box), then the hand-over to a start that already runs in this
// session (before any toolkit exists), the guarded start of the toolkit, the
// main window, and the event loop until the window is closed.
//
// The process ends with std::_Exit once the loop returns: a restart worker
// may still be running, and neither static destruction nor the toolkit's
// teardown may race it. Every log record is flushed when it is written.

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "config.hpp"
#include "desktop.hpp"
#include "first_frame.hpp"
#include "logger.hpp"
#include "main_window.hpp"
#include "single_instance.hpp"
#include "startup.hpp"
#include "system.hpp"
#include "text.hpp"

namespace {

[[noreturn]] void end_process(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

// Before the log exists the witnesses are standard error (when there is one)
// and, on Windows, a box: a double-clicked program has no console.
[[noreturn]] void fail_before_log(const std::string& what) {
    end_process(
        kelvara::ui::report_setup_failure(what, stderr, kelvara::ui::desktop::show_error_box));
}

// The first start of this user and session goes on with the returned object
// serving later starts; a later start hands over to it and ends here with 0.
kelvara::ui::SingleInstance* claim_or_hand_over(const kelvara::logger::Channel& log) {
    using kelvara::ui::SingleInstance;
    const auto folder =
        QString::fromStdString(kelvara::sys::path_to_utf8(kelvara::config::APP_DIR()));
    auto* instance = new SingleInstance(
        kelvara::ui::instance_names(folder, kelvara::ui::desktop::current_scope()));
    switch (instance->claim()) {
        case SingleInstance::Role::HandedOver:
            log.info(
                "Already running in this session (process %s): brought its window to the front",
                instance->holder_pid());
            end_process(0);
        case SingleInstance::Role::Alone:
            log.warning("Could not hand over to the running start; opening a window of its own: %s",
                        instance->problem().toStdString());
            break;
        case SingleInstance::Role::First:
            break;
    }
    return instance;
}

// The first start serves later ones from right after its first frame: a
// later start keeps trying to reach it for seconds.
void serve_after_first_frame(kelvara::ui::SingleInstance* instance, QWidget* window,
                             const kelvara::logger::Channel& log) {
    kelvara::ui::after_first_frame(window, [instance, window, &log] {
        instance->serve([window] { kelvara::ui::bring_to_front(window); });
        if (!instance->problem().isEmpty()) {
            log.warning("Later starts in this session cannot hand over to this one: %s",
                        instance->problem().toStdString());
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kelvara;
    if (auto error = config::load()) fail_before_log(*error);
    if (auto error = logger::configure(logger::default_setup())) fail_before_log(*error);

    const logger::Channel& log = logger::get_logger("main");
    log.info("Starting %s v%s", config::APP_NAME, config::APP_VERSION);
    log.info("Data folder: %s", config::APP_DIR());

    // The toolkit sees the program name only: no argument is interpreted.
    static char fallback_name[] = "KelvaraOutlook";
    static char* qt_argv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallback_name, nullptr};
    static int qt_argc = 1;

    try {
        // Without a display the toolkit would abort the process while starting.
        if (auto reason = ui::missing_display(sys::env_var)) throw std::runtime_error(*reason);
        // A later start hands over and ends before any toolkit exists: the
        // lock, the channel and the foreground permission need none. Only
        // the start that goes on builds the application and its window.
        // Neither is ever destroyed: the process ends with _Exit.
        ui::SingleInstance* instance = claim_or_hand_over(log);
        new QApplication(qt_argc, qt_argv);
        auto* window = new ui::MainWindow;
        serve_after_first_frame(instance, window, log);
        window->show();
        (void)QApplication::exec();
        instance->release();  // the next start finds the lock free
    } catch (...) {
        // One description of the error serves the record and the box.
        const logger::CaughtError error = logger::caught_error();
        log.error_with_trace(error.trace(), "Fatal error during startup: %s", error.text);
        if (QApplication::instance() != nullptr) {
            try {
                QMessageBox::critical(nullptr, ui::to_qstring(config::APP_NAME),
                                      ui::startup_error_text(error.text));
            } catch (...) {
                // Nothing is left to report to.
            }
        }
        end_process(1);
    }
    end_process(0);
}
