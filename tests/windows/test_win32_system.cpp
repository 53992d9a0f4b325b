// Environment, folders, files and the executable search on Windows.

#include <gtest/gtest.h>

#include <string>

#include "base/system.hpp"
#include "base/win32_support.hpp"
#include "outlook/platform.hpp"
#include "win32_test_support.hpp"

namespace {

using namespace kelvara;
using win_test::ScopedEnv;
using win_test::TempFolder;

platform::Platform& os() { return platform::real_platform(); }

TEST(Win32Env, TellsUndefinedFromEmpty) {
    {
        // Each ScopedEnv sits in its own block, so the first is undone before the second notes the
        // value it will restore.
        ScopedEnv unset(L"KELVARA_TEST_VAR", std::nullopt);
        EXPECT_EQ(sys::env_var("KELVARA_TEST_VAR"), std::nullopt);
        EXPECT_EQ(os().env("KELVARA_TEST_VAR"), std::nullopt);
    }
    {
        ScopedEnv empty(L"KELVARA_TEST_VAR", L"");
        // Checks with the tests' own reader that an empty variable really is defined, so a failed
        // setup is not mistaken for a wrong answer from the code under test.
        ASSERT_TRUE(win_test::get_env(L"KELVARA_TEST_VAR").has_value()) << "setup: not defined";
        EXPECT_EQ(sys::env_var("KELVARA_TEST_VAR"), std::optional<std::string>(""));
        EXPECT_EQ(os().env("KELVARA_TEST_VAR"), std::optional<std::string>(""));
    }
}

TEST(Win32Env, ReadsValuesOfAnyLengthAsUtf8) {
    // 255 and 256 units lie on either side of a 256-unit buffer: with the terminator the first
    // needs exactly 256 and the second 257. The 5000 units go far beyond such a size, and the
    // first value checks the encoding.
    for (const std::wstring& value :
         {std::wstring(L"C:\\Users\\J\u00FCrgen \u65E5\u672C"), std::wstring(5000, L'x'),
          std::wstring(255, L'y'), std::wstring(256, L'z')}) {
        ScopedEnv set(L"KELVARA_TEST_VAR", value);
        EXPECT_EQ(sys::env_var("KELVARA_TEST_VAR"), win_test::narrow(value)) << value.size();
    }
}

TEST(Win32Env, NamesAreUtf8Too) {
    ScopedEnv set(L"KELVARA_\u00C4_VAR", L"1");
    EXPECT_EQ(sys::env_var("KELVARA_\xC3\x84_VAR"), std::optional<std::string>("1"));
}

TEST(Win32Home, PrefersUserProfile) {
    TempFolder home(L"-home-\u00E9");
    ScopedEnv profile(L"USERPROFILE", home.path());
    EXPECT_EQ(sys::path_to_utf8(sys::home_folder()), win_test::narrow(home.path()));
}

TEST(Win32Home, FallsBackToTheProfileFolderWithoutUserProfile) {
    // Undefined and empty are both tried, since an empty USERPROFILE must not be returned as the
    // home folder.
    for (const std::optional<std::wstring>& value :
         {std::optional<std::wstring>(), std::optional<std::wstring>(L"")}) {
        ScopedEnv profile(L"USERPROFILE", value);
        const std::filesystem::path home = sys::home_folder();
        EXPECT_FALSE(home.empty());
        // Which folder it is depends on the account running the tests, so the check asks for an
        // existing folder and no particular path.
        EXPECT_TRUE(win_test::is_folder(home.wstring())) << sys::path_to_utf8(home);
    }
}

TEST(Win32ExecutablePath, NamesTheTestExecutable) {
    const std::filesystem::path exe = sys::executable_path();
    // The comparison ignores case because the file system does too.
    EXPECT_TRUE(win_test::ends_with_nocase(sys::path_to_utf8(exe), "\\win32_tests.exe"))
        << sys::path_to_utf8(exe);
    EXPECT_TRUE(exe.is_absolute());
    EXPECT_TRUE(win_test::is_file(exe.wstring()));
}

TEST(Win32ExecutablePath, NamesACopyInANonAsciiFolder) {
    TempFolder folder(L"-J\u00FCrgen \u65E5\u672C");
    const std::wstring copy = folder / L"pr\u00F6be.exe";
    win_test::copy_file(win_test::stand_in(L"win32_tests.exe"), copy);
    // The copy is asked to print the path it sees for itself, since the running test executable
    // cannot change its own location. The timeout keeps a hanging copy from blocking the run.
    const platform::RunOutput run = platform::real_platform().run_and_wait(
        {win_test::narrow(copy), std::string(win_test::PRINT_EXECUTABLE_PATH)}, CREATE_NO_WINDOW,
        std::chrono::seconds(20));
    ASSERT_TRUE(run) << run.error();
    // The copy wrote UTF-8, which the capture read as a console tool's OEM
    // text: encode it back to the bytes written.
    const std::wstring wide = win32::to_utf16(run.value().out);
    // Two bytes for each UTF-16 unit leave room for a double-byte OEM code page; the count
    // returned by the conversion then trims the string to what was written.
    std::string written(wide.size() * 2, '\0');
    written.resize(static_cast<std::size_t>(
        ::WideCharToMultiByte(CP_OEMCP, 0, wide.data(), static_cast<int>(wide.size()),
                              written.data(), static_cast<int>(written.size()), nullptr, nullptr)));
    EXPECT_TRUE(win_test::same_path(written, win_test::narrow(copy))) << written;
}

TEST(Win32StdErr, APipeIsNoTerminal) {
    HANDLE read = nullptr, write = nullptr;
    ASSERT_TRUE(::CreatePipe(&read, &write, nullptr, 0));
    // The standard handle belongs to the whole process. Both answers are therefore taken first and
    // checked after the handle is restored and the pipe closed, with no early exit in between.
    const HANDLE saved = ::GetStdHandle(STD_ERROR_HANDLE);
    ::SetStdHandle(STD_ERROR_HANDLE, write);
    const bool terminal = sys::stderr_is_terminal();
    ::SetStdHandle(STD_ERROR_HANDLE, nullptr);
    // A null handle is the second case: having no standard error at all must not count as a
    // terminal either.
    const bool none = sys::stderr_is_terminal();
    ::SetStdHandle(STD_ERROR_HANDLE, saved);
    ::CloseHandle(read);
    ::CloseHandle(write);
    EXPECT_FALSE(terminal);
    EXPECT_FALSE(none);
}

TEST(Win32StdErr, TheNulDeviceIsNoTerminal) {
    // NUL is a character device just as a console is, so a test of the file type alone would take
    // it for a terminal.
    const HANDLE nul = ::CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(nul, INVALID_HANDLE_VALUE);
    const HANDLE saved = ::GetStdHandle(STD_ERROR_HANDLE);
    ::SetStdHandle(STD_ERROR_HANDLE, nul);
    const bool terminal = sys::stderr_is_terminal();
    ::SetStdHandle(STD_ERROR_HANDLE, saved);
    ::CloseHandle(nul);
    EXPECT_FALSE(terminal);
}

// Exit code of this executable run as the standard-error probe.
DWORD probe_stderr(DWORD creation_flags, HANDLE stderr_handle) {
    // The path is quoted because it may contain spaces. The string stays a modifiable local
    // because CreateProcessW may write into its command line buffer.
    std::wstring command = L"\"" + win_test::stand_in(L"win32_tests.exe") + L"\" " +
                           win32::to_utf16(win_test::PROBE_STDERR_TERMINAL);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    // Without a handle the probe gets the standard handles Windows gives it. With one,
    // STARTF_USESTDHANDLES and handle inheritance go together: the flag passes the value on, and
    // inheritance makes it valid in the child.
    if (stderr_handle != nullptr) {
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdError = stderr_handle;
    }
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, stderr_handle != nullptr,
                          creation_flags, nullptr, nullptr, &si, &pi)) {
        ADD_FAILURE() << "CreateProcessW: " << win_test::system_message(::GetLastError());
        // The failure is already recorded, so this value merely lets the caller carry on.
        return 0;
    }
    DWORD code = 0;
    // Bounds the wait at 20 seconds, so a hanging probe becomes a test failure and is ended.
    if (::WaitForSingleObject(pi.hProcess, 20000) != WAIT_OBJECT_0) {
        ADD_FAILURE() << "the probe did not finish";
        ::TerminateProcess(pi.hProcess, 1);
    }
    ::GetExitCodeProcess(pi.hProcess, &code);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    return code;
}

TEST(Win32StdErr, AConsoleIsATerminal) {
    // CREATE_NO_WINDOW gives the probe a console that has no window, so the test does not depend
    // on how it was started itself.
    EXPECT_EQ(probe_stderr(CREATE_NO_WINDOW, nullptr), DWORD{win_test::PROBE_TERMINAL});
}

TEST(Win32StdErr, AConsoleProgramWithStdErrInAPipeHasNoTerminal) {
    // TRUE makes the pipe's handles inheritable; without it the write end's value would mean
    // nothing in the probe.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE read = nullptr, write = nullptr;
    ASSERT_TRUE(::CreatePipe(&read, &write, &inherit, 0));
    // The creation flags match those of the console case, so the redirected handle is what must
    // change the answer: owning a console is not enough.
    const DWORD code = probe_stderr(CREATE_NO_WINDOW, write);
    ::CloseHandle(read);
    ::CloseHandle(write);
    EXPECT_EQ(code, DWORD{win_test::PROBE_NO_TERMINAL});
}

TEST(Win32Exists, FilesAndFoldersWithAnyName) {
    TempFolder folder(L"-\u00E9t\u00E9");
    const std::wstring file = folder / L"\u03A9.exe";
    // An existing executable is copied simply to have a file under this name; it is not run.
    win_test::copy_file(win_test::stand_in(L"stand_in_hang.exe"), file);
    EXPECT_TRUE(os().exists(win_test::narrow(folder.path())));
    EXPECT_TRUE(os().exists(win_test::narrow(file)));
    EXPECT_FALSE(os().exists(win_test::narrow(folder / L"missing.exe")));
    EXPECT_FALSE(os().exists(""));
    // The quotes count as part of the name, so a quoted path to an existing file does not exist.
    EXPECT_FALSE(os().exists("\"" + win_test::narrow(file) + "\""));
}

TEST(Win32FindExecutable, FindsTheSystemsTaskkill) {
    const std::optional<std::string> found = os().find_executable("taskkill");
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(win_test::ends_with_nocase(*found, "\\system32\\taskkill.exe")) << *found;
    EXPECT_TRUE(os().exists(*found));
}

// A private PATH of two folders and a PATHEXT of two extensions.
class Win32FindExecutableOnPath : public testing::Test {
  protected:
    // Members are built in this order and destroyed in reverse. The folders must come before
    // `path`, which uses their names, and PATH is restored before they go.
    TempFolder first{L"-path1"};
    TempFolder second{L"-path \u00E9"};
    ScopedEnv path{L"PATH", L"\"" + second.path() + L"\";;" + first.path() + L"\\"};
    // The extensions are upper case while the test files use lower case, so the matching has to
    // ignore case.
    ScopedEnv pathext{L"PATHEXT", L".EXE;.CMD"};

    void put(const TempFolder& folder, const std::wstring& name) {
        win_test::copy_file(win_test::stand_in(L"stand_in_hang.exe"), folder / name);
    }
    std::optional<std::string> find(const char* name) { return os().find_executable(name); }
};

TEST_F(Win32FindExecutableOnPath, TriesTheExtensionsInEachFolderInOrder) {
    put(first, L"kvtool.exe");
    put(second, L"kvtool.cmd");
    const auto found = find("kvtool");
    ASSERT_TRUE(found.has_value());
    // The .cmd wins although .EXE comes earlier in PATHEXT: all extensions are tried in one folder
    // before the next folder. Going by extension first would return kvtool.exe from `first`.
    EXPECT_TRUE(win_test::same_path(*found, win_test::narrow(second / L"kvtool.cmd"))) << *found;
}

TEST_F(Win32FindExecutableOnPath, TakesANameWithItsExtensionAsGiven) {
    put(first, L"kvtool.exe");
    // A decoy in the folder searched first: adding PATHEXT's extensions to the full name would
    // find this file and not the one asked for.
    put(second, L"kvtool.exe.cmd");
    const auto found = find("kvtool.exe");
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(win_test::same_path(*found, win_test::narrow(first / L"kvtool.exe"))) << *found;
}

TEST_F(Win32FindExecutableOnPath, SkipsFoldersAndOtherExtensions) {
    // Two decoys in the folder searched first: a folder with a matching name, and a file whose
    // extension is not in PATHEXT.
    win_test::make_folder(second / L"kvtool.exe");
    put(second, L"kvtool.com");
    EXPECT_EQ(find("kvtool"), std::nullopt);
    // With a real match in the later folder, the search has to go on past the decoys and not give
    // up at them.
    put(first, L"kvtool.exe");
    const auto found = find("kvtool");
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(win_test::same_path(*found, win_test::narrow(first / L"kvtool.exe"))) << *found;
    EXPECT_EQ(find("kelvara-missing"), std::nullopt);
    EXPECT_EQ(find(""), std::nullopt);
}

}  // namespace
