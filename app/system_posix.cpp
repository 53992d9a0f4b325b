/*
 * Gives the process its environment variables, home folder, executable path and terminal check
 * through POSIX and Linux calls, and ends it on request.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "system.hpp"

namespace kelvara::sys {

std::optional<std::string> env_var(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::filesystem::path home_folder() {
    // An empty HOME counts as unset, and the password database is asked instead.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr)
        return pw->pw_dir;
    return {};
}

std::filesystem::path executable_path() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : p;
}

bool stderr_is_terminal() { return isatty(STDERR_FILENO) == 1; }

void end_process(int status) {
    // _Exit skips exit handlers and static destructors, so the streams are flushed by hand.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

}  // namespace kelvara::sys
