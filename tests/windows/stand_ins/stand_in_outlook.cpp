// Stands in for OUTLOOK.EXE: records how it was started, then runs until it is
// killed. The record goes to the file named by KELVARA_STAND_IN_RECORD (when
// set), written whole and then moved into place so that a reader never sees
// half of it:
//   exe=<full path of this program>
//   cmd=<its command line>
//   arg=<each argument after the program, one a line>

// <windows.h> comes first, the headers that build on it after.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <string>

#include "stand_in_io.hpp"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    wchar_t record[32768];
    const DWORD n = ::GetEnvironmentVariableW(L"KELVARA_STAND_IN_RECORD", record, 32768);
    if (n > 0 && n < 32768) {
        wchar_t exe[32768];
        const DWORD exe_n = ::GetModuleFileNameW(nullptr, exe, 32768);
        std::wstring text = L"exe=" + std::wstring(exe, exe_n) + L"\n";
        text += L"cmd=" + std::wstring(::GetCommandLineW()) + L"\n";
        int argc = 0;
        if (wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc)) {
            for (int i = 1; i < argc; ++i) text += L"arg=" + std::wstring(argv[i]) + L"\n";
            ::LocalFree(argv);
        }
        const std::string bytes = stand_in::to_code_page(text, CP_UTF8);
        const std::wstring partial = std::wstring(record) + L".partial";
        const HANDLE f = ::CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
        if (f != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            ::WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
            ::CloseHandle(f);
            ::MoveFileExW(partial.c_str(), record, MOVEFILE_REPLACE_EXISTING);
        }
    }
    ::Sleep(INFINITE);
    return 0;
}
