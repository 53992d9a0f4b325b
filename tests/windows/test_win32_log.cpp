// The log file and the data folder on Windows: wide paths with non-ASCII
// folder names, CR LF line endings, rotation by the bytes actually written,
// a file another program holds without delete sharing, a crashed last line.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "base/config.hpp"
#include "base/system.hpp"
#include "log/logger.hpp"
#include "win32_test_support.hpp"

namespace {

using namespace kelvara;
using win_test::narrow;
using win_test::TempFolder;

// Splits a file at CR LF; false when a line feed comes without its carriage
// return or the file does not end with a line break.
bool crlf_lines(const std::string& text, std::vector<std::string>& lines) {
    lines.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t lf = text.find('\n', at);
        if (lf == std::string::npos || lf == at || text[lf - 1] != '\r') return false;
        lines.push_back(text.substr(at, lf - 1 - at));
        at = lf + 1;
    }
    return true;
}

class Win32Log : public testing::Test {
  protected:
    TempFolder folder{L"-\u00DCberwachung \u65E5\u672C\u8A9E"};
    std::wstring file = folder / L"app.log";

    void TearDown() override { (void)logger::configure({win_test::test_log_file(), false}); }
};

TEST_F(Win32Log, RotatesWithCrLfLinesInANonAsciiFolder) {
    constexpr std::uintmax_t max_bytes = 400;
    ASSERT_TRUE(logger::configure({std::filesystem::path(file), false, max_bytes, 3}));
    logger::Channel& channel = logger::get_logger("win32_log");
    constexpr int records = 60;
    for (int i = 0; i < records; ++i) channel.info("record %s of \xC3\xA9t\xC3\xA9", i);

    EXPECT_FALSE(win_test::is_file(file + L".4"));
    // Newest file last: app.log.3, .2, .1, app.log hold consecutive records.
    int expected = -1;
    for (const std::wstring& name : {file + L".3", file + L".2", file + L".1", file}) {
        ASSERT_TRUE(win_test::is_file(name)) << narrow(name);
        const std::string text = win_test::read_file(name);
        EXPECT_LT(text.size(), max_bytes) << narrow(name);
        std::vector<std::string> lines;
        ASSERT_TRUE(crlf_lines(text, lines)) << narrow(name) << " has a line not ended by CR LF";
        ASSERT_FALSE(lines.empty());
        for (const std::string& line : lines) {
            const std::string tail = " | INFO    | win32_log | record ";
            const std::size_t at = line.find(tail);
            ASSERT_NE(at, std::string::npos) << line;
            const int number = std::stoi(line.substr(at + tail.size()));
            if (expected >= 0) {
                EXPECT_EQ(number, expected) << narrow(name);
            }
            expected = number + 1;
            const std::string suffix = " of \xC3\xA9t\xC3\xA9";
            EXPECT_EQ(line.substr(line.size() - suffix.size()), suffix) << line;
        }
    }
    EXPECT_EQ(expected, records);
}

TEST_F(Win32Log, CountsTheCarriageReturnsTowardsTheLimit) {
    // Each record is exactly one line; with CR LF it is one byte longer than
    // with LF, and the file must still stay below the limit.
    std::string sample;
    {
        ASSERT_TRUE(logger::configure({std::filesystem::path(file), false}));
        logger::get_logger("win32_log").info("x");
        sample = win_test::read_file(file);
    }
    ASSERT_GT(sample.size(), 2u);
    ASSERT_EQ(sample.substr(sample.size() - 2), "\r\n");
    // Four records would reach the limit by one byte only when each CR is
    // counted: the fourth rotates, where counting LF alone would not.
    const std::uintmax_t limit = sample.size() * 4 - 1;
    const std::wstring counted = folder / L"counted.log";
    ASSERT_TRUE(logger::configure({std::filesystem::path(counted), false, limit, 1}));
    for (int i = 0; i < 4; ++i) logger::get_logger("win32_log").info("x");
    EXPECT_EQ(win_test::read_file(counted + L".1").size(), sample.size() * 3);
    EXPECT_EQ(win_test::read_file(counted).size(), sample.size());
}

TEST_F(Win32Log, AFileHeldOpenElsewhereKeepsTheLogGoingAndTheBackupsIntact) {
    for (const wchar_t* suffix : {L".1", L".2", L".3"}) {
        std::FILE* f = _wfopen((file + suffix).c_str(), L"wb");
        ASSERT_NE(f, nullptr);
        std::fputs("backup", f);
        std::fclose(f);
    }
    ASSERT_TRUE(logger::configure({std::filesystem::path(file), false, 64, 3}));
    // Another program (a second instance, an editor) holds the file open
    // without letting it be renamed.
    HANDLE other = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    for (int i = 0; i < 5; ++i) logger::get_logger("win32_log").info("record %s of five", i);

    for (const wchar_t* suffix : {L".1", L".2", L".3"})
        EXPECT_EQ(win_test::read_file(file + suffix), "backup") << narrow(suffix);
    EXPECT_FALSE(win_test::is_file(file + L".rotating"));
    std::vector<std::string> lines;
    ASSERT_TRUE(crlf_lines(win_test::read_file(file), lines));
    // Every record, and one warning about the rotation rather than one per record.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[1].find(" | WARNING | logger | Cannot rotate the log file "), std::string::npos)
        << lines[1];
    for (int i = 0; i < 5; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i < 1 ? 0 : i + 1)];
        EXPECT_NE(line.find("| record " + std::to_string(i) + " of five"), std::string::npos)
            << line;
    }

    // Once the other program lets go, the next try (a second after the last) rotates.
    ::CloseHandle(other);
    ::Sleep(1100);
    logger::get_logger("win32_log").info("rotated");
    ASSERT_TRUE(crlf_lines(win_test::read_file(file + L".1"), lines));
    EXPECT_EQ(lines.size(), 6u);
    EXPECT_EQ(win_test::read_file(file + L".2"), "backup");
    ASSERT_TRUE(crlf_lines(win_test::read_file(file), lines));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("| win32_log | rotated"), std::string::npos) << lines[0];
}

TEST_F(Win32Log, MessagesWithCrLfAndACrashedLastLineKeepLinesWhole) {
    {
        std::FILE* f = _wfopen(file.c_str(), L"wb");
        ASSERT_NE(f, nullptr);
        std::fputs("whole\r\ncut off by a cra", f);
        std::fclose(f);
    }
    ASSERT_TRUE(logger::configure({std::filesystem::path(file), false}));
    logger::get_logger("win32_log").info("first\r\nsecond\nthird");
    const std::string text = win_test::read_file(file);
    EXPECT_EQ(text.find("\r\r"), std::string::npos);
    std::vector<std::string> lines;
    ASSERT_TRUE(crlf_lines(text, lines)) << text;
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "cut off by a cra");
    EXPECT_NE(lines[2].find(" | INFO    | win32_log | first"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[3], "second");
    EXPECT_EQ(lines[4], "third");
}

TEST_F(Win32Log, TraceLinesEndWithCrLfAndEarlierRecordsStay) {
    ASSERT_TRUE(logger::configure({std::filesystem::path(file), false}));
    logger::get_logger("win32_log").info("first");
    ASSERT_TRUE(logger::configure({std::filesystem::path(file), false}));
    logger::get_logger("win32_log")
        .error_with_trace(logger::trace_text({"step one"}, "x"), "failed: %s", "x");
    std::vector<std::string> lines;
    ASSERT_TRUE(crlf_lines(win_test::read_file(file), lines));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find(" | INFO    | win32_log | first"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(" | ERROR   | win32_log | failed: x"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], "  while: step one");
    EXPECT_EQ(lines[3], "  error: x");
}

// Threads that log and end, as every restart and trust-lookup worker does.
// A thread's end must free nothing twice: scripts/test-windows-core.sh runs
// this case again under Wine's heap checking and fails on any invalid free it
// reports (a per-thread string in emulated thread-local storage is destroyed
// after its block is released, twice per thread).
TEST_F(Win32Log, ShortThreadsThatLogEndWithoutFreeingFreedMemory) {
    ASSERT_TRUE(logger::configure({std::filesystem::path(file), false}));
    logger::Channel& channel = logger::get_logger("win32_threads");
    constexpr int threads = 100;
    for (int i = 0; i < threads; i += 4) {
        std::vector<std::thread> batch;
        for (int j = i; j < i + 4; ++j)
            batch.emplace_back([&channel, j] { channel.info("worker %s logs and ends", j); });
        for (std::thread& t : batch) t.join();
    }
    std::vector<std::string> lines;
    ASSERT_TRUE(crlf_lines(win_test::read_file(file), lines));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(threads));
    std::vector<bool> seen(threads, false);
    const std::string mark = "| win32_threads | worker ";
    for (const std::string& line : lines) {
        const std::size_t at = line.find(mark);
        ASSERT_NE(at, std::string::npos) << line;
        const int n = std::stoi(line.substr(at + mark.size()));
        ASSERT_TRUE(n >= 0 && n < threads && !seen[n]) << line;
        seen[n] = true;
    }
}

TEST(Win32DataFolder, CreatesANonAsciiDataFolderUnderLocalAppData) {
    TempFolder base(L"-\u0414\u0430\u043D\u043D\u044B\u0435 \u00E9");
    const std::string base_utf8 = narrow(base.path());
    auto env = [&](std::string_view name) -> std::optional<std::string> {
        if (name == "LOCALAPPDATA") return base_utf8;
        return std::nullopt;
    };
    const auto dir = config::_resolve_app_dir(env, std::filesystem::path());
    ASSERT_TRUE(dir) << dir.error();
    EXPECT_TRUE(win_test::is_folder(base / L"ZORVIK\\KelvaraOutlook"));
    EXPECT_TRUE(
        win_test::same_path(sys::path_to_utf8(dir.value()), base_utf8 + "\\ZORVIK\\KelvaraOutlook"))
        << sys::path_to_utf8(dir.value());
    // Once more: the existing folder is accepted unchanged.
    const auto again = config::_resolve_app_dir(env, std::filesystem::path());
    EXPECT_TRUE(again) << again.error();
}

TEST(Win32DataFolder, FallsBackToANonAsciiHomeFolder) {
    TempFolder home(L"-J\u00FCrgen \u5BB6");
    auto env = [](std::string_view name) -> std::optional<std::string> {
        if (name == "LOCALAPPDATA" || name == "APPDATA") return std::string();
        return std::nullopt;
    };
    const auto dir = config::_resolve_app_dir(env, std::filesystem::path(home.path()));
    ASSERT_TRUE(dir) << dir.error();
    EXPECT_TRUE(win_test::is_folder(home / L"ZORVIK\\KelvaraOutlook"));
}

TEST(Win32DataFolder, AFileInTheWayIsAnError) {
    TempFolder base;
    const std::wstring vendor = base / L"ZORVIK";
    win_test::copy_file(win_test::stand_in(L"stand_in_hang.exe"), vendor);
    const std::string base_utf8 = narrow(base.path());
    auto env = [&](std::string_view name) -> std::optional<std::string> {
        if (name == "LOCALAPPDATA") return base_utf8;
        return std::nullopt;
    };
    const auto dir = config::_resolve_app_dir(env, std::filesystem::path());
    ASSERT_FALSE(dir);
    EXPECT_FALSE(dir.error().empty());
}

}  // namespace
