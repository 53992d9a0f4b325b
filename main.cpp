// The entry: settings and log first (a failure there ends the process before
// any window or log exists), then the guarded start of the toolkit and the
// main window, and the event loop until the window is closed.
//
// The process ends with std::_Exit once the loop returns: a restart worker
// may still be running, and neither static destruction nor the toolkit's
// teardown may race it. Every log record is flushed when it is written.

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "config.hpp"
#include "logger.hpp"
#include "main_window.hpp"
#include "startup.hpp"
#include "system.hpp"

namespace {

[[noreturn]] void end_process(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

// Before the log exists the only witness is standard error (when there is one).
[[noreturn]] void fail_before_log(const std::string& what) {
    std::fprintf(stderr, "Kelvara Outlook: %s\n", what.c_str());
    end_process(2);
}

std::string current_error_text() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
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
        // Neither is ever destroyed: the process ends with _Exit.
        new QApplication(qt_argc, qt_argv);
        auto* window = new ui::MainWindow;
        window->show();
        (void)QApplication::exec();
    } catch (...) {
        const std::string what = current_error_text();
        log.error_with_trace(logger::describe_current_exception(), "Fatal error during startup: %s",
                             what);
        if (QApplication::instance() != nullptr) {
            try {
                QMessageBox::critical(
                    nullptr, QString::fromUtf8(config::APP_NAME.data(), config::APP_NAME.size()),
                    ui::startup_error_text(what));
            } catch (...) {
                // Nothing is left to report to.
            }
        }
        end_process(1);
    }
    end_process(0);
}
