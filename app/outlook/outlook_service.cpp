#include "outlook/outlook_service.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <variant>
#include <vector>

#include "base/trim.hpp"
#include "log/logger.hpp"
#include "outlook/command_line.hpp"

namespace kelvara::outlook_service {
namespace {

using platform::Hive;
using platform::Platform;
using platform::RegistryValue;
using platform::RegistryView;

logger::Channel& log() {
    static logger::Channel& channel = logger::get_logger("outlook_service");
    return channel;
}

// Runs the body of an operation so that no error leaves it: an error that
// escapes the body becomes the operation's failure result, which `failed`
// makes (and records) from the caught error. The worker that called the
// operation must always get a result to hand back to the window.
template <class Body, class Failed>
auto guarded(Body&& body, Failed&& failed) -> decltype(body()) {
    try {
        return body();
    } catch (...) {
        return failed(logger::caught_error());
    }
}

// Windows paths are joined with a backslash whatever the build system's own
// separator is, so the logic reads the same when exercised on Linux.
std::string join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    return path.append(name);
}

std::string nonempty_env_or(const Platform& os, std::string_view name,
                            std::optional<std::string> fallback) {
    if (auto value = os.env(name); value && !value->empty()) return *value;
    return fallback.value_or(std::string());
}

// A tool of the system: System32 under the system folder, else the search
// path, else the bare name for the system's own search.
std::string system_tool(const Platform& os, std::string_view name) {
    const std::string candidate =
        join(join(_system_folder(os), "System32"), std::string(name) + ".exe");
    if (os.exists(candidate)) return candidate;
    if (auto found = os.find_executable(name)) return *found;
    return std::string(name);
}

// Seconds with one decimal, as the log's records give durations.
std::string seconds_text(platform::Seconds s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", s.count() < 0 ? 0.0 : s.count());
    return text;
}

// A tool's output as one line for the log: the non-blank lines of standard
// output, then of standard error, trimmed and joined with a blank.
std::string one_line(const platform::ProcessOutput& run) {
    constexpr std::size_t LIMIT = 400;
    std::string line;
    for (const std::string* stream : {&run.out, &run.err}) {
        std::size_t at = 0;
        while (at < stream->size()) {
            std::size_t end = stream->find_first_of("\r\n", at);
            if (end == std::string::npos) end = stream->size();
            if (const std::string_view text = trim(std::string_view(*stream).substr(at, end - at));
                !text.empty()) {
                if (!line.empty()) line += ' ';
                line += text;
            }
            at = end + 1;
        }
    }
    if (line.size() > LIMIT) {
        std::size_t cut = LIMIT;  // not inside a UTF-8 sequence
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        line = line.substr(0, cut) + "...";
    }
    return line.empty() ? std::string("(no output)") : line;
}

static_assert(
    [] {
        for (std::size_t i = 0; i < CLIENT_COUNT; ++i)
            if (index_of(CLIENTS[i].client) != i) return false;
        return true;
    }(),
    "CLIENTS holds one row per client, in the order of Client");

// A text with its first letter a capital, for a name at a record's start.
std::string capitalised(std::string_view text) {
    std::string out(text);
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

// The client's name at the start of a record: "Outlook", "The new Outlook".
std::string name_of(Client client) { return capitalised(row_of(client).name); }

// What one look at the process listing gave, for one client.
enum class Seen { Absent, Listed, Unknown };
struct Check {
    Seen seen = Seen::Unknown;
    std::string error;                // with Unknown
    std::vector<std::uint32_t> pids;  // with Listed
};

// One listing of this session's processes: every client's process ids.
struct Listing {
    bool ok = false;
    std::string error;  // when not ok
    PerClient<std::vector<std::uint32_t>> listed;
    PerClient<std::vector<std::string>> kin;  // each client's other processes, named

    [[nodiscard]] const std::vector<std::uint32_t>& pids(Client client) const {
        return listed[index_of(client)];
    }
    [[nodiscard]] Check of(Client client) const {
        if (!ok) return {Seen::Unknown, error, {}};
        const std::vector<std::uint32_t>& p = pids(client);
        return {p.empty() ? Seen::Absent : Seen::Listed, {}, p};
    }
};

// What a restart has learnt so far: whether a failing listing has been
// reported (once, not at every check), every Outlook process listed before
// the launch, which the confirmation must not take for a new one, and the
// last listing made.
struct RestartState {
    bool listing_failure_told = false;
    std::vector<std::uint32_t> listed_before;
    Listing last;

    void listing_failed(const std::string& error) {
        if (listing_failure_told) return;
        listing_failure_told = true;
        log().warning("Process listing failed: %s", error);
    }
    [[nodiscard]] bool was_listed(std::uint32_t pid) const {
        return std::find(listed_before.begin(), listed_before.end(), pid) != listed_before.end();
    }
    // The processes of a listing that a listing before the launch showed.
    [[nodiscard]] std::vector<std::uint32_t> old_ones(const Listing& listing) const {
        std::vector<std::uint32_t> old;
        for (const std::vector<std::uint32_t>& pids : listing.listed)
            for (std::uint32_t pid : pids)
                if (was_listed(pid)) old.push_back(pid);
        return old;
    }
    void saw(const Listing& listing) {
        last = listing;
        for (const std::vector<std::uint32_t>& pids : listing.listed)
            for (std::uint32_t pid : pids)
                if (!was_listed(pid)) listed_before.push_back(pid);
    }
};

bool all_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Whether an image name is the client's, compared as its row says.
bool is_image_of(const ClientRow& row, std::string_view image) {
    switch (row.match) {
        case ImageMatch::Exact:
            return image == row.image;
        case ImageMatch::AnyCase:
            return same_name(image, row.image);
    }
    return false;
}

// Whether an image name is one of the client's other processes: its kin
// prefix in any letter case, ending in .exe, and not its own image.
bool is_kin_of(const ClientRow& row, std::string_view image) {
    const std::string_view prefix = row.kin_prefix;
    return !prefix.empty() && image.size() >= prefix.size() + 4 &&
           same_name(image.substr(0, prefix.size()), prefix) &&
           same_name(image.substr(image.size() - 4), ".exe") && !same_name(image, row.image);
}

// The fields of one CSV line: each in quotation marks ("" for a quotation
// mark inside), separated by commas.
std::vector<std::string> csv_fields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < line.size() && line[at] == '"') {
        std::string field;
        for (++at; at < line.size(); ++at) {
            if (line[at] != '"') {
                field += line[at];
            } else if (at + 1 < line.size() && line[at + 1] == '"') {
                field += '"';
                ++at;
            } else {
                break;
            }
        }
        fields.push_back(std::move(field));
        at += 1;  // the closing quotation mark
        if (at < line.size() && line[at] == ',') ++at;
    }
    return fields;
}

// Hands `take` the fields of each row of tasklist's CSV listing (/FO CSV /NH)
// that has a process id and, when `session` is given, is of that session.
// Image name and PID are never translated; a long PID is no process id.
template <typename Take>
void for_each_process_row(std::string_view listing, std::optional<std::uint32_t> session,
                          Take take) {
    std::size_t at = 0;
    while (at < listing.size()) {
        std::size_t end = listing.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = listing.size();
        const std::vector<std::string> f = csv_fields(listing.substr(at, end - at));
        at = end + 1;
        if (f.size() < 2 || !all_digits(f[1]) || f[1].size() > 10) continue;
        if (session && f.size() >= 4 && all_digits(f[3]) && f[3] != std::to_string(*session))
            continue;
        take(f);
    }
}

// A row's process id; nullopt when it does not fit in 32 bits.
std::optional<std::uint32_t> pid_of(const std::string& field) {
    const unsigned long long pid = std::stoull(field);
    if (pid > 0xFFFFFFFFull) return std::nullopt;
    return static_cast<std::uint32_t>(pid);
}

// An other process of a client as the log names it: "olkBg.exe (process 77)".
std::string kin_text(const std::vector<std::string>& fields) {
    return fields[0] + " (process " + fields[1] + ")";
}

// The value as Windows itself takes it: as stored, then without one pair of
// surrounding quotes, then a REG_EXPAND_SZ value expanded (and unquoted).
// The first of these that names an existing file.
std::optional<std::string> existing_app_path(const Platform& os, const RegistryValue& value) {
    const auto unquoted = [](const std::string& text) {
        return text.size() >= 2 && text.front() == '"' && text.back() == '"'
                   ? text.substr(1, text.size() - 2)
                   : std::string();
    };
    for (const std::string& candidate :
         {value.text, unquoted(value.text), value.expanded, unquoted(value.expanded)}) {
        if (!candidate.empty() && os.exists(candidate)) return candidate;
    }
    return std::nullopt;
}

// A client's executable from its App Paths entry: the machine's and then
// the user's 64-bit view, then the machine's 32-bit view.
std::optional<std::string> find_app_path(const Platform& os, std::string_view key) {
    struct Place {
        Hive hive;
        RegistryView view;
    };
    // HKEY_CURRENT_USER\Software is not redirected, so it has no 32-bit view of its own.
    static constexpr Place PLACES[] = {{Hive::LocalMachine, RegistryView::Bits64},
                                       {Hive::CurrentUser, RegistryView::Bits64},
                                       {Hive::LocalMachine, RegistryView::Bits32}};
    auto lookup = [&]() -> std::optional<std::string> {
        if (!os.is_windows()) return std::nullopt;
        for (const Place& place : PLACES) {
            const RegistryValue value = os.read_default_value(place.hive, key, place.view);
            switch (value.kind) {
                case RegistryValue::Kind::OsError:
                    continue;
                case RegistryValue::Kind::NotText:
                    log().debug(
                        "App Paths lookup failed: %s",
                        "default value under " + std::string(platform::hive_name(place.hive)) +
                            (place.view == RegistryView::Bits32 ? " (32-bit view)" : "") +
                            " is not text (registry type " + std::to_string(value.type) + ")");
                    return std::nullopt;
                case RegistryValue::Kind::Text:
                    if (auto exe = existing_app_path(os, value)) return exe;
                    continue;
            }
        }
        return std::nullopt;
    };
    return guarded(lookup, [](const logger::CaughtError& e) -> std::optional<std::string> {
        log().debug("App Paths lookup failed: %s", e.text);
        return std::nullopt;
    });
}

// One look at the listing of this process's Windows session: one tasklist
// run shows every client.
Listing list_outlook(Platform& os) {
    Listing listing;
    const std::optional<std::uint32_t> session = os.session_id();
    if (!session) {
        listing.error = "the Windows session of this program is unknown";
        return listing;
    }
    const std::vector<std::string> argv = {
        _tasklist_path(os), "/FI", "SESSION eq " + std::to_string(*session), "/FO", "CSV", "/NH"};
    const platform::RunOutput ran = os.run_and_wait(argv, _CREATE_NO_WINDOW, LISTING_TIMEOUT);
    if (!ran) {
        listing.error = ran.error();
        return listing;
    }
    const platform::ProcessOutput& run = ran.value();
    // One pass over the rows tells every client's processes.
    bool any = false;
    for_each_process_row(run.out, session, [&](const std::vector<std::string>& f) {
        for (const ClientRow& row : CLIENTS) {
            const std::size_t at = index_of(row.client);
            if (is_image_of(row, f[0])) {
                if (const std::optional<std::uint32_t> pid = pid_of(f[1])) {
                    listing.listed[at].push_back(*pid);
                    any = true;
                }
            } else if (is_kin_of(row, f[0])) {
                listing.kin[at].push_back(kin_text(f));
            }
        }
    });
    // tasklist exits with 0 for a listing, even an empty one; any other
    // status means it made none, so Outlook's absence is not known.
    listing.ok = run.exit_code == 0 || any;
    if (!listing.ok)
        listing.error =
            "tasklist exited with status " + std::to_string(run.exit_code) + ": " + one_line(run);
    return listing;
}

// Lists every client in this process's Windows session (on Windows only).
Listing check_outlook(Platform& os) {
    Listing listing = guarded([&] { return list_outlook(os); },
                              [](const logger::CaughtError& e) {
                                  Listing failed;
                                  failed.error = e.text;
                                  return failed;
                              });
    if (!listing.ok) log().debug("tasklist failed: %s", listing.error);
    return listing;
}

// A look before the launch: its processes are not new ones afterwards.
Check look(Client client, Platform& os, RestartState& state) {
    const Listing listing = check_outlook(os);
    state.saw(listing);
    return listing.of(client);
}

// After taskkill: polls until the client is no longer listed. True once it
// is gone (or can no longer be seen); false when it is still listed at the end.
bool wait_for_exit(Client client, Platform& os, RestartState& state, bool was_running,
                   platform::Seconds started, bool refused) {
    const std::string name = name_of(client);
    for (int check = 1;; ++check) {
        const Check seen = look(client, os, state);
        const std::string took = seconds_text(os.clock() - started);
        if (seen.seen == Seen::Absent) {
            if (check == 1 && !was_running)
                log().info("%s was not running", name);
            else
                log().info("%s ended after %s in %s s", name,
                           std::to_string(check) + (check == 1 ? " check" : " checks"), took);
            return true;
        }
        if (seen.seen == Seen::Unknown) {
            // Counted as gone, so the restart goes on; the log says it was not seen.
            state.listing_failed(seen.error);
            log().warning("%s's exit could not be checked; the close counts as done", name);
            return true;
        }
        if (check > EXIT_POLL_ROUNDS) {
            log().warning("%s still listed after %s checks in %s s", name, check, took);
            return false;
        }
        if (refused) {
            // taskkill could end none of it ("Access is denied"): the
            // process will not go by waiting for it.
            log().warning("%s could not be ended; not waiting for it", name);
            return false;
        }
        os.pause(EXIT_POLL_PAUSE);
    }
}

// taskkill's exit status when it found a process but could not end (or ask) it.
constexpr int TASKKILL_FAILED = 1;

// taskkill for the client in this session, by force or by asking its windows.
std::vector<std::string> taskkill_argv(Client client, Platform& os, bool force,
                                       std::uint32_t session) {
    std::vector<std::string> argv = {_taskkill_path(os), "/IM", std::string(row_of(client).image)};
    if (force) argv.emplace_back("/F");
    argv.emplace_back("/FI");
    argv.emplace_back("SESSION eq " + std::to_string(session));
    return argv;
}

// "taskkill failed: …", in the client's own words.
void taskkill_failed(Client client, const std::string& error) {
    log().warning(row_of(client).taskkill_failed, error);
}

// Ends the client in this session with taskkill and waits for it to go.
// `before` is a look just made, if there is one; else one is made here.
bool end_outlook(Client client, bool force, Platform& os, RestartState& state,
                 const std::optional<Check>& before) {
    if (!os.is_windows()) {
        log().info("close_outlook: non-Windows platform, nothing to do");
        return true;
    }
    // Without the session filter taskkill would end every user's Outlook
    // on a shared machine, so nothing is ended when the session is unknown.
    const std::optional<std::uint32_t> session = os.session_id();
    if (!session) {
        taskkill_failed(client,
                        "the Windows session of this program is unknown; nothing was ended");
        return false;
    }
    const std::vector<std::string> argv = taskkill_argv(client, os, force, *session);
    // One look before the kill tells "not running" from "ended": taskkill's
    // exit status does not tell them apart reliably, and its texts are
    // translated with Windows.
    const Check first = before ? *before : look(client, os, state);
    if (first.seen == Seen::Unknown) state.listing_failed(first.error);
    const bool was_running = first.seen != Seen::Absent;
    const platform::Seconds started = os.clock();
    const platform::RunOutput ran = os.run_and_wait(argv, _CREATE_NO_WINDOW, KILL_TIMEOUT);
    if (!ran) {
        taskkill_failed(client, ran.error());
        return false;
    }
    const platform::ProcessOutput& run = ran.value();
    // It was (or may have been) running: what taskkill said explains a slow close.
    if (was_running && run.exit_code != 0)
        log().warning("taskkill exited with status %s: %s", run.exit_code, one_line(run));
    // Status 1 is taskkill's failure to end a process it found; 128 is "not found".
    const bool refused = was_running && force && run.exit_code == TASKKILL_FAILED;
    return wait_for_exit(client, os, state, was_running, started, refused);
}

bool close(Client client, bool force, Platform& os, RestartState& state,
           const std::optional<Check>& before = {}) {
    return guarded([&] { return end_outlook(client, force, os, state, before); },
                   [&](const logger::CaughtError& e) {
                       taskkill_failed(client, e.text);
                       return false;
                   });
}

// How the listed client takes a message: every top-level window of it (of a
// listed process, or of its image in this session), shown or hidden, is
// asked in turn.
enum class Answer { Answers, Hung, Refused, NoWindow };

struct Probe {
    Answer answer = Answer::NoWindow;
    bool all_hidden = false;              // no window of it is shown (the tray's Outlook)
    std::vector<std::uint64_t> to_close;  // its enabled windows, for WM_CLOSE
    std::vector<std::uint64_t> windows;   // all of its windows, watched for a box
};

Probe probe_outlook(Client client, Platform& os, std::uint32_t session,
                    const std::vector<std::uint32_t>& pids) {
    Probe probe;
    // Only the client's windows are looked at closely: the desk may have thousands.
    const platform::WindowList list = os.top_windows(
        [&](std::uint32_t pid, std::string_view image, std::optional<std::uint32_t> in_session) {
            return std::find(pids.begin(), pids.end(), pid) != pids.end() ||
                   (in_session == session && same_name(image, row_of(client).image));
        });
    if (!list) {
        log().debug("Window listing failed: %s", list.error());
        return probe;
    }
    bool any = false, shown = false;
    for (const platform::TopWindow& window : list.value()) {
        any = true;
        shown = shown || window.visible;
        if (window.enabled) probe.to_close.push_back(window.handle);
        probe.windows.push_back(window.handle);
        // One window that does not answer is enough: the others need not be asked.
        switch (os.window_reply(window.handle, ANSWER_TIMEOUT)) {
            case platform::Reply::Answers:
                break;
            case platform::Reply::Hung:
                probe.answer = Answer::Hung;
                return probe;
            case platform::Reply::Refused:
                probe.answer = Answer::Refused;
                return probe;
        }
    }
    probe.answer = any ? Answer::Answers : Answer::NoWindow;
    probe.all_hidden = any && !shown;
    return probe;
}

enum class Asked {
    Closed,
    StillListed,
    Refused,
    NotAsked,
    EndNow,              // the user asked to end it at once
    Cancelled,           // the user stopped the restart
    CancelledInOutlook,  // the user answered Cancel in Outlook's own box
};

// Whole seconds left of a wait, rounded up, never below 1 while it lasts.
int whole_seconds(platform::Seconds left) {
    return std::max(1, static_cast<int>(std::ceil(left.count() - 1e-9)));
}

// Outlook's windows while the restart waits for an asked Outlook: is it
// asking the user something (a window of it disabled while a shown window
// it owns is up), and did the user answer Cancel there (the box gone, the
// window that asked shown and taking input again for CANCEL_SETTLE)?
class BoxWatch {
  public:
    enum class Saw { Nothing, NewBox, Cancelled };

    explicit BoxWatch(std::vector<std::uint64_t> windows) : _windows(std::move(windows)) {}

    [[nodiscard]] bool asking() const { return _asker != 0; }
    [[nodiscard]] std::uint64_t box() const { return _box; }

    Saw look(Platform& os) {
        for (std::uint64_t window : _windows) {
            const platform::WindowState state = os.window_state(window);
            if (!state.exists || state.enabled) continue;
            if (const std::optional<std::uint64_t> box = os.shown_owned_window(window)) {
                _asker = window;
                _calm_since.reset();
                if (*box == _box) return Saw::Nothing;
                _box = *box;
                return Saw::NewBox;
            }
        }
        if (_asker == 0) return Saw::Nothing;
        // The box is gone. An Outlook answered Yes or No hides its window and
        // ends; one answered Cancel shows it again and takes input.
        _box = 0;
        const platform::WindowState state = os.window_state(_asker);
        if (!state.exists || !state.visible || !state.enabled) {
            _calm_since.reset();
            return Saw::Nothing;
        }
        if (!_calm_since) _calm_since = os.clock();
        return os.clock() - *_calm_since >= CANCEL_SETTLE ? Saw::Cancelled : Saw::Nothing;
    }

  private:
    std::vector<std::uint64_t> _windows;
    std::uint64_t _asker = 0;  // the window that asked, once one did
    std::uint64_t _box = 0;    // the box up now
    std::optional<platform::Seconds> _calm_since;
};

// After asking: waits for the client to go, on its processes while they can
// be opened (in slices of WAIT_SLICE), else by a listing every
// GRACEFUL_CHECK_PAUSE from `started`; the first check that still lists it
// ends the wait when taskkill refused. Between slices it takes the user's
// request and watches for a box; a box raises `bound` to the answer bound.
// `last` gets the last look.
Asked wait_after_asking(Client client, Platform& os, RestartState& state, platform::Seconds started,
                        bool refused, BoxWatch& boxes, RestartControl& steer,
                        platform::Seconds& bound, Check& last) {
    const std::string name = name_of(client);
    const auto closed = [&] {
        log().info("%s closed by itself after %s s", name, seconds_text(os.clock() - started));
        return Asked::Closed;
    };
    bool by_wait = !refused;  // on the processes, until they cannot be opened
    int check = 0;            // the listing checks, at their times from `started`
    for (;;) {
        switch (steer.request()) {
            case RestartControl::Request::EndNow:
                return Asked::EndNow;
            case RestartControl::Request::Cancel:
                return Asked::Cancelled;
            case RestartControl::Request::None:
                break;
        }
        switch (boxes.look(os)) {
            case BoxWatch::Saw::NewBox: {
                const Result<> front = os.bring_to_front(boxes.box());
                if (!front)
                    log().debug("Bringing Outlook's box to the front failed: %s", front.error());
                if (bound < steer.answer_bound) {
                    bound = steer.answer_bound;
                    log().info("%s is asking something in a box; waiting up to %s s for the answer",
                               name, seconds_text(bound));
                }
                steer.report(
                    {RestartStep::OutlookAsks, whole_seconds(bound - (os.clock() - started))});
                break;
            }
            case BoxWatch::Saw::Cancelled:
                return Asked::CancelledInOutlook;
            case BoxWatch::Saw::Nothing:
                break;
        }
        const platform::Seconds elapsed = os.clock() - started;
        if (by_wait) {
            if (elapsed >= bound) {
                // The processes told; one listing says it for the log and the restart.
                last = look(client, os, state);
                if (last.seen == Seen::Absent) return closed();
                if (last.seen == Seen::Unknown) state.listing_failed(last.error);
                return Asked::StillListed;
            }
            switch (os.wait_for_exit(last.pids, std::min(WAIT_SLICE, bound - elapsed))) {
                case platform::ExitWait::Ended:
                    last = look(client, os, state);
                    if (last.seen == Seen::Absent) return closed();
                    if (last.seen == Seen::Unknown) state.listing_failed(last.error);
                    return Asked::StillListed;
                case platform::ExitWait::TimedOut:
                    break;
                case platform::ExitWait::Unavailable:
                    by_wait = false;
                    break;
            }
            continue;
        }
        // The checks keep to their times (0.5 s, 1.0 s, ... after the
        // request) however long a listing takes, and none starts after the
        // bound, so an Outlook that will not close costs the bound and no more.
        // The first check after the processes could not be waited on is
        // the last time already passed, if any: it looks at once.
        if (check == 0) check = std::max(0, static_cast<int>(elapsed / GRACEFUL_CHECK_PAUSE) - 1);
        ++check;
        const platform::Seconds wait = started + check * GRACEFUL_CHECK_PAUSE - os.clock();
        if (wait.count() > 0) os.pause(wait);
        last = look(client, os, state);
        if (last.seen == Seen::Absent) return closed();
        if (last.seen == Seen::Unknown) state.listing_failed(last.error);
        if (refused && last.seen == Seen::Listed) return Asked::Refused;
        if (os.clock() - started >= bound) return Asked::StillListed;
    }
}

// Asks an answering client to close (taskkill without /F posts WM_CLOSE to
// its shown windows; to hidden ones the program posts it itself) and waits
// for it to go; `last` gets the last look and `bound` the wait's bound.
Asked ask_to_close(Client client, Platform& os, RestartState& state, std::uint32_t session,
                   const Probe& probe, RestartControl& steer, platform::Seconds& bound,
                   Check& last) {
    // This program is the foreground one since the click: it lets Outlook
    // bring the question it may ask in front of this window.
    for (std::uint32_t pid : last.pids) {
        const Result<> allowed = os.allow_foreground(pid);
        if (!allowed)
            log().debug("Letting Outlook take the foreground failed: %s", allowed.error());
    }
    bound = steer.close_bound;
    steer.report({RestartStep::AskingToClose, whole_seconds(bound)});
    const platform::Seconds started = os.clock();
    const platform::RunOutput ran =
        os.run_and_wait(taskkill_argv(client, os, false, session), _CREATE_NO_WINDOW, KILL_TIMEOUT);
    if (!ran) {
        taskkill_failed(client, ran.error());
        return Asked::NotAsked;
    }
    const platform::ProcessOutput& run = ran.value();
    bool refused = run.exit_code != 0;
    if (refused) log().warning("taskkill exited with status %s: %s", run.exit_code, one_line(run));
    if (refused && probe.all_hidden) {
        // taskkill reaches shown windows only; a hidden one is asked as its
        // own close button would ask it.
        std::size_t posted = 0;
        for (std::uint64_t window : probe.to_close) posted += os.post_close(window) ? 1 : 0;
        log().info("%s shows only hidden windows; asked %s of them to close", name_of(client),
                   posted);
        refused = posted == 0;
    }
    BoxWatch boxes(probe.windows);
    return wait_after_asking(client, os, state, started, refused, boxes, steer, bound, last);
}

// How the restart's close of one client ended.
enum class Closed { Done, NotDone, OutOfReach, Cancelled };

// The user stopped the restart: nothing more is ended or started.
Closed cancelled_by_user() {
    log().info("The restart was cancelled; Outlook is left as it is and nothing is started");
    return Closed::Cancelled;
}

// The restart's close of one client: asks first when it answers, forces
// when it hangs or has no top-level window, leaves it alone when it runs
// with higher rights, and runs taskkill by force when it is not listed (the
// first client of the table, the only one closed unlisted), as the close
// always did. While it waits for an asked client
// the user may end it at once or stop the restart, in this program or by
// answering Cancel in the client's own box.
Closed close_client(Client client, Platform& os, RestartState& state, std::uint32_t session,
                    Check before, RestartControl& steer) {
    auto ask_then_force = [&] {
        const std::string name = name_of(client);
        if (steer.request() == RestartControl::Request::Cancel) return cancelled_by_user();
        if (before.seen == Seen::Listed) {
            const Probe probe = probe_outlook(client, os, session, before.pids);
            switch (probe.answer) {
                case Answer::Answers: {
                    log().info("%s answers; asked it to close", name);
                    platform::Seconds bound{};
                    switch (ask_to_close(client, os, state, session, probe, steer, bound, before)) {
                        case Asked::Closed:
                            return Closed::Done;
                        case Asked::StillListed:
                            log().warning("%s did not close within %s s; ending it by force", name,
                                          seconds_text(bound));
                            break;
                        case Asked::Refused:
                            log().warning("%s refused to be asked; ending it by force", name);
                            break;
                        case Asked::EndNow:
                            log().warning("Asked to end %s now; ending it by force",
                                          row_of(client).name);
                            break;
                        case Asked::Cancelled:
                            return cancelled_by_user();
                        case Asked::CancelledInOutlook:
                            log().info("The close was cancelled in %s; %s stays open",
                                       row_of(client).name, row_of(client).name);
                            return Closed::Cancelled;
                        case Asked::NotAsked:
                            break;
                    }
                    break;
                }
                case Answer::Hung:
                    log().warning("%s is not responding; ending it by force", name);
                    break;
                case Answer::Refused:
                    // User Interface Privilege Isolation: neither a request
                    // nor taskkill reaches a process of higher rights.
                    log().warning(
                        "%s runs with higher rights than this program (as administrator); it "
                        "can be neither asked to close nor ended from here",
                        name);
                    return Closed::OutOfReach;
                case Answer::NoWindow:
                    log().info("%s shows no window; ending it by force", name);
                    break;
            }
        }
        if (before.seen != Seen::Absent) steer.report({RestartStep::Ending});
        return end_outlook(client, true, os, state, before) ? Closed::Done : Closed::NotDone;
    };
    return guarded(ask_then_force, [&](const logger::CaughtError& e) {
        taskkill_failed(client, e.text);
        return Closed::NotDone;
    });
}

// A launch's result and the road it took, for the records that follow it.
struct Launch {
    bool ok = false;
    std::string road;       // "via App Paths: …", "by its app ID (safe mode)"
    bool fallback = false;  // App Paths road: started by name, found by the system if at all
};

// The first line of a launch's trace.
std::string launch_step(bool safe_mode) {
    return "launch_outlook(safe_mode=" + logger::to_text(safe_mode) + ")";
}

// A start that failed: an ERROR with its trace when it was the last road, a
// WARNING when another road follows (the restart's ERROR then says how it ended).
void launch_failed(bool last_road, const std::string& trace, const std::string& error) {
    if (last_road)
        log().error_with_trace(trace, "launch_outlook failed: %s", error);
    else
        log().warning("launch_outlook failed: %s", error);
}

// Hands a client of the App Paths road to the system by the first road
// that applies: the App Paths entry, else the command interpreter (Safe
// Mode) or the shell, by the client's name.
Launch start_by_app_paths(const ClientRow& row, bool safe_mode, Platform& os,
                          const std::optional<std::string>& exe, bool last_road) {
    if (!os.is_windows()) {
        log().info("launch_outlook: non-Windows platform, nothing to do");
        return {true, "nothing (not Windows)"};
    }
    Result<> started;
    std::string road;
    if (exe) {
        std::vector<std::string> argv = {*exe};
        if (safe_mode) argv.emplace_back(row.safe_mode_switch);
        road = "App Paths: " + platform::build_command_line(argv);
        started = os.start_detached(argv, _CREATE_NO_WINDOW);
    } else if (safe_mode) {
        const std::vector<std::string> argv = {_comspec_path(os),
                                               "/c",
                                               "start",
                                               "",
                                               std::string(row.start_name),
                                               std::string(row.safe_mode_switch)};
        road = "the command interpreter: " + platform::build_command_line(argv);
        started = os.start_detached(argv, _CREATE_NO_WINDOW);
    } else {
        road = "the shell: " + std::string(row.start_name);
        started = os.shell_run(row.start_name);
    }
    if (!started) {
        launch_failed(last_road,
                      logger::trace_text({launch_step(safe_mode),
                                          "starting " + std::string(row.name) + " via " + road},
                                         started.error()),
                      started.error());
        return {false, {}, !exe};
    }
    log().info("%s start handed over via %s", name_of(row.client), road);
    return {true, "via " + road, !exe};
}

Launch launch(const ClientRow& row, bool safe_mode, Platform& os,
              const std::optional<std::string>& exe, bool last_road = true) {
    return guarded([&] { return start_by_app_paths(row, safe_mode, os, exe, last_road); },
                   [&](const logger::CaughtError& e) {
                       log().error_with_trace(e.trace({launch_step(safe_mode)}),
                                              "launch_outlook failed: %s", e.text);
                       return Launch{};
                   });
}

// Starts a packaged client by its app ID, with its switch in Safe Mode;
// once per restart, never again after a failure (the new Outlook goes into
// its own recovery after repeated failed starts).
Launch activate(const ClientRow& row, bool safe_mode, Platform& os) {
    const std::string step = "activating " + std::string(row.name);
    auto start = [&] {
        const std::string arguments = safe_mode ? std::string(row.safe_mode_switch) : "";
        const platform::Activation started = os.activate_application(row.app_id, arguments);
        if (!started) {
            const std::string error = std::string(row.name) +
                                      " could not be started by its app ID " +
                                      std::string(row.app_id) + ": " + started.error();
            log().error_with_trace(logger::trace_text({launch_step(safe_mode), step}, error),
                                   "launch_outlook failed: %s", error);
            return Launch{};
        }
        const std::string road = std::string("by its app ID") + (safe_mode ? " (safe mode)" : "");
        log().info("%s start handed over %s", name_of(row.client), road);
        return Launch{true, road};
    };
    return guarded(start, [&](const logger::CaughtError& e) {
        log().error_with_trace(e.trace({launch_step(safe_mode), step}), "launch_outlook failed: %s",
                               e.text);
        return Launch{};
    });
}

// Whether a client is installed for this user: its App Paths entry names a
// file, or its package is installed; false when it cannot be told.
bool installed(const ClientRow& row, Platform& os) {
    switch (row.road) {
        case StartRoad::AppPaths:
            return find_app_path(os, row.app_paths_key).has_value();
        case StartRoad::AppId:
            break;
    }
    const Result<bool> installed = os.package_installed(row.package_family);
    if (!installed) {
        log().debug("Package query failed: %s", installed.error());
        return false;
    }
    return installed.value();
}

// "process 4242" or "processes 4242, 4343".
std::string processes_text(const std::vector<std::uint32_t>& pids) {
    std::string text = pids.size() == 1 ? "process " : "processes ";
    for (std::size_t i = 0; i < pids.size(); ++i) text += (i ? ", " : "") + std::to_string(pids[i]);
    return text;
}

// A start that was handed over and waits to be seen.
struct Pending {
    Client client;
    std::string road;
    bool fallback = false;  // started by name: no proof that any Outlook is installed
    bool seen = false;
};

// The first process id of the listing that no listing before the launch showed.
std::optional<std::uint32_t> new_pid(const std::vector<std::uint32_t>& pids,
                                     const RestartState& state) {
    for (std::uint32_t pid : pids)
        if (!state.was_listed(pid)) return pid;
    return std::nullopt;
}

// After the launches were handed over: is a new Outlook listed in this
// session for each, and is every Outlook listed before gone? After a
// client's start a new process of it counts, or one of its successor (a
// desk switched to the new Outlook hands classic Outlook's start over to
// it). A listing that fails is one failed check; the checks go on.
RestartOutcome confirm_starts(std::vector<Pending> pending, Platform& os, RestartState& state) {
    const platform::Seconds started = os.clock();
    bool any_listing = false;
    std::vector<std::uint32_t> old;
    for (int check = 1;; ++check) {
        const Listing listing = check_outlook(os);
        const std::string took = seconds_text(os.clock() - started);
        bool all = listing.ok;
        if (!listing.ok) {
            state.listing_failed(listing.error);
        } else {
            any_listing = true;
            old = state.old_ones(listing);
            for (Pending& p : pending) {
                if (p.seen) continue;
                const ClientRow& row = row_of(p.client);
                if (new_pid(listing.pids(p.client), state)) {
                    log().info("%s listed after %s s", name_of(p.client), took);
                    p.seen = true;
                } else if (row.successor && new_pid(listing.pids(*row.successor), state)) {
                    log().info("%s listed after %s s (%s's start handed over to it)",
                               name_of(*row.successor), took, row.kind);
                    p.seen = true;
                }
                all = all && p.seen;
            }
        }
        if (all && old.empty()) return RestartOutcome::Restarted;
        if (check >= START_CHECKS) {
            if (!any_listing) {
                log().error(
                    "No listing after the start in %s checks: whether Outlook started "
                    "is unknown",
                    check);
                return RestartOutcome::NotChecked;
            }
            if (!old.empty()) {
                log().error(
                    "Outlook that could not be closed (%s) is still running after %s "
                    "checks in %s s",
                    processes_text(old), check, took);
                return RestartOutcome::NotClosed;
            }
            bool by_name_only = true;
            for (const Pending& p : pending) {
                by_name_only = by_name_only && p.fallback;
                if (!p.seen)
                    log().error("%s did not appear after %s checks in %s s (started %s)",
                                name_of(p.client), check, took, p.road);
            }
            // Started by name with nothing installed, the system finds no Outlook.
            return by_name_only ? RestartOutcome::NotFound : RestartOutcome::DidNotComeUp;
        }
        os.pause(START_CHECK_PAUSE);
    }
}

// The restart's first record: the mode, and each client's other
// processes, which it leaves running.
void tell_restart(bool safe_mode, const Listing& before) {
    std::string kin;
    for (const ClientRow& row : CLIENTS) {
        std::string named;
        for (const std::string& k : before.kin[index_of(row.client)])
            named += (named.empty() ? "" : ", ") + k;
        if (!named.empty())
            kin += "; " + std::string(row.name) + "'s other processes, left running: " + named;
    }
    log().info("Restart Outlook (safe_mode=%s)%s", safe_mode, kin);
}

// Which clients a restart closes and starts: each one listed before it,
// and the table's first one when the listing shows none or failed.
PerClient<bool> clients_running(const Listing& before) {
    PerClient<bool> running{};
    bool any = false;
    for (const ClientRow& row : CLIENTS) {
        running[index_of(row.client)] = before.ok && !before.pids(row.client).empty();
        any = any || running[index_of(row.client)];
    }
    if (!any) running[0] = true;
    return running;
}

// The restart's starts, in the table's order: each client that ran, by its
// road. A client of the App Paths road that is not registered hands its
// start to its successor when that one is installed; one whose start fails
// is followed by its successor when that one is not started anyway. Gives
// the starts to confirm, or the outcome when a start failed.
std::variant<std::vector<Pending>, RestartOutcome> start_clients(bool safe_mode, Platform& os,
                                                                 PerClient<bool> to_start) {
    std::vector<Pending> pending;
    // The client whose failed start this one stands in for, if any.
    PerClient<std::optional<Client>> instead_of{};
    std::optional<RestartOutcome> failed;
    for (const ClientRow& row : CLIENTS) {
        const std::size_t at = index_of(row.client);
        if (!to_start[at]) continue;
        switch (row.road) {
            case StartRoad::AppPaths: {
                const std::optional<Client> next = row.successor;
                const std::optional<std::string> exe = find_app_path(os, row.app_paths_key);
                if (!exe && next && !to_start[index_of(*next)] && installed(row_of(*next), os)) {
                    log().info("%s is not registered; starting %s", capitalised(row.kind),
                               row_of(*next).name);
                    to_start[index_of(*next)] = true;
                    break;
                }
                // Without an App Paths entry the successor is the road after the fallback.
                const bool last_road = exe.has_value() || !next || to_start[index_of(*next)];
                const Launch started = launch(row, safe_mode, os, exe, last_road);
                if (started.ok) {
                    pending.push_back({row.client, started.road, started.fallback});
                } else if (last_road) {
                    if (!failed) failed = row.not_started;
                } else {
                    to_start[index_of(*next)] = true;
                    instead_of[index_of(*next)] = row.client;
                }
                break;
            }
            case StartRoad::AppId: {
                const Launch started = activate(row, safe_mode, os);
                if (started.ok)
                    pending.push_back({row.client, started.road});
                else if (!failed)
                    failed = row_of(instead_of[at].value_or(row.client)).not_started;
                break;
            }
        }
    }
    if (failed) return *failed;
    if (pending.empty()) return RestartOutcome::NotFound;
    return pending;
}

// The whole restart on Windows, step by step: close what runs, start what
// ran, confirm. Each step returns what the next needs or the outcome.
RestartOutcome restart_on_windows(bool safe_mode, Platform& os, std::uint32_t session,
                                  const Listing& before, RestartControl& steer) {
    RestartState state;
    state.saw(before);
    const PerClient<bool> running = clients_running(before);

    // Closing: the table's first client always, as it always was; the
    // others when they ran.
    bool closed = true;
    for (const ClientRow& row : CLIENTS) {
        const Client client = row.client;
        if (index_of(client) != 0 && !running[index_of(client)]) continue;
        switch (close_client(client, os, state, session, state.last.of(client), steer)) {
            case Closed::Done:
                break;
            case Closed::Cancelled:
                return RestartOutcome::Cancelled;
            case Closed::NotDone:
                closed = false;
                log().warning("%s did not exit cleanly, continuing anyway", name_of(client));
                break;
            case Closed::OutOfReach:
                return RestartOutcome::RunsAsAdministrator;
        }
    }
    // A request to stop that came as Outlook closed still stops the restart;
    // from here on the choices are gone.
    if (steer.request() == RestartControl::Request::Cancel) {
        cancelled_by_user();
        return RestartOutcome::Cancelled;
    }
    steer.report({safe_mode ? RestartStep::StartingSafe : RestartStep::Starting});
    os.pause(RESTART_PAUSE);

    // Starting.
    auto started = start_clients(safe_mode, os, running);
    if (const RestartOutcome* failed = std::get_if<RestartOutcome>(&started)) return *failed;

    // Checking.
    steer.report({RestartStep::Checking});
    const RestartOutcome confirmed =
        confirm_starts(std::move(std::get<std::vector<Pending>>(started)), os, state);
    if (confirmed == RestartOutcome::DidNotComeUp && !closed) return RestartOutcome::NotClosed;
    return confirmed;
}

}  // namespace

std::string_view outcome_reason(RestartOutcome outcome) {
    switch (outcome) {
        case RestartOutcome::Restarted:
            return "Outlook was restarted";
        case RestartOutcome::NotFound:
            return "no Outlook could be found or started";
        case RestartOutcome::NotClosed:
            return "Outlook could not be closed";
        case RestartOutcome::RunsAsAdministrator:
            return "Outlook runs as administrator";
        case RestartOutcome::DidNotComeUp:
            return "Outlook was started but did not come up";
        case RestartOutcome::NewOutlookNotStarted:
            return "the new Outlook for Windows could not be started";
        case RestartOutcome::NotChecked:
            return "it could not be checked whether Outlook started";
        case RestartOutcome::Cancelled:
            return "the restart was cancelled";
    }
    return "the restart failed";
}

std::string _system_folder(const Platform& os) {
    return nonempty_env_or(os, "SystemRoot",
                           nonempty_env_or(os, "WINDIR", std::string(DEFAULT_SYSTEM_ROOT)));
}

std::string _taskkill_path(const Platform& os) { return system_tool(os, "taskkill"); }

std::string _tasklist_path(const Platform& os) { return system_tool(os, "tasklist"); }

std::string _comspec_path(const Platform& os) {
    // ComSpec is taken whenever it is defined, even empty.
    if (auto comspec = os.env("ComSpec")) return *comspec;
    return join(join(_system_folder(os), "System32"), DEFAULT_COMSPEC_NAME);
}

std::vector<std::uint32_t> _listed_pids(std::string_view listing, Client client,
                                        std::optional<std::uint32_t> session) {
    std::vector<std::uint32_t> pids;
    for_each_process_row(listing, session, [&](const std::vector<std::string>& f) {
        if (!is_image_of(row_of(client), f[0])) return;
        if (const std::optional<std::uint32_t> pid = pid_of(f[1])) pids.push_back(*pid);
    });
    return pids;
}

std::vector<std::string> _new_outlook_kin(std::string_view listing,
                                          std::optional<std::uint32_t> session) {
    std::vector<std::string> kin;
    for_each_process_row(listing, session, [&](const std::vector<std::string>& f) {
        if (is_kin_of(row_of(Client::New), f[0])) kin.push_back(kin_text(f));
    });
    return kin;
}

std::optional<std::string> _find_outlook_executable(const Platform& os) {
    return find_app_path(os, APP_PATHS_KEY);
}

bool is_outlook_running(Platform& os) {
    // check_outlook turns its own failures into a listing that is not ok;
    // the guard only shields the caller.
    return guarded(
        [&] {
            return os.is_windows() && check_outlook(os).of(Client::Classic).seen == Seen::Listed;
        },
        [](const logger::CaughtError&) { return false; });
}

bool close_outlook(bool force, Platform& os) {
    RestartState state;
    return close(Client::Classic, force, os, state);
}

bool launch_outlook(bool safe_mode, Platform& os) {
    return launch(row_of(Client::Classic), safe_mode, os, _find_outlook_executable(os)).ok;
}

void RestartControl::report(const RestartProgress& progress) const {
    if (!_report) return;
    try {
        _report(progress);
    } catch (...) {
        log().debug("A restart's progress report failed: %s", logger::caught_error().text);
    }
}

RestartOutcome restart_outlook(bool safe_mode, Platform& os, RestartControl* control) {
    RestartControl unsteered;
    RestartControl& steer = control != nullptr ? *control : unsteered;
    auto restart = [&] {
        if (!os.is_windows()) {
            // Nothing can be listed or asked; the close and the launch say so.
            log().info("Restart Outlook (safe_mode=%s)", safe_mode);
            RestartState state;
            steer.report({RestartStep::Ending});
            if (!close(Client::Classic, true, os, state))
                log().warning("Outlook did not exit cleanly, continuing anyway");
            steer.report({safe_mode ? RestartStep::StartingSafe : RestartStep::Starting});
            os.pause(RESTART_PAUSE);
            return launch(row_of(Client::Classic), safe_mode, os, std::nullopt).ok
                       ? RestartOutcome::Restarted
                       : RestartOutcome::NotFound;
        }
        const std::optional<std::uint32_t> session = os.session_id();
        if (!session) {
            log().info("Restart Outlook (safe_mode=%s)", safe_mode);
            // Without the session taskkill would reach every user's Outlook,
            // and no listing could confirm a start: nothing is closed or started.
            log().warning("The Windows session of this program is unknown; nothing was closed");
            return RestartOutcome::NotClosed;
        }
        const Listing before = check_outlook(os);
        tell_restart(safe_mode, before);
        return restart_on_windows(safe_mode, os, *session, before, steer);
    };
    // Every step above already turns its own failures into a result; the
    // guard only shields the worker, which must always hand a result back.
    const RestartOutcome outcome =
        guarded(restart, [](const logger::CaughtError&) { return RestartOutcome::NotFound; });
    if (outcome != RestartOutcome::Restarted && outcome != RestartOutcome::Cancelled)
        log().error("Restart failed: %s", std::string(outcome_reason(outcome)));
    return outcome;
}

}  // namespace kelvara::outlook_service
