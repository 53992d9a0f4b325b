#pragma once
// Closes Microsoft Outlook and starts it again, from the outside and only
// through the operating system's own tools: taskkill.exe, tasklist, the App
// Paths registry entry, the command interpreter's start command and the shell.
// Every operation blocks, reports a boolean and logs what went wrong; no
// error ever reaches the caller. Programs are always started from argument
// lists, never from a command text run through a shell.
//
// The Outlook clients it knows, classic Outlook and the new Outlook for
// Windows, are the rows of one table, CLIENTS, in outlook/clients.hpp:
// another client is another row there (and its texts), not a change to the
// restart.

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "outlook/clients.hpp"
#include "outlook/platform.hpp"

namespace kelvara::outlook_service {

#ifdef _WIN32
inline constexpr std::uint32_t _CREATE_NO_WINDOW = 0x08000000;
#else
inline constexpr std::uint32_t _CREATE_NO_WINDOW = 0;
#endif
inline constexpr std::string_view DEFAULT_SYSTEM_ROOT = "C:\\Windows";
// The command interpreter when ComSpec is not defined, in System32 of the system folder.
inline constexpr std::string_view DEFAULT_COMSPEC_NAME = "cmd.exe";
inline constexpr std::chrono::milliseconds LISTING_TIMEOUT{5000};
inline constexpr std::chrono::milliseconds KILL_TIMEOUT{10000};
inline constexpr int EXIT_POLL_ROUNDS = 10;
inline constexpr platform::Seconds EXIT_POLL_PAUSE{0.5};
inline constexpr platform::Seconds RESTART_PAUSE{1.0};
// After a launch on Windows: checks that Outlook is listed, and the pause between them.
inline constexpr int START_CHECKS = 10;
inline constexpr platform::Seconds START_CHECK_PAUSE{0.5};
// How long each visible window of Outlook has to answer before it counts as hung.
inline constexpr std::chrono::milliseconds ANSWER_TIMEOUT{2000};
// After asking an answering Outlook to close: checks this far apart, within
// GRACEFUL_CHECKS times that (10.0 s), before whatever is still listed is
// ended by force.
inline constexpr int GRACEFUL_CHECKS = 20;
inline constexpr platform::Seconds GRACEFUL_CHECK_PAUSE{0.5};
// An asked Outlook that puts up a box (its window disabled while a shown
// window of its own is up) is asking the user something: it gets this long
// from the request, instead of the 10 s, for the user's answer.
inline constexpr platform::Seconds ANSWER_BOUND{60.0};
// How long a box must be gone, with Outlook's window shown and taking input
// again, before the close counts as cancelled in Outlook: an Outlook that
// was answered Yes or No closes the window that asked, or ends, within it
// (under Wine a message box hands its answer back up to 2 s late).
inline constexpr platform::Seconds CANCEL_SETTLE{3.0};
// While waiting on Outlook's processes, how often the restart looks for a
// box and for the user's request.
inline constexpr platform::Seconds WAIT_SLICE{0.25};

// The steps a restart goes through, in the order a full restart meets them.
enum class RestartStep { AskingToClose, OutlookAsks, Ending, Starting, StartingSafe, Checking };

// What a restart reports when it enters a step.
struct RestartProgress {
    RestartStep step = RestartStep::AskingToClose;
    // While the restart waits for an asked Outlook (and takes "end now" and
    // "cancel"): the whole seconds left before it is ended by force; 0 when
    // it waits for nothing the user can cut short.
    int seconds_left = 0;
    bool operator==(const RestartProgress&) const = default;
};

// How the window follows and steers a restart that runs on another thread:
// the restart reports each step through `report` (on its own thread), and
// the window asks, from any thread, to end Outlook now or to stop. The first
// request made counts; later ones are ignored.
class RestartControl {
  public:
    enum class Request { None, EndNow, Cancel };
    using Report = std::function<void(const RestartProgress&)>;

    explicit RestartControl(Report report = {}) : _report(std::move(report)) {}

    // Ends the waited-for Outlook by force at once (its unsaved changes are lost).
    void end_now() { _ask(Request::EndNow); }
    // Stops the restart: what runs is left running and nothing is started.
    void cancel() { _ask(Request::Cancel); }
    [[nodiscard]] Request request() const { return _request.load(); }

    // Called by the restart; a report that throws is the caller's fault and
    // is not passed on.
    void report(const RestartProgress& progress) const;

    // The bounds of the wait for an asked Outlook; tests shorten them.
    platform::Seconds close_bound = GRACEFUL_CHECKS * GRACEFUL_CHECK_PAUSE;
    platform::Seconds answer_bound = ANSWER_BOUND;

  private:
    void _ask(Request request) {
        Request none = Request::None;
        _request.compare_exchange_strong(none, request);
    }

    Report _report;
    std::atomic<Request> _request{Request::None};
};

// What a failed restart's ERROR record says: "Outlook could not be closed", ...
[[nodiscard]] std::string_view outcome_reason(RestartOutcome outcome);

// Closes Outlook, pauses, and launches it in the chosen mode. An Outlook
// with a top-level window, shown or hidden, is asked to close first and
// ended by force only when it has not closed after GRACEFUL_CHECKS checks or
// refused; a hung one, or one with no top-level window, is ended by force at
// once; one that runs with higher rights is left alone and ends the restart.
// On Windows the restart is done only when every Outlook process listed
// before the launch is gone and a new one is listed in this session. Every
// outcome but Restarted and Cancelled leaves an ERROR record that says why.
// While it waits for an asked Outlook, `control` (when given) hears each
// step and may end Outlook at once or stop the restart; an Outlook that asks
// the user something gets ANSWER_BOUND and its box is brought to the front,
// and a close that the user cancels in Outlook's box stops the restart.
[[nodiscard]] RestartOutcome restart_outlook(bool safe_mode = false,
                                             platform::Platform& os = platform::real_platform(),
                                             RestartControl* control = nullptr);

// Ends every Outlook process of this Windows session; true when none is
// listed in it afterwards.
[[nodiscard]] bool close_outlook(bool force = true,
                                 platform::Platform& os = platform::real_platform());

// Hands the start of Outlook to the system; does not wait for it to come up.
[[nodiscard]] bool launch_outlook(bool safe_mode = false,
                                  platform::Platform& os = platform::real_platform());

// True when the process listing of this Windows session shows OUTLOOK.EXE
// (case-sensitive) with a process id.
[[nodiscard]] bool is_outlook_running(platform::Platform& os = platform::real_platform());

// The system folder: SystemRoot, else WINDIR, else C:\Windows.
[[nodiscard]] std::string _system_folder(const platform::Platform& os = platform::real_platform());

// How to start taskkill.exe and tasklist.exe: System32 under the system
// folder, else the executable search path, else the bare name.
[[nodiscard]] std::string _taskkill_path(const platform::Platform& os = platform::real_platform());
[[nodiscard]] std::string _tasklist_path(const platform::Platform& os = platform::real_platform());

// The command interpreter: ComSpec whenever it is defined (even empty), else
// cmd.exe in System32 under the system folder.
[[nodiscard]] std::string _comspec_path(const platform::Platform& os = platform::real_platform());

// The process ids of one client's rows in tasklist's CSV form (/FO CSV /NH:
// "Image Name","PID","Session Name","Session#","Mem Usage"): the image
// compared as the client's row says (OUTLOOK.EXE case-sensitively, olk.exe
// in any letter case); a row of another session than `session` (when
// given) does not count.
[[nodiscard]] std::vector<std::uint32_t> _listed_pids(
    std::string_view listing, Client client, std::optional<std::uint32_t> session = std::nullopt);

// The new Outlook's other processes in such a listing (olkBg.exe and its
// kin: olk*.exe in any letter case, olk.exe itself not), as "olkBg.exe
// (process 77)" texts.
[[nodiscard]] std::vector<std::string> _new_outlook_kin(
    std::string_view listing, std::optional<std::uint32_t> session = std::nullopt);

// OUTLOOK.EXE from its App Paths entry: the machine's and then the user's
// 64-bit view, then the machine's 32-bit view (32-bit Office). In each, the
// value as stored, else without one pair of surrounding quotes, else a
// REG_EXPAND_SZ value expanded: the first that names an existing file.
[[nodiscard]] std::optional<std::string> _find_outlook_executable(
    const platform::Platform& os = platform::real_platform());

}  // namespace kelvara::outlook_service
