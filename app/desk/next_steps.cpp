/*
 * Reads the state of Outlook, Office and Windows through a Desk, turns it into a list of steps the
 * user can take, and carries out the action chosen. read_desk gathers the facts, next_steps builds
 * steps from them and from the values kept in the UndoStore, and StepRunner::run hands an Action
 * to the method for its kind. The facts can be out of date by then, so turning an add-in off,
 * moving the window and updating Office look at the desk again first. An old value is saved before
 * it is changed or deleted, and forgotten after it has been put back.
 */
#include "desk/next_steps.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "base/trim.hpp"
#include "log/logger.hpp"

namespace kelvara::desk {
namespace {

logger::Channel& log() {
    static logger::Channel& channel = logger::get_logger("next_steps");
    return channel;
}

// read_addins goes through these two lists in order, which sets the order of the add-ins shown:
// the user's before the machine's, and 64-bit before 32-bit within each.
constexpr RegistryView VIEWS[] = {RegistryView::Bits64, RegistryView::Bits32};
constexpr Hive HIVES[] = {Hive::CurrentUser, Hive::LocalMachine};

std::string hive_short(Hive hive) { return hive == Hive::CurrentUser ? "HKCU" : "HKLM"; }

std::string addin_key(std::string_view prog_id) {
    return std::string(ADDINS_KEY) + "\\" + std::string(prog_id);
}

// The one place where LoadBehavior is changed: the user's hive in the 64-bit view.
// turn_addin_off_step offers its actions only for add-ins registered there; the two must stay in
// step.
ValuePath load_behavior_path(std::string_view prog_id) {
    return {Hive::CurrentUser, RegistryView::Bits64, addin_key(prog_id), "LoadBehavior"};
}

// Shared by the check in read_desk, the deletion and the undo, so that all three mean the same
// value.
ValuePath frame_path() {
    return {Hive::CurrentUser, RegistryView::Bits64, std::string(FRAME_KEY),
            std::string(FRAME_VALUE)};
}

// A missing value, one that as_text cannot give as text, and an empty text all become nullopt, so
// callers need only one test before they fall back.
std::optional<std::string> read_text(const Desk& desk, Hive hive, RegistryView view,
                                     std::string_view key, std::string_view name) {
    const auto raw = desk.read_value({hive, view, std::string(key), std::string(name)});
    if (!raw) return std::nullopt;
    auto text = as_text(*raw);
    if (!text || text->empty()) return std::nullopt;
    return text;
}

// Compares byte by byte, so letters outside ASCII are not matched reliably across case. The cast
// is needed because std::tolower is undefined for negative values. Texts of different length are
// unequal.
bool equal_no_case(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The ProgIDs an AddinList policy names, in either hive.
std::vector<std::string> policy_listed(const Desk& desk) {
    // The policy lists its add-ins by the names of the values; their data is not read. A ProgID
    // found in several places is listed several times, which makes no difference to
    // is_policy_listed.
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

// Case is ignored because registry names are not case-sensitive, so the policy may spell a ProgID
// differently from the add-in's key.
bool is_policy_listed(const std::vector<std::string>& listed, std::string_view prog_id) {
    return std::any_of(listed.begin(), listed.end(),
                       [&](const std::string& name) { return equal_no_case(name, prog_id); });
}

// Gives one entry for each hive and view in which an add-in is registered, so one ProgID can
// appear up to four times. turn_addin_off_step sorts out the repeats.
std::vector<Addin> read_addins(const Desk& desk) {
    const std::vector<std::string> listed = policy_listed(desk);
    std::vector<Addin> addins;
    for (Hive hive : HIVES) {
        for (RegistryView view : VIEWS) {
            for (const std::string& prog_id : desk.subkeys(hive, view, ADDINS_KEY)) {
                // The ProgID stands in for the name until a FriendlyName is found. The empty
                // load_behavior stays when the value is missing and is later shown as "not set".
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

// The whole text has to be a number: "120" gives 120, while "120 ms", " 120", an empty text and a
// number too large for int give nullopt.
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
        // The ProgID tells add-ins apart; the name takes its place only when there is none.
        // parse_addin_event drops records that have neither.
        const std::string& id = record.prog_id.empty() ? record.name : record.prog_id;
        // Only the first record of an add-in is kept, which is the newest one because the events
        // come newest first.
        if (seen.insert(id).second) newest.push_back(record);
    }
    return newest;
}

// One event can describe several add-ins, so it can give several records. They keep the order of
// the events, which newest_per_addin needs.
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

// Writes two lower-case digits for each byte, the high half first: 0x2C becomes "2c". bytes_of
// reads this back.
std::string hex_of(const std::vector<unsigned char>& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : bytes) {
        hex += DIGITS[byte >> 4];
        hex += DIGITS[byte & 0xF];
    }
    return hex;
}

// The reverse of hex_of. An odd number of digits or any other character gives nullopt, so a
// damaged file is refused as a whole instead of being restored in part. An empty text gives an
// empty list.
std::optional<std::vector<unsigned char>> bytes_of(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // Checking end matters: "4g" would otherwise be read as 4 without an error.
        if (error != std::errc() || end != hex.data() + i + 2) return std::nullopt;
        bytes.push_back(static_cast<unsigned char>(value));
    }
    return bytes;
}

}  // namespace

// Reads the "Key: value" lines of an Outlook event. Nothing marks the start of a new add-in, so a
// key seen for the second time does: after Name, ProgID and Time for add-in A, the next Name
// closes A and opens B. A key missing from one record therefore does no harm as long as another
// one repeats.
std::vector<AddinRecord> parse_addin_event(std::string_view message, std::string_view time) {
    std::vector<AddinRecord> records;
    std::set<std::string> keys;  // the keys of the record being read
    AddinRecord current;
    // Keeps the current record only if it names an add-in, then starts an empty one. The event's
    // time has to be set again, as all records of one message share it.
    const auto flush = [&] {
        if (!current.name.empty() || !current.prog_id.empty()) records.push_back(current);
        current = AddinRecord{};
        current.time = std::string(time);
        keys.clear();
    };
    current.time = std::string(time);
    std::size_t start = 0;
    // The last line ends at the size of the message, which moves start one past it and ends the
    // loop. An empty message is read as one empty line, which has no colon and is skipped.
    while (start <= message.size()) {
        std::size_t end = message.find('\n', start);
        if (end == std::string_view::npos) end = message.size();
        // Removes the carriage return too, as the lines may end in CRLF.
        const std::string_view line = trim(message.substr(start, end - start), " \t\r");
        start = end + 1;
        // Only the first colon separates, so a value may contain colons itself.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string key(trim(line.substr(0, colon)));
        const std::string_view value = trim(line.substr(colon + 1));
        // Other keys are passed over before the repeat check, so a repeated unknown key cannot
        // split a record.
        if (key != "Name" && key != "ProgID" && key != "Time (Milliseconds)" &&
            key != "Disabled Reason") {
            continue;
        }
        // insert reports false when the current record already has this key. flush then empties
        // the set, so the key has to be entered again below for the new record.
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
    // No repeated key follows the last record, so it is closed here.
    flush();
    return records;
}

// Takes the newest record of each add-in first and drops those without a time afterwards. An
// add-in whose newest record has no readable time is thus left out, not shown with an older
// figure.
std::vector<AddinRecord> slowest_addins(const std::vector<OutlookEvent>& events) {
    std::vector<AddinRecord> newest = newest_per_addin(records_of(events, 45));
    newest.erase(std::remove_if(newest.begin(), newest.end(),
                                [](const AddinRecord& r) { return !r.load_ms; }),
                 newest.end());
    // Both times can be read without a check because the records lacking one were erased above.
    // The stable sort leaves equal times in their earlier order, newest first.
    std::stable_sort(newest.begin(), newest.end(), [](const AddinRecord& a, const AddinRecord& b) {
        return *a.load_ms > *b.load_ms;
    });
    if (newest.size() > static_cast<std::size_t>(SLOWEST_SHOWN)) newest.resize(SLOWEST_SHOWN);
    return newest;
}

std::vector<AddinRecord> disabled_addins(const std::vector<OutlookEvent>& events) {
    return newest_per_addin(records_of(events, 59));
}

// Looks for a known id at the end of the value, so whatever stands before it, such as the start of
// a URL, does not matter. A value that matches none is returned trimmed but otherwise unchanged,
// so an unknown channel still shows something.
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
        // The length is tested first because the subtraction below is unsigned and would wrap
        // round for a value shorter than the id.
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
    // Systems without DisplayVersion may still have the older ReleaseId.
    if (facts.version.empty()) facts.version = text("ReleaseId");
    facts.build = text("CurrentBuild");
    // Windows 11 still names itself Windows 10 in ProductName; its builds
    // start at 22000.
    const std::optional<int> build = parse_int(facts.build);
    // rfind from position 0 tests for a prefix. Build 22631 turns "Windows 10 Pro" into "Windows
    // 11 Pro", while 19045 leaves it alone.
    if (build && *build >= 22000 && facts.edition.rfind("Windows 10", 0) == 0) {
        facts.edition.replace(0, 10, "Windows 11");
    }
    // Added only after the comparison above, because parse_int would refuse a build such as
    // "22631.1". Without a build number the revision is left out, as it means nothing alone.
    if (const auto ubr = desk.read_value(
            {Hive::LocalMachine, RegistryView::Bits64, std::string(WINDOWS_VERSION_KEY), "UBR"})) {
        if (auto number = as_dword(*ubr); number && !facts.build.empty()) {
            facts.build += "." + std::to_string(*number);
        }
    }
    facts.language = desk.display_language();
    return facts;
}

// Reads the Click-to-Run settings in the 64-bit view. When they hold no version, the file version
// of classic Outlook is used, provided its path is known. What is not found stays empty, including
// the bitness for a platform other than x64 or x86.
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

// Add-ins, events, Office and the update policy are read only when classic Outlook is found, so
// with the new Outlook alone those facts keep their defaults. gather_report allows for this by
// reading Office itself.
DeskFacts read_desk(const Desk& desk) {
    DeskFacts facts;
    // App Paths as the restart looks it up: the machine's and the user's
    // 64-bit view, then the machine's 32-bit view.
    const std::pair<Hive, RegistryView> app_paths[] = {{Hive::LocalMachine, RegistryView::Bits64},
                                                       {Hive::CurrentUser, RegistryView::Bits64},
                                                       {Hive::LocalMachine, RegistryView::Bits32}};
    for (const auto& [hive, view] : app_paths) {
        // The empty name asks for the key's default value, which holds the path. An empty value
        // counts as missing, so the search goes on to the next place; the first one found wins.
        if (auto path = read_text(desk, hive, view, CLASSIC_APP_PATHS_KEY, "")) {
            facts.classic = true;
            facts.classic_path = *path;
            // The path may be stored in quotes, which would make it useless as a file name. The
            // size test keeps a single quote character from being taken for both ends.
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
        // Read once and used for both lists, so that load times and disabled add-ins come from the
        // same set of events.
        const std::vector<OutlookEvent> events = desk.outlook_events(EVENTS_READ);
        facts.slowest = slowest_addins(events);
        facts.disabled = disabled_addins(events);
        facts.office = read_office(desk, facts.classic_path);
        facts.update_policy =
            desk.key_exists(Hive::LocalMachine, RegistryView::Bits64, UPDATE_POLICY_KEY);
        facts.frame_value = desk.read_value(frame_path()).has_value();
    }
    if (facts.new_outlook) {
        // Without the variable the text keeps the literal %LOCALAPPDATA%, which a user can still
        // paste into Explorer. The path is only shown, not opened here.
        facts.new_outlook_logs =
            desk.env("LOCALAPPDATA").value_or("%LOCALAPPDATA%") + "\\Microsoft\\Olk\\logs";
    }
    return facts;
}

// "My Addin" becomes "addin-My%20Addin" and a backslash becomes %5C, so the name cannot lead out
// of the undo folder. A percent sign is itself written as %25, which keeps two different ProgIDs
// from getting the same id.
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
    // An error here is not looked at, because opening the file then fails as well and is reported
    // below.
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // Replaces a value kept earlier under the same id. Binary mode leaves line ends alone, so the
    // text reads back exactly as it was written.
    std::ofstream out(file_of(id), std::ios::binary | std::ios::trunc);
    out << value.type << '\n' << (value.is_text() ? value.text : hex_of(value.data));
    // Closing writes out what is still buffered, so the test has to come after it to notice a full
    // disk.
    out.close();
    if (!out) {
        log().warning("Could not keep the old value for Undo in %s", file_of(id).string());
        return false;
    }
    return true;
}

// Gives nullopt when the file is missing, its type line is not a number from 0 up, or its bytes
// are damaged. Callers treat each of these as no old value kept.
std::optional<RawValue> UndoStore::saved(std::string_view id) const {
    std::ifstream in(file_of(id), std::ios::binary);
    if (!in) return std::nullopt;
    std::string type_line;
    if (!std::getline(in, type_line)) return std::nullopt;
    const std::optional<int> type = parse_int(trim(type_line, " \r"));
    if (!type || *type < 0) return std::nullopt;
    std::ostringstream rest;
    // Takes everything after the first line, so a text may contain line breaks itself. When
    // nothing follows, the text or the list of bytes is simply empty.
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

// A file that is already gone or cannot be removed is not reported, as the caller's own work is
// finished by then.
void UndoStore::forget(std::string_view id) const {
    std::error_code error;
    std::filesystem::remove(file_of(id), error);
}

namespace {

// The templates of the texts with values (shown_templates).
constexpr std::string_view LOAD_TIME_ID = KELVARA_TEXT("NextSteps", "%1 (%2): %3 ms");
// The numbers are places filled by fill: %1 takes the first value given, %2 the second, wherever
// they stand in the text. The order of the values in each call has to match.
constexpr std::string_view LOAD_TIME = KELVARA_TEXT("NextSteps", "%1: %2 ms");
constexpr std::string_view DISABLED_WHY = KELVARA_TEXT("NextSteps", "Disabled by Outlook: %1 - %2");
constexpr std::string_view DISABLED = KELVARA_TEXT("NextSteps", "Disabled by Outlook: %1");
constexpr std::string_view REGISTERED =
    KELVARA_TEXT("NextSteps", "Registered: %1 (%2), LoadBehavior %3");
constexpr std::string_view REGISTERED_32 =
    KELVARA_TEXT("NextSteps", "Registered: %1 (%2, 32-bit), LoadBehavior %3");
constexpr std::string_view ADDIN_MANAGED =
    KELVARA_TEXT("NextSteps", "%1: Managed by your administrator.");
constexpr std::string_view TURN_OFF = KELVARA_TEXT("NextSteps", "Turn off %1");
// The 3 and the 2 are written out here, as they are in the undo text and in the log line of
// turn_addin_off, so they must be kept in line with LOAD_AT_STARTUP and LOAD_OFF.
constexpr std::string_view TURN_OFF_CONFIRM = KELVARA_TEXT(
    "NextSteps",
    "Outlook will no longer load the add-in %1 when it starts: its LoadBehavior under "
    "HKEY_CURRENT_USER\\%2 changes from 3 to 2. The old value is kept so you can undo this.");
constexpr std::string_view UNDO_ADDIN = KELVARA_TEXT("NextSteps", "Undo: turn %1 on again");
constexpr std::string_view UNDO_ADDIN_CONFIRM = KELVARA_TEXT(
    "NextSteps", "Outlook will load the add-in %1 again when it starts (LoadBehavior back to 3).");
constexpr std::string_view RESTART_WITH = KELVARA_TEXT("NextSteps", "Restart Outlook with %1");
constexpr std::string_view WINDOW_CONFIRM = KELVARA_TEXT(
    "NextSteps",
    "The window position Outlook keeps (HKEY_CURRENT_USER\\%1, value Frame) is saved and then "
    "deleted; Outlook opens on your main screen the next time it starts. You can undo this.");
constexpr std::string_view VERSION_LINE = KELVARA_TEXT("NextSteps", "Version: %1");
constexpr std::string_view CHANNEL_LINE = KELVARA_TEXT("NextSteps", "Channel: %1");
constexpr std::string_view LOGS_LINE = KELVARA_TEXT("NextSteps", "Its logs are in %1.");
constexpr std::string_view ADDIN_MANAGED_FAILURE =
    KELVARA_TEXT("NextSteps", "the add-in %1 is managed by your administrator");
constexpr std::string_view NOT_AT_START_FAILURE =
    KELVARA_TEXT("NextSteps", "the add-in %1 no longer loads at start-up");
constexpr std::string_view NO_ADDIN_UNDO_FAILURE =
    KELVARA_TEXT("NextSteps", "no old value of the add-in %1 is kept");
constexpr std::string_view NOT_THERE_FAILURE = KELVARA_TEXT("NextSteps", "%1 is not there");
constexpr std::string_view SWITCH_FAILURE =
    KELVARA_TEXT("NextSteps", "the switch %1 is not offered");
constexpr std::string_view NOT_STARTED_FAILURE =
    KELVARA_TEXT("NextSteps", "Outlook could not be started with %1");
// This text and the next two take no values, which is why shown_templates does not list them.
constexpr std::string_view NOT_SET = KELVARA_TEXT("NextSteps", "not set");
constexpr std::string_view UNKNOWN = KELVARA_TEXT("NextSteps", "unknown");
constexpr std::string_view UNDO_NOT_KEPT_FAILURE =
    KELVARA_TEXT("NextSteps", "the old value could not be kept for Undo");

// Lists load times first, then the add-ins Outlook disabled, then all registrations with their
// hive. It adds no action, as the step is only for reading.
Step slow_addins_step(const DeskFacts& facts) {
    Step step{
        StepId::SlowAddins,
        KELVARA_TEXT("NextSteps", "Slow add-ins"),
        KELVARA_TEXT(
            "NextSteps",
            "Shows which add-ins slow Outlook down or were turned off by Outlook; it only reads "
            "and changes nothing."),
        {},
        {},
        false};
    if (facts.slowest.empty())
        step.lines.push_back(
            KELVARA_TEXT("NextSteps", "Outlook has recorded no add-in load times."));
    for (const AddinRecord& r : facts.slowest) {
        // Read without a check: slowest_addins has removed the records that have no time, and
        // facts built in another way must keep to the same rule.
        const std::string ms = std::to_string(*r.load_ms);
        step.lines.push_back(r.prog_id.empty() ? fill(LOAD_TIME, {r.name, ms})
                                               : fill(LOAD_TIME_ID, {r.name, r.prog_id, ms}));
    }
    for (const AddinRecord& r : facts.disabled) {
        step.lines.push_back(r.reason.empty() ? fill(DISABLED, {r.name})
                                              : fill(DISABLED_WHY, {r.name, r.reason}));
    }
    for (const Addin& a : facts.addins) {
        const std::string load =
            a.load_behavior ? std::to_string(*a.load_behavior) : std::string(NOT_SET);
        step.lines.push_back(fill(a.view == RegistryView::Bits32 ? REGISTERED_32 : REGISTERED,
                                  {a.name, hive_short(a.hive), load}));
    }
    return step;
}

// Add-ins the user cannot change become lines, the others become actions. An add-in with neither
// the start-up nor the off value gets no action, and a disabled one only if its old value is kept.
Step turn_addin_off_step(const DeskFacts& facts, const UndoStore& undo) {
    Step step{
        StepId::TurnAddinOff,
        KELVARA_TEXT("NextSteps", "Turn an add-in off"),
        KELVARA_TEXT(
            "NextSteps",
            "Stops one of your add-ins from loading when Outlook starts; Outlook starts faster "
            "but the add-in's features are gone until you undo it."),
        {},
        {},
        false};
    // The ProgIDs already dealt with, so that an add-in gets one action at most.
    std::set<std::string> offered;
    for (const Addin& a : facts.addins) {
        // Changes are made only under the user's hive, so machine-wide add-ins are named but not
        // offered. The same goes for those a policy lists, which turn_addin_off would refuse.
        if (a.hive == Hive::LocalMachine || a.policy_listed) {
            step.lines.push_back(fill(ADDIN_MANAGED, {a.name}));
            continue;
        }
        // The view is tested before the ProgID is entered, so a 32-bit entry does not use up the
        // place of a 64-bit one. It gets no action because load_behavior_path points to the 64-bit
        // view.
        if (a.view != RegistryView::Bits64 || !offered.insert(a.prog_id).second) continue;
        // An add-in without a LoadBehavior compares unequal to both numbers and falls through
        // without an action.
        if (a.load_behavior == LOAD_AT_STARTUP) {
            step.actions.push_back({ActionKind::TurnAddinOff, fill(TURN_OFF, {a.name}),
                                    fill(TURN_OFF_CONFIRM, {a.name, addin_key(a.prog_id)}),
                                    a.prog_id});
        } else if (a.load_behavior == LOAD_OFF && undo.saved(addin_undo_id(a.prog_id))) {
            // Offered only when there is a kept value to write back, so an add-in switched off
            // elsewhere has no undo here.
            step.actions.push_back({ActionKind::UndoAddin, fill(UNDO_ADDIN, {a.name}),
                                    fill(UNDO_ADDIN_CONFIRM, {a.name}), a.prog_id});
        }
    }
    // Shown only when there is nothing else to show, so that the step is not blank.
    if (step.actions.empty() && step.lines.empty()) {
        step.lines.push_back(
            KELVARA_TEXT("NextSteps", "None of your own add-ins loads when Outlook starts."));
    }
    return step;
}

// The switch goes into the label and also into the action's target, which StepRunner::restart_with
// checks against the switches it allows. A new switch has to be added there as well.
Step restart_step(StepId id, std::string title, std::string summary,
                  std::string_view outlook_switch, std::string confirmation) {
    Step step{id, std::move(title), std::move(summary), {}, {}, false};
    step.actions.push_back({ActionKind::RestartWithSwitch, fill(RESTART_WITH, {outlook_switch}),
                            std::move(confirmation), std::string(outlook_switch)});
    return step;
}

// The two actions do not exclude each other: after the position was deleted Outlook may have
// stored a new one while the old one is still kept, and then both moving back and undoing are
// offered.
Step window_step(const DeskFacts& facts, const UndoStore& undo) {
    Step step{
        StepId::WindowOnScreen,
        KELVARA_TEXT("NextSteps", "Bring Outlook's window back on screen"),
        KELVARA_TEXT(
            "NextSteps",
            "Makes Outlook forget where its window was, so that it opens on your main screen; "
            "it costs only the window's size and place."),
        {},
        {},
        false};
    if (facts.frame_value) {
        step.actions.push_back({ActionKind::MoveWindowBack,
                                KELVARA_TEXT("NextSteps", "Bring the window back"),
                                fill(WINDOW_CONFIRM, {FRAME_KEY}), ""});
    } else {
        step.lines.push_back(KELVARA_TEXT(
            "NextSteps", "Outlook keeps no window position of its own at the moment."));
    }
    if (undo.saved(FRAME_UNDO_ID)) {
        step.actions.push_back(
            {ActionKind::UndoWindow, KELVARA_TEXT("NextSteps", "Undo: restore the window position"),
             KELVARA_TEXT("NextSteps", "The window position saved before is written back."), ""});
    }
    return step;
}

// With an update policy the step shows the managed text in place of the button. update_office
// checks the policy again, since it can appear after the list was built.
Step updates_step(const DeskFacts& facts) {
    Step step{
        StepId::OfficeUpdates,
        KELVARA_TEXT("NextSteps", "Office updates"),
        KELVARA_TEXT(
            "NextSteps",
            "Installs Office's latest fixes through Office's own update dialog; Office closes "
            "its apps only after asking you."),
        {},
        {},
        facts.update_policy};
    // An empty version or channel is shown as "unknown" so that the line is never left hanging.
    step.lines.push_back(
        fill(VERSION_LINE, {facts.office.version.empty() ? UNKNOWN : facts.office.version}));
    step.lines.push_back(
        fill(CHANNEL_LINE, {facts.office.channel.empty() ? UNKNOWN : facts.office.channel}));
    if (facts.update_policy) {
        step.lines.push_back(std::string(MANAGED_TEXT));
    } else {
        step.actions.push_back(
            {ActionKind::UpdateOffice, KELVARA_TEXT("NextSteps", "Update now"),
             KELVARA_TEXT("NextSteps",
                          "Office's update dialog opens and looks for updates. It asks "
                          "before it closes any Office app."),
             ""});
    }
    return step;
}

}  // namespace

// Goes through the text once and does not look again at what it has put in, so an add-in whose
// name contains "%1" is shown as it is. "%1: %2 ms" with "A" and "120" gives "A: 120 ms". Only one
// digit is read, so "%10" is the first value followed by a 0.
std::string fill(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            // A place with no matching value stays in the text as written, for example "%3" when
            // two values are given.
            if (n < values.size()) {
                out += *(values.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Built once and kept for the whole run. The list is maintained by hand, so a new template that
// takes values has to be added here too.
const std::vector<std::string_view>& shown_templates() {
    static const std::vector<std::string_view> templates{
        LOAD_TIME_ID,
        LOAD_TIME,
        DISABLED_WHY,
        DISABLED,
        REGISTERED,
        REGISTERED_32,
        ADDIN_MANAGED,
        TURN_OFF,
        TURN_OFF_CONFIRM,
        UNDO_ADDIN,
        UNDO_ADDIN_CONFIRM,
        RESTART_WITH,
        WINDOW_CONFIRM,
        VERSION_LINE,
        CHANNEL_LINE,
        LOGS_LINE,
        ADDIN_MANAGED_FAILURE,
        NOT_AT_START_FAILURE,
        NO_ADDIN_UNDO_FAILURE,
        NOT_THERE_FAILURE,
        SWITCH_FAILURE,
        NOT_STARTED_FAILURE,
    };
    return templates;
}

// Decides what is offered and in which order: the steps for classic Outlook first, then those for
// the new one. With both installed both groups appear, and with neither the list is empty. It
// changes nothing; the actions take effect only through StepRunner::run.
std::vector<Step> next_steps(const DeskFacts& facts, const UndoStore& undo) {
    std::vector<Step> steps;
    if (facts.classic) {
        steps.push_back(slow_addins_step(facts));
        steps.push_back(turn_addin_off_step(facts, undo));
        steps.push_back(restart_step(
            StepId::ResetNavPane, KELVARA_TEXT("NextSteps", "Reset the navigation pane"),
            KELVARA_TEXT(
                "NextSteps",
                "Fixes a navigation pane that is blank or will not open; your Navigation Pane "
                "customisations are removed."),
            RESET_NAV_PANE_SWITCH,
            KELVARA_TEXT(
                "NextSteps",
                "Outlook is closed the careful way and started again with /resetnavpane. Your "
                "Navigation Pane customisations are removed.")));
        steps.push_back(restart_step(
            StepId::CleanReminders,
            KELVARA_TEXT("NextSteps", "Clear reminders that will not go away"),
            KELVARA_TEXT("NextSteps",
                         "Rebuilds Outlook's reminders from your calendar and tasks; reminders you "
                         "dismissed "
                         "may show once more."),
            CLEAN_REMINDERS_SWITCH,
            KELVARA_TEXT(
                "NextSteps",
                "Outlook is closed the careful way and started again with /cleanreminders. Its "
                "reminders are built again from your calendar and tasks.")));
        steps.push_back(window_step(facts, undo));
        steps.push_back(updates_step(facts));
        // Repairing is left to Windows Settings: the action only opens a page, and its
        // confirmation text is empty.
        Step repair{
            StepId::RepairOffice,
            KELVARA_TEXT("NextSteps", "Repair Office"),
            KELVARA_TEXT("NextSteps",
                         "Quick Repair fixes Office's program files without touching your mail; it "
                         "needs an administrator."),
            {KELVARA_TEXT(
                "NextSteps",
                "In Settings, find Microsoft 365 in the list of apps, choose Modify, then "
                "Quick Repair.")},
            {{ActionKind::OpenLink, KELVARA_TEXT("NextSteps", "Open Settings' apps page"), "",
              std::string(APPS_SETTINGS_LINK)}},
            false};
        steps.push_back(std::move(repair));
    }
    if (facts.new_outlook) {
        Step repair{
            StepId::RepairNewOutlook,
            KELVARA_TEXT("NextSteps", "Repair the new Outlook"),
            KELVARA_TEXT("NextSteps",
                         "Repair keeps your data. Reset also exists there, but it deletes the new "
                         "Outlook's data and sign-in, so this program never runs it."),
            {KELVARA_TEXT("NextSteps", "In Settings, choose Repair under Reset.")},
            {{ActionKind::OpenLink, KELVARA_TEXT("NextSteps", "Open the new Outlook's settings"),
              "", std::string(NEW_OUTLOOK_SETTINGS_LINK)}},
            false};
        steps.push_back(std::move(repair));
        // This step has no action at all; its lines tell the user where to look, including the log
        // folder found by read_desk.
        steps.push_back(
            {StepId::NewOutlookDiagnostics,
             KELVARA_TEXT("NextSteps", "The new Outlook's own diagnostics"),
             KELVARA_TEXT("NextSteps",
                          "The new Outlook collects its own diagnostics for Microsoft's support; "
                          "it changes nothing."),
             {KELVARA_TEXT("NextSteps", "In the new Outlook: Help, then Collect diagnostics."),
              fill(LOGS_LINE, {facts.new_outlook_logs})},
             {},
             false});
    }
    return steps;
}

// Carries out one action and logs a failure in one place, with the action's label. The methods it
// calls therefore return their failures without logging them, and log only their successes.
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
            // done keeps its default, success, whether or not a function for opening links was
            // given.
            if (open_link_) open_link_(action.target);
            break;
    }
    if (!done) log().warning("Next steps: %s did not work: %s", action.label, done.error());
    return done;
}

// Checks first, then saves the old value, then writes the new one. This order means that the value
// is not changed unless it can be put back.
Result<> StepRunner::turn_addin_off(const std::string& prog_id) {
    // The policy is read afresh, as it may have come into force after the step was shown.
    if (is_policy_listed(policy_listed(desk_), prog_id)) {
        return failure(fill(ADDIN_MANAGED_FAILURE, {prog_id}));
    }
    const ValuePath where = load_behavior_path(prog_id);
    const auto old = desk_.read_value(where);
    // A missing value, one that is not a number and any other number are all refused. This also
    // keeps a second click from saving the off value over the old one.
    if (!old || as_dword(*old) != LOAD_AT_STARTUP) {
        return failure(fill(NOT_AT_START_FAILURE, {prog_id}));
    }
    if (!undo_.save(addin_undo_id(prog_id), *old)) {
        return failure(std::string(UNDO_NOT_KEPT_FAILURE));
    }
    if (Result<> written = desk_.write_value(where, dword_value(LOAD_OFF)); !written) {
        // The add-in was not changed, so the saved value goes too. If it stayed,
        // turn_addin_off_step would offer an undo later for a change this program did not make.
        undo_.forget(addin_undo_id(prog_id));
        return written;
    }
    log().info(
        "Next steps: turned the add-in %s off (LoadBehavior 3 -> 2); the old value is "
        "kept for Undo",
        prog_id);
    return {};
}

// Writes the kept value back with its own type instead of a fixed 3. When writing fails the file
// stays, so the undo can be tried again.
Result<> StepRunner::undo_addin(const std::string& prog_id) {
    const auto old = undo_.saved(addin_undo_id(prog_id));
    if (!old) return failure(fill(NO_ADDIN_UNDO_FAILURE, {prog_id}));
    if (Result<> written = desk_.write_value(load_behavior_path(prog_id), *old); !written) {
        return written;
    }
    undo_.forget(addin_undo_id(prog_id));
    log().info("Next steps: turned the add-in %s on again (LoadBehavior back to %s)", prog_id,
               as_dword(*old).value_or(LOAD_AT_STARTUP));
    return {};
}

// Needs the value to be there, since there would be nothing to save or delete otherwise. It is
// deleted only once its copy has been written.
Result<> StepRunner::move_window_back() {
    const auto old = desk_.read_value(frame_path());
    if (!old) return failure(KELVARA_TEXT("NextSteps", "Outlook keeps no window position"));
    if (!undo_.save(FRAME_UNDO_ID, *old)) {
        return failure(std::string(UNDO_NOT_KEPT_FAILURE));
    }
    if (Result<> deleted = desk_.delete_value(frame_path()); !deleted) return deleted;
    log().info(
        "Next steps: deleted Outlook's window position (%s\\%s); the old value is kept "
        "for Undo",
        FRAME_KEY, FRAME_VALUE);
    return {};
}

// Writes the kept position over whatever Outlook may have stored since. As with the add-ins, the
// copy is forgotten only after the write has worked.
Result<> StepRunner::undo_window() {
    const auto old = undo_.saved(FRAME_UNDO_ID);
    if (!old) return failure(KELVARA_TEXT("NextSteps", "no window position is kept"));
    if (Result<> written = desk_.write_value(frame_path(), *old); !written) return written;
    undo_.forget(FRAME_UNDO_ID);
    log().info("Next steps: restored Outlook's window position");
    return {};
}

// Goes through the policy, the folder variable and the existence of the client before starting it,
// so each obstacle gets its own message. Success means that the update client was started, not
// that an update was installed.
Result<> StepRunner::update_office() {
    if (desk_.key_exists(Hive::LocalMachine, RegistryView::Bits64, UPDATE_POLICY_KEY)) {
        return failure(
            KELVARA_TEXT("NextSteps", "Office's updates are managed by your administrator"));
    }
    const auto common = desk_.env("CommonProgramFiles");
    if (!common) return failure(KELVARA_TEXT("NextSteps", "CommonProgramFiles is not set"));
    const std::string client = *common + "\\Microsoft Shared\\ClickToRun\\OfficeC2RClient.exe";
    if (!desk_.exists(client)) return failure(fill(NOT_THERE_FAILURE, {client}));
    if (Result<> started = desk_.start_program({client, "/update", "user"}); !started) {
        return started;
    }
    log().info("Next steps: started Office's update (%s /update user)", client);
    return {};
}

Result<> StepRunner::restart_with(const std::string& outlook_switch) {
    // The target comes from the action and ends up on Outlook's command line, so only the two
    // switches offered by next_steps are let through.
    if (outlook_switch != RESET_NAV_PANE_SWITCH && outlook_switch != CLEAN_REMINDERS_SWITCH) {
        return failure(fill(SWITCH_FAILURE, {outlook_switch}));
    }
    log().info("Next steps: restarting Outlook with %s", outlook_switch);
    // A missing restart function and a restart that failed give the same message; the function
    // itself returns no reason.
    if (!restart_with_ || !restart_with_(outlook_switch)) {
        return failure(fill(NOT_STARTED_FAILURE, {outlook_switch}));
    }
    return {};
}

}  // namespace kelvara::desk
