// Output of every size for the capture tests:
//   flood <bytes> <exit code>  <bytes> on standard output ('a'..'z' repeated)
//                              and as many on standard error ('A'..'Z'), in
//                              alternating chunks, then exits with the code
//   bytes <hex>                the raw bytes on standard output
//   stdin                      reads standard input to its end, then writes
//                              "read <count>" on standard output

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "stand_in_io.hpp"

namespace {

std::string pattern(char first, std::size_t from, std::size_t count) {
    std::string s(count, ' ');
    for (std::size_t i = 0; i < count; ++i) s[i] = static_cast<char>(first + (from + i) % 26);
    return s;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"flood" && argc > 3) {
        const std::size_t total = std::wcstoul(argv[2], nullptr, 10);
        const std::size_t chunk = 4096;
        for (std::size_t at = 0; at < total; at += chunk) {
            const std::size_t n = std::min(chunk, total - at);
            stand_in::write_all(STD_OUTPUT_HANDLE, pattern('a', at, n));
            stand_in::write_all(STD_ERROR_HANDLE, pattern('A', at, n));
        }
        return static_cast<int>(std::wcstol(argv[3], nullptr, 10));
    }
    if (mode == L"bytes" && argc > 2) {
        std::string bytes;
        const std::wstring hex = argv[2];
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes += static_cast<char>(std::wcstoul(hex.substr(i, 2).c_str(), nullptr, 16));
        stand_in::write_all(STD_OUTPUT_HANDLE, bytes);
        return 0;
    }
    if (mode == L"stdin") {
        const HANDLE in = ::GetStdHandle(STD_INPUT_HANDLE);
        unsigned long long count = 0;
        char buffer[4096];
        DWORD n = 0;
        while (::ReadFile(in, buffer, sizeof buffer, &n, nullptr) && n > 0) count += n;
        stand_in::write_all(STD_OUTPUT_HANDLE, "read " + std::to_string(count) + "\n");
        return 0;
    }
    stand_in::write_all(STD_ERROR_HANDLE, "usage: stand_in_chatter flood|bytes|stdin ...\n");
    return 2;
}
