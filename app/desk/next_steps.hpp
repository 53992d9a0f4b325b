#pragma once
// What a user can try when a restart did not help, in Microsoft's order and
// chosen by the desk: for classic Outlook the slow and disabled add-ins,
// turning one of the user's own add-ins off, resetting the navigation pane,
// clearing reminders, bringing the window back on screen, Office's updates
// and its repair; for the new Outlook its repair and its own diagnostics.
// Nothing here deletes mail, rules, views, data files or profiles, and
// nothing needs an administrator. A policy of the desk wins: where one names
// the thing, the step only says that the administrator manages it.
//
// read_desk gathers the facts, next_steps turns them into steps (pure), and
// StepRunner carries out one action after the user confirmed it: it writes
// an INFO record, and keeps the old value of a setting it changes in the
// undo folder so that the matching Undo can put it back.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "desk/desk.hpp"
#include "outlook/outlook_service.hpp"

namespace kelvara::desk {

inline constexpr std::string_view ADDINS_KEY = "Software\\Microsoft\\Office\\Outlook\\Addins";
inline constexpr std::string_view ADDIN_POLICY_KEY =
    "Software\\Policies\\Microsoft\\Office\\16.0\\Outlook\\Resiliency\\AddinList";
inline constexpr std::string_view FRAME_KEY =
    "SOFTWARE\\Microsoft\\Office\\16.0\\Outlook\\Office Explorer";
inline constexpr std::string_view FRAME_VALUE = "Frame";
inline constexpr std::string_view CLICK_TO_RUN_KEY =
    "SOFTWARE\\Microsoft\\Office\\ClickToRun\\Configuration";
inline constexpr std::string_view UPDATE_POLICY_KEY =
    "SOFTWARE\\Policies\\Microsoft\\office\\16.0\\Common\\officeupdate";
inline constexpr std::string_view WINDOWS_VERSION_KEY =
    "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
// The clients' entries of Outlook control's table.
inline constexpr std::string_view CLASSIC_APP_PATHS_KEY =
    outlook_service::row_of(outlook_service::Client::Classic).app_paths_key;
inline constexpr std::string_view NEW_OUTLOOK_FAMILY =
    outlook_service::row_of(outlook_service::Client::New).package_family;
inline constexpr std::string_view APPS_SETTINGS_LINK = "ms-settings:appsfeatures";
inline constexpr std::string_view NEW_OUTLOOK_SETTINGS_LINK =
    "ms-settings:appsfeatures-app?Microsoft.OutlookForWindows_8wekyb3d8bbwe";
inline constexpr std::string_view RESET_NAV_PANE_SWITCH = "/resetnavpane";
inline constexpr std::string_view CLEAN_REMINDERS_SWITCH = "/cleanreminders";
inline constexpr std::uint32_t LOAD_AT_STARTUP = 3;
inline constexpr std::uint32_t LOAD_OFF = 2;
inline constexpr int SLOWEST_SHOWN = 5;
inline constexpr int EVENTS_READ = 200;

// An add-in registered for Outlook.
struct Addin {
    std::string prog_id;
    std::string name;  // its FriendlyName, else its ProgID
    Hive hive = Hive::CurrentUser;
    RegistryView view = RegistryView::Bits64;
    std::optional<std::uint32_t> load_behavior;
    bool policy_listed = false;  // named under the Resiliency AddinList policy
};

// What an Outlook event says of one add-in.
struct AddinRecord {
    std::string name;
    std::string prog_id;
    std::optional<int> load_ms;  // Event 45: its load time
    std::string reason;          // Event 59: why Outlook disabled it
    std::string time;            // when Outlook wrote the event
};

struct OfficeFacts {
    std::string version;  // "16.0.17928.20114"; "" when unknown
    std::string channel;  // "Current Channel"; "" when unknown
    std::string bitness;  // "64-bit" or "32-bit"; "" when unknown
};

struct WindowsFacts {
    std::string edition;   // "Windows 11 Pro"
    std::string version;   // "23H2"
    std::string build;     // "22631.4037"
    std::string language;  // "en-GB"
};

struct DeskFacts {
    bool classic = false;      // OUTLOOK.EXE registered under App Paths
    bool new_outlook = false;  // the new Outlook's package installed
    std::string classic_path;  // OUTLOOK.EXE from App Paths; "" when not registered
    std::vector<Addin> addins;
    std::vector<AddinRecord> slowest;   // newest load time per add-in, slowest first, at most 5
    std::vector<AddinRecord> disabled;  // newest record per add-in
    OfficeFacts office;
    bool update_policy = false;  // an officeupdate policy key exists
    bool frame_value = false;    // Outlook keeps a window position of its own
    std::string new_outlook_logs;
};

// Reads what the steps need from the desk.
[[nodiscard]] DeskFacts read_desk(const Desk& desk);
[[nodiscard]] WindowsFacts read_windows(const Desk& desk);
[[nodiscard]] OfficeFacts read_office(const Desk& desk, const std::string& classic_path);

// The add-in records of one event's text: its "Key: value" lines, a record
// starting again wherever a key comes back.
[[nodiscard]] std::vector<AddinRecord> parse_addin_event(std::string_view message,
                                                         std::string_view time = {});
// The slowest add-ins from Events 45 and the disabled ones from Events 59
// (newest first in, newest record per add-in out).
[[nodiscard]] std::vector<AddinRecord> slowest_addins(const std::vector<OutlookEvent>& events);
[[nodiscard]] std::vector<AddinRecord> disabled_addins(const std::vector<OutlookEvent>& events);
// The channel's name from ClickToRun's UpdateChannel or CDNBaseUrl (an
// address ending in the channel's id); the address itself when unknown.
[[nodiscard]] std::string channel_name(std::string_view channel_value);

enum class StepId {
    SlowAddins = 1,
    TurnAddinOff,
    ResetNavPane,
    CleanReminders,
    WindowOnScreen,
    OfficeUpdates,
    RepairOffice,
    RepairNewOutlook,
    NewOutlookDiagnostics,
};

enum class ActionKind {
    TurnAddinOff,       // target: the ProgID
    UndoAddin,          // target: the ProgID
    RestartWithSwitch,  // target: the switch
    MoveWindowBack,
    UndoWindow,
    UpdateOffice,
    OpenLink,  // target: the address
};

struct Action {
    ActionKind kind = ActionKind::OpenLink;
    std::string label;         // the button's text
    std::string confirmation;  // what it changes, asked before it runs; "" asks nothing
    std::string target;
};

struct Step {
    StepId id = StepId::SlowAddins;
    std::string title;
    std::string summary;             // what it does and what it costs, one sentence
    std::vector<std::string> lines;  // facts and instructions, one a line
    std::vector<Action> actions;
    bool managed = false;  // a policy of the desk holds it: nothing to do here
};

// The texts the steps show are English here, as the log writes them; the
// window translates them. KELVARA_TEXT marks one for the translation tools
// (in the context its first argument names) and leaves it as it is. A text
// with values is made by fill from a template of shown_templates(), so that
// the window can find the template of a shown text and fill its translation
// with the same values.
#define KELVARA_TEXT(context, text) text

inline constexpr std::string_view MANAGED_TEXT =
    KELVARA_TEXT("NextSteps", "Managed by your administrator.");

// The template with its %1, %2 ... replaced by values, in order.
[[nodiscard]] std::string fill(std::string_view text,
                               std::initializer_list<std::string_view> values);

// Every template of a text with values that a step or a StepRunner's failure
// shows.
[[nodiscard]] const std::vector<std::string_view>& shown_templates();

// Where the old values of changed settings are kept, one file each.
class UndoStore {
  public:
    explicit UndoStore(std::filesystem::path folder) : folder_(std::move(folder)) {}
    [[nodiscard]] bool save(std::string_view id, const RawValue& value) const;
    [[nodiscard]] std::optional<RawValue> saved(std::string_view id) const;
    void forget(std::string_view id) const;
    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

  private:
    [[nodiscard]] std::filesystem::path file_of(std::string_view id) const;
    std::filesystem::path folder_;
};

// The undo names of the settings the steps change.
[[nodiscard]] std::string addin_undo_id(std::string_view prog_id);
inline constexpr std::string_view FRAME_UNDO_ID = "outlook-window-position";

// The steps for this desk, in Microsoft's order.
[[nodiscard]] std::vector<Step> next_steps(const DeskFacts& facts, const UndoStore& undo);

// Closes Outlook the careful way and starts it with the given switch; true
// when Outlook was started.
using RestartWithSwitchFn = std::function<bool(std::string_view outlook_switch)>;
using OpenLinkFn = std::function<void(const std::string& address)>;

class StepRunner {
  public:
    StepRunner(Desk& desk, UndoStore undo, RestartWithSwitchFn restart_with, OpenLinkFn open_link)
        : desk_(desk),
          undo_(std::move(undo)),
          restart_with_(std::move(restart_with)),
          open_link_(std::move(open_link)) {}

    // Checks the action still applies (a policy may have come meanwhile),
    // carries it out and records it.
    Result<> run(const Action& action);
    [[nodiscard]] const UndoStore& undo() const { return undo_; }

  private:
    Result<> turn_addin_off(const std::string& prog_id);
    Result<> undo_addin(const std::string& prog_id);
    Result<> move_window_back();
    Result<> undo_window();
    Result<> update_office();
    Result<> restart_with(const std::string& outlook_switch);

    Desk& desk_;
    UndoStore undo_;
    RestartWithSwitchFn restart_with_;
    OpenLinkFn open_link_;
};

}  // namespace kelvara::desk
