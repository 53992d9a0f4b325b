#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "base/posix_support.hpp"
#include "base/system.hpp"

namespace kelvara::sys {

std::optional<std::string> env_var(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::filesystem::path home_folder() {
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
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

std::optional<std::string> read_regular_file(const std::filesystem::path& file,
                                             std::uintmax_t max_bytes) {
    const posix::UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) return std::nullopt;
    struct stat st {};
    std::optional<std::string> bytes;
    if (::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::uintmax_t>(st.st_size) <= max_bytes) {
        bytes.emplace(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t done = 0;
        while (done < bytes->size()) {
            const ssize_t n = ::read(fd.get(), bytes->data() + done, bytes->size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        if (done != bytes->size()) bytes.reset();
    }
    return bytes;
}

void restrict_library_search() {}

Result<void*> load_module_entry(const std::filesystem::path& file, const char* entry) {
    void* module = ::dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    if (module == nullptr) {
        const char* why = ::dlerror();
        return failure(std::string("dlopen: ") + (why != nullptr ? why : "unknown error"));
    }
    void* address = ::dlsym(module, entry);
    if (address == nullptr) return failure(path_to_utf8(file) + ": no function " + entry);
    return address;
}

std::tm local_time(std::time_t seconds) {
    std::tm out{};
    localtime_r(&seconds, &out);
    return out;
}

std::tm utc_time(std::time_t seconds) {
    std::tm out{};
    gmtime_r(&seconds, &out);
    return out;
}

std::optional<std::uint32_t> session_id() { return std::nullopt; }

}  // namespace kelvara::sys
