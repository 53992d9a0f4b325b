#include "outlook_service.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "command_line.hpp"
#include "logger.hpp"
#include "trim.hpp"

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

// The two Outlook clients a desk may run, by their image names and by the
// names the log gives them. Classic Outlook keeps the records it always had.
struct ClientNames {
    std::string_view image;
    std::string_view name;   // at the start of a record
    std::string_view inner;  // inside one
};

constexpr ClientNames names(Client client) {
    return client == Client::Classic
               ? ClientNames{IMAGE_NAME, "Outlook", "Outlook"}
               : ClientNames{NEW_IMAGE_NAME, "The new Outlook", "the new Outlook"};
}

std::string name_of(Client client) { return std::string(names(client).name); }

// What one look at the process listing gave, for one client.
enum class Seen { Absent, Listed, Unknown };
struct Check {
    Seen seen = Seen::Unknown;
    std::string error;                // with Unknown
    std::vector<std::uint32_t> pids;  // with Listed
};

// One listing of this session's processes: both clients' process ids.
struct Listing {
    bool ok = false;
    std::string error;  // when not ok
    std::vector<std::uint32_t> classic, fresh;

    [[nodiscard]] const std::vector<std::uint32_t>& pids(Client client) const {
        return client == Client::Classic ? classic : fresh;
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
struct Story {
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
    void saw(const Listing& listing) {
        last = listing;
        for (const auto* pids : {&listing.classic, &listing.fresh})
            for (std::uint32_t pid : *pids)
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

// Whether an image name is the client's: OUTLOOK.EXE exactly, as tasklist
// prints it; olk.exe in any letter case.
bool is_image_of(Client client, std::string_view image) {
    return client == Client::Classic ? image == IMAGE_NAME : same_name(image, NEW_IMAGE_NAME);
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

// One look at the listing of this process's Windows session: one tasklist
// run shows both clients.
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
    listing.classic = _listed_pids(run.out, Client::Classic, session);
    listing.fresh = _listed_pids(run.out, Client::New, session);
    // tasklist exits with 0 for a listing, even an empty one; any other
    // status means it made none, so Outlook's absence is not known.
    listing.ok = run.exit_code == 0 || !listing.classic.empty() || !listing.fresh.empty();
    if (!listing.ok)
        listing.error =
            "tasklist exited with status " + std::to_string(run.exit_code) + ": " + one_line(run);
    return listing;
}

// Lists both clients in this process's Windows session (on Windows only).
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
Check look(Client client, Platform& os, Story& story) {
    const Listing listing = check_outlook(os);
    story.saw(listing);
    return listing.of(client);
}

// After taskkill: polls until the client is no longer listed. True once it
// is gone (or can no longer be seen); false when it is still listed at the end.
bool wait_for_exit(Client client, Platform& os, Story& story, bool was_running,
                   platform::Seconds started) {
    const std::string name = name_of(client);
    for (int check = 1;; ++check) {
        const Check seen = look(client, os, story);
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
            story.listing_failed(seen.error);
            log().warning("%s's exit could not be checked; the close counts as done", name);
            return true;
        }
        if (check > EXIT_POLL_ROUNDS) {
            log().warning("%s still listed after %s checks in %s s", name, check, took);
            return false;
        }
        os.pause(EXIT_POLL_PAUSE);
    }
}

// taskkill for the client in this session, by force or by asking its windows.
std::vector<std::string> taskkill_argv(Client client, Platform& os, bool force,
                                       std::uint32_t session) {
    std::vector<std::string> argv = {_taskkill_path(os), "/IM", std::string(names(client).image)};
    if (force) argv.emplace_back("/F");
    argv.emplace_back("/FI");
    argv.emplace_back("SESSION eq " + std::to_string(session));
    return argv;
}

// "taskkill failed: …", naming the new Outlook when it is the one.
void taskkill_failed(Client client, const std::string& error) {
    if (client == Client::Classic)
        log().warning("taskkill failed: %s", error);
    else
        log().warning("taskkill failed for the new Outlook: %s", error);
}

// Ends the client in this session with taskkill and waits for it to go.
// `before` is a look just made, if there is one; else one is made here.
bool end_outlook(Client client, bool force, Platform& os, Story& story,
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
    const Check first = before ? *before : look(client, os, story);
    if (first.seen == Seen::Unknown) story.listing_failed(first.error);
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
    return wait_for_exit(client, os, story, was_running, started);
}

bool close(Client client, bool force, Platform& os, Story& story,
           const std::optional<Check>& before = {}) {
    return guarded([&] { return end_outlook(client, force, os, story, before); },
                   [&](const logger::CaughtError& e) {
                       taskkill_failed(client, e.text);
                       return false;
                   });
}

// Whether the listed client answers: every visible top-level window of it
// (of a listed process, or of its image in this session) replies in time.
enum class Answer { Answers, Hung, NoWindow };

Answer probe_outlook(Client client, Platform& os, std::uint32_t session,
                     const std::vector<std::uint32_t>& pids) {
    const platform::WindowList list = os.visible_windows();
    if (!list) {
        log().debug("Window listing failed: %s", list.error());
        return Answer::NoWindow;
    }
    bool any = false;
    for (const platform::TopWindow& window : list.value()) {
        const bool listed = std::find(pids.begin(), pids.end(), window.pid) != pids.end();
        const bool ours = window.session == session && same_name(window.image, names(client).image);
        if (!listed && !ours) continue;
        any = true;
        // One window that does not answer is enough: the others need not be asked.
        if (!os.window_answers(window.handle, ANSWER_TIMEOUT)) return Answer::Hung;
    }
    return any ? Answer::Answers : Answer::NoWindow;
}

enum class Asked { Closed, StillListed, NotAsked };

// Asks an answering client to close (taskkill without /F posts WM_CLOSE to
// its windows) and waits for it to go; `last` gets the last look.
Asked ask_to_close(Client client, Platform& os, Story& story, std::uint32_t session, Check& last) {
    const platform::Seconds started = os.clock();
    const platform::RunOutput ran =
        os.run_and_wait(taskkill_argv(client, os, false, session), _CREATE_NO_WINDOW, KILL_TIMEOUT);
    if (!ran) {
        taskkill_failed(client, ran.error());
        return Asked::NotAsked;
    }
    const platform::ProcessOutput& run = ran.value();
    if (run.exit_code != 0)
        log().warning("taskkill exited with status %s: %s", run.exit_code, one_line(run));
    // The checks keep to their times (0.5 s, 1.0 s, ... after the request)
    // however long a listing takes, and none starts after the bound, so an
    // Outlook that will not close costs the bound and no more.
    const platform::Seconds bound = GRACEFUL_CHECKS * GRACEFUL_CHECK_PAUSE;
    for (int check = 1; check <= GRACEFUL_CHECKS; ++check) {
        const platform::Seconds wait = started + check * GRACEFUL_CHECK_PAUSE - os.clock();
        if (wait.count() > 0) os.pause(wait);
        last = look(client, os, story);
        const platform::Seconds took = os.clock() - started;
        if (last.seen == Seen::Absent) {
            log().info("%s closed by itself after %s s", name_of(client), seconds_text(took));
            return Asked::Closed;
        }
        if (last.seen == Seen::Unknown) story.listing_failed(last.error);
        if (took >= bound) break;
    }
    return Asked::StillListed;
}

// The restart's close of one client: asks first when it answers, forces
// when it hangs or shows no window, and (classic only) runs taskkill by
// force when it is not listed, as the close always did.
bool close_client(Client client, Platform& os, Story& story, std::uint32_t session, Check before) {
    auto ask_then_force = [&] {
        const std::string name = name_of(client);
        if (before.seen == Seen::Listed) {
            switch (probe_outlook(client, os, session, before.pids)) {
                case Answer::Answers:
                    log().info("%s answers; asked it to close", name);
                    switch (ask_to_close(client, os, story, session, before)) {
                        case Asked::Closed:
                            return true;
                        case Asked::StillListed:
                            log().warning("%s did not close within %s s; ending it by force", name,
                                          seconds_text(GRACEFUL_CHECKS * GRACEFUL_CHECK_PAUSE));
                            break;
                        case Asked::NotAsked:
                            break;
                    }
                    break;
                case Answer::Hung:
                    log().warning("%s is not responding; ending it by force", name);
                    break;
                case Answer::NoWindow:
                    log().info("%s shows no window; ending it by force", name);
                    break;
            }
        }
        return end_outlook(client, true, os, story, before);
    };
    return guarded(ask_then_force, [&](const logger::CaughtError& e) {
        taskkill_failed(client, e.text);
        return false;
    });
}

// A launch's result and the road it took, for the records that follow it.
struct Launch {
    bool ok = false;
    std::string road;           // "via App Paths: …", "by its app ID (safe mode)"
    bool no_road_left = false;  // classic: no App Paths entry, and the fallback failed
};

// The first line of a launch's trace.
std::string launch_step(bool safe_mode) {
    return "launch_outlook(safe_mode=" + logger::to_text(safe_mode) + ")";
}

// Hands the start to the system by the first road that applies: the App
// Paths entry, else the command interpreter (Safe Mode) or the shell.
Launch start_outlook(bool safe_mode, Platform& os) {
    if (!os.is_windows()) {
        log().info("launch_outlook: non-Windows platform, nothing to do");
        return {true, "nothing (not Windows)"};
    }
    Result<> started;
    std::string road;
    const std::optional<std::string> exe = _find_outlook_executable(os);
    if (exe) {
        std::vector<std::string> argv = {*exe};
        if (safe_mode) argv.emplace_back(SAFE_MODE_SWITCH);
        road = "App Paths: " + platform::build_command_line(argv);
        started = os.start_detached(argv, _CREATE_NO_WINDOW);
    } else if (safe_mode) {
        const std::vector<std::string> argv = {
            _comspec_path(os), "/c", "start", "", "outlook", std::string(SAFE_MODE_SWITCH)};
        road = "the command interpreter: " + platform::build_command_line(argv);
        started = os.start_detached(argv, _CREATE_NO_WINDOW);
    } else {
        road = "the shell: outlook";
        started = os.shell_run("outlook");
    }
    if (!started) {
        log().error_with_trace(
            logger::trace_text({launch_step(safe_mode), "starting Outlook via " + road},
                               started.error()),
            "launch_outlook failed: %s", started.error());
        return {false, {}, !exe};
    }
    log().info("Outlook start handed over via %s", road);
    return {true, "via " + road};
}

Launch launch(bool safe_mode, Platform& os) {
    return guarded([&] { return start_outlook(safe_mode, os); },
                   [&](const logger::CaughtError& e) {
                       log().error_with_trace(e.trace({launch_step(safe_mode)}),
                                              "launch_outlook failed: %s", e.text);
                       return Launch{};
                   });
}

// Starts the new Outlook by its app ID, with --safe in Safe Mode; once per
// restart, never again after a failure (the new Outlook goes into its own
// recovery after repeated failed starts).
Launch activate_new_outlook(bool safe_mode, Platform& os) {
    auto activate = [&] {
        const std::string arguments = safe_mode ? std::string(NEW_SAFE_MODE_SWITCH) : "";
        const platform::Activation started = os.activate_application(NEW_OUTLOOK_APP_ID, arguments);
        if (!started) {
            const std::string error = "the new Outlook could not be started by its app ID " +
                                      std::string(NEW_OUTLOOK_APP_ID) + ": " + started.error();
            log().error_with_trace(
                logger::trace_text({launch_step(safe_mode), "activating the new Outlook"}, error),
                "launch_outlook failed: %s", error);
            return Launch{};
        }
        const std::string road = std::string("by its app ID") + (safe_mode ? " (safe mode)" : "");
        log().info("The new Outlook start handed over %s", road);
        return Launch{true, road};
    };
    return guarded(activate, [&](const logger::CaughtError& e) {
        log().error_with_trace(e.trace({launch_step(safe_mode), "activating the new Outlook"}),
                               "launch_outlook failed: %s", e.text);
        return Launch{};
    });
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
    bool seen = false;
};

// The first process id of the listing that no listing before the launch showed.
std::optional<std::uint32_t> new_pid(const std::vector<std::uint32_t>& pids, const Story& story) {
    for (std::uint32_t pid : pids)
        if (!story.was_listed(pid)) return pid;
    return std::nullopt;
}

// After the launches were handed over: is a new Outlook listed in this
// session for each? After classic Outlook's start a new OUTLOOK.EXE or a new
// olk.exe counts (a desk switched to the new Outlook hands over to it); after
// the new Outlook's, a new olk.exe. A process listed before the launch (one
// that could not be closed) is no proof of a start.
bool confirm_starts(std::vector<Pending> pending, Platform& os, Story& story) {
    const platform::Seconds started = os.clock();
    for (int check = 1;; ++check) {
        const Listing listing = check_outlook(os);
        const std::string took = seconds_text(os.clock() - started);
        if (!listing.ok) {
            story.listing_failed(listing.error);
            for (const Pending& p : pending)
                if (!p.seen)
                    log().warning("%s's start could not be confirmed; the launch result stands",
                                  name_of(p.client));
            return true;
        }
        bool all = true;
        for (Pending& p : pending) {
            if (p.seen) continue;
            if (p.client == Client::Classic && new_pid(listing.classic, story)) {
                log().info("Outlook listed after %s s", took);
                p.seen = true;
            } else if (new_pid(listing.fresh, story)) {
                log().info(p.client == Client::Classic
                               ? "The new Outlook listed after %s s (classic Outlook's start "
                                 "handed over to it)"
                               : "The new Outlook listed after %s s",
                           took);
                p.seen = true;
            }
            all = all && p.seen;
        }
        if (all) return true;
        if (check >= START_CHECKS) {
            for (const Pending& p : pending) {
                if (p.seen) continue;
                const std::vector<std::uint32_t>& old = listing.pids(p.client);
                if (old.empty())
                    log().error("%s did not appear after %s checks in %s s (started %s)",
                                name_of(p.client), check, took, p.road);
                else
                    log().error(
                        "%s did not appear after %s checks in %s s (started %s); the %s that "
                        "could not be closed (%s) is still running",
                        name_of(p.client), check, took, p.road,
                        p.client == Client::Classic ? "Outlook" : "new Outlook",
                        processes_text(old));
            }
            return false;
        }
        os.pause(START_CHECK_PAUSE);
    }
}

// The whole restart on Windows: close what runs, start what ran, confirm.
bool restart_on_windows(bool safe_mode, Platform& os, std::uint32_t session) {
    Story story;
    const Listing before = check_outlook(os);
    story.saw(before);
    // Unlisted, the desk is taken for a classic one, as it always was.
    const bool new_running = before.ok && !before.fresh.empty();
    const bool classic_running = !before.ok || !before.classic.empty() || !new_running;
    if (!close_client(Client::Classic, os, story, session, before.of(Client::Classic)))
        log().warning("Outlook did not exit cleanly, continuing anyway");
    if (new_running && !close_client(Client::New, os, story, session, story.last.of(Client::New)))
        log().warning("The new Outlook did not exit cleanly, continuing anyway");
    os.pause(RESTART_PAUSE);

    bool ok = true;
    std::vector<Pending> pending;
    bool start_new = new_running;
    if (classic_running) {
        const Launch classic = launch(safe_mode, os);
        if (classic.ok) pending.push_back({Client::Classic, classic.road});
        // Classic Outlook cannot be started at all: the new one is the desk's Outlook.
        if (!classic.ok && !(classic.no_road_left && !start_new)) ok = false;
        if (!classic.ok && classic.no_road_left) start_new = true;
    }
    if (start_new) {
        const Launch fresh = activate_new_outlook(safe_mode, os);
        if (fresh.ok) pending.push_back({Client::New, fresh.road});
        ok = ok && fresh.ok;
    }
    if (!ok || pending.empty()) return false;
    return confirm_starts(std::move(pending), os, story);
}

}  // namespace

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
    std::size_t at = 0;
    while (at < listing.size()) {
        std::size_t end = listing.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = listing.size();
        const std::vector<std::string> f = csv_fields(listing.substr(at, end - at));
        at = end + 1;
        // Image name and PID are never translated; a long PID is no process id.
        if (f.size() < 2 || !is_image_of(client, f[0]) || !all_digits(f[1]) || f[1].size() > 10)
            continue;
        if (session && f.size() >= 4 && all_digits(f[3]) && f[3] != std::to_string(*session))
            continue;
        const unsigned long long pid = std::stoull(f[1]);
        if (pid > 0xFFFFFFFFull) continue;
        pids.push_back(static_cast<std::uint32_t>(pid));
    }
    return pids;
}

namespace {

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

}  // namespace

std::optional<std::string> _find_outlook_executable(const Platform& os) {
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
            const RegistryValue value =
                os.read_default_value(place.hive, APP_PATHS_KEY, place.view);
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
    Story story;
    return close(Client::Classic, force, os, story);
}

bool launch_outlook(bool safe_mode, Platform& os) { return launch(safe_mode, os).ok; }

bool restart_outlook(bool safe_mode, Platform& os) {
    auto restart = [&] {
        log().info("Restart Outlook (safe_mode=%s)", safe_mode);
        const std::optional<std::uint32_t> session =
            os.is_windows() ? os.session_id() : std::optional<std::uint32_t>();
        if (session) return restart_on_windows(safe_mode, os, *session);
        // Not Windows, or a session that cannot be told: nothing can be
        // listed or asked; the close says why, and the launch goes ahead.
        Story story;
        if (!close(Client::Classic, true, os, story))
            log().warning("Outlook did not exit cleanly, continuing anyway");
        os.pause(RESTART_PAUSE);
        const Launch launched = launch(safe_mode, os);
        if (!launched.ok || !os.is_windows()) return launched.ok;
        return confirm_starts({{Client::Classic, launched.road}}, os, story);
    };
    // Every step above already turns its own failures into a result; the
    // guard only shields the worker, which must always hand a result back.
    return guarded(restart, [](const logger::CaughtError&) { return false; });
}

}  // namespace kelvara::outlook_service
