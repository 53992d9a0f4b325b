// The system facilities of system.hpp on Windows, through the wide-character
// API and the UTF-16 helpers of win32_support.hpp.

#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/system.hpp"
#include "base/win32_support.hpp"

namespace kelvara::sys {

std::optional<std::string> env_var(std::string_view name) { return win32::env_var(name); }

std::filesystem::path home_folder() {
    if (auto profile = env_var("USERPROFILE"); profile && !profile->empty())
        return path_from_utf8(*profile);
    win32::UniqueTaskMemory<wchar_t*> folder;
    if (SUCCEEDED(
            ::SHGetKnownFolderPath(FOLDERID_Profile, KF_FLAG_DEFAULT, nullptr, folder.put())) &&
        folder) {
        return std::filesystem::path(folder.get());
    }
    return {};
}

std::filesystem::path executable_path() {
    // Long paths (\\?\ prefixed, beyond MAX_PATH) need a buffer that grows
    // until the name fits; the call truncates silently otherwise.
    std::vector<wchar_t> buffer(MAX_PATH);
    while (buffer.size() <= 32768 * 2) {
        const DWORD n =
            ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return {};
        if (n < buffer.size()) return std::filesystem::path(std::wstring(buffer.data(), n));
        buffer.resize(buffer.size() * 2);
    }
    return {};
}

bool stderr_is_terminal() {
    const HANDLE h = ::GetStdHandle(STD_ERROR_HANDLE);
    if (h == nullptr || h == INVALID_HANDLE_VALUE) return false;
    // The NUL device is a character device too; only a console has a console mode.
    DWORD mode = 0;
    return ::GetFileType(h) == FILE_TYPE_CHAR && ::GetConsoleMode(h, &mode) != 0;
}

void end_process(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(status));
    std::_Exit(status);  // only if the process could not end itself
}

std::optional<std::string> read_regular_file(const std::filesystem::path& file,
                                             std::uintmax_t max_bytes) {
    const HANDLE h = ::CreateFileW(file.c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    win32::UniqueHandle owner(h);
    LARGE_INTEGER size{};
    if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileSizeEx(h, &size) ||
        static_cast<std::uintmax_t>(size.QuadPart) > max_bytes)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD got = 0;
    if (!bytes.empty() &&
        (!::ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) ||
         got != bytes.size()))
        return std::nullopt;
    return bytes;
}

void restrict_library_search() {
    // Nothing can be done about a failure here, and the program runs on.
    (void)::SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}

Result<void*> load_module_entry(const std::filesystem::path& file, const char* entry) {
    HMODULE module = ::LoadLibraryExW(
        file.c_str(), nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr) {
        return failure(path_to_utf8(file) +
                       ": LoadLibraryExW: " + win32::error_text(::GetLastError()));
    }
    // Never freed: the module stays for the life of the process.
    const FARPROC address = ::GetProcAddress(module, entry);
    if (address == nullptr) return failure(path_to_utf8(file) + ": no function " + entry);
    return reinterpret_cast<void*>(address);
}

std::tm local_time(std::time_t seconds) {
    std::tm out{};
    localtime_s(&out, &seconds);
    return out;
}

std::tm utc_time(std::time_t seconds) {
    std::tm out{};
    gmtime_s(&out, &seconds);
    return out;
}

std::optional<std::uint32_t> session_id() {
    DWORD session = 0;
    if (!::ProcessIdToSessionId(::GetCurrentProcessId(), &session)) return std::nullopt;
    return static_cast<std::uint32_t>(session);
}

}  // namespace kelvara::sys
