// Stands in for a DLL someone left in the folder the program is started
// from, under the name of one the program imports: when loaded it leaves a
// mark in the current folder, planted-dll-loaded-NAME, and ends the process,
// so a start that loaded it cannot pass for one that did not. Entry is
// there for rundll32, which the end-to-end test uses to show that a planted
// DLL is loaded where the search does reach the current folder.

// Kernel32 and the C runtime alone, linked in, so that it loads wherever it is found.

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    wchar_t path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(instance, path, MAX_PATH);
    const wchar_t* name = path;
    for (DWORD i = 0; i < length; ++i) {
        if (path[i] == L'\\' || path[i] == L'/') name = path + i + 1;
    }
    wchar_t mark_name[MAX_PATH + 32] = L"planted-dll-loaded-";
    ::lstrcatW(mark_name, name);
    HANDLE mark = ::CreateFileW(mark_name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (mark != INVALID_HANDLE_VALUE) ::CloseHandle(mark);
    ::TerminateProcess(::GetCurrentProcess(), 77);
    return FALSE;
}

extern "C" __declspec(dllexport) void CALLBACK Entry(HWND, HINSTANCE, LPSTR, int) {}
