// Stands in for taskkill.exe, whose Wine version rejects /FI: ends the
// processes of one image name, optionally only those of one Windows session,
// as Windows documents it for the options the program uses:
//   /IM NAME              the image name, compared case-insensitively
//   /F                    end by force; without it, WM_CLOSE is posted to the
//                         process's top-level windows ("Sent termination
//                         signal"), and a process without a window is refused
//   /FI "SESSION eq N"    only processes of session N (also "ne")
// Any other option, or another filter, is refused with status 1. With
// KELVARA_STAND_IN_TASKKILL=deny every matching process is refused with
// "Access is denied.", as for an elevated Outlook. Like Windows' tools it
// writes in the OEM code page. The Windows
// suites copy it over the prefix's System32\taskkill.exe, where Wine runs it
// when WINEDLLOVERRIDES marks taskkill.exe native.

// <windows.h> comes first, the headers that build on it after.
// clang-format off
#include <windows.h>
#include <tlhelp32.h>
// clang-format on

#include <cwchar>
#include <cwctype>
#include <optional>
#include <string>

#include "stand_in_io.hpp"

namespace {

std::wstring upper(std::wstring s) {
    for (wchar_t& c : s) c = static_cast<wchar_t>(std::towupper(c));
    return s;
}

std::string oem(const std::wstring& text) { return stand_in::to_code_page(text, CP_OEMCP); }

bool denying() {
    wchar_t value[16];
    const DWORD n = ::GetEnvironmentVariableW(L"KELVARA_STAND_IN_TASKKILL", value, 16);
    return n > 0 && n < 16 && std::wstring(value, n) == L"deny";
}

struct Windows {
    DWORD pid;
    int posted = 0;
};

// Asks every shown top-level window of the process to close, as taskkill
// without /F is documented to (a hidden one is not asked); the number of
// windows asked.
int post_close(DWORD pid) {
    Windows windows{pid};
    ::EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto* w = reinterpret_cast<Windows*>(param);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(window, &owner);
            if (owner == w->pid && ::IsWindowVisible(window) &&
                ::PostMessageW(window, WM_CLOSE, 0, 0))
                ++w->posted;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows.posted;
}

int refuse(const std::string& message) {
    stand_in::write_all(STD_ERROR_HANDLE, message + "\r\nType \"TASKKILL /?\" for usage.\r\n");
    return 1;
}

struct SessionFilter {
    bool equal = true;
    DWORD session = 0;
};

// "SESSION eq N": field, operator and number separated by single or more blanks.
std::optional<SessionFilter> parse_session_filter(const std::wstring& text) {
    wchar_t field[32] = {}, op[8] = {};
    unsigned long number = 0;
    wchar_t rest = 0;
    if (std::swscanf(text.c_str(), L"%31ls %7ls %lu %lc", field, op, &number, &rest) != 3)
        return std::nullopt;
    const std::wstring f = upper(field), o = upper(op);
    if (f != L"SESSION" || (o != L"EQ" && o != L"NE")) return std::nullopt;
    return SessionFilter{o == L"EQ", static_cast<DWORD>(number)};
}

std::string reason(DWORD code) {
    wchar_t buffer[512];
    DWORD n = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                               code, 0, buffer, 512, nullptr);
    while (n > 0 && (buffer[n - 1] == L'\r' || buffer[n - 1] == L'\n' || buffer[n - 1] == L' '))
        --n;
    return n > 0 ? oem(std::wstring(buffer, n)) : "error " + std::to_string(code);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::optional<std::wstring> image;
    std::optional<SessionFilter> filter;
    bool force = false;
    for (int i = 1; i < argc; ++i) {
        const std::wstring option = upper(argv[i]);
        if (option == L"/F") {
            force = true;
        } else if (option == L"/IM" && i + 1 < argc) {
            image = upper(argv[++i]);
        } else if (option == L"/FI" && i + 1 < argc) {
            filter = parse_session_filter(argv[++i]);
            if (!filter) return refuse("ERROR: The search filter cannot be recognized.");
        } else {
            return refuse("ERROR: Invalid argument/option - '" + oem(argv[i]) + "'.");
        }
    }
    if (!image) return refuse("ERROR: Invalid syntax. /IM is required here.");

    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return refuse("ERROR: cannot take a process snapshot.");
    std::string out, err;
    bool any = false, failed = false;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more;
         more = ::Process32NextW(snapshot, &entry)) {
        if (upper(entry.szExeFile) != *image || entry.th32ProcessID == ::GetCurrentProcessId())
            continue;
        DWORD session = 0;
        ::ProcessIdToSessionId(entry.th32ProcessID, &session);
        if (filter && (session == filter->session) != filter->equal) continue;
        any = true;
        const std::string name = oem(entry.szExeFile);
        const std::string pid = std::to_string(entry.th32ProcessID);
        const std::string cannot =
            "ERROR: The process \"" + name + "\" with PID " + pid + " could not be terminated.\r\n";
        if (denying()) {
            failed = true;
            err += cannot + "Reason: " + reason(ERROR_ACCESS_DENIED) + "\r\n";
            continue;
        }
        if (!force) {
            if (post_close(entry.th32ProcessID) > 0) {
                out += "SUCCESS: Sent termination signal to the process \"" + name +
                       "\" with PID " + pid + ".\r\n";
            } else {
                failed = true;
                err += cannot +
                       "Reason: This process can only be terminated forcefully (with /F "
                       "option).\r\n";
            }
            continue;
        }
        const HANDLE process =
            ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID);
        if (process == nullptr || !::TerminateProcess(process, 1)) {
            failed = true;
            err += cannot + "Reason: " + reason(::GetLastError()) + "\r\n";
        } else {
            // Gone from the listing before this returns, so that the tests'
            // first check after a kill sees the same thing every time.
            ::WaitForSingleObject(process, 2000);
            out += "SUCCESS: The process \"" + name + "\" with PID " + pid +
                   " has been terminated.\r\n";
        }
        if (process != nullptr) ::CloseHandle(process);
    }
    ::CloseHandle(snapshot);

    if (!any) {
        if (filter) {
            stand_in::write_all(STD_OUTPUT_HANDLE,
                                "INFO: No tasks running with the specified criteria.\r\n");
            return 0;
        }
        stand_in::write_all(STD_ERROR_HANDLE,
                            "ERROR: The process \"" + oem(*image) + "\" not found.\r\n");
        return 128;
    }
    stand_in::write_all(STD_OUTPUT_HANDLE, out);
    stand_in::write_all(STD_ERROR_HANDLE, err);
    return failed ? 1 : 0;
}
