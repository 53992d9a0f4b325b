#pragma once
// The Outlook clients a restart knows, classic Outlook and the new Outlook
// for Windows, as the rows of one table, CLIENTS, and how a restart can end.
// Another client is another row here (and its texts), not a change to the
// restart (outlook_service.hpp).

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

namespace kelvara::outlook_service {

// Classic Outlook's fixed values.
inline constexpr std::string_view IMAGE_NAME = "OUTLOOK.EXE";
inline constexpr std::string_view APP_PATHS_KEY =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\OUTLOOK.EXE";
inline constexpr std::string_view SAFE_MODE_SWITCH = "/safe";
// The new Outlook for Windows: a packaged app of a package family installed
// per user, started by its application user model ID, in Safe Mode with --safe.
inline constexpr std::string_view NEW_OUTLOOK_IMAGE_NAME = "olk.exe";
inline constexpr std::string_view NEW_OUTLOOK_APP_ID =
    "Microsoft.OutlookForWindows_8wekyb3d8bbwe!Microsoft.OutlookforWindows";
inline constexpr std::string_view NEW_OUTLOOK_SAFE_MODE_SWITCH = "--safe";
inline constexpr std::string_view NEW_OUTLOOK_FAMILY = "Microsoft.OutlookForWindows_8wekyb3d8bbwe";

// How a restart ended: done, or why not. The window says each in its own words.
enum class RestartOutcome {
    Restarted,             // every Outlook listed before is gone and a new one is listed
    NotFound,              // no Outlook could be found or started
    NotClosed,             // an Outlook listed before is still listed, or none could be ended
    RunsAsAdministrator,   // Outlook runs with higher rights: neither asked nor ended
    DidNotComeUp,          // Outlook's start was handed over, but no new Outlook is listed
    NewOutlookNotStarted,  // the new Outlook for Windows could not be started
    NotChecked,            // no listing after the start: whether Outlook started is unknown
    Cancelled,             // stopped by the user, in this program or in Outlook's own box:
                           // Outlook is left as it is and nothing is started
};

// The Outlook clients a desk may run, one row each in CLIENTS: how each is
// listed, named in the log and in the help desk's report, closed and
// started. The restart, the listing and the report loop over the rows and
// never branch on which client they handle. Adding a client is adding its
// enumerator to `Client` and its row to CLIENTS, plus its texts: the records
// name it by the row's names, a failed start of its own ends the restart
// with the row's outcome (a new outcome needs its words in the window), and
// whether it is installed and its next steps are the desk's
// (desk/next_steps.cpp).
enum class Client { Classic, New };

// How a client's processes are told by their image name in a listing.
enum class ImageMatch {
    Exact,    // exactly as tasklist prints it
    AnyCase,  // in any letter case
};

// How a client is started.
enum class StartRoad {
    AppPaths,  // its executable from its App Paths entry, else by name through the system
    AppId,     // a packaged app, by its application user model ID
};

struct ClientRow {
    Client client = Client::Classic;
    std::string_view image = {};  // its process's image name
    ImageMatch match = ImageMatch::Exact;
    // Its name in the log's records, written with a capital at a record's
    // start ("Outlook", "the new Outlook"), and where the clients are named
    // side by side ("classic Outlook").
    std::string_view name = {};
    std::string_view kind = {};
    // Its line in the help desk's report: "Classic Outlook: installed, running".
    std::string_view report_label = {};
    // "taskkill failed…" for it, with the error for %s: classic Outlook keeps
    // the record it always had.
    std::string_view taskkill_failed = {};
    // Its other processes, which a restart leaves running: images of this
    // prefix in any letter case ending in .exe, its own image not; "" for none.
    std::string_view kin_prefix = {};
    StartRoad road = StartRoad::AppPaths;
    std::string_view app_paths_key = {};   // with AppPaths
    std::string_view start_name = {};      // with AppPaths: the name the system finds it by
    std::string_view app_id = {};          // with AppId
    std::string_view package_family = {};  // with AppId: installed when this family is
    std::string_view safe_mode_switch = {};
    // The outcome when its own start fails.
    RestartOutcome not_started = RestartOutcome::NotFound;
    // The client a desk switched over to it runs instead: a start of this
    // one may come up as that one, and that one is started when this one is
    // not registered or cannot be started. It comes later in CLIENTS.
    std::optional<Client> successor = std::nullopt;
};

// In the order of `Client`. The first row is the client a desk is taken to
// run when the listing shows none or fails; it is always closed, listed or not.
inline constexpr ClientRow CLIENTS[] = {
    {.client = Client::Classic,
     .image = IMAGE_NAME,
     .match = ImageMatch::Exact,
     .name = "Outlook",
     .kind = "classic Outlook",
     .report_label = "Classic Outlook",
     .taskkill_failed = "taskkill failed: %s",
     .road = StartRoad::AppPaths,
     .app_paths_key = APP_PATHS_KEY,
     .start_name = "outlook",
     .safe_mode_switch = SAFE_MODE_SWITCH,
     .not_started = RestartOutcome::NotFound,
     .successor = Client::New},
    {.client = Client::New,
     .image = NEW_OUTLOOK_IMAGE_NAME,
     .match = ImageMatch::AnyCase,
     .name = "the new Outlook",
     .kind = "the new Outlook",
     .report_label = "New Outlook",
     .taskkill_failed = "taskkill failed for the new Outlook: %s",
     .kin_prefix = "olk",
     .road = StartRoad::AppId,
     .app_id = NEW_OUTLOOK_APP_ID,
     .package_family = NEW_OUTLOOK_FAMILY,
     .safe_mode_switch = NEW_OUTLOOK_SAFE_MODE_SWITCH,
     .not_started = RestartOutcome::NewOutlookNotStarted},
};
inline constexpr std::size_t CLIENT_COUNT = std::size(CLIENTS);

[[nodiscard]] constexpr std::size_t index_of(Client client) {
    return static_cast<std::size_t>(client);
}
[[nodiscard]] constexpr const ClientRow& row_of(Client client) { return CLIENTS[index_of(client)]; }

// One value per client, indexed by index_of.
template <class T>
using PerClient = std::array<T, CLIENT_COUNT>;

}  // namespace kelvara::outlook_service
