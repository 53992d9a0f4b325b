// The log's system layer on Windows. The file is opened with FILE_APPEND_DATA
// and without FILE_WRITE_DATA, so the system writes every WriteFile at the
// end of the file as it stands then: no seek to race with another process.
// (The C runtime's "a" mode seeks to the end before each write instead, which
// two processes interleave.) A named mutex per log file serialises check,
// rotation and write, and a small named section beside it counts rotations.

#include <windows.h>

#include <cwctype>

#include "base/win32_support.hpp"
#include "log/log_system.hpp"

namespace kelvara::logger::log_system {
namespace {

constexpr DWORD SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

struct FileId {
    DWORD volume = 0, high = 0, low = 0;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> file_id(HANDLE h) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h, &info)) return std::nullopt;
    return FileId{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

// The key of a log file's shared objects: its full path, case folded, as
// the file system compares names.
std::wstring object_key(const std::filesystem::path& file) {
    std::error_code ec;
    std::wstring full = std::filesystem::absolute(file, ec).lexically_normal().native();
    if (ec) full = file.native();
    for (wchar_t& c : full) c = static_cast<wchar_t>(std::towlower(c));
    const std::string_view bytes(reinterpret_cast<const char*>(full.data()),
                                 full.size() * sizeof(wchar_t));
    wchar_t hex[17];
    ::swprintf(hex, 17, L"%016llx", static_cast<unsigned long long>(fnv1a(bytes)));
    return hex;
}

}  // namespace

// --- LogFile -----------------------------------------------------------------

struct LogFile::Impl {
    win32::UniqueHandle file;
    DWORD error = 0;
};

LogFile::LogFile() : impl_(std::make_unique<Impl>()) {}
LogFile::~LogFile() = default;

Result<> LogFile::open(const std::filesystem::path& file) {
    close();
    // Reading serves the check of the last byte (a file that only lets us
    // append is still written); FILE_WRITE_DATA stays out, or writes would
    // go to the handle's position rather than the end.
    auto open_with = [&](DWORD access) {
        return ::CreateFileW(file.c_str(), access | FILE_APPEND_DATA | SYNCHRONIZE, SHARE_ALL,
                             nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE h = open_with(FILE_READ_DATA | FILE_READ_ATTRIBUTES);
    // The first refusal is the one that tells why.
    const DWORD first = h == INVALID_HANDLE_VALUE ? ::GetLastError() : 0;
    if (h == INVALID_HANDLE_VALUE && first == ERROR_ACCESS_DENIED)
        h = open_with(FILE_READ_ATTRIBUTES);
    if (h == INVALID_HANDLE_VALUE) return failure(win32::error_text(first));
    impl_->file.reset(h);
    return {};
}

void LogFile::close() { impl_->file.reset(); }

bool LogFile::is_open() const { return impl_->file.valid(); }

std::optional<std::uint64_t> LogFile::size() const {
    LARGE_INTEGER n{};
    if (!::GetFileSizeEx(impl_->file.get(), &n)) return std::nullopt;
    return static_cast<std::uint64_t>(n.QuadPart);
}

bool LogFile::ends_mid_line() const {
    const auto n = size();
    if (!n || *n == 0) return false;
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(*n - 1);
    at.OffsetHigh = static_cast<DWORD>((*n - 1) >> 32);
    char last = 0;
    DWORD got = 0;
    return ::ReadFile(impl_->file.get(), &last, 1, &got, &at) && got == 1 && last != '\n';
}

std::size_t LogFile::append(std::string_view bytes) {
    // A write cut short (on a full disk) says why only when the rest is tried: once.
    std::size_t done = 0;
    impl_->error = 0;
    for (int tries = 0; done < bytes.size() && tries < 2; ++tries) {
        const std::size_t left = bytes.size() - done;
        const DWORD n = left > MAXDWORD ? MAXDWORD : static_cast<DWORD>(left);
        DWORD written = 0;
        const bool ok = ::WriteFile(impl_->file.get(), bytes.data() + done, n, &written, nullptr);
        done += written;
        if (!ok) {
            impl_->error = ::GetLastError();
            break;
        }
        if (written == 0) break;
    }
    return done;
}

LogFile::NoRoom LogFile::out_of_room() const {
    if (impl_->error == ERROR_FILE_TOO_LARGE) return NoRoom::FileTooLarge;
    if (impl_->error == ERROR_DISK_FULL || impl_->error == ERROR_HANDLE_DISK_FULL)
        return NoRoom::DiskFull;
    return NoRoom::No;
}

bool LogFile::truncate(std::uint64_t size) {
    // The append handle cannot set the end of the file; a second handle with
    // write access to the same file can, while the lock keeps writers away.
    HANDLE h = ::ReOpenFile(impl_->file.get(), GENERIC_WRITE, SHARE_ALL, 0);
    if (h == INVALID_HANDLE_VALUE) return false;
    win32::UniqueHandle writer(h);
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    return ::SetFileInformationByHandle(writer.get(), FileEndOfFileInfo, &end, sizeof end) != 0;
}

bool LogFile::is_at(const std::filesystem::path& file) const {
    const HANDLE h = ::CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES, SHARE_ALL, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    win32::UniqueHandle named(h);
    const auto a = file_id(impl_->file.get());
    const auto b = file_id(named.get());
    return a && b && *a == *b;
}

// --- ProcessLock -----------------------------------------------------------

struct ProcessLock::Impl {
    win32::UniqueHandle mutex;
    win32::UniqueHandle section;
    win32::UniqueMappedView view;
    volatile std::uint64_t* rotations = nullptr;  // in view
};

ProcessLock::ProcessLock(const std::filesystem::path& file) : impl_(std::make_unique<Impl>()) {
    // Local\ names are per session: one sign-in's instances share them; a
    // second sign-in of the same user has a lock of its own.
    const std::wstring key = object_key(file);
    impl_->mutex.reset(::CreateMutexW(nullptr, FALSE, (L"Local\\KelvaraLog-" + key).c_str()));
    // A new section is zero-filled, so the count starts at 0 for its first user.
    impl_->section.reset(::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                              sizeof(std::uint64_t),
                                              (L"Local\\KelvaraLogState-" + key).c_str()));
    if (impl_->section) {
        impl_->view.reset(::MapViewOfFile(impl_->section.get(), FILE_MAP_READ | FILE_MAP_WRITE, 0,
                                          0, sizeof(std::uint64_t)));
        impl_->rotations = static_cast<volatile std::uint64_t*>(impl_->view.get());
    }
}

ProcessLock::~ProcessLock() = default;

ProcessLock::Taken ProcessLock::lock(int wait_ms) {
    if (!impl_->mutex) return Taken::NotHeld;
    switch (::WaitForSingleObject(impl_->mutex.get(), static_cast<DWORD>(wait_ms))) {
        case WAIT_OBJECT_0:
            return Taken::Held;
        case WAIT_ABANDONED:
            return Taken::HeldAfterOwnerDied;
        case WAIT_TIMEOUT:
            return Taken::TimedOut;
        default:
            return Taken::NotHeld;
    }
}

void ProcessLock::unlock() {
    if (impl_->mutex) ::ReleaseMutex(impl_->mutex.get());
}

std::uint64_t ProcessLock::rotations() const {
    return impl_->rotations != nullptr ? *impl_->rotations : 0;
}

void ProcessLock::count_rotation() {
    if (impl_->rotations != nullptr) *impl_->rotations = *impl_->rotations + 1;
}

// --- files -----------------------------------------------------------------

Result<> move_file(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return {};
    return failure(win32::api_failure("MoveFileExW", ::GetLastError()));
}

Result<> remove_file(const std::filesystem::path& file) {
    if (::DeleteFileW(file.c_str())) return {};
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {};
    return failure(win32::api_failure("DeleteFileW", error));
}

bool file_exists(const std::filesystem::path& file) {
    return ::GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void keep_running_past_file_size_limit() {}

}  // namespace kelvara::logger::log_system
