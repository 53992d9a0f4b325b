#pragma once
// SHA-256 of a file through the platform's own implementation: CNG (BCrypt*)
// on Windows, OpenSSL's EVP interface elsewhere. The file is read in pieces of
// 64 KiB, so memory use does not grow with its size. Qt-free, so that the
// Windows core suite checks it against known digests under Wine.

#include <cstddef>
#include <filesystem>
#include <string>

#include "base/result.hpp"

namespace kelvara::digest {

inline constexpr std::size_t PIECE_BYTES = 65536;

// The file's digest in 64 lowercase hexadecimal digits; a failure
// "path: what failed" when it cannot be opened or read.
[[nodiscard]] Result<std::string> sha256_file(const std::filesystem::path& file);

// Lowercase hexadecimal digits of raw digest bytes.
[[nodiscard]] inline std::string to_hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        out += HEX[bytes[i] >> 4];
        out += HEX[bytes[i] & 0xF];
    }
    return out;
}

}  // namespace kelvara::digest
