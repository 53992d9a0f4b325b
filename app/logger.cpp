#include "logger.hpp"

#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

#include "system.hpp"

namespace kelvara::logger {
namespace {

std::string timestamp_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char buf[32];
    const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(buf, n);
}

std::string_view level_name(Level level) {
    switch (level) {
        case Level::Debug: return "DEBUG";
        case Level::Info: return "INFO";
        case Level::Warning: return "WARNING";
        case Level::Error: return "ERROR";
    }
    return "LEVEL";
}

// The rotating file writer. All members are guarded by the state's mutex.
class RotatingFile {
public:
    ~RotatingFile() { close(); }

    std::optional<std::string> open(const Setup& setup) {
        close();
        setup_ = setup;
        return reopen();
    }

    void write(std::string_view record) {
        if (file_ == nullptr) return;
        // The file's own size, not a count of this process's writes: a second
        // instance of the program may append to the same file.
        const std::uintmax_t size = current_size();
        if (size > 0 && size + record.size() >= setup_.max_bytes) rotate();
        if (file_ == nullptr) return;
        (void)std::fwrite(record.data(), 1, record.size(), file_);
        std::fflush(file_);
    }

private:
    std::optional<std::string> reopen() {
        std::string error;
        file_ = sys::open_append(setup_.file, error);
        if (file_ == nullptr) {
            return "cannot open log file " + sys::path_to_utf8(setup_.file) + ": " + error;
        }
        return std::nullopt;
    }

    std::uintmax_t current_size() {
        if (std::fseek(file_, 0, SEEK_END) != 0) return 0;
        const long pos = std::ftell(file_);
        return pos > 0 ? static_cast<std::uintmax_t>(pos) : 0;
    }

    void close() {
        if (file_ != nullptr) std::fclose(file_);
        file_ = nullptr;
    }

    std::filesystem::path backup(int n) const {
        std::filesystem::path p = setup_.file;
        p += "." + std::to_string(n);
        return p;
    }

    void rotate() {
        close();
        std::error_code ec;
        if (setup_.backups > 0) {
            // The current file moves aside first. When it cannot move (another
            // program holds it open) the backups stay as they are and the log
            // goes on in the current file rather than losing the record.
            std::filesystem::path aside = setup_.file;
            aside += ".rotating";
            std::filesystem::rename(setup_.file, aside, ec);
            if (!ec) {
                std::filesystem::remove(backup(setup_.backups), ec);
                for (int n = setup_.backups - 1; n >= 1; --n) {
                    if (std::filesystem::exists(backup(n), ec))
                        std::filesystem::rename(backup(n), backup(n + 1), ec);
                }
                std::filesystem::rename(aside, backup(1), ec);
            }
        } else {
            std::filesystem::resize_file(setup_.file, 0, ec);
        }
        (void)reopen();
    }

    Setup setup_;
    std::FILE* file_ = nullptr;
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

std::optional<std::string> configure_locked(State& s, const Setup& setup) {
    s.configured = true;
    s.mirror = setup.mirror_to_stderr;
    return s.file.open(setup);
}

}  // namespace

std::string to_text(const std::filesystem::path& v) { return sys::path_to_utf8(v); }

std::string format_message(std::string_view fmt, std::initializer_list<std::string> args) {
    std::string out;
    out.reserve(fmt.size() + 32);
    auto arg = args.begin();
    for (std::size_t i = 0; i < fmt.size(); ++i) {
        if (fmt[i] == '%' && i + 1 < fmt.size()) {
            if (fmt[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (fmt[i + 1] == 's' && arg != args.end()) {
                out += *arg++;
                ++i;
                continue;
            }
        }
        out += fmt[i];
    }
    return out;
}

std::string format_line(std::string_view timestamp, Level level, std::string_view channel,
                        std::string_view message) {
    std::string level_field(level_name(level));
    if (level_field.size() < 7) level_field.resize(7, ' ');
    std::string line;
    line.reserve(timestamp.size() + level_field.size() + channel.size() + message.size() + 9);
    line.append(timestamp).append(" | ").append(level_field).append(" | ");
    line.append(channel).append(" | ").append(message);
    return line;
}

std::string describe_current_exception() {
    std::exception_ptr current = std::current_exception();
    if (!current) return {};
    std::string trace = "Traceback (innermost last):";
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
    // Walk the chain of nested exceptions, outermost first.
    std::function<void(std::exception_ptr, int)> walk = [&](std::exception_ptr p, int depth) {
        try {
            std::rethrow_exception(p);
        } catch (const std::exception& e) {
            trace += "\n  " + std::string(depth * 2, ' ') + type_name(typeid(e)) + ": " + e.what();
            try {
                std::rethrow_if_nested(e);
            } catch (...) {
                walk(std::current_exception(), depth + 1);
            }
        } catch (...) {
            trace += "\n  " + std::string(depth * 2, ' ') + "unknown exception";
        }
    };
    walk(current, 0);
    return trace;
}

void Channel::log(Level level, std::string_view fmt, std::initializer_list<std::string> args,
                  std::string_view trace) const {
    if (level < THRESHOLD) return;
    try {
        std::string message = format_message(fmt, args);
        std::string line = format_line(timestamp_now(), level, name_, message);
        if (!trace.empty()) {
            line += '\n';
            line.append(trace);
        }
        // The file gets the platform's line ending on every line of the record.
        std::string record;
        record.reserve(line.size() + 8);
        for (char c : line) {
            if (c == '\n')
                record.append(sys::LINE_END);
            else
                record += c;
        }
        record.append(sys::LINE_END);

        State& s = state();
        std::lock_guard lock(s.mutex);
        s.file.write(record);
        if (s.mirror) {
            line += '\n';
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fflush(stderr);
        }
    } catch (...) {
        // A record that cannot be made or written is lost; the caller goes on.
    }
}

std::optional<std::string> configure(const Setup& setup) {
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
        if (!config::load()) (void)configure_locked(s, default_setup());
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
