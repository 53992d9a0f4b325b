#include "ui/gui_module.hpp"

#include <QApplication>
#include <QMessageBox>

#include "base/config.hpp"
#include "instance/startup.hpp"
#include "instance/text.hpp"
#include "log/logger.hpp"
#include "ui/bring_to_front.hpp"
#include "ui/first_frame.hpp"
#include "ui/language.hpp"
#include "ui/main_window.hpp"

#ifdef _WIN32
#define KELVARA_GUI_EXPORT extern "C" __declspec(dllexport)
#else
#define KELVARA_GUI_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace kelvara::gui {

int run(const Start& start) {
    const logger::Channel& log = logger::get_logger("main");
    try {
        // Neither is ever destroyed: the process ends with _Exit.
        new QApplication(*start.argc, start.argv);
        ui::use_display_language();  // before the first window
        auto* window = new ui::MainWindow;
        // Later starts are served from right after the first frame: they keep
        // trying to reach this one for seconds.
        ui::after_first_frame(window, [&start, window, &log] {
            const QString problem = start.serve([window] { ui::bring_to_front(window); });
            if (!problem.isEmpty()) {
                log.warning(
                    "A later start in this session may not reach this one, and would then open "
                    "a window of its own: %s",
                    problem.toStdString());
            }
        });
        window->show();
        (void)QApplication::exec();
        start.release();
        return 0;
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
        return 1;
    }
}

}  // namespace kelvara::gui

KELVARA_GUI_EXPORT int kelvara_gui_run(int version, const kelvara::gui::Start& start) {
    if (version != kelvara::gui::VERSION) return 1;
    return kelvara::gui::run(start);
}
