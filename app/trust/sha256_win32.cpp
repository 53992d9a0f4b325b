// SHA-256 through CNG (bcrypt.dll, part of Windows since Vista), reading with
// the wide-character file API.

#include <cstdio>
#include <vector>

// clang-format off
#include "base/win32_support.hpp"  // <windows.h>, which <bcrypt.h> needs first
#include <bcrypt.h>
// clang-format on

#include "base/system.hpp"
#include "trust/sha256.hpp"

namespace kelvara::digest {
namespace {

// CNG's algorithm providers and hash objects.
void close_algorithm(BCRYPT_ALG_HANDLE a) noexcept { ::BCryptCloseAlgorithmProvider(a, 0); }
using UniqueBcryptAlgorithm =
    UniqueResource<win32::NullableTraits<BCRYPT_ALG_HANDLE, &close_algorithm>>;
using UniqueBcryptHash =
    UniqueResource<win32::NullableTraits<BCRYPT_HASH_HANDLE, &::BCryptDestroyHash>>;

std::string status_failure(const char* api, NTSTATUS status) {
    char text[64];
    std::snprintf(text, sizeof text, "%s failed: NTSTATUS 0x%08lx", api,
                  static_cast<unsigned long>(status));
    return text;
}

}  // namespace

Result<std::string> sha256_file(const std::filesystem::path& file) {
    const auto fail = [&](const std::string& what) {
        return failure(sys::path_to_utf8(file) + ": " + what);
    };
    const win32::UniqueHandle handle(::CreateFileW(
        file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!handle) return fail(win32::api_failure("CreateFileW", ::GetLastError()));

    UniqueBcryptAlgorithm algorithm;
    NTSTATUS status =
        ::BCryptOpenAlgorithmProvider(algorithm.put(), BCRYPT_SHA256_ALGORITHM, nullptr, 0);
    if (!BCRYPT_SUCCESS(status)) return fail(status_failure("BCryptOpenAlgorithmProvider", status));
    UniqueBcryptHash hash;
    // No hash object buffer: CNG allocates it itself.
    status = ::BCryptCreateHash(algorithm.get(), hash.put(), nullptr, 0, nullptr, 0, 0);
    if (!BCRYPT_SUCCESS(status)) return fail(status_failure("BCryptCreateHash", status));

    std::vector<unsigned char> piece(PIECE_BYTES);
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(handle.get(), piece.data(), static_cast<DWORD>(piece.size()), &n, nullptr))
            return fail(win32::api_failure("ReadFile", ::GetLastError()));
        if (n == 0) break;
        status = ::BCryptHashData(hash.get(), piece.data(), n, 0);
        if (!BCRYPT_SUCCESS(status)) return fail(status_failure("BCryptHashData", status));
    }
    unsigned char digest[32];
    status = ::BCryptFinishHash(hash.get(), digest, sizeof digest, 0);
    if (!BCRYPT_SUCCESS(status)) return fail(status_failure("BCryptFinishHash", status));
    return to_hex(digest, sizeof digest);
}

}  // namespace kelvara::digest
