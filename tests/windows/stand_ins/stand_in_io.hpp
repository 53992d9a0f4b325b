#pragma once
// Small output helpers shared by the stand-in programs of the Windows tests.
// They write raw bytes straight to the standard handles, bypassing the C
// runtime's text mode, so that the tests see exactly what was written.

#include <windows.h>

#include <string>
#include <string_view>

namespace stand_in {

inline void write_all(DWORD which, std::string_view bytes) {
    const HANDLE h = ::GetStdHandle(which);
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
            written == 0)
            return;
        bytes.remove_prefix(written);
    }
}

// Text in a code page: the OEM one, as console tools write into a pipe, or another.
inline std::string to_code_page(std::wstring_view text, UINT code_page) {
    if (text.empty()) return {};
    const int n = ::WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()),
                                        nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        ::WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()), out.data(),
                              n, nullptr, nullptr);
    return out;
}

}  // namespace stand_in
