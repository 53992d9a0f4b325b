#pragma once
// The helpers every Windows source of the program shares (the platform, the
// system facilities, the log, the digest, the desktop, and the Windows
// tests): the one place where UTF-8 meets UTF-16, the environment read in
// UTF-8, the API name with the system's error text, and owners for kernel
// handles and registry keys. Include only from Windows sources; it pulls in
// <windows.h>.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

// "<api> failed: <system text>", the form in which every Windows call reports.
[[nodiscard]] std::string api_failure(std::string_view api, DWORD code);

// Owns a kernel handle; both NULL and INVALID_HANDLE_VALUE count as empty.
class UniqueHandle {
  public:
    UniqueHandle() = default;
    explicit UniqueHandle(HANDLE h) : h_(h) {}
    UniqueHandle(UniqueHandle&& other) noexcept : h_(std::exchange(other.h_, nullptr)) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) reset(std::exchange(other.h_, nullptr));
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    [[nodiscard]] HANDLE get() const { return h_; }
    [[nodiscard]] bool valid() const { return h_ != nullptr && h_ != INVALID_HANDLE_VALUE; }
    explicit operator bool() const { return valid(); }
    void reset(HANDLE h = nullptr) {
        if (valid()) ::CloseHandle(h_);
        h_ = h;
    }

  private:
    HANDLE h_ = nullptr;
};

// Owns an open registry key.
class UniqueKey {
  public:
    UniqueKey() = default;
    UniqueKey(UniqueKey&& other) noexcept : k_(std::exchange(other.k_, nullptr)) {}
    UniqueKey& operator=(UniqueKey&& other) noexcept {
        if (this != &other) {
            reset();
            k_ = std::exchange(other.k_, nullptr);
        }
        return *this;
    }
    UniqueKey(const UniqueKey&) = delete;
    UniqueKey& operator=(const UniqueKey&) = delete;
    ~UniqueKey() { reset(); }

    [[nodiscard]] HKEY get() const { return k_; }
    explicit operator bool() const { return k_ != nullptr; }
    // For the out-parameter of RegOpenKeyExW and friends; closes any key held.
    [[nodiscard]] HKEY* put() {
        reset();
        return &k_;
    }
    void reset() {
        if (k_ != nullptr) ::RegCloseKey(k_);
        k_ = nullptr;
    }

  private:
    HKEY k_ = nullptr;
};

}  // namespace kelvara::win32
