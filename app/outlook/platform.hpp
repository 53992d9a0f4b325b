#pragma once
// The operating-system operations that Outlook control needs, behind one small
// interface: the real one talks to Windows (or, elsewhere, answers "not
// Windows"), and tests substitute a fake that pretends to be Windows.
// Text is UTF-8 on this side of the interface; the Windows implementation
// converts to UTF-16 at the API boundary.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"

namespace kelvara::platform {

// A tool's run to its end: its exit status and what it wrote.
struct ProcessOutput {
    int exit_code = 0;
    std::string out;  // standard output, decoded to UTF-8
    std::string err;  // standard error, decoded to UTF-8
};
// A failure: the tool could not start, did not finish in time, or its output
// could not be read.
using RunOutput = Result<ProcessOutput>;

enum class Hive { LocalMachine, CurrentUser };

// The hive's name as the registry tools write it.
[[nodiscard]] constexpr std::string_view hive_name(Hive hive) {
    return hive == Hive::LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

// Which view of the registry a read goes to: the 64-bit programs' one (the
// program's own), or the 32-bit programs' one (WOW6432Node on 64-bit Windows).
enum class RegistryView { Bits64, Bits32 };

// The default (unnamed) value of a registry key.
struct [[nodiscard]] RegistryValue {
    enum class Kind {
        Text,     // REG_SZ or REG_EXPAND_SZ: `text` holds it exactly as stored
        NotText,  // some other type: `type` holds the registry type code
        OsError,  // key or value missing, access refused: `error` says which
    };
    Kind kind = Kind::OsError;
    std::string text;
    std::uint32_t type = 0;
    std::string error;
    // REG_EXPAND_SZ only: `text` with its %NAME% references expanded
    // (ExpandEnvironmentStringsW); empty for every other value.
    std::string expanded = {};
};

using Seconds = std::chrono::duration<double>;

// A top-level window that no other window owns, and the process that owns it.
struct TopWindow {
    std::uint64_t handle = 0;              // the window's handle as a number
    std::uint32_t pid = 0;                 // the owning process
    std::string image;                     // its image name (the file name alone); "" when unknown
    std::optional<std::uint32_t> session;  // its Windows session; nullopt when unknown
    bool visible = true;                   // shown (IsWindowVisible), not hidden in the tray
    bool enabled = true;                   // takes input (IsWindowEnabled)
};

using WindowList = Result<std::vector<TopWindow>>;

// Which owners' windows a scan wants, told by the owner's process id, image
// name and session; an empty filter wants every owner's.
using WindowOwnerFilter =
    std::function<bool(std::uint32_t pid, std::string_view image, std::optional<std::uint32_t>)>;

// A packaged app's start: the process id it got, or what failed.
using Activation = Result<std::uint32_t>;

// How a window took a message sent to it with a time-out.
enum class Reply {
    Answers,  // its thread handled the message in time
    Hung,     // it did not (ERROR_TIMEOUT), or the window is gone
    Refused,  // the system did not deliver it (ERROR_ACCESS_DENIED): the
              // window's process runs with higher rights than this one
};

// A window's state as it is now.
struct WindowState {
    bool exists = false;   // IsWindow
    bool visible = false;  // IsWindowVisible
    bool enabled = false;  // IsWindowEnabled: takes input
};

// How a wait for processes to end came out.
enum class ExitWait {
    Ended,        // every one of them has ended
    TimedOut,     // one or more still run
    Unavailable,  // a process could not be opened for waiting; list instead
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Asked anew at every call that needs it.
    [[nodiscard]] virtual bool is_windows() const = 0;
    // nullopt when the variable is not defined; "" when it is defined but empty.
    [[nodiscard]] virtual std::optional<std::string> env(std::string_view name) const = 0;
    [[nodiscard]] virtual bool exists(const std::string& path) const = 0;
    // Full path of a program found on the executable search path, trying its
    // executable extensions; nullopt when not found.
    [[nodiscard]] virtual std::optional<std::string> find_executable(
        std::string_view name) const = 0;
    // argv[0] is the program. Captures both streams; ends the child and reports
    // an error when the time-out passes.
    virtual RunOutput run_and_wait(const std::vector<std::string>& argv,
                                   std::uint32_t creation_flags,
                                   std::chrono::milliseconds timeout) = 0;
    // Every process started here runs in the System32 folder, so that a
    // program name it resolves never finds a file in our current folder.
    // Starts argv detached, without inherited or standard handles.
    virtual Result<> start_detached(const std::vector<std::string>& argv,
                                    std::uint32_t creation_flags) = 0;
    [[nodiscard]] virtual RegistryValue read_default_value(Hive hive, std::string_view key,
                                                           RegistryView view) const = 0;
    // ShellExecuteEx of `name` with the default verb, no arguments, shown
    // normally, in the System32 folder, with no error box of the shell's own.
    virtual Result<> shell_run(std::string_view name) = 0;
    virtual void pause(Seconds seconds) = 0;
    // A steady clock for measuring how long things took; only differences mean anything.
    [[nodiscard]] virtual Seconds clock() const = 0;
    // The Windows session of this process (ProcessIdToSessionId); nullopt when
    // it cannot be told.
    [[nodiscard]] virtual std::optional<std::uint32_t> session_id() const = 0;
    // The desktop's top-level windows that no window owns, shown or hidden,
    // of the owners the filter wants (EnumWindows, GetWindowThreadProcessId,
    // each owner's image and session looked up once, then GetWindow(GW_OWNER)
    // and the window's state for the wanted owners' windows only).
    virtual WindowList top_windows(const WindowOwnerFilter& wanted) = 0;
    // Whether the window's thread handles a message within the time-out
    // (SendMessageTimeoutW of WM_NULL, SMTO_ABORTIFHUNG | SMTO_BLOCK).
    [[nodiscard]] virtual Reply window_reply(std::uint64_t handle,
                                             std::chrono::milliseconds timeout) = 0;
    // Asks a window to close, as its close button would (PostMessageW of WM_CLOSE).
    virtual Result<> post_close(std::uint64_t handle) = 0;
    // The window's state now (IsWindow, IsWindowVisible, IsWindowEnabled).
    [[nodiscard]] virtual WindowState window_state(std::uint64_t handle) = 0;
    // A shown window that `owner` owns, made by the owner's thread, such as
    // the box of a question the owner asks (EnumThreadWindows,
    // GetWindow(GW_OWNER), IsWindowVisible); nullopt when there is none.
    [[nodiscard]] virtual std::optional<std::uint64_t> shown_owned_window(std::uint64_t owner) = 0;
    // Brings a window to the front and gives it the keyboard (SetForegroundWindow).
    virtual Result<> bring_to_front(std::uint64_t handle) = 0;
    // Lets a process bring its own windows to the front
    // (AllowSetForegroundWindow); this process may hand that right on while
    // it is the foreground one.
    virtual Result<> allow_foreground(std::uint32_t pid) = 0;
    // Waits until every one of the processes has ended, at most `timeout`
    // (OpenProcess with SYNCHRONIZE, WaitForMultipleObjects).
    virtual ExitWait wait_for_exit(const std::vector<std::uint32_t>& pids, Seconds timeout) = 0;
    // Whether a package of that family is installed for this user
    // (GetPackagesByPackageFamily); a failure when it cannot be told.
    virtual Result<bool> package_installed(std::string_view package_family_name) = 0;
    // Starts a packaged app by its application user model ID with the
    // arguments given (IApplicationActivationManager::ActivateApplication).
    virtual Activation activate_application(std::string_view app_user_model_id,
                                            std::string_view arguments) = 0;
};

// The platform the program runs on; lives for the whole process.
[[nodiscard]] Platform& real_platform();

}  // namespace kelvara::platform
