// Asks the visible top-level windows with exactly the given title to close,
// the way the close button of a title bar does (WM_SYSCOMMAND, SC_CLOSE).
// The end-to-end test uses it to close the program while a restart runs.
// Exit status: 0 when at least one window was asked, 1 when none has the
// title, 2 on a wrong command line.

#include <windows.h>

#include <cwchar>
#include <string>

namespace {

struct Search {
    const wchar_t* title;
    int asked = 0;
};

BOOL CALLBACK ask_to_close(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    if (!::IsWindowVisible(window)) return TRUE;
    const int length = ::GetWindowTextLengthW(window);
    std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
    title.resize(static_cast<std::size_t>(::GetWindowTextW(window, title.data(), length + 1)));
    if (title == search->title && ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0)) {
        ++search->asked;
    }
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fwprintf(stderr, L"usage: close_window TITLE\n");
        return 2;
    }
    Search search{argv[1]};
    ::EnumWindows(ask_to_close, reinterpret_cast<LPARAM>(&search));
    if (search.asked == 0)
        std::fwprintf(stderr, L"close_window: no window titled \"%ls\"\n", argv[1]);
    return search.asked > 0 ? 0 : 1;
}
