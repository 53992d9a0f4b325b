#pragma once
// The main window's dependencies with nothing that touches the system, for
// the widget tests, the window benchmarks and the screenshot tools: a
// restart that succeeds at once, message boxes (without their Next steps
// button), links and the next steps that go nowhere,
// the assets of a given folder and a trust lookup that finds nothing. Each
// user replaces the ones it watches.

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/main_window.hpp"

namespace kelvara::ui::fakes {

// The log file the failure box names under these dependencies.
inline constexpr const char* FAKE_LOG_FILE =
    "C:\\Users\\ana\\AppData\\Local\\ZORVIK\\KelvaraOutlook\\app.log";

// Assets looked up under asset_root, which holds assets/ as the source tree
// does; a folder without them gives the window without its images.
inline AssetLocator assets_under(std::string asset_root) {
    return [root = std::move(asset_root)](std::string_view relative) {
        return root + "/" + std::string(relative);
    };
}

inline MainWindowDeps quiet_window_deps(std::string asset_root) {
    MainWindowDeps deps;
    deps.restart = [](bool, RestartControl&) { return RestartOutcome::Restarted; };
    deps.log_file = [] { return QString::fromUtf8(FAKE_LOG_FILE); };
    deps.message = [](QWidget*, MessageKind, const QString&, const QString&) {};
    deps.message_with_button = {};  // the outcome boxes through `message`
    deps.next_steps = [](QWidget*, const desk::RestartHistory&, Qt::FocusReason) {};
    deps.open_link = [](const QString&) {};
    deps.asset = assets_under(std::move(asset_root));
    deps.fetch_trust = [] {
        return Result<virustotal::TrustReport>(failure("the trust lookup is switched off"));
    };
    return deps;
}

}  // namespace kelvara::ui::fakes
