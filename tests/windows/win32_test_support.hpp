#pragma once
// Fixtures of the Windows tests: temporary folders, environment and registry
// changes that undo themselves, the stand-in programs beside the test
// executable, and a platform that records what the logic asked of the real one.
// The helpers talk to the Windows API directly, not through the code under test.

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "outlook/platform.hpp"
#include "temp_dir.hpp"

namespace kelvara::win_test {

// The log file every test writes to unless it configures the log itself;
// a test that does puts this one back when it ends.
[[nodiscard]] std::wstring& test_log_file();

// This executable, started with this one argument, exits with whether its
// standard error is a terminal.
inline constexpr std::string_view PROBE_STDERR_TERMINAL = "--probe-stderr-terminal";
inline constexpr int PROBE_TERMINAL = 10;
inline constexpr int PROBE_NO_TERMINAL = 11;
// ... or writes its own path as executable_path() tells it, in UTF-8.
inline constexpr std::string_view PRINT_EXECUTABLE_PATH = "--print-executable-path";

// The shared temporary folder, with its path as the Windows API takes it.
class TempFolder {
  public:
    explicit TempFolder(const std::wstring& label = L"")
        : dir_(label), path_(dir_.path().wstring()) {}

    [[nodiscard]] const std::wstring& path() const { return path_; }
    // A path inside the folder.
    [[nodiscard]] std::wstring operator/(const std::wstring& name) const {
        return path_ + L"\\" + name;
    }

  private:
    testing_support::TempDir dir_;
    std::wstring path_;
};

// Sets (or, with nullopt, removes) a variable of this process's environment
// and puts the old state back when it goes.
class ScopedEnv {
  public:
    ScopedEnv(std::wstring name, const std::optional<std::wstring>& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    std::wstring name_;
    std::optional<std::wstring> old_;
};

// Reads a variable straight from the API, for setting things up and checking.
[[nodiscard]] std::optional<std::wstring> get_env(const std::wstring& name);

// A registry key created for one test in the 64-bit view, deleted afterwards
// together with any parent keys the test had to create for it.
class ScopedRegistryKey {
  public:
    ScopedRegistryKey(HKEY hive, const std::wstring& subkey, REGSAM view = KEY_WOW64_64KEY);
    ~ScopedRegistryKey();
    ScopedRegistryKey(const ScopedRegistryKey&) = delete;
    ScopedRegistryKey& operator=(const ScopedRegistryKey&) = delete;

    // Sets the default value to raw bytes of the given type.
    void set_default(DWORD type, const void* data, DWORD size);
    // A text default value with its terminating NUL.
    void set_default_text(const std::wstring& text, DWORD type = REG_SZ);
    void set_named_dword(const std::wstring& name, DWORD value);

  private:
    HKEY hive_;
    REGSAM view_;
    std::wstring subkey_;
    std::wstring created_root_;  // the outermost key this object created
    HKEY key_ = nullptr;
};

// Full path of a stand-in program beside the test executable.
[[nodiscard]] std::wstring stand_in(const std::wstring& file_name);

// Copies a file; fails the calling test when it cannot.
void copy_file(const std::wstring& from, const std::wstring& to);
void make_folder(const std::wstring& path);

// Processes of that image name (case-insensitive) in a Toolhelp snapshot.
[[nodiscard]] int count_processes(const std::wstring& image);
// Ends every process of that image name and waits for each; the count ended.
int kill_processes(const std::wstring& image);

// A child process started by a test, ended when the object goes.
class Child {
  public:
    Child() = default;
    Child(Child&& other) noexcept;
    Child& operator=(Child&& other) noexcept;
    ~Child();
    [[nodiscard]] static Child start(const std::wstring& command_line);
    [[nodiscard]] HANDLE handle() const { return process_; }
    [[nodiscard]] bool running() const;

  private:
    void end();
    HANDLE process_ = nullptr;
};

// Waits (polling) until a file exists; false when it did not appear in time.
[[nodiscard]] bool wait_for_file(const std::wstring& path,
                                 std::chrono::milliseconds limit = std::chrono::seconds(10));
[[nodiscard]] std::string read_file(const std::wstring& path);
[[nodiscard]] bool is_file(const std::wstring& path);
[[nodiscard]] bool is_folder(const std::wstring& path);

// What the stand-in Outlook recorded about its own start.
struct LaunchRecord {
    std::string exe;
    std::string command_line;
    std::vector<std::string> args;
};
[[nodiscard]] LaunchRecord read_launch_record(const std::wstring& path);
// The record once it is there and holds the program's path: waits out a
// loaded machine's moment between the file appearing and its whole text
// being readable. An empty record when none came within the limit.
[[nodiscard]] LaunchRecord wait_for_launch_record(
    const std::wstring& path, std::chrono::milliseconds limit = std::chrono::seconds(10));

// Case-insensitive comparison of Windows paths and names.
[[nodiscard]] bool same_path(const std::string& a, const std::string& b);
[[nodiscard]] bool ends_with_nocase(const std::string& text, const std::string& suffix);

// The system's own text for an error code, straight from FormatMessageW.
[[nodiscard]] std::string system_message(DWORD code);

// UTF-8 of a wide text, converted here rather than by the code under test.
[[nodiscard]] std::string narrow(const std::wstring& text);

// A platform that passes every call to the real one and records it.
class RecordingPlatform final : public platform::Platform {
  public:
    struct Call {
        enum class Kind { Run, Detached, Shell, Pause, Windows, Probe, Activate } kind;
        std::vector<std::string> argv;  // Shell: the name; Activate: app ID and arguments
        platform::RunOutput run;        // Run: what came back
        Result<> status;                // Detached, Shell, Windows: what came back; Probe:
                                        // a failure when the window did not answer
        double seconds = 0;             // Pause
        std::vector<platform::TopWindow> windows;  // Windows: what came back
        std::uint64_t window = 0;                  // Probe: the window asked
    };

    explicit RecordingPlatform(platform::Platform& real) : real_(real) {}
    std::vector<Call> calls;

    bool is_windows() const override { return real_.is_windows(); }
    std::optional<std::string> env(std::string_view name) const override { return real_.env(name); }
    bool exists(const std::string& path) const override { return real_.exists(path); }
    std::optional<std::string> find_executable(std::string_view name) const override {
        return real_.find_executable(name);
    }
    platform::RunOutput run_and_wait(const std::vector<std::string>& argv, std::uint32_t flags,
                                     std::chrono::milliseconds timeout) override;
    Result<> start_detached(const std::vector<std::string>& argv, std::uint32_t flags) override;
    platform::RegistryValue read_default_value(platform::Hive hive, std::string_view key,
                                               platform::RegistryView view) const override {
        return real_.read_default_value(hive, key, view);
    }
    Result<> shell_run(std::string_view name) override;
    void pause(platform::Seconds seconds) override;
    platform::Seconds clock() const override { return real_.clock(); }
    std::optional<std::uint32_t> session_id() const override { return real_.session_id(); }
    platform::WindowList top_windows(const platform::WindowOwnerFilter& wanted) override;
    platform::Activation activate_application(std::string_view app_user_model_id,
                                              std::string_view arguments) override;
    platform::Reply window_reply(std::uint64_t handle, std::chrono::milliseconds timeout) override;
    Result<> post_close(std::uint64_t handle) override { return real_.post_close(handle); }
    platform::ExitWait wait_for_exit(const std::vector<std::uint32_t>& pids,
                                     platform::Seconds timeout) override {
        return real_.wait_for_exit(pids, timeout);
    }
    Result<bool> package_installed(std::string_view family) override {
        return real_.package_installed(family);
    }
    platform::WindowState window_state(std::uint64_t handle) override {
        return real_.window_state(handle);
    }
    std::optional<std::uint64_t> shown_owned_window(std::uint64_t owner) override {
        return real_.shown_owned_window(owner);
    }
    Result<> bring_to_front(std::uint64_t handle) override {
        brought_to_front.push_back(handle);
        return real_.bring_to_front(handle);
    }
    Result<> allow_foreground(std::uint32_t pid) override {
        foreground_allowed.push_back(pid);
        return real_.allow_foreground(pid);
    }
    std::vector<std::uint64_t> brought_to_front;
    std::vector<std::uint32_t> foreground_allowed;

  private:
    platform::Platform& real_;
};

}  // namespace kelvara::win_test
