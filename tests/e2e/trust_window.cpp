// The main window with the trust badge switched on and the lookup pointed at
// a local HTTPS stand-in for the scan service, run under Wine by
// scripts/test-windows-e2e.sh. The lookup goes over the system's TLS
// (Schannel) and trusts the system's roots only: the script places the
// stand-in's test root in the prefix's Root store (add_root_cert.exe).
//
//   trust_window SERVICE_URL API_KEY CACHE_FILE [--restart]
//
// Prints "badge: TEXT" once the badge leaves its "checking" look. With
// --restart it then clicks "Restart Outlook" and prints "restart clicked".
// The window stays until it is closed; then it prints "window closed" and
// the process ends the way the program's does (sys::end_process), status 0. Status 2 on a wrong
// command line.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/config.hpp"
#include "base/system.hpp"
#include "log/logger.hpp"
#include "trust/virustotal.hpp"
#include "ui/components.hpp"
#include "ui/main_window.hpp"
#include "ui/trust_badge.hpp"

int main(int argc, char** argv) {
    using namespace kelvara;
    const bool restart = argc == 5 && std::strcmp(argv[4], "--restart") == 0;
    if (argc != 4 && !restart) {
        std::fprintf(stderr, "usage: trust_window SERVICE_URL API_KEY CACHE_FILE [--restart]\n");
        return 2;
    }
    if (const auto loaded = config::load(); !loaded) {
        std::fprintf(stderr, "%s\n", loaded.error().c_str());
        return 2;
    }
    if (const auto configured = logger::configure(logger::default_setup()); !configured) {
        std::fprintf(stderr, "%s\n", configured.error().c_str());
        return 2;
    }

    virustotal::Settings settings = virustotal::Settings::defaults();
    settings.enabled = true;
    settings.service_url = argv[1];
    settings.api_key = argv[2];
    settings.cache_file = sys::path_from_utf8(argv[3]);
    settings.timeout_seconds = 20;

    static int qt_argc = 1;
    new QApplication(qt_argc, argv);  // never destroyed, as in the program
    ui::MainWindowDeps deps;
    deps.trust_badge_enabled = true;
    deps.fetch_trust = [settings] { return virustotal::fetch_trust_score(settings); };
    deps.trust_report_pages = settings.gui_url();
    auto* window = new ui::MainWindow(std::move(deps));
    window->show();

    const QString checking =
        QString::fromUtf8(ui::TRUST_BADGE_CHECKING_TEXT.data(),
                          static_cast<qsizetype>(ui::TRUST_BADGE_CHECKING_TEXT.size()));
    auto* poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, [=] {
        if (window->trust_badge == nullptr || window->trust_badge->text() == checking) return;
        poll->stop();
        std::printf("badge: %s\n", window->trust_badge->text().toUtf8().constData());
        if (restart) {
            window->kelvara_card->button->click();
            std::printf("restart clicked\n");
        }
        std::fflush(stdout);
    });
    poll->start(50);
    (void)QApplication::exec();
    std::printf("window closed\n");
    sys::end_process(0);
}
