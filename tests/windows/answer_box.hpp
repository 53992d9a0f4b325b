#pragma once
// Plays the user at Outlook's own question: finds the box that a window of
// the stand-in Outlook owns and presses one of its buttons.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "outlook/platform.hpp"

namespace kelvara::win_test {

// Presses `button` (IDYES, IDNO, IDCANCEL) in the box that a window of
// process pid shows; false when it shows none.
inline bool answer_box(DWORD pid, int button) {
    platform::Platform& real = platform::real_platform();
    const platform::WindowList list =
        real.top_windows([pid](std::uint32_t p, std::string_view, std::optional<std::uint32_t>) {
            return p == pid;
        });
    if (!list) return false;
    for (const platform::TopWindow& w : list.value()) {
        if (const std::optional<std::uint64_t> box = real.shown_owned_window(w.handle)) {
            return ::PostMessageW(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(*box)),
                                  WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0) != FALSE;
        }
    }
    return false;
}

}  // namespace kelvara::win_test
