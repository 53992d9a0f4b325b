// A restart on a busy Windows desk, under Wine: the stand-in Outlook without
// a window (so it is ended by force), its App Paths entry, the stand-in
// tasklist and taskkill of the prefix's System32, and
//   - 0, 300 and 1000 idle processes beside it,
//   - 2000 shown top-level windows in 20 processes,
// each timed as a whole restart (median of three), and the window scan alone.
// Run from the folder of the Windows tests, in a prefix the core suite made:
//   wine bench_busy_desk.exe
// A benchmark: it prints what it measured and asserts nothing.

// <windows.h> comes first.
// clang-format off
#include <windows.h>
// clang-format on

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "log/logger.hpp"
#include "outlook/outlook_service.hpp"

namespace {

using Clock = std::chrono::steady_clock;

std::wstring own_path() {
    wchar_t path[MAX_PATH];
    const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::wstring(path, n);
}

std::wstring beside(const std::wstring& name) {
    const std::wstring self = own_path();
    return self.substr(0, self.find_last_of(L'\\') + 1) + name;
}

HANDLE start(const std::wstring& exe, const std::wstring& args) {
    std::wstring command = L"\"" + exe + L"\" " + args;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                          nullptr, nullptr, &si, &pi))
        return nullptr;
    ::CloseHandle(pi.hThread);
    return pi.hProcess;
}

void end_all(std::vector<HANDLE>& processes) {
    for (HANDLE p : processes) {
        ::TerminateProcess(p, 0);
        ::WaitForSingleObject(p, 5000);
        ::CloseHandle(p);
    }
    processes.clear();
}

// The child that owns `count` shown top-level windows and serves them.
int own_windows(int count) {
    WNDCLASSW type{};
    type.lpfnWndProc = ::DefWindowProcW;
    type.hInstance = ::GetModuleHandleW(nullptr);
    type.lpszClassName = L"KelvaraBenchWindow";
    ::RegisterClassW(&type);
    for (int i = 0; i < count; ++i)
        ::CreateWindowExW(WS_EX_NOACTIVATE, type.lpszClassName, L"bench", WS_POPUP | WS_VISIBLE,
                          i % 50, i / 50, 4, 4, nullptr, nullptr, type.hInstance, nullptr);
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) ::DispatchMessageW(&message);
    return 0;
}

int count_windows() {
    int n = 0;
    ::EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            if (::IsWindowVisible(window)) ++*reinterpret_cast<int*>(param);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&n));
    return n;
}

const wchar_t* const APP_PATHS =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\OUTLOOK.EXE";

// One restart of a windowless stand-in Outlook, in seconds.
double one_restart(const std::wstring& outlook) {
    HANDLE old = start(outlook, L"");
    ::Sleep(300);
    const auto t0 = Clock::now();
    const auto outcome = kelvara::outlook_service::restart_outlook(false);
    const double took = std::chrono::duration<double>(Clock::now() - t0).count();
    if (outcome != kelvara::outlook_service::RestartOutcome::Restarted)
        std::printf("  (a restart ended in outcome %d)\n", static_cast<int>(outcome));
    ::TerminateProcess(old, 0);
    ::CloseHandle(old);
    ::Sleep(200);
    return took;
}

double median_restart(const std::wstring& outlook) {
    std::vector<double> runs;
    for (int i = 0; i < 3; ++i) {
        runs.push_back(one_restart(outlook));
        // The started copy: ended, so the next restart starts from one Outlook.
        HANDLE kill = start(L"C:\\windows\\system32\\taskkill.exe", L"/IM OUTLOOK.EXE /F");
        if (kill != nullptr) {
            ::WaitForSingleObject(kill, 10000);
            ::CloseHandle(kill);
        }
    }
    std::sort(runs.begin(), runs.end());
    return runs[1];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 2 && std::wstring(argv[1]) == L"--idle") {
        ::Sleep(INFINITE);
        return 0;
    }
    if (argc == 3 && std::wstring(argv[1]) == L"--windows") return own_windows(_wtoi(argv[2]));
    (void)kelvara::logger::configure(kelvara::logger::Setup{});  // no log file

    // The stand-in Outlook, copied under its own name, without a window.
    const std::wstring outlook = beside(L"bench-outlook\\OUTLOOK.EXE");
    ::CreateDirectoryW(beside(L"bench-outlook").c_str(), nullptr);
    ::CopyFileW(beside(L"stand_in_outlook.exe").c_str(), outlook.c_str(), FALSE);
    ::SetEnvironmentVariableW(L"KELVARA_STAND_IN_MODE", L"windowless");
    ::SetEnvironmentVariableW(L"KELVARA_STAND_IN_RECORD", nullptr);
    HKEY key = nullptr;
    ::RegCreateKeyExW(HKEY_CURRENT_USER, APP_PATHS, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr);
    ::RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(outlook.c_str()),
                     static_cast<DWORD>((outlook.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(key);

    std::vector<HANDLE> extra;
    for (int more : {0, 300, 1000}) {
        while (static_cast<int>(extra.size()) < more) extra.push_back(start(own_path(), L"--idle"));
        ::Sleep(500);
        std::printf("restart, %4d extra processes: %.2f s\n", more, median_restart(outlook));
    }
    end_all(extra);

    for (int i = 0; i < 20; ++i) extra.push_back(start(own_path(), L"--windows 100"));
    for (int i = 0; i < 200 && count_windows() < 2000; ++i) ::Sleep(100);
    std::printf("shown windows on the desk: %d\n", count_windows());
    kelvara::platform::Platform& os = kelvara::platform::real_platform();
    // Every owner's windows, and Outlook's only (as the restart's probe asks).
    const kelvara::platform::WindowOwnerFilter outlook_only =
        [](std::uint32_t, std::string_view image, std::optional<std::uint32_t>) {
            return image == "OUTLOOK.EXE";
        };
    for (const auto& [what, filter] :
         {std::pair<const char*, kelvara::platform::WindowOwnerFilter>{"every owner's", {}},
          std::pair<const char*, kelvara::platform::WindowOwnerFilter>{"Outlook's only",
                                                                       outlook_only}}) {
        const auto t0 = Clock::now();
        constexpr int SCANS = 10;
        std::size_t seen = 0;
        for (int i = 0; i < SCANS; ++i) {
            const kelvara::platform::WindowList list = os.top_windows(filter);
            if (list) seen = list.value().size();
        }
        std::printf("window scan, 2000 windows in 20 processes, %s: %.0f ms (%zu listed)\n", what,
                    std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / SCANS,
                    seen);
    }
    std::printf("restart, 2000 windows in 20 processes: %.2f s\n", median_restart(outlook));
    end_all(extra);
    ::RegDeleteKeyW(HKEY_CURRENT_USER, APP_PATHS);
    return 0;
}
