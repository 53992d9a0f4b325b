// Prints the file name of every module (the executable and each DLL) that a
// running process has loaded, one per line, UTF-8: loaded_modules PID. The
// end-to-end test uses it to see what the program loads at start.
// Exit status: 0 when the list was read, 1 when it could not be, 2 on a
// wrong command line.

// clang-format off
#include <windows.h>  // before <psapi.h>, which needs its types
#include <psapi.h>
// clang-format on

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: loaded_modules PID\n");
        return 2;
    }
    const DWORD pid = static_cast<DWORD>(std::wcstoul(argv[1], nullptr, 10));
    HANDLE process = ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (process == nullptr) {
        std::fprintf(stderr, "OpenProcess(%lu) failed: error %lu\n", pid, ::GetLastError());
        return 1;
    }
    std::vector<HMODULE> modules(1024);
    DWORD needed = 0;
    if (!::EnumProcessModules(process, modules.data(),
                              static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &needed)) {
        std::fprintf(stderr, "EnumProcessModules failed: error %lu\n", ::GetLastError());
        ::CloseHandle(process);
        return 1;
    }
    modules.resize(std::min<std::size_t>(modules.size(), needed / sizeof(HMODULE)));
    for (HMODULE module : modules) {
        wchar_t name[MAX_PATH] = {};
        if (::GetModuleBaseNameW(process, module, name, MAX_PATH) == 0) continue;
        char utf8[4 * MAX_PATH] = {};
        ::WideCharToMultiByte(CP_UTF8, 0, name, -1, utf8, sizeof utf8, nullptr, nullptr);
        std::printf("%s\n", utf8);
    }
    ::CloseHandle(process);
    return 0;
}
