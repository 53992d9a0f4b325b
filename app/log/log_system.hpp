#pragma once
// What the log needs of the system, private to the logger module and built
// per platform (log_system_posix.cpp, log_system_win32.cpp): a file held open for
// appending that other processes may rename, a lock shared by every process
// writing one log file, and the file moves of the rotation.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace kelvara::logger::log_system {

// One log file open for appending: every append lands whole at the end of
// the file, whoever else appends. Read, write and delete are shared, so that
// another instance can rename the file while this one holds it.
class LogFile {
  public:
    LogFile();
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Opens `file`, creating it when missing; a failure says why (the system's text).
    [[nodiscard]] Result<> open(const std::filesystem::path& file);
    void close();
    [[nodiscard]] bool is_open() const;

    // The size of the held file, from the open handle.
    [[nodiscard]] std::optional<std::uint64_t> size() const;
    // True when the held file does not end with a line feed (and is not empty).
    [[nodiscard]] bool ends_mid_line() const;
    // Appends `bytes` in one system call; the number of bytes the system took.
    [[nodiscard]] std::size_t append(std::string_view bytes);
    // Why the last append fell short, when the file cannot grow: the size
    // limit of the process or the file system (a new file helps), or a full
    // disk (only freed space helps).
    enum class NoRoom { No, FileTooLarge, DiskFull };
    [[nodiscard]] NoRoom out_of_room() const;
    // Cuts the held file back to `size` bytes.
    [[nodiscard]] bool truncate(std::uint64_t size);
    // True when `file` names the held file (false once it was moved or removed).
    [[nodiscard]] bool is_at(const std::filesystem::path& file) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Serialises check, rotation and write among all processes writing one log
// file, and counts that file's rotations, so that a writer sees that another
// process rotated since it opened the file. Without the lock (the system
// refused it) records go out unguarded, still one append each.
inline constexpr int LOCK_WAIT_MS = 2000;

class ProcessLock {
  public:
    explicit ProcessLock(const std::filesystem::path& file);
    ~ProcessLock();
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;

    enum class Taken { Held, HeldAfterOwnerDied, TimedOut, NotHeld };
    // Waits for the lock, at most `wait_ms`: a holder that hangs (stopped in
    // a debugger, stuck on a dead network drive) must not stop the caller's
    // logging for good. TimedOut when the wait ran out, NotHeld when there is
    // no lock to take.
    [[nodiscard]] Taken lock(int wait_ms = LOCK_WAIT_MS);
    // False where a holder that died leaves no sign (flock on POSIX): Held
    // may then follow a record cut off half-way.
#ifdef _WIN32
    static constexpr bool TELLS_DEAD_OWNERS = true;  // WAIT_ABANDONED
#else
    static constexpr bool TELLS_DEAD_OWNERS = false;
#endif
    void unlock();
    // The rotation count; read and changed only while the lock is held.
    [[nodiscard]] std::uint64_t rotations() const;
    void count_rotation();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Moves `from` to `to`, replacing `to`; works while other processes hold
// `from` open with delete sharing. A failure carries the system's error text.
[[nodiscard]] Result<> move_file(const std::filesystem::path& from,
                                 const std::filesystem::path& to);
// Removes `file`; an absent file is no failure.
[[nodiscard]] Result<> remove_file(const std::filesystem::path& file);
[[nodiscard]] bool file_exists(const std::filesystem::path& file);

// Makes a write beyond the process's file size limit fail instead of ending
// the process (SIGXFSZ on POSIX; nothing to do on Windows).
void keep_running_past_file_size_limit();

// A 64-bit FNV-1a digest, for naming the shared objects after the log's path (Windows).
[[nodiscard]] constexpr std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

}  // namespace kelvara::logger::log_system
