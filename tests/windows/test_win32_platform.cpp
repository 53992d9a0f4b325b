// Process starts on Windows: run and wait with captured output and a
// time-out, detached starts, and the shell run, against stand-in programs.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "outlook/command_line.hpp"
#include "outlook/platform.hpp"
#include "win32_test_support.hpp"

namespace {

using namespace kelvara;
using win_test::narrow;
using win_test::stand_in;

constexpr std::uint32_t NO_WINDOW = CREATE_NO_WINDOW;

platform::Platform& os() { return platform::real_platform(); }

std::string program(const wchar_t* name) { return narrow(stand_in(name)); }

// Repeats 26 letters from the given one, so letters('a', 28) ends in "zab". A block lost or
// doubled in transit shows up as a shift: 4096 missing bytes move what follows by 14 letters.
std::string letters(char first, std::size_t count) {
    std::string s(count, ' ');
    for (std::size_t i = 0; i < count; ++i) s[i] = static_cast<char>(first + i % 26);
    return s;
}

class Win32Run : public testing::Test {
  protected:
    // Runs after a failed ASSERT too, so a child left hanging cannot spoil the process counts of
    // the next test.
    void TearDown() override {
        // Whatever a test left behind goes with it.
        win_test::kill_processes(L"stand_in_hang.exe");
    }
};

TEST_F(Win32Run, EndsAHangingChildAtTheTimeOut) {
    const platform::RunOutput run = os().run_and_wait({program(L"stand_in_hang.exe"), "x"},
                                                      NO_WINDOW, std::chrono::milliseconds(400));
    EXPECT_FALSE(run);
    EXPECT_NE(run.error().find("did not finish within 400 ms"), std::string::npos) << run.error();
    EXPECT_NE(run.error().find("TerminateProcess"), std::string::npos) << run.error();
    // Counted once, with no polling: the child must be gone by the time run_and_wait returns, not
    // merely told to end.
    EXPECT_EQ(win_test::count_processes(L"stand_in_hang.exe"), 0);
}

TEST_F(Win32Run, CollectsLargeOutputOnBothStreams) {
    // One mebibyte is far more than a pipe buffers by default. A parent that waited for the exit
    // before reading, or drained one stream before touching the other, would leave the child
    // blocked in a write until the time-out.
    constexpr std::size_t size = 1024 * 1024;
    const platform::RunOutput run =
        os().run_and_wait({program(L"stand_in_chatter.exe"), "flood", std::to_string(size), "3"},
                          NO_WINDOW, std::chrono::seconds(60));
    ASSERT_TRUE(run) << run.error();
    // A non-zero exit code is still a successful run: the result holds a value, and the 3 passed
    // as the last argument comes back in it.
    EXPECT_EQ(run.value().exit_code, 3);
    ASSERT_EQ(run.value().out.size(), size);
    ASSERT_EQ(run.value().err.size(), size);
    // Compared inside EXPECT_TRUE rather than with EXPECT_EQ, so that a mismatch does not print
    // two strings of a megabyte each.
    EXPECT_TRUE(run.value().out == letters('a', size)) << "standard output differs";
    EXPECT_TRUE(run.value().err == letters('A', size)) << "standard error differs";
}

TEST_F(Win32Run, ReportsTheExitCodeOfAQuietChild) {
    const platform::RunOutput run = os().run_and_wait(
        {program(L"stand_in_chatter.exe"), "flood", "0", "0"}, NO_WINDOW, std::chrono::seconds(20));
    ASSERT_TRUE(run) << run.error();
    EXPECT_EQ(run.value().exit_code, 0);
    EXPECT_EQ(run.value().out, "");
    EXPECT_EQ(run.value().err, "");
}

TEST_F(Win32Run, GivesTheChildAnEmptyInputNotOurs) {
    // Our own input is a pipe holding data and never closed: a child that got
    // it would read the data and then wait for more until the time-out.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE read = nullptr, write = nullptr;
    // The handles have to be inheritable, otherwise no child could receive them and the test would
    // prove nothing.
    ASSERT_TRUE(::CreatePipe(&read, &write, &inherit, 0));
    DWORD written = 0;
    ASSERT_TRUE(::WriteFile(write, "abc", 3, &written, nullptr));
    // Put back right after the run and before the next ASSERT, which returns from the test on
    // failure and would leave later tests with a closed pipe as their input.
    const HANDLE saved = ::GetStdHandle(STD_INPUT_HANDLE);
    ::SetStdHandle(STD_INPUT_HANDLE, read);
    const platform::RunOutput run = os().run_and_wait({program(L"stand_in_chatter.exe"), "stdin"},
                                                      NO_WINDOW, std::chrono::seconds(5));
    ::SetStdHandle(STD_INPUT_HANDLE, saved);
    ::CloseHandle(read);
    ::CloseHandle(write);
    ASSERT_TRUE(run) << run.error();
    EXPECT_EQ(run.value().out, "read 0\n");
}

TEST_F(Win32Run, DecodesOutputFromTheOemCodePage) {
    // A console tool writes "Accès refusé." in code page 850 (437 has the same
    // bytes for it); read as ANSI it would be "AccŠs refus‚.".
    if (::GetOEMCP() != 850 && ::GetOEMCP() != 437)
        GTEST_SKIP() << "OEM code page is " << ::GetOEMCP() << ", not 850 or 437";
    // The bytes travel as hex digits, plain ASCII, so the argument itself does not depend on any
    // code page.
    const platform::RunOutput run = os().run_and_wait(
        {program(L"stand_in_chatter.exe"), "bytes", "4163638A73207265667573822E0D0A"}, NO_WINDOW,
        std::chrono::seconds(20));
    ASSERT_TRUE(run) << run.error();
    // The result is UTF-8: byte 8A becomes C3 A8 and byte 82 becomes C3 A9. The closing CR LF
    // stays as it was written.
    EXPECT_EQ(run.value().out, "Acc\xC3\xA8s refus\xC3\xA9.\r\n");
}

TEST_F(Win32Run, ReportsAProgramThatCannotStart) {
    const std::string missing = "C:\\kelvara-missing\\nothing.exe";
    const platform::RunOutput run =
        os().run_and_wait({missing, "/x"}, NO_WINDOW, std::chrono::seconds(5));
    ASSERT_FALSE(run);
    const std::string& e = run.error();
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(e.rfind("CreateProcessW failed: ", 0), 0u) << e;
    // Either code is accepted, since the folder is missing as well as the file. The text is looked
    // up by code because system messages depend on the display language.
    EXPECT_TRUE(e.find(win_test::system_message(ERROR_PATH_NOT_FOUND)) != std::string::npos ||
                e.find(win_test::system_message(ERROR_FILE_NOT_FOUND)) != std::string::npos)
        << e;
    EXPECT_NE(e.find(missing), std::string::npos) << e;
}

TEST_F(Win32Run, ResolvesABareNameByTheSystemsSearch) {
    // "tasklist" is the stand-in in the prefix's System32, found by the search.
    const platform::RunOutput run = os().run_and_wait(
        {"tasklist", "/FI", "IMAGENAME eq WIN32_TESTS.EXE"}, NO_WINDOW, std::chrono::seconds(10));
    ASSERT_TRUE(run) << run.error();
    // The filter is in upper case and the expected name in lower case, so an echo of the argument
    // could not satisfy this.
    EXPECT_NE(run.value().out.find("win32_tests.exe"), std::string::npos) << run.value().out;
    EXPECT_NE(run.value().out.find("Image Name"), std::string::npos) << run.value().out;
}

struct QuotingCase {
    // Also becomes part of the test's name, where GoogleTest allows only letters, digits and
    // underscores.
    const char* name;
    std::vector<std::string> args;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// QuotingCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const QuotingCase& c, std::ostream* os) { *os << c.name; }

class Win32Quoting : public testing::TestWithParam<QuotingCase> {};

TEST_P(Win32Quoting, ArgumentsArriveIntact) {
    std::vector<std::string> argv = {program(L"stand_in_echo.exe")};
    std::string expected;
    for (const std::string& arg : GetParam().args) {
        argv.push_back(arg);
        // One line per argument, without argv[0]. The case "empty" expects a blank line for each
        // empty string, so a dropped argument changes the output. An argument holding a newline
        // would make the comparison ambiguous.
        expected += arg + "\n";
    }
    const platform::RunOutput run = os().run_and_wait(argv, NO_WINDOW, std::chrono::seconds(20));
    ASSERT_TRUE(run) << run.error();
    EXPECT_EQ(run.value().out, expected) << platform::build_command_line(argv);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Win32Quoting,
    testing::Values(
        QuotingCase{"filter", {"/FI", "IMAGENAME eq OUTLOOK.EXE"}},
        QuotingCase{"blanks_and_tabs", {" lead", "trail ", "in\tside", "\t", " "}},
        QuotingCase{"empty", {"", "start", "", "outlook", "/safe", ""}},
        QuotingCase{"quotes", {"\"", "say \"hi\"", "x\"y", "\"\"", "a \"\" b"}},
        QuotingCase{"backslashes", {"C:\\dir\\", "C:\\my dir\\", "x y\\\\", "\\\\server\\share"}},
        QuotingCase{"backslashes_and_quotes", {"x\\\"y", "a b\\\"", "\\\"", "\\\\\"\\\\"}},
        QuotingCase{"program_path_style", {"C:\\Program Files\\Microsoft Office\\OUTLOOK.EXE"}}),
    [](const testing::TestParamInfo<QuotingCase>& info) { return info.param.name; });

class Win32StartDetached : public testing::Test {
  protected:
    win_test::TempFolder folder;
    std::wstring record = folder / L"record.txt";
    // Set in this process so that a started child can inherit it; start_detached takes no
    // environment of its own.
    win_test::ScopedEnv record_env{L"KELVARA_STAND_IN_RECORD", record};

    void TearDown() override {
        win_test::kill_processes(L"stand_in_outlook.exe");
        win_test::kill_processes(L"stand_in_hang.exe");
    }
};

TEST_F(Win32StartDetached, StartsWithTheArgumentsAndReturnsAtOnce) {
    const Result<> started = os().start_detached(
        {program(L"stand_in_outlook.exe"), "/safe", "two words", ""}, NO_WINDOW);
    ASSERT_TRUE(started) << started.error();
    // start_detached returns without waiting for the child, so the record may not exist yet and
    // has to be waited for.
    const win_test::LaunchRecord r = win_test::wait_for_launch_record(record);
    ASSERT_FALSE(r.exe.empty()) << "no stand-in Outlook started";
    EXPECT_TRUE(win_test::same_path(r.exe, program(L"stand_in_outlook.exe"))) << r.exe;
    // The trailing empty argument is the one most easily lost when a command line is joined.
    EXPECT_EQ(r.args, (std::vector<std::string>{"/safe", "two words", ""})) << r.command_line;
    // Detached: it is still running, nobody waited for it.
    EXPECT_EQ(win_test::count_processes(L"stand_in_outlook.exe"), 1);
}

TEST_F(Win32StartDetached, PassesNoHandleToTheChild) {
    // An inheritable pipe set as this process's standard output: if the child
    // got a copy of the write end, the pipe would not report it closed.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE read = nullptr, write = nullptr;
    ASSERT_TRUE(::CreatePipe(&read, &write, &inherit, 0));
    // Both outputs are redirected only around the start and restored before the first ASSERT that
    // follows, so that GoogleTest's own messages do not go into the pipe.
    const HANDLE saved_out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE saved_err = ::GetStdHandle(STD_ERROR_HANDLE);
    ::SetStdHandle(STD_OUTPUT_HANDLE, write);
    ::SetStdHandle(STD_ERROR_HANDLE, write);
    // Our write end is closed after this start, because a pipe counts as broken only once its last
    // write handle is gone. From then on only a copy in the child could keep it open.
    const Result<> started = os().start_detached({program(L"stand_in_hang.exe")}, NO_WINDOW);
    ::SetStdHandle(STD_OUTPUT_HANDLE, saved_out);
    ::SetStdHandle(STD_ERROR_HANDLE, saved_err);
    ::CloseHandle(write);
    ASSERT_TRUE(started) << started.error();
    // The child is up once it shows in the listing; it may have tried to write.
    for (int i = 0; i < 250 && win_test::count_processes(L"stand_in_hang.exe") == 0; ++i)
        ::Sleep(20);
    // Polled for up to 250 times 20 ms, about 5 seconds. The child must still be running here: had
    // it ended, any copy it held would be closed too and the check below would pass for the wrong
    // reason.
    ASSERT_EQ(win_test::count_processes(L"stand_in_hang.exe"), 1);
    DWORD available = 0;
    // A peek with no buffer takes no data and does not block, whereas a read would hang if the
    // child did hold the write end.
    const BOOL open = ::PeekNamedPipe(read, nullptr, 0, nullptr, &available, nullptr);
    // Fetched before CloseHandle, which may overwrite the last error.
    const DWORD error = ::GetLastError();
    ::CloseHandle(read);
    EXPECT_FALSE(open) << "the child holds the pipe";
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_BROKEN_PIPE));
    EXPECT_EQ(available, 0u);
}

TEST_F(Win32StartDetached, ReportsAProgramThatCannotStart) {
    // Not waiting for the child does not hide a failed start: the error comes back from the call
    // itself.
    const Result<> started =
        os().start_detached({"C:\\kelvara-missing\\OUTLOOK.EXE", "/safe"}, NO_WINDOW);
    ASSERT_FALSE(started);
    EXPECT_EQ(started.error().rfind("CreateProcessW failed: ", 0), 0u) << started.error();
    // The message carries the whole command line; neither part has a blank, so both appear without
    // quotes.
    EXPECT_NE(started.error().find("C:\\kelvara-missing\\OUTLOOK.EXE /safe"), std::string::npos)
        << started.error();
}

TEST(Win32ShellRun, ReportsANameTheShellCannotFind) {
    // The call has to come back with an error by itself: a message box from the shell would hold
    // up an unattended run here.
    const Result<> run = os().shell_run("kelvara-no-such-program-here");
    ASSERT_FALSE(run);
    EXPECT_EQ(run.error().rfind("ShellExecuteExW failed: ", 0), 0u) << run.error();
    EXPECT_NE(run.error().find("(error "), std::string::npos) << run.error();
}

}  // namespace
