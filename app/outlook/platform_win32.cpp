// The platform operations on Windows, through the wide-character API: the
// only road by which Outlook control reaches the system. Text crosses into
// UTF-16 through win32_support.hpp; every failure names the call that failed
// and carries the system's error text.

// <windows.h> (from win32_support.hpp) must come before the shell headers.
// clang-format off
#include "base/win32_support.hpp"
#include <objbase.h>
#include <shellapi.h>
#include <shobjidl.h>
// clang-format on

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "base/system.hpp"
#include "outlook/command_line.hpp"
#include "outlook/platform.hpp"

namespace kelvara::platform {
namespace {

using win32::api_failure;
using win32::to_utf16;
using win32::to_utf8;
using win32::UniqueHandle;
using win32::UniqueKey;

// The command line as CreateProcessW wants it: UTF-16 in a writable buffer.
std::wstring wide_command_line(const std::vector<std::string>& argv) {
    return to_utf16(build_command_line(argv));
}

std::string describe(const std::vector<std::string>& argv) {
    return argv.empty() ? std::string("(nothing)") : build_command_line(argv);
}

// The System32 folder (GetSystemDirectoryW): the working folder of every
// process started here, so that neither a program name the child resolves
// nor the shell's search finds a file in our own current folder.
const std::wstring& system32_folder() {
    static const std::wstring folder = [] {
        std::wstring path(MAX_PATH, L'\0');
        UINT n = ::GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
        if (n >= path.size()) {
            path.resize(n);
            n = ::GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
        }
        path.resize(n < path.size() ? n : 0);
        return path;
    }();
    return folder;
}

// The process's current folder switched to System32 while it lives, and back
// after: the shell looks for a bare name in the current folder even when
// lpDirectory names another (measured under Wine), so a program planted in
// ours would be taken. Nothing else in the program depends on the current
// folder; the switches themselves are serialised.
class InSystemFolder {
  public:
    InSystemFolder() : lock_(mutex()) {
        const DWORD n = ::GetCurrentDirectoryW(0, nullptr);
        if (n == 0 || system32_folder().empty()) return;
        saved_.resize(n);
        saved_.resize(::GetCurrentDirectoryW(n, saved_.data()));
        switched_ = !saved_.empty() && ::SetCurrentDirectoryW(system32_folder().c_str());
    }
    ~InSystemFolder() {
        if (switched_) ::SetCurrentDirectoryW(saved_.c_str());
    }
    InSystemFolder(const InSystemFolder&) = delete;
    InSystemFolder& operator=(const InSystemFolder&) = delete;

  private:
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    std::lock_guard<std::mutex> lock_;
    std::wstring saved_;
    bool switched_ = false;
};

// The folder for lpCurrentDirectory: System32, or ours when it cannot be told.
const wchar_t* start_folder() {
    return system32_folder().empty() ? nullptr : system32_folder().c_str();
}

// One end of a captured output stream: the read side, opened for overlapped
// reads, and the write side the child inherits. Anonymous pipes cannot be read
// overlapped, so the pipe is a named one with a name unique to this process.
struct OutputPipe {
    UniqueHandle read;
    UniqueHandle write;
    UniqueHandle event;
    OVERLAPPED overlapped{};
    std::array<char, 64 * 1024> buffer{};
    std::string data;
    bool pending = false;
    bool eof = false;
};

Result<> open_output_pipe(OutputPipe& pipe) {
    static std::atomic<unsigned> counter{0};
    const std::wstring name = L"\\\\.\\pipe\\kelvara-run-" +
                              std::to_wstring(::GetCurrentProcessId()) + L"-" +
                              std::to_wstring(counter.fetch_add(1));
    pipe.read.reset(::CreateNamedPipeW(
        name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 0,
        static_cast<DWORD>(pipe.buffer.size()), 0, nullptr));
    if (!pipe.read) return failure(api_failure("CreateNamedPipeW", ::GetLastError()));
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    pipe.write.reset(::CreateFileW(name.c_str(), GENERIC_WRITE, 0, &inherit, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!pipe.write) return failure(api_failure("CreateFileW (pipe)", ::GetLastError()));
    pipe.event.reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!pipe.event) return failure(api_failure("CreateEventW", ::GetLastError()));
    return {};
}

// Starts the next overlapped read; at the end of the stream marks it done.
Result<> start_read(OutputPipe& pipe) {
    pipe.overlapped = OVERLAPPED{};
    pipe.overlapped.hEvent = pipe.event.get();
    if (::ReadFile(pipe.read.get(), pipe.buffer.data(), static_cast<DWORD>(pipe.buffer.size()),
                   nullptr, &pipe.overlapped) ||
        ::GetLastError() == ERROR_IO_PENDING) {
        // Completed at once or later: either way the event reports it.
        pipe.pending = true;
        return {};
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_BROKEN_PIPE) {
        pipe.eof = true;
        return {};
    }
    return failure(api_failure("ReadFile", error));
}

// Collects a finished read and starts the next one.
Result<> finish_read(OutputPipe& pipe) {
    DWORD n = 0;
    pipe.pending = false;
    if (!::GetOverlappedResult(pipe.read.get(), &pipe.overlapped, &n, FALSE)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_BROKEN_PIPE) {
            pipe.eof = true;
            return {};
        }
        return failure(api_failure("ReadFile", error));
    }
    pipe.data.append(pipe.buffer.data(), n);
    return start_read(pipe);
}

// Abandons a read still in flight; the buffer must outlive the cancellation.
void cancel_read(OutputPipe& pipe) {
    if (!pipe.pending) return;
    ::CancelIoEx(pipe.read.get(), &pipe.overlapped);
    DWORD n = 0;
    ::GetOverlappedResult(pipe.read.get(), &pipe.overlapped, &n, TRUE);
    pipe.pending = false;
}

// The NUL device as an inheritable handle: a child's standard input, so that
// a tool which reads its input sees the end at once instead of waiting on
// ours, or a detached child's output, which then holds no pipe of ours.
Result<> open_null_device(UniqueHandle& handle, DWORD access = GENERIC_READ) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    handle.reset(::CreateFileW(L"NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle) return failure(api_failure("CreateFileW (NUL)", ::GetLastError()));
    return {};
}

// Owns a process-thread attribute list that restricts inheritance to the
// handles given, so that a child started on another thread at the same moment
// cannot pick up this child's pipe ends.
class InheritList {
  public:
    Result<> init(std::array<HANDLE, 3> handles) {
        handles_ = handles;
        SIZE_T size = 0;
        ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        storage_.resize(size);
        auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
        if (!::InitializeProcThreadAttributeList(list, 1, 0, &size))
            return failure(api_failure("InitializeProcThreadAttributeList", ::GetLastError()));
        list_ = list;
        if (!::UpdateProcThreadAttribute(list_, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                         handles_.data(), sizeof(HANDLE) * handles_.size(), nullptr,
                                         nullptr))
            return failure(api_failure("UpdateProcThreadAttribute", ::GetLastError()));
        return {};
    }
    ~InheritList() {
        if (list_ != nullptr) ::DeleteProcThreadAttributeList(list_);
    }
    [[nodiscard]] LPPROC_THREAD_ATTRIBUTE_LIST get() const { return list_; }

  private:
    std::array<HANDLE, 3> handles_{};
    std::vector<unsigned char> storage_;
    LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
};

DWORD wait_millis(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return 0;
    return static_cast<DWORD>(std::min<long long>(left.count(), INFINITE - 1));
}

// COM for the calling thread while it lives; a thread that has COM already
// (in whatever model) keeps it as it was.
class ComApartment {
  public:
    ComApartment()
        : result_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ~ComApartment() {
        if (SUCCEEDED(result_)) ::CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

  private:
    HRESULT result_;
};

// One child whose standard output and standard error are captured, with
// the NUL device as its input.
struct CapturedChild {
    OutputPipe out, err;
    UniqueHandle input;
    InheritList inherit;
    UniqueHandle process;
};

// Opens the streams and starts the child with only them inherited. The
// child then holds the only write ends, so the reads end with it.
Result<> start_captured(CapturedChild& child, const std::vector<std::string>& argv,
                        std::uint32_t creation_flags) {
    Result<> prepared = open_output_pipe(child.out);
    if (prepared) prepared = open_output_pipe(child.err);
    if (prepared) prepared = open_null_device(child.input);
    if (prepared)
        prepared =
            child.inherit.init({child.input.get(), child.out.write.get(), child.err.write.get()});
    if (!prepared) return prepared;

    STARTUPINFOEXW si{};
    si.StartupInfo.cb = sizeof(si);
    si.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    si.StartupInfo.hStdInput = child.input.get();
    si.StartupInfo.hStdOutput = child.out.write.get();
    si.StartupInfo.hStdError = child.err.write.get();
    si.lpAttributeList = child.inherit.get();
    PROCESS_INFORMATION pi{};
    std::wstring command = wide_command_line(argv);
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE,
                          creation_flags | EXTENDED_STARTUPINFO_PRESENT, nullptr, start_folder(),
                          &si.StartupInfo, &pi)) {
        return failure(api_failure("CreateProcessW", ::GetLastError()) + " [" + describe(argv) +
                       "]");
    }
    child.process.reset(pi.hProcess);
    const UniqueHandle thread(pi.hThread);
    child.out.write.reset();
    child.err.write.reset();
    child.input.reset();
    return {};
}

// How the wait for a captured child ended.
struct Waited {
    Result<> status;
    bool exited = false;
    bool timed_out = false;
};

// Reads both streams until the child has ended and closed them, the
// deadline passes, or a read or the wait fails.
Waited read_until_done(CapturedChild& child, std::chrono::steady_clock::time_point deadline) {
    Waited waited;
    waited.status = start_read(child.out);
    if (waited.status) waited.status = start_read(child.err);
    while (waited.status && !(waited.exited && child.out.eof && child.err.eof)) {
        // A child that writes without pause keeps the wait below from ever
        // timing out, so the deadline is checked on every round as well.
        if (std::chrono::steady_clock::now() >= deadline) {
            waited.timed_out = true;
            break;
        }
        std::array<HANDLE, 3> waits{};
        DWORD count = 0;
        for (OutputPipe* p : {&child.out, &child.err}) {
            if (p->pending) waits[count++] = p->event.get();
        }
        if (!waited.exited) waits[count++] = child.process.get();
        const DWORD w = ::WaitForMultipleObjects(count, waits.data(), FALSE, wait_millis(deadline));
        if (w == WAIT_TIMEOUT) {
            waited.timed_out = true;
            break;
        }
        if (w == WAIT_FAILED) {
            waited.status = failure(api_failure("WaitForMultipleObjects", ::GetLastError()));
            break;
        }
        // Serve every stream that has data, so that neither starves the other.
        for (OutputPipe* p : {&child.out, &child.err}) {
            if (waited.status && p->pending && HasOverlappedIoCompleted(&p->overlapped))
                waited.status = finish_read(*p);
        }
        if (!waited.exited && ::WaitForSingleObject(child.process.get(), 0) == WAIT_OBJECT_0)
            waited.exited = true;
    }
    return waited;
}

// Ends a child that is still running after a time-out or a failed read; the
// wait's outcome as the run's status.
Result<> end_unfinished(const CapturedChild& child, const Waited& waited,
                        const std::vector<std::string>& argv, std::chrono::milliseconds timeout) {
    if (!waited.exited && (waited.timed_out || !waited.status)) {
        std::string ended = "ended by TerminateProcess";
        if (!::TerminateProcess(child.process.get(), 1))
            ended = api_failure("TerminateProcess", ::GetLastError());
        else
            ::WaitForSingleObject(child.process.get(), 5000);
        if (waited.timed_out) {
            return failure(describe(argv) + " did not finish within " +
                           std::to_string(timeout.count()) + " ms; " + ended);
        }
    } else if (waited.timed_out) {
        return failure(describe(argv) + " ended, but its output was still open after " +
                       std::to_string(timeout.count()) + " ms");
    }
    return waited.status;
}

class WindowsPlatform final : public Platform {
  public:
    bool is_windows() const override { return true; }

    std::optional<std::string> env(std::string_view name) const override {
        return win32::env_var(name);
    }

    bool exists(const std::string& path) const override {
        return !path.empty() &&
               ::GetFileAttributesW(to_utf16(path).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    std::optional<std::string> find_executable(std::string_view name) const override {
        // The folders of PATH in order, as the command interpreter walks them. A
        // name that ends in one of the PATHEXT extensions is looked for as it
        // is; any other name with each of those extensions appended. SearchPathW
        // does not serve: it keeps the quotes of a quoted PATH entry, accepts a
        // folder that bears the program's name, and tries one extension in
        // every folder before the next extension.
        if (name.empty()) return std::nullopt;
        const std::wstring wname = to_utf16(name);
        std::vector<std::wstring> extensions;
        for (const std::wstring& ext :
             split(to_utf16(env("PATHEXT").value_or(".COM;.EXE;.BAT;.CMD")))) {
            if (!ext.empty()) extensions.push_back(ext);
        }
        std::vector<std::wstring> candidates;
        const std::size_t dot = wname.find_last_of(L'.');
        const std::wstring given_ext = dot == std::wstring::npos ? L"" : wname.substr(dot);
        if (std::any_of(extensions.begin(), extensions.end(), [&](const std::wstring& ext) {
                return ::CompareStringOrdinal(ext.c_str(), -1, given_ext.c_str(), -1, TRUE) ==
                       CSTR_EQUAL;
            })) {
            candidates.push_back(wname);
        } else {
            for (const std::wstring& ext : extensions) candidates.push_back(wname + ext);
        }
        for (std::wstring folder : split(to_utf16(env("PATH").value_or("")))) {
            if (folder.size() >= 2 && folder.front() == L'"' && folder.back() == L'"')
                folder = folder.substr(1, folder.size() - 2);
            if (folder.empty()) continue;
            if (folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
            for (const std::wstring& candidate : candidates) {
                if (auto found = program_file(folder + candidate)) return found;
            }
        }
        return std::nullopt;
    }

    RunOutput run_and_wait(const std::vector<std::string>& argv, std::uint32_t creation_flags,
                           std::chrono::milliseconds timeout) override {
        if (argv.empty()) return failure("run: no program given");
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        CapturedChild child;
        if (Result<> started = start_captured(child, argv, creation_flags); !started)
            return failure(started.error());
        const Waited waited = read_until_done(child, deadline);
        const Result<> ended = end_unfinished(child, waited, argv, timeout);
        cancel_read(child.out);
        cancel_read(child.err);
        if (!ended) return failure(ended.error());

        DWORD code = 0;
        if (!::GetExitCodeProcess(child.process.get(), &code))
            return failure(api_failure("GetExitCodeProcess", ::GetLastError()));
        ProcessOutput result;
        result.exit_code = static_cast<int>(code);
        // A console tool started without a window writes in the OEM code
        // page, not the ANSI one ("Acc\x8As" is "Accès" in code page 850).
        const UINT code_page = ::GetOEMCP();
        if (!win32::code_page_to_utf8(child.out.data, code_page, result.out) ||
            !win32::code_page_to_utf8(child.err.data, code_page, result.err)) {
            return failure(api_failure("MultiByteToWideChar", ::GetLastError()) + " (output of " +
                           describe(argv) + ")");
        }
        return result;
    }

    Result<> start_detached(const std::vector<std::string>& argv,
                            std::uint32_t creation_flags) override {
        if (argv.empty()) return failure("start: no program given");
        // The NUL device as all three standard handles: without
        // STARTF_USESTDHANDLES a console child may still be given copies of
        // ours (Wine duplicates them), which would keep a pipe of our caller
        // open for as long as Outlook runs. The flag wants its handles
        // inherited (bInheritHandles TRUE), so the attribute list limits the
        // inheritance to these three.
        UniqueHandle input, output, error;
        InheritList inherit;
        Result<> prepared = open_null_device(input);
        if (prepared) prepared = open_null_device(output, GENERIC_WRITE);
        if (prepared) prepared = open_null_device(error, GENERIC_WRITE);
        if (prepared) prepared = inherit.init({input.get(), output.get(), error.get()});
        if (!prepared) return prepared;
        STARTUPINFOEXW si{};
        si.StartupInfo.cb = sizeof(si);
        si.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
        si.StartupInfo.hStdInput = input.get();
        si.StartupInfo.hStdOutput = output.get();
        si.StartupInfo.hStdError = error.get();
        si.lpAttributeList = inherit.get();
        PROCESS_INFORMATION pi{};
        std::wstring command = wide_command_line(argv);
        if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE,
                              creation_flags | EXTENDED_STARTUPINFO_PRESENT, nullptr,
                              start_folder(), &si.StartupInfo, &pi)) {
            return failure(api_failure("CreateProcessW", ::GetLastError()) + " [" + describe(argv) +
                           "]");
        }
        // Nothing waits for the child: its handles are closed on return.
        const UniqueHandle thread(pi.hThread);
        const UniqueHandle process(pi.hProcess);
        return {};
    }

    RegistryValue read_default_value(Hive hive, std::string_view key,
                                     RegistryView view) const override {
        RegistryValue value;
        const bool bits32 = view == RegistryView::Bits32;
        const std::string where = std::string(hive_name(hive)) + "\\" + std::string(key) +
                                  (bits32 ? " (32-bit view)" : "");
        UniqueKey opened;
        const LSTATUS open = ::RegOpenKeyExW(
            hive == Hive::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER,
            to_utf16(key).c_str(), 0,
            KEY_QUERY_VALUE | (bits32 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY), opened.put());
        if (open != ERROR_SUCCESS) {
            value.error =
                api_failure("RegOpenKeyExW", static_cast<DWORD>(open)) + " [" + where + "]";
            return value;
        }
        std::vector<BYTE> data(512);
        DWORD type = 0;
        LSTATUS query = ERROR_MORE_DATA;
        // The value may grow between two calls; ask again until it fits.
        for (int attempt = 0; attempt < 8 && query == ERROR_MORE_DATA; ++attempt) {
            DWORD size = static_cast<DWORD>(data.size());
            query = ::RegQueryValueExW(opened.get(), nullptr, nullptr, &type, data.data(), &size);
            if (query == ERROR_SUCCESS) data.resize(size);
            if (query == ERROR_MORE_DATA) data.resize(std::max<std::size_t>(size, data.size() * 2));
        }
        if (query != ERROR_SUCCESS) {
            value.error =
                api_failure("RegQueryValueExW", static_cast<DWORD>(query)) + " [" + where + "]";
            return value;
        }
        value.type = type;
        if (type != REG_SZ && type != REG_EXPAND_SZ) {
            value.kind = RegistryValue::Kind::NotText;
            return value;
        }
        // Stored as is: no expansion; only the terminating NULs go (a value
        // written without one, or with an odd byte count, is taken as it is).
        std::wstring text(data.size() / sizeof(wchar_t), L'\0');
        std::copy_n(data.data(), text.size() * sizeof(wchar_t),
                    reinterpret_cast<BYTE*>(text.data()));
        while (!text.empty() && text.back() == L'\0') text.pop_back();
        value.kind = RegistryValue::Kind::Text;
        value.text = to_utf8(text);
        if (type == REG_EXPAND_SZ) {
            // The size asked for includes the terminating NUL; 0 is a failure.
            const DWORD need = ::ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
            std::wstring expanded(need, L'\0');
            if (need > 0 &&
                ::ExpandEnvironmentStringsW(text.c_str(), expanded.data(), need) == need) {
                expanded.resize(need - 1);
                value.expanded = to_utf8(expanded);
            }
        }
        return value;
    }

    Result<> shell_run(std::string_view name) override {
        // The shell may hand the start to COM objects; it wants COM on this thread.
        const ComApartment com;
        const InSystemFolder in_system_folder;
        const std::wstring file = to_utf16(name);
        SHELLEXECUTEINFOW sei{};
        sei.cbSize = sizeof(sei);
        // Wait for the hand-over before returning, and report errors here, not in a dialog.
        sei.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
        sei.lpVerb = nullptr;
        sei.lpFile = file.c_str();
        sei.lpParameters = nullptr;
        sei.lpDirectory = start_folder();
        sei.nShow = SW_SHOWNORMAL;
        ::SetLastError(ERROR_SUCCESS);
        if (::ShellExecuteExW(&sei)) return {};
        const DWORD code = ::GetLastError();
        if (code != ERROR_SUCCESS)
            return failure(api_failure("ShellExecuteExW", code) + " [" + std::string(name) + "]");
        // Some failures leave only the shell's own SE_ERR_* value in hInstApp.
        return failure(
            "ShellExecuteExW failed: " +
            shell_error_text(static_cast<long>(reinterpret_cast<INT_PTR>(sei.hInstApp))) + " [" +
            std::string(name) + "]");
    }

    void pause(Seconds seconds) override { std::this_thread::sleep_for(seconds); }

    Seconds clock() const override { return std::chrono::steady_clock::now().time_since_epoch(); }

    std::optional<std::uint32_t> session_id() const override { return sys::session_id(); }

    WindowList top_windows(const WindowOwnerFilter& wanted) override {
        std::vector<std::pair<HWND, DWORD>> found;
        auto collect = [](HWND window, LPARAM param) -> BOOL {
            DWORD pid = 0;
            if (::GetWindowThreadProcessId(window, &pid) != 0)
                reinterpret_cast<std::vector<std::pair<HWND, DWORD>>*>(param)->emplace_back(window,
                                                                                            pid);
            return TRUE;
        };
        if (!::EnumWindows(collect, reinterpret_cast<LPARAM>(&found)))
            return failure(api_failure("EnumWindows", ::GetLastError()));
        // Each owning process is looked up once: a desk has many windows in few processes.
        struct Owner {
            std::string image;
            std::optional<std::uint32_t> session;
            bool wanted = false;
        };
        std::map<DWORD, Owner> owners;
        std::vector<TopWindow> list;
        for (const auto& [window, pid] : found) {
            auto [at, fresh] = owners.try_emplace(pid);
            Owner& owner = at->second;
            if (fresh) {
                owner.image = image_name(pid);
                DWORD session = 0;
                if (::ProcessIdToSessionId(pid, &session)) owner.session = session;
                owner.wanted = !wanted || wanted(pid, owner.image, owner.session);
            }
            // An owned window (a dialog, a tool window) closes with its owner.
            if (!owner.wanted || ::GetWindow(window, GW_OWNER) != nullptr) continue;
            list.push_back({static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(window)),
                            pid, owner.image, owner.session, ::IsWindowVisible(window) != FALSE,
                            ::IsWindowEnabled(window) != FALSE});
        }
        return list;
    }

    Reply window_reply(std::uint64_t handle, std::chrono::milliseconds timeout) override {
        DWORD_PTR result = 0;
        ::SetLastError(ERROR_SUCCESS);
        if (::SendMessageTimeoutW(
                window_of(handle), WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK,
                static_cast<UINT>(std::min<long long>(timeout.count(), INFINITE - 1)),
                &result) != 0)
            return Reply::Answers;
        // User Interface Privilege Isolation drops a message to a process of
        // a higher integrity level and says so; a hung window times out.
        return ::GetLastError() == ERROR_ACCESS_DENIED ? Reply::Refused : Reply::Hung;
    }

    Result<> post_close(std::uint64_t handle) override {
        if (::PostMessageW(window_of(handle), WM_CLOSE, 0, 0)) return {};
        return failure(api_failure("PostMessageW (WM_CLOSE)", ::GetLastError()));
    }

    WindowState window_state(std::uint64_t handle) override {
        const HWND window = window_of(handle);
        if (!::IsWindow(window)) return {};
        return {true, ::IsWindowVisible(window) != FALSE, ::IsWindowEnabled(window) != FALSE};
    }

    std::optional<std::uint64_t> shown_owned_window(std::uint64_t owner) override {
        struct Search {
            HWND owner;
            HWND found = nullptr;
        } search{window_of(owner)};
        const DWORD thread = ::GetWindowThreadProcessId(search.owner, nullptr);
        if (thread == 0) return std::nullopt;
        auto look = [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            if (::GetWindow(window, GW_OWNER) != s->owner || !::IsWindowVisible(window))
                return TRUE;
            s->found = window;
            return FALSE;
        };
        ::EnumThreadWindows(thread, look, reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr) return std::nullopt;
        return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(search.found));
    }

    Result<> bring_to_front(std::uint64_t handle) override {
        if (::SetForegroundWindow(window_of(handle))) return {};
        return failure("SetForegroundWindow failed: the system kept the foreground where it was");
    }

    Result<> allow_foreground(std::uint32_t pid) override {
        if (::AllowSetForegroundWindow(pid)) return {};
        return failure(api_failure("AllowSetForegroundWindow", ::GetLastError()));
    }

    ExitWait wait_for_exit(const std::vector<std::uint32_t>& pids, Seconds timeout) override {
        std::vector<UniqueHandle> processes;
        for (std::uint32_t pid : pids) {
            UniqueHandle process(::OpenProcess(SYNCHRONIZE, FALSE, pid));
            if (!process) {
                // Gone already, or not ours to wait on: the listing tells which.
                return ExitWait::Unavailable;
            }
            processes.push_back(std::move(process));
        }
        if (processes.empty()) return ExitWait::Ended;
        if (processes.size() > MAXIMUM_WAIT_OBJECTS) return ExitWait::Unavailable;
        std::vector<HANDLE> handles;
        for (const UniqueHandle& p : processes) handles.push_back(p.get());
        const auto millis = static_cast<DWORD>(
            std::clamp<double>(timeout.count() * 1000.0, 0.0, static_cast<double>(INFINITE - 1)));
        const DWORD w = ::WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(),
                                                 TRUE, millis);
        if (w == WAIT_TIMEOUT) return ExitWait::TimedOut;
        if (w == WAIT_FAILED) return ExitWait::Unavailable;
        return ExitWait::Ended;
    }

    Result<bool> package_installed(std::string_view package_family_name) override {
        // Windows 8 and later; looked up at run time, as the SDK headers of
        // the toolchain do not declare it.
        using Query = LONG(WINAPI*)(PCWSTR, UINT32*, PWSTR*, UINT32*, WCHAR*);
        static const auto query = reinterpret_cast<Query>(reinterpret_cast<void*>(
            ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "GetPackagesByPackageFamily")));
        if (query == nullptr) return failure("GetPackagesByPackageFamily is not available");
        const std::wstring family = to_utf16(package_family_name);
        UINT32 count = 0, length = 0;
        const LONG status = query(family.c_str(), &count, nullptr, &length, nullptr);
        // With no room given, a family that has packages asks for room.
        if (status == ERROR_INSUFFICIENT_BUFFER) return true;
        if (status == ERROR_SUCCESS) return count > 0;
        return failure(api_failure("GetPackagesByPackageFamily", static_cast<DWORD>(status)));
    }

    Activation activate_application(std::string_view app_user_model_id,
                                    std::string_view arguments) override {
        const ComApartment com;
        IApplicationActivationManager* manager = nullptr;
        HRESULT hr = ::CoCreateInstance(CLSID_ApplicationActivationManager, nullptr,
                                        CLSCTX_LOCAL_SERVER, IID_IApplicationActivationManager,
                                        reinterpret_cast<void**>(&manager));
        if (FAILED(hr))
            return failure(
                win32::hresult_failure("CoCreateInstance (ApplicationActivationManager)", hr));
        const std::wstring id = to_utf16(app_user_model_id);
        const std::wstring args = to_utf16(arguments);
        DWORD pid = 0;
        hr = manager->ActivateApplication(id.c_str(), args.empty() ? nullptr : args.c_str(),
                                          AO_NOERRORUI, &pid);
        manager->Release();
        if (FAILED(hr)) return failure(win32::hresult_failure("ActivateApplication", hr));
        return static_cast<std::uint32_t>(pid);
    }

  private:
    static HWND window_of(std::uint64_t handle) {
        return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle));
    }

    // The file name of a process's image; "" when it cannot be told.
    static std::string image_name(DWORD pid) {
        const UniqueHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
        if (!process) return {};
        std::wstring path(32768, L'\0');
        DWORD size = static_cast<DWORD>(path.size());
        if (!::QueryFullProcessImageNameW(process.get(), 0, path.data(), &size)) return {};
        path.resize(size);
        const std::size_t slash = path.find_last_of(L"\\/");
        return to_utf8(slash == std::wstring::npos ? path : path.substr(slash + 1));
    }

    static std::vector<std::wstring> split(const std::wstring& list) {
        std::vector<std::wstring> parts;
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = list.find(L';', start);
            parts.push_back(list.substr(start, end == std::wstring::npos ? end : end - start));
            if (end == std::wstring::npos) break;
            start = end + 1;
        }
        return parts;
    }

    // The full path of a candidate when it is an existing file (not a folder).
    static std::optional<std::string> program_file(const std::wstring& candidate) {
        const DWORD attributes = ::GetFileAttributesW(candidate.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return std::nullopt;
        const DWORD n = ::GetFullPathNameW(candidate.c_str(), 0, nullptr, nullptr);
        if (n == 0) return to_utf8(candidate);
        std::wstring full(n, L'\0');
        const DWORD written = ::GetFullPathNameW(candidate.c_str(), n, full.data(), nullptr);
        full.resize(written < n ? written : 0);
        return to_utf8(full.empty() ? candidate : full);
    }
};

}  // namespace

Platform& real_platform() {
    static WindowsPlatform* platform = new WindowsPlatform;
    return *platform;
}

}  // namespace kelvara::platform
