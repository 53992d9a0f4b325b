#include "base/win32_support.hpp"

#include <climits>
#include <cstdio>
#include <vector>

namespace kelvara::win32 {

std::wstring to_utf16(std::string_view utf8) {
    if (utf8.empty() || utf8.size() > static_cast<std::size_t>(INT_MAX)) return {};
    const int in = static_cast<int>(utf8.size());
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), in, nullptr, 0);
    if (n <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), in, wide.data(), n);
    return wide;
}

std::string to_utf8(std::wstring_view utf16) {
    if (utf16.empty() || utf16.size() > static_cast<std::size_t>(INT_MAX)) return {};
    const int in = static_cast<int>(utf16.size());
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), in, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string utf8(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), in, utf8.data(), n, nullptr, nullptr);
    return utf8;
}

bool code_page_to_utf8(std::string_view bytes, UINT code_page, std::string& utf8) {
    utf8.clear();
    if (bytes.empty()) return true;
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return false;
    const int in = static_cast<int>(bytes.size());
    const int n = ::MultiByteToWideChar(code_page, 0, bytes.data(), in, nullptr, 0);
    if (n <= 0) return false;
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    if (::MultiByteToWideChar(code_page, 0, bytes.data(), in, wide.data(), n) != n) return false;
    utf8 = to_utf8(wide);
    return true;
}

namespace {

// The system's text for a code, without the line break it ends with; "" when it has none.
std::string system_text(DWORD code) {
    UniqueLocal<wchar_t*> buffer;
    const DWORD n = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(buffer.put()), 0, nullptr);
    std::wstring text;
    if (n > 0 && buffer) text.assign(buffer.get(), n);
    // System texts end with a line break and often a blank.
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
        text.pop_back();
    return to_utf8(text);
}

}  // namespace

std::string error_text(DWORD code) {
    std::string result = system_text(code);
    if (!result.empty()) result += ' ';
    return result + "(error " + std::to_string(code) + ")";
}

std::string hresult_failure(std::string_view api, long hr) {
    const auto code = static_cast<DWORD>(hr);
    char number[16];
    std::snprintf(number, sizeof number, "0x%08lX", static_cast<unsigned long>(code));
    std::string result = std::string(api) + " failed: " + system_text(code);
    if (result.back() != ' ') result += ' ';
    return result + "(HRESULT " + number + ")";
}

std::string api_failure(std::string_view api, DWORD code) {
    return std::string(api) + " failed: " + error_text(code);
}

std::optional<std::string> env_var(std::string_view name) {
    const std::wstring wname = to_utf16(name);
    std::vector<wchar_t> buffer(256);
    for (;;) {
        ::SetLastError(ERROR_SUCCESS);
        const DWORD n = ::GetEnvironmentVariableW(wname.c_str(), buffer.data(),
                                                  static_cast<DWORD>(buffer.size()));
        if (n == 0) {
            // 0 is both "not defined" and "defined and empty"; the error code tells them apart.
            if (::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
            return std::string();
        }
        if (n < buffer.size()) return to_utf8(std::wstring_view(buffer.data(), n));
        buffer.resize(n);  // n counts the terminating NUL when the buffer was too small
    }
}

}  // namespace kelvara::win32
