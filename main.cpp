// The entry: settings and log first (a failure there ends the process before
// any window or log exists, reported on standard error and, on Windows, in a
// native box), then the hand-over to a start that already runs in this
// session, and only for the start that goes on the window side: the
// toolkit's application, the main window and the event loop until the
// window is closed. A later start so never starts the toolkit: the lock, the
// channel and the foreground permission need none of it.
//
// The process ends at once when the loop returns (sys::end_process: on
// Windows TerminateProcess, elsewhere std::_Exit): a restart worker may still
// be running, and neither static destruction, the toolkit's teardown nor a
// library's detach code may race it or wait for it. Every log record is
// flushed when it is written.

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "base/config.hpp"
#include "base/system.hpp"
#include "instance/desktop.hpp"
#include "instance/single_instance.hpp"
#include "instance/startup.hpp"
#include "instance/text.hpp"
#include "log/logger.hpp"
#include "ui/bring_to_front.hpp"
#include "ui/first_frame.hpp"
#include "ui/language.hpp"
#include "ui/main_window.hpp"

namespace {

[[noreturn]] void end_process(int status) { kelvara::sys::end_process(status); }

// Before the log exists the witnesses are standard error (when there is one)
// and, on Windows, a box: a double-clicked program has no console.
[[noreturn]] void fail_before_log(const std::string& what) {
    end_process(kelvara::instance::report_setup_failure(
        what, stderr, kelvara::instance::desktop::show_error_box));
}

// The first start of this user and session goes on with the returned object
// serving later starts; a later start hands over to it and ends here with 0.
kelvara::instance::SingleInstance* claim_or_hand_over(const kelvara::logger::Channel& log) {
    using kelvara::instance::SingleInstance;
    const auto folder =
        QString::fromStdString(kelvara::sys::path_to_utf8(kelvara::config::APP_DIR()));
    auto* instance = new SingleInstance(
        kelvara::instance::instance_names(folder, kelvara::instance::desktop::current_scope()));
    switch (instance->claim()) {
        case SingleInstance::Role::HandedOver:
            log.info(
                "Already running in this session (process %s): brought its window to the front",
                instance->holder_pid());
            end_process(0);
        case SingleInstance::Role::Alone:
            // Only a lock that names its holder tells of a running start.
            if (instance->holder_pid() > 0) {
                log.warning(
                    "Could not hand over to the running start; opening a window of its own: %s",
                    instance->problem().toStdString());
            } else {
                log.warning("Could not check for a running start; opening a window of its own: %s",
                            instance->problem().toStdString());
            }
            break;
        case SingleInstance::Role::First:
            break;
    }
    return instance;
}

// Makes the application and the main window, serves later starts after the
// window's first frame, and runs until the window is closed; the process's
// exit status (1 when the start failed, after its record and box).
int run_window(kelvara::instance::SingleInstance& instance, int& argc, char** argv,
               const kelvara::logger::Channel& log) {
    using namespace kelvara;
    try {
        // Neither is ever destroyed: the process ends with _Exit.
        new QApplication(argc, argv);
        ui::use_display_language();  // before the first window
        auto* window = new ui::MainWindow;
        // Later starts are served from right after the first frame: they keep
        // trying to reach this one for seconds.
        ui::after_first_frame(window, [&instance, window, &log] {
            instance.serve([window] { ui::bring_to_front(window); });
            if (const QString problem = instance.problem(); !problem.isEmpty()) {
                log.warning(
                    "A later start in this session may not reach this one, and would then open "
                    "a window of its own: %s",
                    problem.toStdString());
            }
        });
        window->show();
        (void)QApplication::exec();
        instance.release();
        return 0;
    } catch (...) {
        // One description of the error serves the record and the box.
        const logger::CaughtError error = logger::caught_error();
        log.error_with_trace(error.trace(), "Fatal error during startup: %s", error.text);
        if (QApplication::instance() != nullptr) {
            try {
                QMessageBox::critical(nullptr, to_qstring(config::APP_NAME),
                                      instance::startup_error_text(error.text));
            } catch (...) {
                // Nothing is left to report to.
            }
        }
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kelvara;
    // Before any library is loaded on demand: none from the current folder.
    sys::restrict_library_search();
    if (const Result<> loaded = config::load(); !loaded) fail_before_log(loaded.error());
    if (const Result<> configured = logger::configure(logger::default_setup()); !configured)
        fail_before_log(configured.error());

    const logger::Channel& log = logger::get_logger("main");
    log.info("Starting %s v%s", config::APP_NAME, config::APP_VERSION);
    log.info("Data folder: %s", config::APP_DIR());

    // The toolkit sees the program name only: no argument is interpreted.
    static char fallback_name[] = "KelvaraOutlook";
    static char* qt_argv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallback_name, nullptr};
    static int qt_argc = 1;

    int status = 1;
    try {
        // Without a display the toolkit would abort the process while starting.
        if (const Result<> display = instance::display_available(sys::env_var); !display)
            throw std::runtime_error(display.error());
        instance::SingleInstance* instance =
            claim_or_hand_over(log);  // never destroyed: end_process
        status = run_window(*instance, qt_argc, qt_argv, log);
    } catch (...) {
        // Before the window side runs there is no toolkit for a box: the
        // desktop's own box says it, as for a start without its data folder.
        const logger::CaughtError error = logger::caught_error();
        log.error_with_trace(error.trace(), "Fatal error during startup: %s", error.text);
        instance::desktop::show_error_box(config::APP_NAME,
                                          instance::startup_error_text(error.text).toStdString());
        end_process(1);
    }
    end_process(status);
}
