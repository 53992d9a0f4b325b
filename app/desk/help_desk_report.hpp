#pragma once
// The summary of the help desk's report: what a help desk asks for over the
// phone (the program's version, Windows, Office, the Outlook clients, the
// add-ins, this run's restarts), as plain text. The report itself (a ZIP
// with this summary and the log files) is written by the window side. It
// holds facts of the desk only: no setting of the program, so never the
// trust lookup's key.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desk/desk.hpp"
#include "desk/next_steps.hpp"
#include "desk/restart_history.hpp"
#include "outlook/outlook_service.hpp"

namespace kelvara::desk {

inline constexpr std::string_view SUMMARY_FILE_NAME = "summary.txt";

struct ReportFacts {
    std::string program_version;
    WindowsFacts windows;
    OfficeFacts office;
    // Each Outlook client, indexed by outlook_service::index_of.
    outlook_service::PerClient<bool> installed{};
    outlook_service::PerClient<std::optional<bool>> running{};  // nullopt when it could not be told
    std::vector<Addin> addins;
    std::vector<AddinRecord> slowest;
    std::vector<AddinRecord> disabled;
    std::vector<RestartRecord> restarts;
};

// Whether the Outlook client runs in this session; nullopt when it cannot be told.
using RunningFn = std::function<std::optional<bool>(outlook_service::Client)>;

[[nodiscard]] ReportFacts gather_report(const Desk& desk, const RestartHistory& history,
                                        const RunningFn& running);
[[nodiscard]] std::string report_summary(const ReportFacts& facts);
// The log and its backups that exist in the folder, newest first.
[[nodiscard]] std::vector<std::filesystem::path> log_files(const std::filesystem::path& folder,
                                                           std::string_view log_name = "app.log");
// "KelvaraOutlook-report-20270104-084243.zip" for the local time given.
[[nodiscard]] std::string report_file_name(std::chrono::system_clock::time_point when);

}  // namespace kelvara::desk
