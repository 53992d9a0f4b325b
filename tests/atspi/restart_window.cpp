// The main window with a stand-in restart that goes through the steps a
// restart reports, for the screen-reader check (tests/atspi/run.sh): each
// step is reported from the worker thread through the window's restart
// control, which hands it on through the UI event queue, 1.5 s apart, and while "Outlook asks" the
// window offers its choices. "Restart Outlook" runs the steps of a normal restart, "Start Safe
// Mode" those of a Safe Mode start. No Outlook, no boxes, no links.

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

#include "fake_window_deps.hpp"
#include "log/logger.hpp"
#include "ui/components.hpp"
#include "ui/main_window.hpp"

namespace {

using kelvara::ui::MainWindow;
using kelvara::ui::RestartStep;

// What the window is told at one step: the step, and whether it offers its
// choices then.
struct Told {
    RestartStep step;
    bool choices;
};

const std::vector<Told> NORMAL = {{RestartStep::AskingToClose, false},
                                  {RestartStep::OutlookAsks, true},
                                  {RestartStep::Ending, false},
                                  {RestartStep::Starting, false},
                                  {RestartStep::Checking, false}};
const std::vector<Told> SAFE = {{RestartStep::AskingToClose, false},
                                {RestartStep::StartingSafe, false},
                                {RestartStep::Checking, false}};

constexpr auto STEP_TIME = std::chrono::milliseconds(1500);

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: atspi_restart_window LOG_FILE\n");
        return 2;
    }
    (void)kelvara::logger::configure({argv[1]});
    QApplication app(argc, argv);

    kelvara::ui::MainWindowDeps deps = kelvara::ui::fakes::quiet_window_deps(KELVARA_SOURCE_DIR);
    // The steps go through the window's own hand-off, as the real restart's do.
    deps.restart = [](bool safe_mode, kelvara::ui::RestartControl& control) {
        for (const Told& t : safe_mode ? SAFE : NORMAL) {
            control.report({t.step, t.choices ? 60 : 0});
            std::this_thread::sleep_for(STEP_TIME);
        }
        return kelvara::outlook_service::RestartOutcome::Restarted;
    };
    MainWindow w(std::move(deps));
    w.show();
    return QApplication::exec();
}
