#include "log/logger.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

#include "base/system.hpp"
#include "log/log_system.hpp"

namespace kelvara::logger {

namespace {

// The local time of the record, "%Y-%m-%d %H:%M:%S"; made once a second per
// thread. Every thread_local here is trivially destructible: nothing runs at
// thread end.
std::string_view timestamp_now() {
    thread_local std::time_t cached_second = -1;
    thread_local char text[32];
    thread_local std::size_t length = 0;
    const std::time_t now = std::time(nullptr);
    if (now != cached_second) {
        const std::tm local = sys::local_time(now);
        length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
        cached_second = now;
    }
    return {text, length};
}

std::string_view level_name(Level level) {
    switch (level) {
        case Level::Debug:
            return "DEBUG";
        case Level::Info:
            return "INFO";
        case Level::Warning:
            return "WARNING";
        case Level::Error:
            return "ERROR";
    }
    return "LEVEL";
}

void append_message(std::string& out, std::string_view fmt,
                    std::initializer_list<std::string> args) {
    auto arg = args.begin();
    std::size_t plain = 0;  // start of the text not yet copied
    for (std::size_t i = 0; i + 1 < fmt.size(); ++i) {
        if (fmt[i] != '%') continue;
        if (fmt[i + 1] == '%') {
            out.append(fmt, plain, i + 1 - plain);
            plain = ++i + 1;
        } else if (fmt[i + 1] == 's' && arg != args.end()) {
            out.append(fmt, plain, i - plain);
            out.append(*arg++);
            plain = ++i + 1;
        }
    }
    out.append(fmt, plain);
}

void append_fields(std::string& out, std::string_view timestamp, Level level,
                   std::string_view channel) {
    const std::string_view name = level_name(level);
    out.append(timestamp).append(" | ").append(name);
    if (name.size() < 7) out.append(7 - name.size(), ' ');
    out.append(" | ").append(channel).append(" | ");
}

// The bytes of a record in the file: every line ended by the platform's line
// ending, whether the text broke it with LF or CR LF.
void append_file_lines(std::string& out, std::string_view text) {
    for (std::size_t at = 0;;) {
        const std::size_t lf = text.find('\n', at);
        if (lf == std::string_view::npos) {
            out.append(text, at).append(sys::LINE_END);
            return;
        }
        const std::size_t end = lf > at && text[lf - 1] == '\r' ? lf - 1 : lf;
        out.append(text, at, end - at).append(sys::LINE_END);
        at = lf + 1;
    }
}

using Clock = std::chrono::steady_clock;

// After a wait for the lock ran out, records go out without it, and the lock
// is tried again (briefly) only this much later.
constexpr auto LOCK_RETRY = std::chrono::seconds(30);
constexpr int LOCK_PROBE_MS = 100;
// At most one WARNING this often about a file that cannot grow.
constexpr auto NO_ROOM_WARNING = std::chrono::seconds(60);

void add_line(std::string& lines, const std::string& line) {
    if (!lines.empty()) lines += '\n';
    lines += line;
}

// The rotating file writer, shared with every other process that writes the
// same file. Members are guarded by the state's mutex, the file itself by
// the process lock.
class RotatingFile {
  public:
    ~RotatingFile() { close(); }

    Result<> open(const Setup& setup) {
        close();
        setup_ = setup;
        // A new configuration starts afresh: its lock trusted, no WARNING said yet.
        unguarded_ = warned_ = false;
        next_room_warning_ = next_rotation_ = {};
        pending_warning_.clear();
        if (setup_.file.empty()) return {};
        log_system::keep_running_past_file_size_limit();
        lock_ = std::make_unique<log_system::ProcessLock>(setup_.file);
        Result<> opened;
        {
            Locked hold(*this);
            // A writer that died mid-rotation left its file aside: it becomes
            // the newest backup before anything else happens.
            if (setup_.backups > 0 && left_aside()) (void)finish_rotation();
            opened = reopen();
        }
        if (opened) return {};
        lock_.reset();  // records are dropped until a configuration succeeds
        return failure("cannot open log file " + sys::path_to_utf8(setup_.file) + ": " +
                       opened.error());
    }

    // Writes one record. Returns the line of a WARNING the log wrote about
    // itself before it, for the mirror.
    std::string write(std::string_view record) {
        if (lock_ == nullptr) return {};
        Locked hold(*this);
        const Clock::time_point now = Clock::now();
        follow_rotations(now);
        if (!file_.is_open()) return {};
        std::uint64_t size = current_size();
        std::string warning = std::move(pending_warning_);
        pending_warning_.clear();
        if (size > 0 && size + record.size() >= setup_.max_bytes && now >= next_rotation_) {
            // Another process may have rotated without a shared count to tell.
            if (!file_.is_at(setup_.file) && reopen()) size = current_size();
            if (size > 0 && size + record.size() >= setup_.max_bytes) {
                if (const Result<> rotated = rotate(); !rotated) {
                    next_rotation_ = now + std::chrono::seconds(1);
                    if (!warned_) {
                        warned_ = true;
                        add_line(warning, cannot_rotate_line(rotated.error()));
                    }
                } else {
                    warned_ = false;
                }
                if (!file_.is_open()) return warning;
                size = current_size();
            }
        }
        if (!warning.empty()) {
            std::string bytes;
            append_file_lines(bytes, warning);
            append(bytes, size);
            size = current_size();
        }
        if (!append(record, size)) {
            if (const auto no_room = file_.out_of_room();
                no_room != log_system::LogFile::NoRoom::No)
                add_line(warning, make_room(no_room, record, now));
        }
        return warning;
    }

  private:
    // Holds the process lock. A previous holder that died while holding it
    // may have left its record half-written. A holder that does not let go
    // costs one wait: then records go out unguarded, still one append each,
    // with one WARNING, and the lock is tried again only after LOCK_RETRY.
    struct Locked {
        using Taken = log_system::ProcessLock::Taken;
        explicit Locked(RotatingFile& f) : file(f) {
            const Clock::time_point now = Clock::now();
            if (f.unguarded_ && now < f.next_lock_probe_) return;
            taken = f.lock_->lock(f.unguarded_ ? LOCK_PROBE_MS : log_system::LOCK_WAIT_MS);
            if (taken == Taken::TimedOut) {
                if (!f.unguarded_) add_line(f.pending_warning_, f.unguarded_line());
                f.unguarded_ = true;
                f.next_lock_probe_ = now + LOCK_RETRY;
            } else if (taken != Taken::NotHeld) {
                f.unguarded_ = false;
            }
            const bool look = taken == Taken::HeldAfterOwnerDied ||
                              (taken == Taken::Held && !log_system::ProcessLock::TELLS_DEAD_OWNERS);
            if (look && f.file_.is_open()) f.mid_line_ = f.file_.ends_mid_line();
        }
        ~Locked() {
            if (taken == Taken::Held || taken == Taken::HeldAfterOwnerDied) file.lock_->unlock();
        }
        RotatingFile& file;
        Taken taken = Taken::NotHeld;
    };

    // Opens the file at the path afresh.
    Result<> reopen() {
        file_.close();
        if (Result<> opened = file_.open(setup_.file); !opened) return opened;
        rotations_seen_ = lock_->rotations();
        next_identity_check_ = Clock::now() + std::chrono::seconds(1);
        // A crash may have left the last line unterminated.
        mid_line_ = file_.ends_mid_line();
        return {};
    }

    // The size of the held file, from the file itself.
    std::uint64_t current_size() const { return file_.size().value_or(0); }

    // Moves to the file at the path when another process rotated, as the
    // shared count tells, or when a look (once a second) finds the path
    // naming another file or none.
    void follow_rotations(Clock::time_point now) {
        bool moved = !file_.is_open() || lock_->rotations() != rotations_seen_;
        if (!moved && now >= next_identity_check_) {
            next_identity_check_ = now + std::chrono::seconds(1);
            moved = !file_.is_at(setup_.file);
        }
        if (moved && (file_.is_open() || now >= next_identity_check_)) {
            if (!reopen()) next_identity_check_ = now + std::chrono::seconds(1);
        }
    }

    // Appends the bytes of one record in one call; true when all went out. A
    // short write is cut back to where the record began, or, when that
    // fails, the next record starts on a new line.
    bool append(std::string_view bytes, std::uint64_t size) {
        std::string joined;
        if (mid_line_) {
            joined.reserve(bytes.size() + sys::LINE_END.size());
            joined.append(sys::LINE_END).append(bytes);
            bytes = joined;
        }
        const std::size_t n = file_.append(bytes);
        if (n == bytes.size()) {
            mid_line_ = false;
            return true;
        }
        if (n > 0 && !file_.truncate(size)) mid_line_ = true;
        return false;
    }

    // The file cannot grow. At a file size limit it is rotated early; on a
    // full disk the oldest backup there is goes, or, with none, the file is
    // rotated early so that the next time one can go. Then the record is
    // tried once more. The WARNING line (at most one a minute) for the mirror.
    std::string make_room(log_system::LogFile::NoRoom why, std::string_view record,
                          Clock::time_point now) {
        int oldest = 0;
        for (int n = setup_.backups; why == log_system::LogFile::NoRoom::DiskFull && n >= 1; --n) {
            if (log_system::file_exists(backup(n))) {
                oldest = n;
                break;
            }
        }
        Result<> made;
        std::string done;
        if (oldest > 0) {
            made = log_system::remove_file(backup(oldest));
            done = "removed its oldest backup";
        } else if (current_size() > 0) {
            made = rotate();
            done = "rotated it early";
        } else {
            made = failure("nothing to make room with");
        }
        std::string warning;
        if (now >= next_room_warning_) {
            next_room_warning_ = now + NO_ROOM_WARNING;
            append_fields(warning, timestamp_now(), Level::Warning, "logger");
            append_message(warning, "The log file %s cannot grow (size limit or full disk): %s",
                           {sys::path_to_utf8(setup_.file), made ? done : made.error()});
        }
        if (!file_.is_open()) return warning;
        std::string bytes;
        if (!warning.empty()) append_file_lines(bytes, warning);
        bytes.append(record);
        (void)append(bytes, current_size());
        return warning;
    }

    std::string unguarded_line() const {
        std::string line;
        append_fields(line, timestamp_now(), Level::Warning, "logger");
        append_message(line,
                       "Another process has held the lock of the log file %s for over %s s; "
                       "writing without it, trying it again every %s s",
                       {sys::path_to_utf8(setup_.file),
                        std::to_string(log_system::LOCK_WAIT_MS / 1000) + "." +
                            std::to_string(log_system::LOCK_WAIT_MS % 1000 / 100),
                        std::to_string(LOCK_RETRY.count())});
        return line;
    }

    std::string cannot_rotate_line(std::string_view error) const {
        std::string line;
        append_fields(line, timestamp_now(), Level::Warning, "logger");
        append_message(line, "Cannot rotate the log file %s, writing on in it: %s",
                       {sys::path_to_utf8(setup_.file), std::string(error)});
        return line;
    }

    std::filesystem::path backup(int n) const {
        std::filesystem::path p = setup_.file;
        p += "." + std::to_string(n);
        return p;
    }

    std::filesystem::path aside() const {
        std::filesystem::path p = setup_.file;
        p += ".rotating";
        return p;
    }

    // A file (nothing else) set aside by a rotation that did not finish.
    bool left_aside() const {
        std::error_code ec;
        return std::filesystem::is_regular_file(aside(), ec);
    }

    void step_done(int& step) const {
        ++step;
        if (setup_.after_rotation_step) setup_.after_rotation_step(step);
    }

    // The current file moves aside first: when it cannot move (a program
    // holds it open without delete sharing, the folder is read-only) nothing
    // has changed and the log goes on in it. A rotation that a writer left
    // half done (it died between the moves) is finished before: its file is
    // older than the current one, and moving aside again would replace it.
    Result<> rotate() {
        if (setup_.backups <= 0) {
            if (!file_.truncate(0)) return failure("cannot empty the file");
            lock_->count_rotation();
            rotations_seen_ = lock_->rotations();
            return {};
        }
        if (left_aside()) {
            if (Result<> finished = finish_rotation(); !finished) return finished;
        }
        if (Result<> moved = log_system::move_file(setup_.file, aside()); !moved) return moved;
        int step = 0;
        step_done(step);
        if (Result<> finished = finish_rotation(step); !finished) {
            // The backups could not make room: the current file goes back.
            (void)log_system::move_file(aside(), setup_.file);
            return finished;
        }
        lock_->count_rotation();
        return reopen();
    }

    // Makes the file set aside the newest backup. The backups move up as far
    // as the first missing one (the oldest goes when none is missing), so a
    // shift that was cut off half-way resumes where it stopped and nothing
    // but the oldest backup is ever lost. A backup that cannot move stays;
    // the step that matters is the last.
    Result<> finish_rotation(int step = 0) {
        int gap = 1;
        while (gap <= setup_.backups && log_system::file_exists(backup(gap))) ++gap;
        if (gap > setup_.backups) {
            gap = setup_.backups;
            (void)log_system::remove_file(backup(gap));
            step_done(step);
        }
        for (int n = gap - 1; n >= 1; --n) {
            (void)log_system::move_file(backup(n), backup(n + 1));
            step_done(step);
        }
        if (Result<> moved = log_system::move_file(aside(), backup(1)); !moved) return moved;
        step_done(step);
        return {};
    }

    void close() {
        file_.close();
        lock_.reset();
    }

    Setup setup_;
    log_system::LogFile file_;
    std::unique_ptr<log_system::ProcessLock> lock_;
    std::uint64_t rotations_seen_ = 0;
    Clock::time_point next_identity_check_{};
    Clock::time_point next_rotation_{};
    Clock::time_point next_room_warning_{};
    Clock::time_point next_lock_probe_{};
    std::string pending_warning_;  // WARNING lines for the next record
    bool unguarded_ = false;
    bool mid_line_ = false;
    bool warned_ = false;
};

struct State {
    std::mutex mutex;
    bool configured = false;
    bool mirror = false;
    RotatingFile file;
    std::map<std::string, std::unique_ptr<Channel>, std::less<>> channels;
};

// Never destroyed: workers may still log while the process exits.
State& state() {
    static State* s = new State;
    return *s;
}

Result<> configure_locked(State& s, const Setup& setup) {
    s.configured = true;
    s.mirror = setup.mirror_to_stderr;
    return s.file.open(setup);
}

}  // namespace

std::string to_text(const std::filesystem::path& v) { return sys::path_to_utf8(v); }

std::string format_message(std::string_view fmt, std::initializer_list<std::string> args) {
    std::string out;
    out.reserve(fmt.size() + 32);
    append_message(out, fmt, args);
    return out;
}

std::string format_line(std::string_view timestamp, Level level, std::string_view channel,
                        std::string_view message) {
    std::string line;
    line.reserve(timestamp.size() + channel.size() + message.size() + 16);
    append_fields(line, timestamp, level, channel);
    line.append(message);
    return line;
}

std::string trace_text(std::initializer_list<std::string_view> steps, std::string_view error,
                       const std::vector<std::string>& causes) {
    std::string trace;
    auto line = [&](std::string_view label, std::string_view text) {
        if (!trace.empty()) trace += '\n';
        trace.append("  ").append(label).append(": ").append(text);
    };
    for (std::string_view step : steps) line("while", step);
    line("error", error);
    for (const std::string& cause : causes) line("cause", cause);
    return trace;
}

std::string CaughtError::trace(std::initializer_list<std::string_view> steps) const {
    if (chain.empty()) return trace_text(steps, text);
    return trace_text(steps, chain.front(), {chain.begin() + 1, chain.end()});
}

CaughtError caught_error() {
    CaughtError caught{"unknown error", {}};
    auto type_name = [](const std::type_info& t) {
        std::string name = t.name();
#if defined(__GNUG__)
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), std::free);
        if (status == 0 && demangled) name = demangled.get();
#endif
        return name;
    };
    // Down the chain of nested exceptions, outermost first.
    for (std::exception_ptr p = std::current_exception(); p;) {
        std::exception_ptr nested;
        try {
            std::rethrow_exception(p);
        } catch (const std::exception& e) {
            if (caught.chain.empty()) caught.text = e.what();
            caught.chain.push_back(type_name(typeid(e)) + ": " + e.what());
            try {
                std::rethrow_if_nested(e);
            } catch (...) {
                nested = std::current_exception();
            }
        } catch (...) {
            caught.chain.emplace_back("unknown error");
        }
        p = nested;
    }
    return caught;
}

void Channel::log(Level level, std::string_view fmt, std::initializer_list<std::string> args,
                  std::string_view trace) const {
    if (level < THRESHOLD) return;
    try {
        // Plain locals: a thread_local string is destroyed at thread end, and
        // with mingw-w64's emulated thread-local storage after its storage is
        // freed (a double free at the end of every worker that logged).
        std::string line;
        append_fields(line, timestamp_now(), level, name_);
        append_message(line, fmt, args);
        if (!trace.empty()) line.append("\n").append(trace);
        std::string record;
        append_file_lines(record, line);

        State& s = state();
        std::lock_guard lock(s.mutex);
        const std::string warning = s.file.write(record);
        if (s.mirror) {
            if (!warning.empty()) std::fprintf(stderr, "%s\n", warning.c_str());
            line += '\n';
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fflush(stderr);
        }
    } catch (...) {
        // A record that cannot be made or written is lost; the caller goes on.
    }
}

Result<> configure(const Setup& setup) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return configure_locked(s, setup);
}

Setup default_setup() {
    Setup setup;
    setup.file = config::LOG_FILE();
    setup.mirror_to_stderr = sys::stderr_is_terminal();
    return setup;
}

Channel& get_logger(std::string_view name) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.configured) {
        if (config::load()) (void)configure_locked(s, default_setup());
        s.configured = true;
    }
    auto it = s.channels.find(name);
    if (it == s.channels.end()) {
        it = s.channels.emplace(std::string(name), std::make_unique<Channel>(std::string(name)))
                 .first;
    }
    return *it->second;
}

bool _LOGGER_INITIALIZED() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.configured;
}

}  // namespace kelvara::logger
