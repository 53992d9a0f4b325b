// Stands in for OUTLOOK.EXE: records how it was started, then behaves as the
// mode in KELVARA_STAND_IN_MODE says (the started copies inherit it):
//   (unset) or "windowless"  no window at all (a start stuck before its
//                            window, a background instance); runs until killed
//   "close"                  a visible window that, asked to close (WM_CLOSE),
//                            "saves" for a moment, writes the saved marker and ends
//   "tray"                   as "close", but its only window is hidden, as
//                            Outlook's when it is minimised to the
//                            notification area
//   "hang"                   a visible window whose thread hangs in its window
//                            procedure and never handles a message again
//   "prompt"                 a visible window that answers every message, but
//                            asked to close shows a modal "save changes?" box
//                            and stays
//   "ask"                    as "prompt", but the box asks "Do you want to save
//                            changes?" with Yes (it saves, writes the saved
//                            marker and ends), No (it ends) and Cancel (it
//                            stays, its window taking input again)
//   "switch"                 a desk switched to the new Outlook: starts the
//                            program named by KELVARA_STAND_IN_NEW_OUTLOOK (a
//                            copy of this one as olk.exe, which runs without
//                            a window) and ends at once, recording nothing
// The same program copied as olk.exe stands in for the new Outlook.
// The record goes to the file named by KELVARA_STAND_IN_RECORD (when set),
// written whole and then moved into place so that a reader never sees half
// of it; in the modes with a window it is written once the window is up (for
// "hang": once the thread hangs):
//   exe=<full path of this program>
//   cmd=<its command line>
//   arg=<each argument after the program, one a line>
// The saved marker is that file's name with ".saved" appended.

// <windows.h> comes first, the headers that build on it after.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <optional>
#include <string>

#include "stand_in_io.hpp"

namespace {

constexpr UINT HANG_NOW = WM_APP + 1;

std::optional<std::wstring> env(const wchar_t* name) {
    wchar_t value[32768];
    const DWORD n = ::GetEnvironmentVariableW(name, value, 32768);
    if (n == 0 || n >= 32768) return std::nullopt;
    return std::wstring(value, n);
}

// Writes `bytes` to `path` whole: first beside it, then moved into place.
void write_whole(const std::wstring& path, const std::string& bytes) {
    const std::wstring partial = path + L".partial";
    const HANDLE f = ::CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    ::WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(f);
    ::MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

void write_record() {
    const std::optional<std::wstring> record = env(L"KELVARA_STAND_IN_RECORD");
    if (!record) return;
    wchar_t exe[32768];
    const DWORD exe_n = ::GetModuleFileNameW(nullptr, exe, 32768);
    std::wstring text = L"exe=" + std::wstring(exe, exe_n) + L"\n";
    text += L"cmd=" + std::wstring(::GetCommandLineW()) + L"\n";
    int argc = 0;
    if (wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc)) {
        for (int i = 1; i < argc; ++i) text += L"arg=" + std::wstring(argv[i]) + L"\n";
        ::LocalFree(argv);
    }
    write_whole(*record, stand_in::to_code_page(text, CP_UTF8));
}

void write_saved_marker() {
    if (const std::optional<std::wstring> record = env(L"KELVARA_STAND_IN_RECORD"))
        write_whole(*record + L".saved", "saved\n");
}

std::wstring mode;
bool prompting = false;

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case HANG_NOW:
            write_record();
            ::Sleep(INFINITE);
            return 0;
        case WM_CLOSE:
            if (mode == L"prompt") {
                // The box runs its own message loop, so the window still answers;
                // whatever the box's answer, the window stays.
                if (!prompting) {
                    prompting = true;
                    ::MessageBoxW(window, L"Do you want to save changes?", L"Outlook",
                                  MB_YESNO | MB_ICONQUESTION);
                    prompting = false;
                }
                return 0;
            }
            if (mode == L"ask") {
                if (prompting) return 0;
                prompting = true;
                const int answer = ::MessageBoxW(window, L"Do you want to save changes?",
                                                 L"Outlook", MB_YESNOCANCEL | MB_ICONQUESTION);
                prompting = false;
                if (answer == IDCANCEL) return 0;
                if (answer == IDYES) {
                    ::Sleep(300);  // the "save"
                    write_saved_marker();
                }
                ::DestroyWindow(window);
                return 0;
            }
            ::Sleep(300);  // the "save"
            write_saved_marker();
            ::DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            ::PostQuitMessage(0);
            return 0;
        default:
            return ::DefWindowProcW(window, message, w, l);
    }
}

int run_window(HINSTANCE instance) {
    WNDCLASSW type{};
    type.lpfnWndProc = window_procedure;
    type.hInstance = instance;
    type.lpszClassName = L"KelvaraStandInOutlook";
    if (!::RegisterClassW(&type)) return 3;
    const HWND window = ::CreateWindowExW(0, type.lpszClassName, L"Inbox - Outlook",
                                          WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400,
                                          300, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return 4;
    if (mode != L"tray") ::ShowWindow(window, SW_SHOWNOACTIVATE);
    if (mode == L"hang")
        ::PostMessageW(window, HANG_NOW, 0, 0);
    else
        write_record();
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return 0;
}

// Starts the new Outlook in its place, as OUTLOOK.EXE does on a switched desk.
int hand_over() {
    const std::optional<std::wstring> olk = env(L"KELVARA_STAND_IN_NEW_OUTLOOK");
    if (!olk) return 5;
    ::SetEnvironmentVariableW(L"KELVARA_STAND_IN_MODE", L"windowless");
    std::wstring command = L"\"" + *olk + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessW(olk->c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &si, &pi))
        return 6;
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    mode = env(L"KELVARA_STAND_IN_MODE").value_or(L"windowless");
    if (mode == L"switch") return hand_over();
    if (mode == L"close" || mode == L"tray" || mode == L"hang" || mode == L"prompt" ||
        mode == L"ask")
        return run_window(instance);
    write_record();
    ::Sleep(INFINITE);
    return 0;
}
