// The main window with the Next steps dialog open over it, on a fake desk
// that has both classic Outlook (with one add-in of the user's and a window
// position of its own) and the new Outlook, for the screen-reader check
// (tests/atspi/run.sh). Before it shows anything it writes what a screen
// reader must find there, from the steps the desk has, to the file it is
// given: "heading=N. title" for each step and "button=label" for each of its
// actions, one a line. An action that asks first is always answered no,
// links open nothing, and no box opens: nothing on the machine changes.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "desk/next_steps.hpp"
#include "fake_desk.hpp"
#include "fake_window_deps.hpp"
#include "log/logger.hpp"
#include "temp_dir.hpp"
#include "ui/main_window.hpp"
#include "ui/next_steps_dialog.hpp"

namespace {

namespace ts = kelvara::testing_support;
using kelvara::desk::Hive;

constexpr int OPEN_AFTER_MS = 1500;

void fill_desk(ts::FakeDesk& desk) {
    ts::register_classic(desk);
    ts::install_new_outlook(desk);
    ts::add_addin(desk, Hive::CurrentUser, "Contoso.Addin", 3, "Contoso Tools");
    desk.set({Hive::CurrentUser, kelvara::desk::RegistryView::Bits64,
              std::string(kelvara::desk::FRAME_KEY), std::string(kelvara::desk::FRAME_VALUE)},
             kelvara::desk::RawValue{kelvara::desk::REG_TYPE_BINARY, {0x2c, 0, 0, 0}, {}});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: atspi_next_steps_window LOG_FILE EXPECTED_FILE\n");
        return 2;
    }
    (void)kelvara::logger::configure({argv[1]});
    ts::TempDir dir;
    ts::FakeDesk desk;
    fill_desk(desk);

    const kelvara::desk::UndoStore undo(dir.path() / "undo");
    std::ofstream expected(argv[2], std::ios::binary);
    int number = 0;
    for (const kelvara::desk::Step& step :
         kelvara::desk::next_steps(kelvara::desk::read_desk(desk), undo)) {
        expected << "heading=" << ++number << ". " << step.title << "\n";
        for (const kelvara::desk::Action& action : step.actions)
            expected << "button=" << action.label << "\n";
    }
    expected.close();
    if (!expected) {
        std::fprintf(stderr, "could not write %s\n", argv[2]);
        return 2;
    }

    QApplication app(argc, argv);
    kelvara::ui::MainWindow window(kelvara::ui::fakes::quiet_window_deps(KELVARA_SOURCE_DIR));
    window.show();

    kelvara::ui::NextStepsDeps deps;
    deps.desk = &desk;
    deps.undo_folder = undo.folder();
    deps.log_folder = dir.path() / "logs";
    deps.restart_with = [](std::string_view) { return false; };
    deps.running = [](kelvara::outlook_service::Client) { return std::optional<bool>(false); };
    deps.open_link = [](const QString&) {};
    deps.confirm = [](QWidget*, const QString&, const QString&) { return false; };
    deps.message = [](QWidget*, kelvara::ui::MessageKind, const QString&, const QString&) {};
    deps.pick_folder = [](QWidget*, const QString&) { return QString(); };
    deps.report_start = QString::fromStdString((dir.path() / "out").string());
    deps.secret = "not-a-key";
    // Opened a moment after the main window, as the failure box's button
    // opens it: by then the accessibility bridge has asked which events are
    // listened to, and the dialog's activation is sent.
    QTimer::singleShot(OPEN_AFTER_MS, &window, [&window, deps = std::move(deps)] {
        new kelvara::ui::NextStepsDialog(&window, deps, {});
    });
    return QApplication::exec();
}
