#pragma once
// The helpers every Windows source of the program shares (the platform, the
// system facilities, the log, the digest, the desktop, and the Windows
// tests): the one place where UTF-8 meets UTF-16, the environment read in
// UTF-8, the API name with the system's error text, and an owner for each
// kind of handle. Include only from Windows sources; it pulls in <windows.h>.

// clang-format off
#include <windows.h>  // first: the header below needs it
#include <objbase.h>
// clang-format on

#include <optional>
#include <string>
#include <string_view>

#include "base/unique_resource.hpp"

namespace kelvara::win32 {

// UTF-8 -> UTF-16 and back. Invalid sequences become U+FFFD; embedded NULs
// are kept. These are the only conversions between the two encodings.
[[nodiscard]] std::wstring to_utf16(std::string_view utf8);
[[nodiscard]] std::string to_utf8(std::wstring_view utf16);

// Bytes in a code page (CP_ACP, the OEM code page console tools write into a
// pipe, ...) as UTF-8; false when the text cannot be converted.
[[nodiscard]] bool code_page_to_utf8(std::string_view bytes, UINT code_page, std::string& utf8);

// The value of an environment variable; nullopt when it is not defined at
// all, an empty string when it is defined but empty.
[[nodiscard]] std::optional<std::string> env_var(std::string_view name);

// The system's text for an error code, e.g. "Access is denied. (error 5)".
[[nodiscard]] std::string error_text(DWORD code);
// "<api> failed: <system text> (HRESULT 0x80040154)": COM's codes in hexadecimal,
// as Microsoft's documentation lists them.
[[nodiscard]] std::string hresult_failure(std::string_view api, long hr);

// "<api> failed: <system text>", the form in which every Windows call reports.
[[nodiscard]] std::string api_failure(std::string_view api, DWORD code);

// Owners of the kinds of handle the Windows sources share (unique_resource.hpp):
// move, release(), reset() and, for out-parameters, put(). A kind only one
// source holds is named there, on NullableTraits (CNG's, in the digest).

// A kernel handle; both NULL and INVALID_HANDLE_VALUE count as empty.
struct KernelHandleTraits {
    using Handle = HANDLE;
    static Handle empty() noexcept { return nullptr; }
    static bool valid(Handle h) noexcept { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void close(Handle h) noexcept { ::CloseHandle(h); }
};
using UniqueHandle = UniqueResource<KernelHandleTraits>;

// A handle of pointer type H that is empty when null, let go by Close.
template <class H, auto Close>
struct NullableTraits {
    using Handle = H;
    static Handle empty() noexcept { return nullptr; }
    static bool valid(Handle h) noexcept { return h != nullptr; }
    static void close(Handle h) noexcept { Close(h); }
};

// An open registry key.
using UniqueKey = UniqueResource<NullableTraits<HKEY, &::RegCloseKey>>;

// A buffer the system allocated with LocalAlloc (FormatMessageW's, a string
// SID, a security descriptor), of pointer type P.
template <class P>
using UniqueLocal = UniqueResource<NullableTraits<P, &::LocalFree>>;

// A buffer the system allocated with CoTaskMemAlloc (a known folder's path).
template <class P>
using UniqueTaskMemory = UniqueResource<NullableTraits<P, &::CoTaskMemFree>>;

// A view of a file mapping.
using UniqueMappedView = UniqueResource<NullableTraits<void*, &::UnmapViewOfFile>>;

}  // namespace kelvara::win32
