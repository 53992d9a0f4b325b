// Stands in for a DLL someone left in the folder the program is started
// from, under the name of one the program imports: when loaded it leaves a
// mark in the current folder, planted-dll-loaded-NAME, and ends the process,
// so a start that loaded it cannot pass for one that did not. Entry is
// there for rundll32, which the end-to-end test uses to show that a planted
// DLL is loaded where the search does reach the current folder.

#include <windows.h>

#include <string>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    wchar_t path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(instance, path, MAX_PATH);
    std::wstring name(path, length);
    name = name.substr(name.find_last_of(L"\\/") + 1);
    HANDLE mark = ::CreateFileW((L"planted-dll-loaded-" + name).c_str(), GENERIC_WRITE, 0, nullptr,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (mark != INVALID_HANDLE_VALUE) ::CloseHandle(mark);
    ::TerminateProcess(::GetCurrentProcess(), 77);
    return FALSE;
}

extern "C" __declspec(dllexport) void CALLBACK Entry(HWND, HINSTANCE, LPSTR, int) {}
