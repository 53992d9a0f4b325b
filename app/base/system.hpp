#pragma once
// The process's own start-up facilities, chosen at link time
// (system_win32.cpp, system_posix.cpp): the environment, the home folder and
// the executable's path that the settings and the entry read, whether the
// log mirrors to a terminal, the end of the process, where libraries come
// from and how the program's modules are loaded, and UTF-8 paths. Outlook control never comes
// here: it goes through the injected platform::Platform alone.
// UTF-8 everywhere; the Windows implementation converts to UTF-16 at its edge.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace kelvara::sys {

// The value of an environment variable; nullopt when it is not defined at all,
// an empty string when it is defined but empty.
[[nodiscard]] std::optional<std::string> env_var(std::string_view name);

// The user's home folder (USERPROFILE on Windows, HOME elsewhere, then the
// account database); empty when none can be found.
[[nodiscard]] std::filesystem::path home_folder();

// Full path of the running executable as the system reports it; empty when
// it cannot be found.
[[nodiscard]] std::filesystem::path executable_path();

// True when the process has a standard error stream and it is a terminal.
[[nodiscard]] bool stderr_is_terminal();

// Ends the process at once with `status`, after flushing the standard streams
// (every log record is already written): no static destruction, no exit
// handlers. On Windows TerminateProcess: ExitProcess would still run every
// library's detach code, which can wait forever for a lock that a worker
// thread holds; elsewhere std::_Exit.
[[noreturn]] void end_process(int status);

// Windows: narrows the search for the libraries the process loads to the
// program's folder, System32 and folders added on purpose, never the current
// folder or PATH (SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS)).
// The entry calls it before anything else. Elsewhere the RUNPATH does that.
void restrict_library_search();

// Loads the module at the full path `file` for good (a worker may still run
// in it while the process ends) and gives the address of its function
// `entry`; a failure says why, in the system's words. Windows: LoadLibraryExW
// with LOAD_LIBRARY_SEARCH_APPLICATION_DIR and LOAD_LIBRARY_SEARCH_SYSTEM32,
// so neither the module nor a library it needs is taken from anywhere else.
[[nodiscard]] Result<void*> load_module_entry(const std::filesystem::path& file, const char* entry);

// UTF-8 <-> filesystem path, so that non-ASCII folder names survive on Windows.
[[nodiscard]] std::filesystem::path path_from_utf8(std::string_view utf8);
[[nodiscard]] std::string path_to_utf8(const std::filesystem::path& path);

// The bytes of `file` when it is a regular file of at most `max_bytes`:
// opened without waiting (a FIFO or a device in its place is refused, never
// waited on), then checked on the open handle. Nullopt otherwise.
[[nodiscard]] std::optional<std::string> read_regular_file(const std::filesystem::path& file,
                                                           std::uintmax_t max_bytes);

// The calendar time of `seconds`, in the local time zone or in UTC.
[[nodiscard]] std::tm local_time(std::time_t seconds);
[[nodiscard]] std::tm utc_time(std::time_t seconds);

// The Windows session this process runs in (ProcessIdToSessionId), asked in
// this one place by Outlook control and by the single instance. Nullopt when
// it cannot be told, and elsewhere.
[[nodiscard]] std::optional<std::uint32_t> session_id();

// The line ending of the platform's text files ("\r\n" on Windows).
#ifdef _WIN32
inline constexpr std::string_view LINE_END = "\r\n";
#else
inline constexpr std::string_view LINE_END = "\n";
#endif

}  // namespace kelvara::sys
