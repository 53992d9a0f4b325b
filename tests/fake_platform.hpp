#pragma once
// A platform that pretends to be Windows: it answers from tables the test
// fills in and records every start, run and pause it is asked for. Its clock
// moves only by the pauses and by `run_seconds` per tool run.

#include <cctype>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "outlook/platform.hpp"

namespace kelvara::testing_support {

struct RegistryRead {
    platform::Hive hive;
    std::string key;
    platform::RegistryView view;
    bool operator==(const RegistryRead&) const = default;
};

// A tool run of that name ("tasklist"): a bare name or a path ending in name.exe.
inline bool runs_tool(const std::vector<std::string>& argv, std::string_view name) {
    if (argv.empty()) return false;
    std::string program;
    for (char c : argv[0])
        program += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string exe = "\\" + std::string(name) + ".exe";
    return program == name || (program.size() >= exe.size() &&
                               program.compare(program.size() - exe.size(), exe.size(), exe) == 0);
}

struct Start {
    enum class Kind { RunAndWait, Detached, Shell, Activate };
    Kind kind;
    std::vector<std::string> argv;  // Shell: the single name; Activate: app ID and arguments
    std::uint32_t flags = 0;
    std::chrono::milliseconds timeout{0};
};

class FakeWindows : public platform::Platform {
  public:
    bool windows = true;
    std::map<std::string, std::string, std::less<>> environment;
    std::set<std::string, std::less<>> files;
    std::map<std::string, std::string, std::less<>> search_path;   // name -> full path
    std::map<platform::Hive, platform::RegistryValue> registry;    // the 64-bit view
    std::map<platform::Hive, platform::RegistryValue> registry32;  // the 32-bit view
    std::optional<std::uint32_t> session = 1;
    double now = 0;          // seconds on the fake clock
    double run_seconds = 0;  // how long each run_and_wait takes on that clock
    // Answers of successive tasklist runs; the last one repeats.
    std::deque<platform::RunOutput> listings = {
        platform::ProcessOutput{0, "INFO: No tasks are running.", ""}};
    platform::RunOutput taskkill_result = platform::ProcessOutput{128, "", "ERROR: not found"};
    // Answers of the first taskkill runs, in order; then taskkill_result.
    std::deque<platform::RunOutput> taskkill_results;
    Result<> detached_result;
    Result<> shell_result;
    // No new Outlook on the desk unless a test says so.
    platform::Activation activation_result =
        failure("ActivateApplication failed: Class not registered");
    std::function<void()> throw_on_run;  // when set, called by run_and_wait
    // The desktop's top-level windows (listed unless desktop_status is a
    // failure), those whose thread does not answer, and those of a process
    // with higher rights, which the system does not let a message reach.
    std::vector<platform::TopWindow> desktop;
    Result<> desktop_status;
    std::set<std::uint64_t> hung;
    std::set<std::uint64_t> refused;
    std::vector<std::uint64_t> closes_posted;  // WM_CLOSE posted by the program, in order
    // What a wait on processes gives (by default they cannot be opened), and the waits made.
    platform::ExitWait exit_wait = platform::ExitWait::Unavailable;
    std::vector<std::vector<std::uint32_t>> exit_waits;
    Result<bool> package_result = false;  // whether the new Outlook's package is installed
    std::vector<std::uint64_t> probed;    // the windows asked, in order
    std::vector<std::chrono::milliseconds> probe_timeouts;

    // Windows' states now: one not here is as the desktop lists it, or gone;
    // the shown box each window owns; the processes let take the foreground,
    // each with the number of starts made before; the windows brought to the front.
    std::map<std::uint64_t, platform::WindowState> window_states;
    std::map<std::uint64_t, std::uint64_t> owned_boxes;
    std::vector<std::pair<std::uint32_t, std::size_t>> foreground_allowed;
    std::vector<std::uint64_t> brought_to_front;
    // Called after every pause and wait, once the clock has moved: a test
    // plays Outlook or the user there, by the time on the fake clock.
    std::function<void()> on_time;

    std::vector<Start> starts;
    std::vector<double> pauses;
    mutable std::vector<RegistryRead> registry_reads;

    bool is_windows() const override { return windows; }
    std::optional<std::string> env(std::string_view name) const override {
        auto it = environment.find(name);
        if (it == environment.end()) return std::nullopt;
        return it->second;
    }
    bool exists(const std::string& path) const override { return files.contains(path); }
    std::optional<std::string> find_executable(std::string_view name) const override {
        auto it = search_path.find(name);
        if (it == search_path.end()) return std::nullopt;
        return it->second;
    }
    platform::RunOutput run_and_wait(const std::vector<std::string>& argv, std::uint32_t flags,
                                     std::chrono::milliseconds timeout) override {
        starts.push_back({Start::Kind::RunAndWait, argv, flags, timeout});
        now += run_seconds;
        if (throw_on_run) throw_on_run();
        if (runs_tool(argv, "tasklist")) {
            platform::RunOutput out = listings.front();
            if (listings.size() > 1) listings.pop_front();
            return only_session(std::move(out), session_filter(argv));
        }
        if (!taskkill_results.empty()) {
            platform::RunOutput out = taskkill_results.front();
            taskkill_results.pop_front();
            return out;
        }
        return taskkill_result;
    }
    Result<> start_detached(const std::vector<std::string>& argv, std::uint32_t flags) override {
        starts.push_back({Start::Kind::Detached, argv, flags, {}});
        return detached_result;
    }
    platform::RegistryValue read_default_value(platform::Hive hive, std::string_view key,
                                               platform::RegistryView view) const override {
        registry_reads.push_back({hive, std::string(key), view});
        const auto& values = view == platform::RegistryView::Bits32 ? registry32 : registry;
        auto it = values.find(hive);
        if (it == values.end())
            return {platform::RegistryValue::Kind::OsError,
                    {},
                    0,
                    "The system cannot find the file specified."};
        return it->second;
    }
    Result<> shell_run(std::string_view name) override {
        starts.push_back({Start::Kind::Shell, {std::string(name)}, 0, {}});
        return shell_result;
    }
    void pause(platform::Seconds s) override {
        pauses.push_back(s.count());
        now += s.count();
        if (on_time) on_time();
    }
    platform::Seconds clock() const override { return platform::Seconds(now); }
    std::optional<std::uint32_t> session_id() const override { return session; }
    platform::WindowList top_windows(const platform::WindowOwnerFilter& wanted) override {
        if (!desktop_status) return failure(desktop_status.error());
        std::vector<platform::TopWindow> out;
        for (const platform::TopWindow& w : desktop)
            if (!wanted || wanted(w.pid, w.image, w.session)) out.push_back(w);
        return out;
    }
    platform::Reply window_reply(std::uint64_t handle, std::chrono::milliseconds timeout) override {
        probed.push_back(handle);
        probe_timeouts.push_back(timeout);
        if (refused.contains(handle)) return platform::Reply::Refused;
        return hung.contains(handle) ? platform::Reply::Hung : platform::Reply::Answers;
    }
    Result<> post_close(std::uint64_t handle) override {
        closes_posted.push_back(handle);
        return {};
    }
    platform::ExitWait wait_for_exit(const std::vector<std::uint32_t>& pids,
                                     platform::Seconds timeout) override {
        exit_waits.push_back(pids);
        // An ended wait takes a moment; one that times out, all of it.
        now += exit_wait == platform::ExitWait::TimedOut ? timeout.count() : 0.0;
        if (on_time) on_time();
        return exit_wait;
    }
    platform::WindowState window_state(std::uint64_t handle) override {
        if (auto it = window_states.find(handle); it != window_states.end()) return it->second;
        for (const platform::TopWindow& w : desktop)
            if (w.handle == handle) return {true, w.visible, w.enabled};
        return {};
    }
    std::optional<std::uint64_t> shown_owned_window(std::uint64_t owner) override {
        if (auto it = owned_boxes.find(owner); it != owned_boxes.end()) return it->second;
        return std::nullopt;
    }
    Result<> bring_to_front(std::uint64_t handle) override {
        brought_to_front.push_back(handle);
        return {};
    }
    Result<> allow_foreground(std::uint32_t pid) override {
        foreground_allowed.emplace_back(pid, starts.size());
        return {};
    }
    // Outlook's window `owner` asks a question: disabled, with the box up.
    void show_box(std::uint64_t owner, std::uint64_t box) {
        window_states[owner] = {true, true, false};
        owned_boxes[owner] = box;
    }
    // The box is answered and goes; the window takes input again.
    void answer_box(std::uint64_t owner) {
        window_states[owner] = {true, true, true};
        owned_boxes.erase(owner);
    }
    Result<bool> package_installed(std::string_view) override { return package_result; }
    platform::Activation activate_application(std::string_view app_user_model_id,
                                              std::string_view arguments) override {
        starts.push_back({Start::Kind::Activate,
                          {std::string(app_user_model_id), std::string(arguments)},
                          0,
                          {}});
        return activation_result;
    }
    // A window of OUTLOOK.EXE with that handle, process and session.
    void add_window(std::uint64_t handle, std::uint32_t pid = 4242, std::uint32_t in_session = 1,
                    std::string image = "OUTLOOK.EXE", bool visible = true) {
        desktop.push_back({handle, pid, std::move(image), in_session, visible, true});
    }

    // One row of tasklist's CSV form (/FO CSV /NH).
    static std::string csv_row(const std::string& image, std::uint32_t pid, int in_session = 1) {
        return "\"" + image + "\",\"" + std::to_string(pid) + "\",\"Console\",\"" +
               std::to_string(in_session) + "\",\"98,304 K\"\r\n";
    }
    // Helpers for the common listings; a row shows its process in `in_session`.
    static platform::RunOutput listing_with(const std::string& image, int in_session = 1,
                                            std::uint32_t pid = 4242) {
        return platform::ProcessOutput{0, csv_row(image, pid, in_session), ""};
    }
    static platform::RunOutput listing_of(const std::vector<std::uint32_t>& pids,
                                          const std::vector<std::uint32_t>& new_outlook = {}) {
        std::string out;
        for (std::uint32_t pid : pids) out += csv_row("OUTLOOK.EXE", pid);
        for (std::uint32_t pid : new_outlook) out += csv_row("olk.exe", pid);
        return platform::ProcessOutput{0, out, ""};
    }
    static platform::RunOutput listing_empty() {
        return platform::ProcessOutput{
            0, "INFO: No tasks are running which match the specified criteria.\r\n", ""};
    }

  private:
    // N of a "/FI", "SESSION eq N" pair, as tasklist reads it.
    static std::optional<std::string> session_filter(const std::vector<std::string>& argv) {
        for (std::size_t i = 1; i + 1 < argv.size(); ++i) {
            if (argv[i] == "/FI" && argv[i + 1].rfind("SESSION eq ", 0) == 0)
                return argv[i + 1].substr(11);
        }
        return std::nullopt;
    }
    // Like tasklist under the session filter: only the CSV rows of that
    // session stay, and none left is tasklist's INFO line.
    static platform::RunOutput only_session(platform::RunOutput run,
                                            const std::optional<std::string>& session) {
        if (!session || !run) return run;
        std::istringstream in(run.value().out);
        std::string kept;
        bool any = false, dropped = false;
        for (std::string line; std::getline(in, line);) {
            const bool row = line.starts_with("\"");
            if (row && line.find("\",\"" + *session + "\",\"") == std::string::npos) {
                dropped = true;
                continue;
            }
            any = any || row;
            kept += line + "\n";
        }
        if (!any && dropped) return listing_empty();
        run.value().out = kept;
        return run;
    }
};

}  // namespace kelvara::testing_support
