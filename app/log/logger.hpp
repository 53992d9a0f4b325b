#pragma once
// The application log: named channels that all share one configuration, a
// rotating UTF-8 file in the data folder and, when standard error is a
// terminal, a mirror there. Records come from any thread, and other processes
// (a second instance, another sign-in of the same user) may write the same
// file: each record is one append, and one lock per log file, shared by all
// processes, covers check, rotation and write, so that lines never mix and a
// writer follows a rotation made elsewhere. Writing a record never fails its
// caller.
//
// The log state is created once and never destroyed, so a detached worker
// that logs while the process exits cannot race static destruction.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/config.hpp"
#include "base/result.hpp"

namespace kelvara::logger {

enum class Level { Debug = 10, Info = 20, Warning = 30, Error = 40 };

// Records below this level are discarded on every channel.
inline constexpr Level THRESHOLD = Level::Info;
// A log file is set aside as a backup before a record would take it to this
// size; this many backups are kept beside it.
inline constexpr std::uintmax_t MAX_FILE_BYTES = 512 * 1024;
inline constexpr int BACKUP_COUNT = 3;

// Text form of a message argument: booleans read True/False.
inline std::string to_text(bool v) { return v ? "True" : "False"; }
inline std::string to_text(const char* v) { return v != nullptr ? v : "None"; }
inline std::string to_text(std::string_view v) { return std::string(v); }
inline std::string to_text(const std::string& v) { return v; }
std::string to_text(const std::filesystem::path& v);
template <class T>
requires std::is_arithmetic_v<T> std::string to_text(T v) { return std::to_string(v); }

// Fills the %s placeholders of fmt in order; "%%" reads as one "%". Missing
// arguments leave their placeholder as it stands; extra ones are ignored.
[[nodiscard]] std::string format_message(std::string_view fmt,
                                         std::initializer_list<std::string> args);

// One line of the log, without its line ending, e.g.
// "2026-12-20 10:00:00 | INFO    | main | Starting ...".
[[nodiscard]] std::string format_line(std::string_view timestamp, Level level,
                                      std::string_view channel, std::string_view message);

// The trace under an ERROR record, in the program's own form: a line
// "  while: <step>" for each step the program was in, outermost first, then
// "  error: <error>" and a line "  cause: <cause>" for each error it wraps.
[[nodiscard]] std::string trace_text(std::initializer_list<std::string_view> steps,
                                     std::string_view error,
                                     const std::vector<std::string>& causes = {});

// An error caught at a boundary, for its record and its message box.
struct CaughtError {
    std::string text;  // what the outermost error says, or "unknown error"
    // "<type>: <text>" of the error and of each error it wraps, outermost first.
    std::vector<std::string> chain;

    // The trace_text() of the error under the steps given.
    [[nodiscard]] std::string trace(std::initializer_list<std::string_view> steps = {}) const;
};

// The exception being handled; call it inside a catch block only.
[[nodiscard]] CaughtError caught_error();

class Channel {
  public:
    explicit Channel(std::string name) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return name_; }

    template <class... A>
    void debug(std::string_view fmt, const A&... a) const {
        // Below the log's INFO threshold: discarded before any formatting.
        if constexpr (Level::Debug >= THRESHOLD) log(Level::Debug, fmt, {to_text(a)...}, {});
    }
    template <class... A>
    void info(std::string_view fmt, const A&... a) const {
        log(Level::Info, fmt, {to_text(a)...}, {});
    }
    template <class... A>
    void warning(std::string_view fmt, const A&... a) const {
        log(Level::Warning, fmt, {to_text(a)...}, {});
    }
    template <class... A>
    void error(std::string_view fmt, const A&... a) const {
        log(Level::Error, fmt, {to_text(a)...}, {});
    }
    // An ERROR record followed by the lines of `trace`.
    template <class... A>
    void error_with_trace(std::string_view trace, std::string_view fmt, const A&... a) const {
        log(Level::Error, fmt, {to_text(a)...}, trace);
    }

    void log(Level level, std::string_view fmt, std::initializer_list<std::string> args,
             std::string_view trace) const;

  private:
    std::string name_;
};

struct Setup {
    std::filesystem::path file;
    bool mirror_to_stderr = false;
    std::uintmax_t max_bytes = MAX_FILE_BYTES;
    int backups = BACKUP_COUNT;
    // For the tests of a writer that dies mid-rotation: called after each
    // file move of a rotation, with its number (1: the current file set
    // aside as FILE.rotating; the last: that file become the newest backup).
    std::function<void(int step)> after_rotation_step = {};
};

// Makes (or replaces) the one log configuration: opens the file for
// appending, creating it when missing. On a failure records are dropped
// until a configuration succeeds.
[[nodiscard]] Result<> configure(const Setup& setup);

// The configuration the program uses: LOG_FILE, mirrored when standard error
// is a terminal.
[[nodiscard]] Setup default_setup();

// The channel of that name; the same name always gives the same channel. The
// first call of the process configures the log with default_setup() unless
// configure() ran before.
Channel& get_logger(std::string_view name = config::APP_SHORT_NAME);

// Set once the log has been configured, by configure() or the first get_logger().
[[nodiscard]] bool _LOGGER_INITIALIZED();

}  // namespace kelvara::logger
