/*
 * Collects what a help desk needs to know into ReportFacts, writes it out as plain text, and finds
 * the log files and the file name that go with the report. gather_report does the reading, through
 * the Desk, the restart history and a function that tells whether a client runs. report_summary
 * then works on those facts alone. What could not be read appears as a word such as "unknown" or
 * "none", so the sections stay the same from report to report.
 */
#include "desk/help_desk_report.hpp"

#include <ctime>
#include <system_error>

#include "base/config.hpp"
#include "base/system.hpp"

namespace kelvara::desk {
namespace {

std::string or_unknown(const std::string& text) { return text.empty() ? "unknown" : text; }

// Not installed is decided first, so the running state matters only for an installed client.
std::string yes_no(bool installed, std::optional<bool> running) {
    if (!installed) return "not installed";
    if (!running) return "installed, running: unknown";
    return *running ? "installed, running" : "installed, not running";
}

}  // namespace

ReportFacts gather_report(const Desk& desk, const RestartHistory& history,
                          const RunningFn& running) {
    const DeskFacts facts = read_desk(desk);
    ReportFacts report;
    report.program_version = std::string(config::APP_VERSION);
    report.windows = read_windows(desk);
    // read_desk reads Office only when it has found classic Outlook. Otherwise it is read here;
    // the path is then empty, so read_office cannot fall back to the version of the executable.
    report.office = facts.classic ? facts.office : read_office(desk, facts.classic_path);
    report.installed[outlook_service::index_of(outlook_service::Client::Classic)] = facts.classic;
    report.installed[outlook_service::index_of(outlook_service::Client::New)] = facts.new_outlook;
    // Without a function each entry stays nullopt, and an installed client is shown as "installed,
    // running: unknown".
    if (running) {
        for (const outlook_service::ClientRow& row : outlook_service::CLIENTS)
            report.running[outlook_service::index_of(row.client)] = running(row.client);
    }
    report.addins = facts.addins;
    report.slowest = facts.slowest;
    report.disabled = facts.disabled;
    report.restarts = history.records();
    return report;
}

std::string report_summary(const ReportFacts& f) {
    std::string s;
    // Lines end in CRLF, as is usual for text files on Windows.
    const auto line = [&s](const std::string& key, const std::string& value) {
        s += key + ": " + value + "\r\n";
    };
    s += std::string(config::APP_NAME) + " - report for the help desk\r\n\r\n";
    line("Program version", f.program_version);
    line("Windows edition", or_unknown(f.windows.edition));
    line("Windows version", or_unknown(f.windows.version));
    line("Windows build", or_unknown(f.windows.build));
    line("Display language", or_unknown(f.windows.language));
    line("Office version", or_unknown(f.office.version));
    line("Office channel", or_unknown(f.office.channel));
    line("Office bitness", or_unknown(f.office.bitness));
    for (const outlook_service::ClientRow& row : outlook_service::CLIENTS) {
        const std::size_t at = outlook_service::index_of(row.client);
        line(std::string(row.report_label), yes_no(f.installed[at], f.running[at]));
    }
    s += "\r\nAdd-ins (registry):\r\n";
    if (f.addins.empty()) s += "  none\r\n";
    for (const Addin& a : f.addins) {
        s += "  " + a.name + " [" + a.prog_id + "] " +
             (a.hive == Hive::CurrentUser ? "HKCU" : "HKLM") +
             (a.view == RegistryView::Bits32 ? " 32-bit" : " 64-bit") + ", LoadBehavior " +
             (a.load_behavior ? std::to_string(*a.load_behavior) : std::string("not set")) +
             (a.policy_listed ? ", named by policy" : "") + "\r\n";
    }
    s += "\r\nAdd-in load times (Outlook, Event 45, slowest first):\r\n";
    if (f.slowest.empty()) s += "  none recorded\r\n";
    for (const AddinRecord& r : f.slowest) {
        // slowest_addins leaves out records without a time, so the 0 can show only for facts that
        // were filled in some other way.
        s += "  " + r.name + " [" + r.prog_id + "] " + std::to_string(r.load_ms.value_or(0)) +
             " ms (" + r.time + ")\r\n";
    }
    s += "\r\nAdd-ins disabled by Outlook (Event 59):\r\n";
    if (f.disabled.empty()) s += "  none recorded\r\n";
    for (const AddinRecord& r : f.disabled) {
        s += "  " + r.name + " [" + r.prog_id + "] " + or_unknown(r.reason) + " (" + r.time +
             ")\r\n";
    }
    s += "\r\nRestarts of this sign-in:\r\n";
    if (f.restarts.empty()) s += "  none\r\n";
    for (const RestartRecord& r : f.restarts) s += "  " + describe(r) + "\r\n";
    return s;
}

// Looks for the log itself and then for the backups 1 to 9, for instance app.log, app.log.1,
// app.log.2. A gap in the numbers does not end the search.
std::vector<std::filesystem::path> log_files(const std::filesystem::path& folder,
                                             std::string_view log_name) {
    std::vector<std::filesystem::path> files;
    for (int i = 0; i <= 9; ++i) {
        std::filesystem::path file = folder / std::string(log_name);
        if (i > 0) file += "." + std::to_string(i);
        // With an error code the check does not throw; a file that cannot be examined is left out.
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) files.push_back(std::move(file));
    }
    return files;
}

// The time goes down to the second, so two reports made within the same second get the same name.
std::string report_file_name(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    const std::tm local = sys::local_time(seconds);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string(config::APP_SHORT_NAME) + "-report-" + stamp + ".zip";
}

}  // namespace kelvara::desk
