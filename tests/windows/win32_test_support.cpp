#include "win32_test_support.hpp"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <cwctype>
#include <system_error>
#include <thread>

namespace kelvara::win_test {
namespace {

// Folds case one UTF-16 unit at a time, for comparisons. Which letters beyond ASCII are folded
// depends on the C locale.
std::wstring lower(std::wstring s) {
    for (wchar_t& c : s) c = static_cast<wchar_t>(std::towlower(c));
    return s;
}

std::wstring widen(const std::string& utf8) {
    // The conversion call treats a length of zero as an error, so empty text returns early.
    if (utf8.empty()) return {};
    // The first call has no buffer and returns the units needed; the second fills a string of that
    // size. Passing the length keeps embedded NULs and adds no terminator.
    const int n =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
    return w;
}

// `view` must be the one the key is later created with, because a path can exist in one registry
// view and be missing from the other.
bool key_exists(HKEY hive, const std::wstring& subkey, REGSAM view) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(hive, subkey.c_str(), 0, KEY_READ | view, &key) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

}  // namespace

std::string narrow(const std::wstring& text) {
    if (text.empty()) return {};
    // Measures first and converts second, as widen does. The last two arguments have to be null
    // for CP_UTF8.
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                        nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), s.data(), n,
                          nullptr, nullptr);
    return s;
}

std::wstring& test_log_file() {
    // One string for the whole process, empty until a caller assigns through the returned
    // reference.
    static std::wstring file;
    return file;
}

std::optional<std::wstring> get_env(const std::wstring& name) {
    // Windows limits a variable to 32767 characters, so with the terminator this size holds any
    // value in a single call.
    std::vector<wchar_t> buffer(32768);
    ::SetLastError(ERROR_SUCCESS);
    const DWORD n =
        ::GetEnvironmentVariableW(name.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    // A length of 0 means either undefined or empty, and the last error tells them apart. It is
    // cleared before the call so that an older error cannot be mistaken for this one.
    if (n == 0 && ::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    return std::wstring(buffer.data(), n);
}

// old_ is read through name_ because the parameter has been moved from by then; name_ must
// therefore stay declared before old_.
ScopedEnv::ScopedEnv(std::wstring name, const std::optional<std::wstring>& value)
    : name_(std::move(name)), old_(get_env(name_)) {
    // A null value removes the variable. Removing one that is not defined may fail, which `!value`
    // accepts since the wanted state is already there.
    EXPECT_TRUE(::SetEnvironmentVariableW(name_.c_str(), value ? value->c_str() : nullptr) ||
                !value)
        << "SetEnvironmentVariableW " << narrow(name_);
}

ScopedEnv::~ScopedEnv() {
    ::SetEnvironmentVariableW(name_.c_str(), old_ ? old_->c_str() : nullptr);
}

ScopedRegistryKey::ScopedRegistryKey(HKEY hive, const std::wstring& subkey, REGSAM view)
    : hive_(hive), view_(view), subkey_(subkey) {
    // Remember the outermost missing key, so that cleaning up removes exactly
    // what this test added.
    for (std::size_t at = 0;;) {
        // Tests ever longer prefixes. For SOFTWARE\KelvaraTests\Registry with just SOFTWARE
        // present, the second prefix is missing and SOFTWARE\KelvaraTests becomes created_root_.
        // If the whole path exists, created_root_ stays empty and the destructor deletes nothing.
        const std::size_t end = subkey.find(L'\\', at);
        const std::wstring prefix = subkey.substr(0, end);
        if (!key_exists(hive, prefix, view)) {
            created_root_ = prefix;
            break;
        }
        if (end == std::wstring::npos) break;
        at = end + 1;
    }
    // Creates missing parent keys as well, which is why the search for the outermost missing one
    // has to come first.
    const LSTATUS rc = ::RegCreateKeyExW(hive, subkey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view,
                                         nullptr, &key_, nullptr);
    EXPECT_EQ(rc, ERROR_SUCCESS) << "RegCreateKeyExW " << narrow(subkey);
}

ScopedRegistryKey::~ScopedRegistryKey() {
    if (key_ != nullptr) ::RegCloseKey(key_);
    // Only what this fixture created goes: a key that was there before stays.
    if (created_root_.empty()) return;
    const std::wstring& root = created_root_;
    HKEY key = nullptr;
    // Deleting takes two steps: RegDeleteTreeW with a null subkey empties the key but leaves it in
    // place, and RegDeleteKeyExW then removes it, which works only once it has no subkeys. Both
    // act in the view the key was created in.
    if (::RegOpenKeyExW(hive_, root.c_str(), 0, KEY_ALL_ACCESS | view_, &key) == ERROR_SUCCESS) {
        ::RegDeleteTreeW(key, nullptr);
        ::RegCloseKey(key);
    }
    ::RegDeleteKeyExW(hive_, root.c_str(), view_, 0);
}

// A null value name addresses the key's default value. The size is in bytes and the data is stored
// as given, so a terminator is there only if the caller counted it.
void ScopedRegistryKey::set_default(DWORD type, const void* data, DWORD size) {
    const LSTATUS rc =
        ::RegSetValueExW(key_, nullptr, 0, type, static_cast<const BYTE*>(data), size);
    EXPECT_EQ(rc, ERROR_SUCCESS) << "RegSetValueExW " << narrow(subkey_);
}

void ScopedRegistryKey::set_default_text(const std::wstring& text, DWORD type) {
    // Counts the terminator: "abc" is stored as (3 + 1) * 2 = 8 bytes.
    set_default(type, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

void ScopedRegistryKey::set_named_dword(const std::wstring& name, DWORD value) {
    const LSTATUS rc = ::RegSetValueExW(key_, name.c_str(), 0, REG_DWORD,
                                        reinterpret_cast<const BYTE*>(&value), sizeof value);
    EXPECT_EQ(rc, ERROR_SUCCESS) << "RegSetValueExW " << narrow(name);
}

std::wstring stand_in(const std::wstring& file_name) {
    wchar_t exe[32768];
    const DWORD n = ::GetModuleFileNameW(nullptr, exe, 32768);
    std::wstring path(exe, n);
    // Keeps the folder of the running executable with its backslash and adds the name, so the file
    // is expected beside the test program.
    return path.substr(0, path.find_last_of(L'\\') + 1) + file_name;
}

void copy_file(const std::wstring& from, const std::wstring& to) {
    // An existing target is overwritten. A failed ASSERT leaves this function but not the test
    // that called it, which goes on without the file.
    ASSERT_TRUE(::CopyFileW(from.c_str(), to.c_str(), FALSE))
        << "CopyFileW " << narrow(from) << " -> " << narrow(to) << ": "
        << system_message(::GetLastError());
}

void make_folder(const std::wstring& path) {
    ASSERT_TRUE(::CreateDirectoryW(path.c_str(), nullptr) ||
                ::GetLastError() == ERROR_ALREADY_EXISTS)
        << "CreateDirectoryW " << narrow(path);
}

namespace {

// Calls `f` with the id of each process whose image name matches, ignoring case. The name has no
// folder, so programs of the same name from elsewhere match too, and processes started after the
// snapshot are not seen.
template <class F>
void for_each_process(const std::wstring& image, F&& f) {
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return;
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the structure's size is set beforehand.
    entry.dwSize = sizeof(entry);
    const std::wstring wanted = lower(image);
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more;
         more = ::Process32NextW(snapshot, &entry)) {
        if (lower(entry.szExeFile) == wanted) f(entry.th32ProcessID);
    }
    ::CloseHandle(snapshot);
}

}  // namespace

int count_processes(const std::wstring& image) {
    int count = 0;
    for_each_process(image, [&](DWORD) { ++count; });
    return count;
}

int kill_processes(const std::wstring& image) {
    int count = 0;
    for_each_process(image, [&](DWORD pid) {
        // A process that has ended since the snapshot or may not be opened is passed over and not
        // counted.
        if (HANDLE p = ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid)) {
            // Termination is merely requested here, so the wait that follows gives the process up
            // to five seconds to be gone before the caller goes on.
            if (::TerminateProcess(p, 9)) ++count;
            ::WaitForSingleObject(p, 5000);
            ::CloseHandle(p);
        }
    });
    return count;
}

// The source is left with a null handle, so its destructor does not end the process that now
// belongs to this object.
Child::Child(Child&& other) noexcept : process_(std::exchange(other.process_, nullptr)) {}

Child& Child::operator=(Child&& other) noexcept {
    if (this != &other) {
        // The process held so far is ended before the new one is taken over. Without the
        // self-check, assigning an object to itself would kill its own process.
        end();
        process_ = std::exchange(other.process_, nullptr);
    }
    return *this;
}

Child::~Child() { end(); }

void Child::end() {
    // Makes a repeated call harmless, and covers objects that were moved from or never started.
    if (process_ == nullptr) return;
    ::TerminateProcess(process_, 9);
    ::WaitForSingleObject(process_, 5000);
    ::CloseHandle(process_);
    process_ = nullptr;
}

Child Child::start(const std::wstring& command_line) {
    Child child;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // A copy, because CreateProcessW may modify the command line it is given.
    std::wstring command = command_line;
    if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                         nullptr, nullptr, &si, &pi)) {
        ::CloseHandle(pi.hThread);
        // The child now owns the process handle and closes it in end(). After a failed start it
        // stays empty, and running() returns false.
        child.process_ = pi.hProcess;
    } else {
        ADD_FAILURE() << "CreateProcessW " << narrow(command_line) << ": "
                      << system_message(::GetLastError());
    }
    return child;
}

bool Child::running() const {
    // A wait of zero returns at once; WAIT_TIMEOUT means the handle is not signalled yet, so the
    // process is still running.
    return process_ != nullptr && ::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

bool is_file(const std::wstring& path) {
    const DWORD a = ::GetFileAttributesW(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool is_folder(const std::wstring& path) {
    const DWORD a = ::GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit included, so without the first
    // test a missing path would pass as a folder.
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool wait_for_file(const std::wstring& path, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    // The file is looked for before the clock, so even a limit of zero checks once. Its presence
    // does not mean that its writer has finished.
    while (!is_file(path)) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::string read_file(const std::wstring& path) {
    std::string bytes;
    // Sharing write access lets a file be read while another process still has it open for
    // writing. A file that cannot be opened gives the same empty string as an empty one.
    const HANDLE f = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return bytes;
    char buffer[65536];
    DWORD n = 0;
    while (::ReadFile(f, buffer, sizeof buffer, &n, nullptr) && n > 0) bytes.append(buffer, n);
    ::CloseHandle(f);
    return bytes;
}

LaunchRecord read_launch_record(const std::wstring& path) {
    LaunchRecord record;
    const std::string text = read_file(path);
    std::size_t at = 0;
    // Reads lines of the form exe=, cmd= and arg=, each prefix being four characters long.
    // "exe=a", "arg=x", "arg=y" gives exe "a" and args {x, y}; other lines are ignored. A last
    // line without a newline runs to the end of the text.
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        if (line.rfind("exe=", 0) == 0) record.exe = line.substr(4);
        if (line.rfind("cmd=", 0) == 0) record.command_line = line.substr(4);
        if (line.rfind("arg=", 0) == 0) record.args.push_back(line.substr(4));
        at = end + 1;
    }
    return record;
}

LaunchRecord wait_for_launch_record(const std::wstring& path, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        LaunchRecord record = read_launch_record(path);
        // A filled exe is the sign that the record has been written. At the deadline the record is
        // returned as it is, perhaps empty, so the caller has to check it.
        if (!record.exe.empty() || std::chrono::steady_clock::now() >= until) return record;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool same_path(const std::string& a, const std::string& b) {
    // Compares the text alone: short names, forward slashes and relative parts are not resolved.
    return lower(widen(a)) == lower(widen(b));
}

bool ends_with_nocase(const std::string& text, const std::string& suffix) {
    const std::wstring t = lower(widen(text));
    const std::wstring s = lower(widen(suffix));
    // The size test comes first because the unsigned subtraction would wrap round if the suffix
    // were longer than the text.
    return t.size() >= s.size() && t.compare(t.size() - s.size(), s.size(), s) == 0;
}

std::string system_message(DWORD code) {
    wchar_t buffer[1024];
    // Inserts are ignored because no arguments are supplied for placeholders such as %1. A code
    // without a system text gives a length of 0 and so an empty string.
    DWORD n = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                               code, 0, buffer, 1024, nullptr);
    while (n > 0 && (buffer[n - 1] == L'\r' || buffer[n - 1] == L'\n' || buffer[n - 1] == L' '))
        --n;
    return narrow(std::wstring(buffer, n));
}

namespace {

// Success, or the failure of a result with a value.
template <class T>
Result<> status_of(const Result<T>& result) {
    // Drops the value and keeps the error, so that results of different types fit the one status
    // field of a Call.
    if (result) return {};
    return failure(result.error());
}

}  // namespace

platform::RunOutput RecordingPlatform::run_and_wait(const std::vector<std::string>& argv,
                                                    std::uint32_t flags,
                                                    std::chrono::milliseconds timeout) {
    platform::RunOutput out = real_.run_and_wait(argv, flags, timeout);
    // Recorded once the real call has returned, so that its outcome can be stored. The
    // initializers are positional and must follow the member order of Call.
    calls.push_back({Call::Kind::Run, argv, out, {}, 0, {}, 0});
    return out;
}

Result<> RecordingPlatform::start_detached(const std::vector<std::string>& argv,
                                           std::uint32_t flags) {
    Result<> status = real_.start_detached(argv, flags);
    calls.push_back({Call::Kind::Detached, argv, {}, status, 0, {}, 0});
    return status;
}

Result<> RecordingPlatform::shell_run(std::string_view name) {
    Result<> status = real_.shell_run(name);
    calls.push_back({Call::Kind::Shell, {std::string(name)}, {}, status, 0, {}, 0});
    return status;
}

platform::WindowList RecordingPlatform::top_windows(const platform::WindowOwnerFilter& wanted) {
    platform::WindowList list = real_.top_windows(wanted);
    Call call{Call::Kind::Windows, {}, {}, status_of(list), 0, {}, 0};
    if (list) call.windows = list.value();
    calls.push_back(std::move(call));
    return list;
}

platform::Reply RecordingPlatform::window_reply(std::uint64_t handle,
                                                std::chrono::milliseconds timeout) {
    const platform::Reply reply = real_.window_reply(handle, timeout);
    const bool answered = reply == platform::Reply::Answers;
    Call call{Call::Kind::Probe, {}, {}, {}, 0, {}, 0};
    if (!answered) call.status = failure("no answer");
    call.window = handle;
    calls.push_back(std::move(call));
    return reply;
}

platform::Activation RecordingPlatform::activate_application(std::string_view app_user_model_id,
                                                             std::string_view arguments) {
    platform::Activation started = real_.activate_application(app_user_model_id, arguments);
    // The argument list holds exactly two entries, the application id and then its arguments, even
    // when the arguments are empty.
    calls.push_back({Call::Kind::Activate,
                     {std::string(app_user_model_id), std::string(arguments)},
                     {},
                     status_of(started),
                     0,
                     {},
                     0});
    return started;
}

void RecordingPlatform::pause(platform::Seconds seconds) {
    // Recorded before the wait, unlike the other calls, as there is no result to store. The pause
    // then really takes place.
    calls.push_back({Call::Kind::Pause, {}, {}, {}, seconds.count(), {}, 0});
    real_.pause(seconds);
}

}  // namespace kelvara::win_test
