#include "next_steps.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "logger.hpp"
#include "trim.hpp"

namespace kelvara::desk {
namespace {

logger::Channel& log() {
    static logger::Channel& channel = logger::get_logger("next_steps");
    return channel;
}

constexpr RegistryView VIEWS[] = {RegistryView::Bits64, RegistryView::Bits32};
constexpr Hive HIVES[] = {Hive::CurrentUser, Hive::LocalMachine};

std::string hive_short(Hive hive) { return hive == Hive::CurrentUser ? "HKCU" : "HKLM"; }

std::string addin_key(std::string_view prog_id) {
    return std::string(ADDINS_KEY) + "\\" + std::string(prog_id);
}

ValuePath load_behavior_path(std::string_view prog_id) {
    return {Hive::CurrentUser, RegistryView::Bits64, addin_key(prog_id), "LoadBehavior"};
}

ValuePath frame_path() {
    return {Hive::CurrentUser, RegistryView::Bits64, std::string(FRAME_KEY),
            std::string(FRAME_VALUE)};
}

std::optional<std::string> read_text(const Desk& desk, Hive hive, RegistryView view,
                                     std::string_view key, std::string_view name) {
    const auto raw = desk.read_value({hive, view, std::string(key), std::string(name)});
    if (!raw) return std::nullopt;
    auto text = as_text(*raw);
    if (!text || text->empty()) return std::nullopt;
    return text;
}

bool equal_no_case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The ProgIDs an AddinList policy names, in either hive.
std::vector<std::string> policy_listed(const Desk& desk) {
    std::vector<std::string> names;
    for (Hive hive : HIVES) {
        for (RegistryView view : VIEWS) {
            for (std::string& name : desk.value_names(hive, view, ADDIN_POLICY_KEY)) {
                names.push_back(std::move(name));
            }
        }
    }
    return names;
}

bool is_policy_listed(const std::vector<std::string>& listed, std::string_view prog_id) {
    return std::any_of(listed.begin(), listed.end(),
                       [&](const std::string& name) { return equal_no_case(name, prog_id); });
}

std::vector<Addin> read_addins(const Desk& desk) {
    const std::vector<std::string> listed = policy_listed(desk);
    std::vector<Addin> addins;
    for (Hive hive : HIVES) {
        for (RegistryView view : VIEWS) {
            for (const std::string& prog_id : desk.subkeys(hive, view, ADDINS_KEY)) {
                Addin addin{prog_id, prog_id,      hive,
                            view,    std::nullopt, is_policy_listed(listed, prog_id)};
                const std::string key = addin_key(prog_id);
                if (auto name = read_text(desk, hive, view, key, "FriendlyName"))
                    addin.name = *name;
                if (auto raw = desk.read_value({hive, view, key, "LoadBehavior"})) {
                    addin.load_behavior = as_dword(*raw);
                }
                addins.push_back(std::move(addin));
            }
        }
    }
    return addins;
}

std::optional<int> parse_int(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The newest record of each add-in, for records newest first.
std::vector<AddinRecord> newest_per_addin(const std::vector<AddinRecord>& records) {
    std::vector<AddinRecord> newest;
    std::set<std::string> seen;
    for (const AddinRecord& record : records) {
        const std::string& id = record.prog_id.empty() ? record.name : record.prog_id;
        if (seen.insert(id).second) newest.push_back(record);
    }
    return newest;
}

std::vector<AddinRecord> records_of(const std::vector<OutlookEvent>& events, std::uint32_t id) {
    std::vector<AddinRecord> records;
    for (const OutlookEvent& event : events) {
        if (event.id != id) continue;
        for (AddinRecord& record : parse_addin_event(event.message, event.time)) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

std::string hex_of(const std::vector<unsigned char>& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : bytes) {
        hex += DIGITS[byte >> 4];
        hex += DIGITS[byte & 0xF];
    }
    return hex;
}

std::optional<std::vector<unsigned char>> bytes_of(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        if (error != std::errc() || end != hex.data() + i + 2) return std::nullopt;
        bytes.push_back(static_cast<unsigned char>(value));
    }
    return bytes;
}

}  // namespace

std::vector<AddinRecord> parse_addin_event(std::string_view message, std::string_view time) {
    std::vector<AddinRecord> records;
    std::set<std::string> keys;  // the keys of the record being read
    AddinRecord current;
    const auto flush = [&] {
        if (!current.name.empty() || !current.prog_id.empty()) records.push_back(current);
        current = AddinRecord{};
        current.time = std::string(time);
        keys.clear();
    };
    current.time = std::string(time);
    std::size_t start = 0;
    while (start <= message.size()) {
        std::size_t end = message.find('\n', start);
        if (end == std::string_view::npos) end = message.size();
        const std::string_view line = trim(message.substr(start, end - start), " \t\r");
        start = end + 1;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string key(trim(line.substr(0, colon)));
        const std::string_view value = trim(line.substr(colon + 1));
        if (key != "Name" && key != "ProgID" && key != "Time (Milliseconds)" &&
            key != "Disabled Reason") {
            continue;
        }
        if (!keys.insert(key).second) flush();
        keys.insert(key);
        if (key == "Name") {
            current.name = std::string(value);
        } else if (key == "ProgID") {
            current.prog_id = std::string(value);
        } else if (key == "Time (Milliseconds)") {
            current.load_ms = parse_int(value);
        } else {
            current.reason = std::string(value);
        }
    }
    flush();
    return records;
}

std::vector<AddinRecord> slowest_addins(const std::vector<OutlookEvent>& events) {
    std::vector<AddinRecord> newest = newest_per_addin(records_of(events, 45));
    newest.erase(std::remove_if(newest.begin(), newest.end(),
                                [](const AddinRecord& r) { return !r.load_ms; }),
                 newest.end());
    std::stable_sort(newest.begin(), newest.end(), [](const AddinRecord& a, const AddinRecord& b) {
        return *a.load_ms > *b.load_ms;
    });
    if (newest.size() > static_cast<std::size_t>(SLOWEST_SHOWN)) newest.resize(SLOWEST_SHOWN);
    return newest;
}

std::vector<AddinRecord> disabled_addins(const std::vector<OutlookEvent>& events) {
    return newest_per_addin(records_of(events, 59));
}

std::string channel_name(std::string_view channel_value) {
    struct Channel {
        std::string_view id;
        std::string_view name;
    };
    static constexpr Channel CHANNELS[] = {
        {"492350f6-3a01-4f97-b9c0-c7c6ddf67d60", "Current Channel"},
        {"64256afe-f5d9-4f86-8936-8840a6a4f5be", "Current Channel (Preview)"},
        {"55336b82-a18d-4dd6-b5f6-9e5095c314a6", "Monthly Enterprise Channel"},
        {"7ffbc6bf-bc32-4f92-8982-f9dd17fd3114", "Semi-Annual Enterprise Channel"},
        {"b8f9b850-328d-4355-9145-c59439a0c4cf", "Semi-Annual Enterprise Channel (Preview)"},
        {"5440fd1f-7ecb-4221-8110-145efaa6372f", "Beta Channel"},
    };
    const std::string_view value = trim(channel_value);
    for (const Channel& channel : CHANNELS) {
        if (value.size() >= channel.id.size() &&
            equal_no_case(value.substr(value.size() - channel.id.size()), channel.id)) {
            return std::string(channel.name);
        }
    }
    return std::string(value);
}

WindowsFacts read_windows(const Desk& desk) {
    const auto text = [&](std::string_view name) {
        return read_text(desk, Hive::LocalMachine, RegistryView::Bits64, WINDOWS_VERSION_KEY, name)
            .value_or(std::string());
    };
    WindowsFacts facts;
    facts.edition = text("ProductName");
    facts.version = text("DisplayVersion");
    if (facts.version.empty()) facts.version = text("ReleaseId");
    facts.build = text("CurrentBuild");
    // Windows 11 still names itself Windows 10 in ProductName; its builds
    // start at 22000.
    const std::optional<int> build = parse_int(facts.build);
    if (build && *build >= 22000 && facts.edition.rfind("Windows 10", 0) == 0) {
        facts.edition.replace(0, 10, "Windows 11");
    }
    if (const auto ubr = desk.read_value(
            {Hive::LocalMachine, RegistryView::Bits64, std::string(WINDOWS_VERSION_KEY), "UBR"})) {
        if (auto number = as_dword(*ubr); number && !facts.build.empty()) {
            facts.build += "." + std::to_string(*number);
        }
    }
    facts.language = desk.display_language();
    return facts;
}

OfficeFacts read_office(const Desk& desk, const std::string& classic_path) {
    const auto text = [&](std::string_view name) {
        return read_text(desk, Hive::LocalMachine, RegistryView::Bits64, CLICK_TO_RUN_KEY, name)
            .value_or(std::string());
    };
    OfficeFacts office;
    office.version = text("VersionToReport");
    if (office.version.empty() && !classic_path.empty()) {
        office.version = desk.file_version(classic_path).value_or(std::string());
    }
    std::string channel = text("UpdateChannel");
    if (channel.empty()) channel = text("CDNBaseUrl");
    office.channel = channel_name(channel);
    const std::string platform = text("Platform");
    if (equal_no_case(platform, "x64")) {
        office.bitness = "64-bit";
    } else if (equal_no_case(platform, "x86")) {
        office.bitness = "32-bit";
    }
    return office;
}

DeskFacts read_desk(const Desk& desk) {
    DeskFacts facts;
    // App Paths as the restart looks it up: the machine's and the user's
    // 64-bit view, then the machine's 32-bit view.
    const std::pair<Hive, RegistryView> app_paths[] = {{Hive::LocalMachine, RegistryView::Bits64},
                                                       {Hive::CurrentUser, RegistryView::Bits64},
                                                       {Hive::LocalMachine, RegistryView::Bits32}};
    for (const auto& [hive, view] : app_paths) {
        if (auto path = read_text(desk, hive, view, CLASSIC_APP_PATHS_KEY, "")) {
            facts.classic = true;
            facts.classic_path = *path;
            if (facts.classic_path.size() >= 2 && facts.classic_path.front() == '"' &&
                facts.classic_path.back() == '"') {
                facts.classic_path = facts.classic_path.substr(1, facts.classic_path.size() - 2);
            }
            break;
        }
    }
    facts.new_outlook = desk.package_installed(NEW_OUTLOOK_FAMILY);
    if (facts.classic) {
        facts.addins = read_addins(desk);
        const std::vector<OutlookEvent> events = desk.outlook_events(EVENTS_READ);
        facts.slowest = slowest_addins(events);
        facts.disabled = disabled_addins(events);
        facts.office = read_office(desk, facts.classic_path);
        facts.update_policy =
            desk.key_exists(Hive::LocalMachine, RegistryView::Bits64, UPDATE_POLICY_KEY);
        facts.frame_value = desk.read_value(frame_path()).has_value();
    }
    if (facts.new_outlook) {
        facts.new_outlook_logs =
            desk.env("LOCALAPPDATA").value_or("%LOCALAPPDATA%") + "\\Microsoft\\Olk\\logs";
    }
    return facts;
}

std::string addin_undo_id(std::string_view prog_id) {
    // The ProgID as a file name: letters, digits, '.', '-' and '_' stay, the
    // rest is written as %XX.
    std::string id = "addin-";
    for (char c : prog_id) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '.' || c == '-' || c == '_') {
            id += c;
        } else {
            static constexpr char DIGITS[] = "0123456789ABCDEF";
            id += '%';
            id += DIGITS[byte >> 4];
            id += DIGITS[byte & 0xF];
        }
    }
    return id;
}

std::filesystem::path UndoStore::file_of(std::string_view id) const {
    return folder_ / (std::string(id) + ".undo");
}

// One value a file: its type on the first line, its text or its bytes in
// hexadecimal on the second.
bool UndoStore::save(std::string_view id, const RawValue& value) const {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    std::ofstream out(file_of(id), std::ios::binary | std::ios::trunc);
    out << value.type << '\n' << (value.is_text() ? value.text : hex_of(value.data));
    out.close();
    if (!out) {
        log().warning("Could not keep the old value for Undo in %s", file_of(id).string());
        return false;
    }
    return true;
}

std::optional<RawValue> UndoStore::saved(std::string_view id) const {
    std::ifstream in(file_of(id), std::ios::binary);
    if (!in) return std::nullopt;
    std::string type_line;
    if (!std::getline(in, type_line)) return std::nullopt;
    const std::optional<int> type = parse_int(trim(type_line, " \r"));
    if (!type || *type < 0) return std::nullopt;
    std::ostringstream rest;
    rest << in.rdbuf();
    RawValue value{static_cast<std::uint32_t>(*type), {}, {}};
    if (value.is_text()) {
        value.text = rest.str();
    } else {
        auto bytes = bytes_of(rest.str());
        if (!bytes) return std::nullopt;
        value.data = std::move(*bytes);
    }
    return value;
}

void UndoStore::forget(std::string_view id) const {
    std::error_code error;
    std::filesystem::remove(file_of(id), error);
}

namespace {

Step slow_addins_step(const DeskFacts& facts) {
    Step step{StepId::SlowAddins,
              "Slow add-ins",
              "Shows which add-ins slow Outlook down or were turned off by Outlook; it only reads "
              "and changes nothing.",
              {},
              {},
              false};
    if (facts.slowest.empty()) step.lines.push_back("Outlook has recorded no add-in load times.");
    for (const AddinRecord& r : facts.slowest) {
        step.lines.push_back(r.name + (r.prog_id.empty() ? "" : " (" + r.prog_id + ")") + ": " +
                             std::to_string(*r.load_ms) + " ms");
    }
    for (const AddinRecord& r : facts.disabled) {
        step.lines.push_back("Disabled by Outlook: " + r.name +
                             (r.reason.empty() ? "" : " - " + r.reason));
    }
    for (const Addin& a : facts.addins) {
        step.lines.push_back(
            "Registered: " + a.name + " (" + hive_short(a.hive) +
            (a.view == RegistryView::Bits32 ? ", 32-bit" : "") + "), LoadBehavior " +
            (a.load_behavior ? std::to_string(*a.load_behavior) : std::string("not set")));
    }
    return step;
}

Step turn_addin_off_step(const DeskFacts& facts, const UndoStore& undo) {
    Step step{StepId::TurnAddinOff,
              "Turn an add-in off",
              "Stops one of your add-ins from loading when Outlook starts; Outlook starts faster "
              "but the add-in's features are gone until you undo it.",
              {},
              {},
              false};
    std::set<std::string> offered;
    for (const Addin& a : facts.addins) {
        if (a.hive == Hive::LocalMachine || a.policy_listed) {
            step.lines.push_back(a.name + ": " + std::string(MANAGED_TEXT));
            continue;
        }
        if (a.view != RegistryView::Bits64 || !offered.insert(a.prog_id).second) continue;
        if (a.load_behavior == LOAD_AT_STARTUP) {
            step.actions.push_back(
                {ActionKind::TurnAddinOff, "Turn off " + a.name,
                 "Outlook will no longer load the add-in " + a.name +
                     " when it starts: its LoadBehavior under HKEY_CURRENT_USER\\" +
                     addin_key(a.prog_id) +
                     " changes from 3 to 2. The old value is kept so "
                     "you can undo this.",
                 a.prog_id});
        } else if (a.load_behavior == LOAD_OFF && undo.saved(addin_undo_id(a.prog_id))) {
            step.actions.push_back({ActionKind::UndoAddin, "Undo: turn " + a.name + " on again",
                                    "Outlook will load the add-in " + a.name +
                                        " again when it starts (LoadBehavior back to 3).",
                                    a.prog_id});
        }
    }
    if (step.actions.empty() && step.lines.empty()) {
        step.lines.push_back("None of your own add-ins loads when Outlook starts.");
    }
    return step;
}

Step restart_step(StepId id, std::string title, std::string summary,
                  std::string_view outlook_switch, std::string confirmation) {
    Step step{id, std::move(title), std::move(summary), {}, {}, false};
    step.actions.push_back({ActionKind::RestartWithSwitch,
                            "Restart Outlook with " + std::string(outlook_switch),
                            std::move(confirmation), std::string(outlook_switch)});
    return step;
}

Step window_step(const DeskFacts& facts, const UndoStore& undo) {
    Step step{StepId::WindowOnScreen,
              "Bring Outlook's window back on screen",
              "Makes Outlook forget where its window was, so that it opens on your main screen; "
              "it costs only the window's size and place.",
              {},
              {},
              false};
    if (facts.frame_value) {
        step.actions.push_back(
            {ActionKind::MoveWindowBack, "Bring the window back",
             "The window position Outlook keeps (HKEY_CURRENT_USER\\" + std::string(FRAME_KEY) +
                 ", value Frame) is saved and then deleted; Outlook opens on your main screen the "
                 "next time it starts. You can undo this.",
             ""});
    } else {
        step.lines.push_back("Outlook keeps no window position of its own at the moment.");
    }
    if (undo.saved(FRAME_UNDO_ID)) {
        step.actions.push_back({ActionKind::UndoWindow, "Undo: restore the window position",
                                "The window position saved before is written back.", ""});
    }
    return step;
}

Step updates_step(const DeskFacts& facts) {
    Step step{StepId::OfficeUpdates,
              "Office updates",
              "Installs Office's latest fixes through Office's own update dialog; Office closes "
              "its apps only after asking you.",
              {},
              {},
              facts.update_policy};
    step.lines.push_back("Version: " +
                         (facts.office.version.empty() ? "unknown" : facts.office.version));
    step.lines.push_back("Channel: " +
                         (facts.office.channel.empty() ? "unknown" : facts.office.channel));
    if (facts.update_policy) {
        step.lines.push_back(std::string(MANAGED_TEXT));
    } else {
        step.actions.push_back({ActionKind::UpdateOffice, "Update now",
                                "Office's update dialog opens and looks for updates. It asks "
                                "before it closes any Office app.",
                                ""});
    }
    return step;
}

}  // namespace

std::vector<Step> next_steps(const DeskFacts& facts, const UndoStore& undo) {
    std::vector<Step> steps;
    if (facts.classic) {
        steps.push_back(slow_addins_step(facts));
        steps.push_back(turn_addin_off_step(facts, undo));
        steps.push_back(restart_step(
            StepId::ResetNavPane, "Reset the navigation pane",
            "Fixes a navigation pane that is blank or will not open; your Navigation Pane "
            "customisations are removed.",
            RESET_NAV_PANE_SWITCH,
            "Outlook is closed the careful way and started again with /resetnavpane. Your "
            "Navigation Pane customisations are removed."));
        steps.push_back(restart_step(
            StepId::CleanReminders, "Clear reminders that will not go away",
            "Rebuilds Outlook's reminders from your calendar and tasks; reminders you dismissed "
            "may show once more.",
            CLEAN_REMINDERS_SWITCH,
            "Outlook is closed the careful way and started again with /cleanreminders. Its "
            "reminders are built again from your calendar and tasks."));
        steps.push_back(window_step(facts, undo));
        steps.push_back(updates_step(facts));
        Step repair{StepId::RepairOffice,
                    "Repair Office",
                    "Quick Repair fixes Office's program files without touching your mail; it "
                    "needs an administrator.",
                    {"In Settings, find Microsoft 365 in the list of apps, choose Modify, then "
                     "Quick Repair."},
                    {{ActionKind::OpenLink, "Open Settings' apps page", "",
                      std::string(APPS_SETTINGS_LINK)}},
                    false};
        steps.push_back(std::move(repair));
    }
    if (facts.new_outlook) {
        Step repair{StepId::RepairNewOutlook,
                    "Repair the new Outlook",
                    "Repair keeps your data. Reset also exists there, but it deletes the new "
                    "Outlook's data and sign-in, so this program never runs it.",
                    {"In Settings, choose Repair under Reset."},
                    {{ActionKind::OpenLink, "Open the new Outlook's settings", "",
                      std::string(NEW_OUTLOOK_SETTINGS_LINK)}},
                    false};
        steps.push_back(std::move(repair));
        steps.push_back({StepId::NewOutlookDiagnostics,
                         "The new Outlook's own diagnostics",
                         "The new Outlook collects its own diagnostics for Microsoft's support; "
                         "it changes nothing.",
                         {"In the new Outlook: Help, then Collect diagnostics.",
                          "Its logs are in " + facts.new_outlook_logs + "."},
                         {},
                         false});
    }
    return steps;
}

Result<> StepRunner::run(const Action& action) {
    Result<> done;
    switch (action.kind) {
        case ActionKind::TurnAddinOff:
            done = turn_addin_off(action.target);
            break;
        case ActionKind::UndoAddin:
            done = undo_addin(action.target);
            break;
        case ActionKind::RestartWithSwitch:
            done = restart_with(action.target);
            break;
        case ActionKind::MoveWindowBack:
            done = move_window_back();
            break;
        case ActionKind::UndoWindow:
            done = undo_window();
            break;
        case ActionKind::UpdateOffice:
            done = update_office();
            break;
        case ActionKind::OpenLink:
            log().info("Next steps: opened %s", action.target);
            if (open_link_) open_link_(action.target);
            break;
    }
    if (!done) log().warning("Next steps: %s did not work: %s", action.label, done.error());
    return done;
}

Result<> StepRunner::turn_addin_off(const std::string& prog_id) {
    if (is_policy_listed(policy_listed(desk_), prog_id)) {
        return failure("the add-in " + prog_id + " is managed by your administrator");
    }
    const ValuePath where = load_behavior_path(prog_id);
    const auto old = desk_.read_value(where);
    if (!old || as_dword(*old) != LOAD_AT_STARTUP) {
        return failure("the add-in " + prog_id + " no longer loads at start-up");
    }
    if (!undo_.save(addin_undo_id(prog_id), *old)) {
        return failure("the old value could not be kept for Undo");
    }
    if (Result<> written = desk_.write_value(where, dword_value(LOAD_OFF)); !written) {
        undo_.forget(addin_undo_id(prog_id));
        return written;
    }
    log().info(
        "Next steps: turned the add-in %s off (LoadBehavior 3 -> 2); the old value is "
        "kept for Undo",
        prog_id);
    return {};
}

Result<> StepRunner::undo_addin(const std::string& prog_id) {
    const auto old = undo_.saved(addin_undo_id(prog_id));
    if (!old) return failure("no old value of the add-in " + prog_id + " is kept");
    if (Result<> written = desk_.write_value(load_behavior_path(prog_id), *old); !written) {
        return written;
    }
    undo_.forget(addin_undo_id(prog_id));
    log().info("Next steps: turned the add-in %s on again (LoadBehavior back to %s)", prog_id,
               as_dword(*old).value_or(LOAD_AT_STARTUP));
    return {};
}

Result<> StepRunner::move_window_back() {
    const auto old = desk_.read_value(frame_path());
    if (!old) return failure("Outlook keeps no window position");
    if (!undo_.save(FRAME_UNDO_ID, *old)) {
        return failure("the old value could not be kept for Undo");
    }
    if (Result<> deleted = desk_.delete_value(frame_path()); !deleted) return deleted;
    log().info(
        "Next steps: deleted Outlook's window position (%s\\%s); the old value is kept "
        "for Undo",
        FRAME_KEY, FRAME_VALUE);
    return {};
}

Result<> StepRunner::undo_window() {
    const auto old = undo_.saved(FRAME_UNDO_ID);
    if (!old) return failure("no window position is kept");
    if (Result<> written = desk_.write_value(frame_path(), *old); !written) return written;
    undo_.forget(FRAME_UNDO_ID);
    log().info("Next steps: restored Outlook's window position");
    return {};
}

Result<> StepRunner::update_office() {
    if (desk_.key_exists(Hive::LocalMachine, RegistryView::Bits64, UPDATE_POLICY_KEY)) {
        return failure("Office's updates are managed by your administrator");
    }
    const auto common = desk_.env("CommonProgramFiles");
    if (!common) return failure("CommonProgramFiles is not set");
    const std::string client = *common + "\\Microsoft Shared\\ClickToRun\\OfficeC2RClient.exe";
    if (!desk_.exists(client)) return failure(client + " is not there");
    if (Result<> started = desk_.start_program({client, "/update", "user"}); !started) {
        return started;
    }
    log().info("Next steps: started Office's update (%s /update user)", client);
    return {};
}

Result<> StepRunner::restart_with(const std::string& outlook_switch) {
    if (outlook_switch != RESET_NAV_PANE_SWITCH && outlook_switch != CLEAN_REMINDERS_SWITCH) {
        return failure("the switch " + outlook_switch + " is not offered");
    }
    log().info("Next steps: restarting Outlook with %s", outlook_switch);
    if (!restart_with_ || !restart_with_(outlook_switch)) {
        return failure("Outlook could not be started with " + outlook_switch);
    }
    return {};
}

}  // namespace kelvara::desk
