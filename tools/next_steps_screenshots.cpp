// Renders the Next steps dialog on a fake desk with every kind of step (both
// Outlook clients, the user's and the machine's add-ins, an update policy,
// Outlook's window position) into PNG files for a visual check: at the top
// of its list and scrolled to its end; and the help desk's report it saves
// from a log of two lines, into the same folder.
// Usage: next_steps_screenshots OUTPUT_FOLDER [--real-desk]
// (--real-desk: the system's own desk instead of the fake one, to see the
// report of a real Windows, or of Wine)
// With KELVARA_HIGH_CONTRAST set, the dialog is shown in that contrast theme;
// KELVARA_LANGUAGE names a shipped language (de, ja, ar, ...) to show it in.

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <string_view>

#include "fake_desk.hpp"
#include "temp_dir.hpp"
#include "ui/language.hpp"
#include "ui/main_window.hpp"
#include "ui/next_steps_dialog.hpp"

namespace {

void wait_ms(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace kelvara;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ui::Translation translation(qEnvironmentVariable("KELVARA_LANGUAGE"));
    const bool real_desk = argc == 3 && std::string_view(argv[2]) == "--real-desk";
    if (argc != 2 && !real_desk) {
        std::fprintf(stderr, "usage: next_steps_screenshots OUTPUT_FOLDER [--real-desk]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    ui::use_program_appearance();

    testing_support::FakeDesk desk;
    testing_support::register_classic(desk);
    testing_support::install_new_outlook(desk);
    testing_support::add_addin(desk, desk::Hive::CurrentUser, "Contoso.Addin", 3, "Contoso Tools");
    testing_support::add_addin(desk, desk::Hive::LocalMachine, "Fabrikam.Sync", 3, "Fabrikam Sync");
    desk.set({desk::Hive::CurrentUser, desk::RegistryView::Bits64, std::string(desk::FRAME_KEY),
              "Frame"},
             desk::RawValue{desk::REG_TYPE_BINARY, {1, 2, 3}, {}});
    desk.add_key(desk::Hive::LocalMachine, desk::RegistryView::Bits64,
                 std::string(desk::UPDATE_POLICY_KEY));
    desk.events = {{45, "2027-01-04T08:00:00Z",
                    "Name: Contoso Tools\nProgID: Contoso.Addin\nTime (Milliseconds): 1840\n"}};

    const testing_support::TempDir dir;
    std::ofstream(dir.path() / "app.log") << "2027-01-04 08:00:00 | INFO    | main | started\n"
                                          << "2027-01-04 08:00:01 | INFO    | main | a record\n";
    ui::NextStepsDeps deps;
    deps.desk = real_desk ? &desk::real_desk() : &desk;
    deps.undo_folder = dir.path() / "undo";
    deps.log_folder = dir.path();
    deps.restart_with = [](std::string_view) { return true; };
    if (!real_desk) deps.running = [](outlook_service::Client) { return std::optional<bool>(); };
    deps.open_link = [](const QString&) {};

    QWidget master;
    master.setGeometry(100, 100, 1020, 720);
    master.show();
    QPointer dialog = new ui::NextStepsDialog(&master, deps, {});
    wait_ms(100);
    bool ok = dialog->grab().save(out.filePath(QStringLiteral("next_steps_top.png")));
    auto* scroll = dialog->findChild<QScrollArea*>(QStringLiteral("next_steps_scroll"));
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    wait_ms(50);
    ok = dialog->grab().save(out.filePath(QStringLiteral("next_steps_end.png"))) && ok;
    const Result<QString> report = dialog->save_report_to(out.path());
    std::printf("%s\n", report ? qPrintable(report.value()) : report.error().c_str());
    ok = ok && report;
    std::printf("%s\n", ok ? "saved" : "could not save a picture");
    return ok ? 0 : 1;
}
