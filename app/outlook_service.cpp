/*
 * Closes, starts and restarts Outlook through the Platform interface, so no system call is made
 * here directly. A restart is a forced close, a pause and a launch, in that order. Closing polls
 * the process list until the program is gone, and launching asks the registry for the executable
 * before it turns to the command interpreter or the shell. Failures, exceptions included, are
 * logged and come back as false or an empty result. Off Windows, closing and launching do nothing
 * and report success.
 */
#include "outlook_service.hpp"

#include <exception>
#include <vector>

#include "logger.hpp"

namespace kelvara::outlook_service {
namespace {

using platform::Hive;
using platform::Platform;
using platform::RegistryValue;

logger::Channel& log() {
    // The reference is static, so the channel is looked up once, on the first call.
    static logger::Channel& channel = logger::get_logger("outlook_service");
    return channel;
}

// Windows paths are joined with a backslash whatever the build system's own
// separator is, so the logic reads the same when exercised on Linux.
std::string join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // An empty folder adds no separator, so the name stays relative. "C:\Windows" and "System32"
    // give "C:\Windows\System32", and a folder that already ends in either slash gets no second
    // one.
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    return path.append(name);
}

std::string nonempty_env_or(const Platform& os, std::string_view name,
                            std::optional<std::string> fallback) {
    // A variable that is defined but empty counts as missing, otherwise it would yield a path
    // without a root.
    if (auto value = os.env(name); value && !value->empty()) return *value;
    return fallback.value_or(std::string());
}

const char* hive_name(Hive hive) {
    return hive == Hive::LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

}  // namespace

std::string _taskkill_path(const Platform& os) {
    // The inner call supplies the fallback of the outer one: SystemRoot wins, then WINDIR, then
    // the default. With only WINDIR=D:\Win set, the candidate is D:\Win\System32\taskkill.exe.
    const std::string root = nonempty_env_or(
        os, "SystemRoot", nonempty_env_or(os, "WINDIR", std::string(DEFAULT_SYSTEM_ROOT)));
    const std::string candidate = join(join(root, "System32"), "taskkill.exe");
    if (os.exists(candidate)) return candidate;
    // Reached only when the full path does not exist. The bare name below is the last resort, so
    // the caller gets something to run in each case.
    if (auto found = os.find_executable("taskkill")) return *found;
    return "taskkill";
}

std::optional<std::string> _find_outlook_executable(const Platform& os) {
    try {
        if (!os.is_windows()) return std::nullopt;
        // The machine-wide entry is tried before the user's own, and the first one that names an
        // existing file wins.
        for (Hive hive : {Hive::LocalMachine, Hive::CurrentUser}) {
            const RegistryValue value = os.read_default_value(hive, APP_PATHS_KEY);
            switch (value.kind) {
                case RegistryValue::Kind::OsError:
                    // This continues the for loop, not the switch: an unreadable key moves on to
                    // the next hive.
                    continue;
                case RegistryValue::Kind::NotText:
                    log().debug("App Paths lookup failed: %s",
                                std::string("default value under ") + hive_name(hive) +
                                    " is not text (registry type " +
                                    std::to_string(value.type) + ")");
                    // Unlike an unreadable key, a value of another type ends the whole lookup, and
                    // the next hive is not tried.
                    return std::nullopt;
                case RegistryValue::Kind::Text:
                    if (!value.text.empty() && os.exists(value.text)) return value.text;
                    continue;
            }
        }
    } catch (const std::exception& e) {
        log().debug("App Paths lookup failed: %s", e.what());
    } catch (...) {
        log().debug("App Paths lookup failed: %s", "unknown error");
    }
    return std::nullopt;
}

bool is_outlook_running(Platform& os) {
    try {
        if (!os.is_windows()) return false;
        const std::vector<std::string> argv = {"tasklist", "/FI",
                                               "IMAGENAME eq " + std::string(IMAGE_NAME)};
        const platform::RunOutput run = os.run_and_wait(argv, _CREATE_NO_WINDOW, LISTING_TIMEOUT);
        if (!run.status.ok()) {
            log().debug("tasklist failed: %s", run.status.error);
            return false;
        }
        // tasklist reports success even when its filter matches nothing, so the image name in its
        // output decides, not the exit code.
        return run.out.find(IMAGE_NAME) != std::string::npos;
    } catch (const std::exception& e) {
        log().debug("tasklist failed: %s", e.what());
    } catch (...) {
        log().debug("tasklist failed: %s", "unknown error");
    }
    return false;
}

bool close_outlook(bool force, Platform& os) {
    try {
        if (!os.is_windows()) {
            log().info("close_outlook: non-Windows platform, nothing to do");
            return true;
        }
        std::vector<std::string> argv = {_taskkill_path(os), "/IM", std::string(IMAGE_NAME)};
        if (force) argv.emplace_back("/F");
        // The exit status is ignored: taskkill fails when no Outlook runs.
        const platform::RunOutput run = os.run_and_wait(argv, _CREATE_NO_WINDOW, KILL_TIMEOUT);
        if (!run.status.ok()) {
            log().warning("taskkill failed: %s", run.status.error);
            return false;
        }
        // Checks first and pauses afterwards, so a program already gone costs no pause. With 3
        // rounds there would be 3 pauses and up to 4 checks, the last being the return after the
        // loop.
        for (int round = 0; round < EXIT_POLL_ROUNDS; ++round) {
            if (!is_outlook_running(os)) return true;
            os.pause(EXIT_POLL_PAUSE);
        }
        return !is_outlook_running(os);
    } catch (const std::exception& e) {
        log().warning("taskkill failed: %s", e.what());
    } catch (...) {
        log().warning("taskkill failed: %s", "unknown error");
    }
    return false;
}

bool launch_outlook(bool safe_mode, Platform& os) {
    // Returns false so that each failing path can log and leave in one statement.
    auto failed = [](std::string_view error, std::string_view trace) {
        log().error_with_trace(trace, "launch_outlook failed: %s", error);
        return false;
    };
    try {
        if (!os.is_windows()) {
            log().info("launch_outlook: non-Windows platform, nothing to do");
            return true;
        }
        platform::Status started;
        // Describes the attempted start for the hand-built trace below; a failed status, unlike an
        // exception, brings no trace of its own.
        std::string what;
        if (auto exe = _find_outlook_executable(os)) {
            std::vector<std::string> argv = {*exe};
            if (safe_mode) argv.emplace_back(SAFE_MODE_SWITCH);
            what = "start of " + platform::build_command_line(argv);
            started = os.start_detached(argv, _CREATE_NO_WINDOW);
        } else if (safe_mode) {
            // ComSpec is taken whenever it is defined, even empty.
            const std::string comspec = os.env("ComSpec").value_or(std::string(DEFAULT_COMSPEC));
            // start takes a first quoted argument as the window title, so the empty string fills
            // that place and "outlook" stays the command. This path exists because the shell run
            // below passes no safe mode switch.
            const std::vector<std::string> argv = {comspec, "/c",     "start",
                                                   "",      "outlook", std::string(SAFE_MODE_SWITCH)};
            what = "start of " + platform::build_command_line(argv);
            started = os.start_detached(argv, _CREATE_NO_WINDOW);
        } else {
            what = "shell run of \"outlook\"";
            started = os.shell_run("outlook");
        }
        if (!started.ok()) {
            return failed(started.error, "Traceback (innermost last):\n  launch_outlook(safe_mode=" +
                                             logger::to_text(safe_mode) + "): " + what + ": " +
                                             started.error);
        }
        return true;
    } catch (const std::exception& e) {
        return failed(e.what(), logger::describe_current_exception());
    } catch (...) {
        return failed("unknown error", logger::describe_current_exception());
    }
}

bool restart_outlook(bool safe_mode, Platform& os) {
    try {
        log().info("Restart Outlook (safe_mode=%s)", safe_mode);
        if (!close_outlook(true, os)) log().warning("Outlook did not exit cleanly, continuing anyway");
        // The pause comes after a failed close as well, since the launch goes ahead either way.
        os.pause(RESTART_PAUSE);
        return launch_outlook(safe_mode, os);
    } catch (...) {
        // Every step above already turns its own failures into a result; this
        // only guards the worker that must always hand a result back.
        return false;
    }
}

}  // namespace kelvara::outlook_service
