#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "base/system.hpp"
#include "log/log_system.hpp"
#include "log/logger.hpp"
#include "log_records.hpp"
#include "temp_dir.hpp"

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

namespace {

using namespace kelvara;
using kelvara::testing_support::LogCapture;
using kelvara::testing_support::read_file;
using kelvara::testing_support::TempDir;
namespace fs = std::filesystem;

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::string eol(sys::LINE_END);
    std::size_t start = 0;
    for (std::size_t pos; (pos = text.find(eol, start)) != std::string::npos;
         start = pos + eol.size())
        out.push_back(text.substr(start, pos - start));
    EXPECT_EQ(start, text.size()) << "the file ends in the middle of a line";
    return out;
}

TEST(FormatMessage, FillsPlaceholdersInOrderWithTextForms) {
    struct Case {
        std::string fmt;
        std::vector<std::string> args;
        std::string expected;
    };
    const Case cases[] = {
        {"Restart Outlook (safe_mode=%s)",
         {logger::to_text(true)},
         "Restart Outlook (safe_mode=True)"},
        {"safe_mode=%s", {logger::to_text(false)}, "safe_mode=False"},
        {"Starting %s v%s",
         {"Kelvara Outlook by ZORVIK", KELVARA_VERSION},
         "Starting Kelvara Outlook by ZORVIK v" KELVARA_VERSION},
        {"VT HTTP %s body=%s", {logger::to_text(401), "{}"}, "VT HTTP 401 body={}"},
        {"no placeholders", {"ignored"}, "no placeholders"},
        {"missing %s and %s", {"one"}, "missing one and %s"},
        {"100%% sure: %s", {"yes"}, "100% sure: yes"},
        {"arg holding %s stays as is", {"%s"}, "arg holding %s stays as is"},
        {"trailing %", {}, "trailing %"},
    };
    for (const Case& c : cases) {
        std::string got;
        switch (c.args.size()) {
            case 0:
                got = logger::format_message(c.fmt, {});
                break;
            case 1:
                got = logger::format_message(c.fmt, {c.args[0]});
                break;
            default:
                got = logger::format_message(c.fmt, {c.args[0], c.args[1]});
                break;
        }
        EXPECT_EQ(got, c.expected) << c.fmt;
    }
}

TEST(FormatLine, PadsTheLevelToSevenCharacters) {
    EXPECT_EQ(logger::format_line("2026-12-20 10:00:00", logger::Level::Info, "main", "hello"),
              "2026-12-20 10:00:00 | INFO    | main | hello");
    EXPECT_EQ(logger::format_line("t", logger::Level::Warning, "outlook_service", "m"),
              "t | WARNING | outlook_service | m");
    EXPECT_EQ(logger::format_line("t", logger::Level::Error, "c", "m"), "t | ERROR   | c | m");
}

TEST(Channels, SameNameGivesSameChannel) {
    LogCapture log;
    logger::Channel& a = logger::get_logger("outlook_service");
    EXPECT_EQ(&a, &logger::get_logger("outlook_service"));
    EXPECT_NE(&a, &logger::get_logger("main"));
    EXPECT_EQ(logger::get_logger().name(), "KelvaraOutlook");
    EXPECT_TRUE(logger::_LOGGER_INITIALIZED());
}

TEST(Records, FileHoldsInfoAndAboveInTheLineLayout) {
    LogCapture log;
    auto& main = logger::get_logger("main");
    auto& service = logger::get_logger("outlook_service");
    main.debug("never %s", "written");
    main.info("Starting %s v%s", config::APP_NAME, config::APP_VERSION);
    service.warning("Outlook did not exit cleanly, continuing anyway");
    service.error("launch_outlook failed: %s", "denied");

    const auto lines = lines_of(log.text());
    ASSERT_EQ(lines.size(), 3u);
    const std::regex layout(
        R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \| (INFO   |WARNING|ERROR  ) \| \w+ \| .+)");
    for (const auto& line : lines) EXPECT_TRUE(std::regex_match(line, layout)) << line;
    EXPECT_EQ(lines[0].substr(19),
              " | INFO    | main | Starting Kelvara Outlook by ZORVIK v" KELVARA_VERSION);
    EXPECT_EQ(lines[1].substr(19),
              " | WARNING | outlook_service | Outlook did not exit cleanly, continuing anyway");
    EXPECT_EQ(lines[2].substr(19), " | ERROR   | outlook_service | launch_outlook failed: denied");
}

TEST(Records, TraceLinesFollowTheErrorWithoutFields) {
    LogCapture log;
    try {
        try {
            throw std::runtime_error("inner cause");
        } catch (...) {
            std::throw_with_nested(std::logic_error("window could not be built"));
        }
    } catch (...) {
        const logger::CaughtError error = logger::caught_error();
        EXPECT_EQ(error.text, "window could not be built");
        logger::get_logger("main").error_with_trace(error.trace({"building the window"}),
                                                    "Fatal error during startup: %s", error.text);
    }
    const auto lines = lines_of(log.text());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(19),
              " | ERROR   | main | Fatal error during startup: window could not be built");
    EXPECT_EQ(lines[1], "  while: building the window");
    EXPECT_TRUE(lines[2].starts_with("  error: ")) << lines[2];
    EXPECT_NE(lines[2].find("logic_error"), std::string::npos) << lines[2];
    EXPECT_TRUE(lines[2].ends_with(": window could not be built")) << lines[2];
    EXPECT_TRUE(lines[3].starts_with("  cause: ")) << lines[3];
    EXPECT_NE(lines[3].find("runtime_error: inner cause"), std::string::npos) << lines[3];
}

TEST(Records, AppendToAnExistingFile) {
    TempDir tmp;
    const fs::path file = tmp.path() / "app.log";
    { std::ofstream(file, std::ios::binary) << "earlier" << sys::LINE_END; }
    ASSERT_TRUE(logger::configure({file}));
    logger::get_logger("main").info("later");
    (void)logger::configure(logger::Setup{});
    const auto lines = lines_of(read_file(file));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "earlier");
    EXPECT_TRUE(lines[1].ends_with("| main | later"));
}

TEST(Records, AnUnusableFileFailsTheSetupButNeverTheCaller) {
    TempDir tmp;
    const Result<> configured = logger::configure({tmp.path() / "missing-folder" / "app.log"});
    ASSERT_FALSE(configured);
    EXPECT_NE(configured.error().find("cannot open log file"), std::string::npos)
        << configured.error();
    EXPECT_NO_THROW(logger::get_logger("main").error("lost %s", "record"));
}

TEST(Records, LineBreaksInAMessageEndWithThePlatformsLineEnding) {
    struct Case {
        std::string message;
        std::vector<std::string> lines;  // after the first line's fields
    };
    const Case cases[] = {
        {"one\ntwo", {"one", "two"}},
        {"one\r\ntwo", {"one", "two"}},
        {"ends with CR LF\r\n", {"ends with CR LF", ""}},
        {"lone CR\rstays", {"lone CR\rstays"}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        logger::get_logger("main").info("%s", c.message);
        const std::string text = log.text();
        EXPECT_EQ(text.find("\r\r"), std::string::npos) << c.message;
        auto lines = lines_of(text);
        ASSERT_EQ(lines.size(), c.lines.size()) << c.message;
        lines[0] = lines[0].substr(lines[0].rfind(" | ") + 3);
        EXPECT_EQ(lines, c.lines) << c.message;
    }
}

TEST(Records, AnUnterminatedLastLineIsEndedBeforeTheFirstNewRecord) {
    TempDir tmp;
    const fs::path file = tmp.path() / "app.log";
    { std::ofstream(file, std::ios::binary) << "whole" << sys::LINE_END << "cut off by a cra"; }
    ASSERT_TRUE(logger::configure({file}));
    logger::get_logger("main").info("after");
    logger::get_logger("main").info("and again");
    (void)logger::configure(logger::Setup{});
    const auto lines = lines_of(read_file(file));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "cut off by a cra");
    EXPECT_TRUE(lines[2].ends_with("| main | after")) << lines[2];
    EXPECT_TRUE(lines[3].ends_with("| main | and again")) << lines[3];
}

TEST(Rotation, AFileThatCannotMoveKeepsEveryRecordAndWarnsOnce) {
    LogCapture log(300);
    // A folder in the way of the first move of the rotation makes it fail,
    // whoever runs the test (a read-only folder does not stop root).
    const fs::path blocker = log.file().string() + ".rotating";
    fs::create_directories(blocker / "occupied");
    auto& ch = logger::get_logger("main");
    for (int i = 0; i < 20; ++i) ch.info("record %s %s", i, std::string(60, '.'));
    auto lines = lines_of(read_file(log.file()));
    EXPECT_FALSE(fs::exists(log.file().string() + ".1"));
    ASSERT_EQ(lines.size(), 21u);
    int warnings = 0, expected = 0;
    for (const auto& line : lines) {
        if (line.find(" | WARNING | logger | Cannot rotate the log file ") != std::string::npos) {
            ++warnings;
            continue;
        }
        EXPECT_NE(line.find("| main | record " + std::to_string(expected++) + " "),
                  std::string::npos)
            << line;
    }
    EXPECT_EQ(warnings, 1);

    // Once the way is clear the next try, a second after the last, rotates.
    fs::remove_all(blocker);
    ch.info("too soon to try again");
    EXPECT_FALSE(fs::exists(log.file().string() + ".1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    ch.info("rotated");
    EXPECT_EQ(lines_of(read_file(log.file().string() + ".1")).size(), 22u);
    lines = lines_of(read_file(log.file()));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].ends_with("| main | rotated")) << lines[0];
}

TEST(Rotation, AFailureAfterAGoodRotationWarnsAgain) {
    LogCapture log(300);
    const fs::path blocker = log.file().string() + ".rotating";
    const auto warnings_in = [](const fs::path& f) {
        const auto lines = lines_of(read_file(f));
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find(" | WARNING | logger | Cannot rotate the log file ") !=
                   std::string::npos;
        });
    };
    auto& ch = logger::get_logger("main");
    fs::create_directories(blocker / "occupied");
    for (int i = 0; i < 6; ++i) ch.info("first %s %s", i, std::string(60, '.'));
    ASSERT_EQ(warnings_in(log.file()), 1);

    fs::remove_all(blocker);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));  // past the next try
    ch.info("rotated");
    ASSERT_TRUE(fs::exists(log.file().string() + ".1"));
    ASSERT_EQ(warnings_in(log.file()), 0);

    // A new spell of failures is told again, once.
    fs::create_directories(blocker / "occupied");
    for (int i = 0; i < 6; ++i) ch.info("second %s %s", i, std::string(60, '.'));
    EXPECT_EQ(warnings_in(log.file()), 1);
    EXPECT_EQ(lines_of(read_file(log.file())).size(), 8u);  // none lost
}

TEST(Rotation, ARecordThatWouldReachTheLimitStartsANewFile) {
    LogCapture log(200);
    auto& ch = logger::get_logger("main");
    ch.info("%s", std::string(100, 'a'));  // about 135 bytes
    ASSERT_LT(fs::file_size(log.file()), 200u);
    ch.info("%s", std::string(100, 'b'));  // would pass 200: rotate first
    const auto current = lines_of(read_file(log.file()));
    const auto backup = lines_of(read_file(log.file().string() + ".1"));
    ASSERT_EQ(current.size(), 1u);
    ASSERT_EQ(backup.size(), 1u);
    EXPECT_TRUE(current[0].ends_with(std::string(100, 'b')));
    EXPECT_TRUE(backup[0].ends_with(std::string(100, 'a')));
}

TEST(Rotation, ExactlyReachingTheLimitRotates) {
    const std::string probe =
        logger::format_line("2026-12-20 10:00:00", logger::Level::Info, "main", "") +
        std::string(sys::LINE_END);
    // Two records whose sizes add up to exactly the limit.
    const std::size_t message = 50;
    LogCapture log(2 * (probe.size() + message));
    auto& ch = logger::get_logger("main");
    ch.info("%s", std::string(message, 'x'));
    ch.info("%s", std::string(message, 'y'));
    EXPECT_TRUE(fs::exists(log.file().string() + ".1"));
    EXPECT_EQ(lines_of(read_file(log.file())).size(), 1u);
}

TEST(Rotation, KeepsAtMostThreeBackupsNewestFirst) {
    LogCapture log(150);
    auto& ch = logger::get_logger("main");
    for (int i = 0; i < 12; ++i) ch.info("record %s %s", i, std::string(90, '.'));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(log.file().parent_path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
#ifdef _WIN32
    EXPECT_EQ(names, (std::vector<std::string>{"app.log", "app.log.1", "app.log.2", "app.log.3"}));
#else
    // The lock file lies beside the log and never rotates.
    EXPECT_EQ(names, (std::vector<std::string>{"app.log", "app.log.1", "app.log.2", "app.log.3",
                                               "app.log.lock"}));
#endif
    auto last = [](const fs::path& f) { return lines_of(read_file(f)).back(); };
    EXPECT_NE(last(log.file()).find("record 11 "), std::string::npos);
    EXPECT_NE(last(log.file().string() + ".1").find("record 10 "), std::string::npos);
    EXPECT_NE(last(log.file().string() + ".3").find("record 8 "), std::string::npos);
}

TEST(Rotation, AnOversizedRecordIsWrittenWholeIntoAnEmptyFile) {
    LogCapture log(100);
    logger::get_logger("main").info("%s", std::string(300, 'z'));
    EXPECT_FALSE(fs::exists(log.file().string() + ".1"));
    EXPECT_EQ(lines_of(read_file(log.file())).size(), 1u);
}

TEST(Threads, RecordsFromManyThreadsNeverMixOrSplit) {
    LogCapture log(16 * 1024);
    constexpr int THREADS = 4, PER_THREAD = 400;
    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t) {
        workers.emplace_back([t] {
            auto& ch = logger::get_logger("worker" + std::to_string(t));
            for (int i = 0; i < PER_THREAD; ++i)
                ch.info("thread %s record %s %s", t, i, std::string(40, '#'));
        });
    }
    for (auto& w : workers) w.join();

    const std::regex layout(
        R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \| INFO    \| worker\d \| thread \d record \d+ #{40})");
    std::size_t total = 0;
    for (const char* suffix : {"", ".1", ".2", ".3"}) {
        const fs::path f = log.file().string() + suffix;
        if (!fs::exists(f)) continue;
        for (const auto& line : lines_of(read_file(f))) {
            EXPECT_TRUE(std::regex_match(line, layout)) << line;
            ++total;
        }
    }
    // The oldest records were rotated away; the surviving files hold whole lines only.
    EXPECT_GT(total, 0u);
    EXPECT_LE(total, static_cast<std::size_t>(THREADS * PER_THREAD));
}

// A holder that does not let go, on a thread of its own here (the lock is
// per process and thread on Windows, per open file on POSIX): the first
// record waits once, then every record goes out unguarded, whole, after one
// WARNING.
TEST(Processes, AHolderThatDoesNotLetGoCostsOneWaitThenRecordsGoOutUnguarded) {
    LogCapture log;
    std::promise<void> held, done;
    std::thread holder([&] {
        logger::log_system::ProcessLock lock(log.file());
        if (lock.lock() == logger::log_system::ProcessLock::Taken::Held) held.set_value();
        done.get_future().wait();
        lock.unlock();
    });
    ASSERT_EQ(held.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    for (int i = 0; i < 5; ++i) logger::get_logger("main").info("unguarded %s", i);
    done.set_value();
    holder.join();
    const auto records = log.records();
    ASSERT_EQ(records.size(), 6u) << log.text();
    EXPECT_TRUE(
        records[0].starts_with("WARNING | logger | Another process has held the lock of "
                               "the log file "))
        << records[0];
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(records[i + 1], "INFO | main | unguarded " + std::to_string(i));
}

// A small file system for the full-disk case: KELVARA_TEST_SMALL_DISK names an
// empty folder on one (the Windows suite mounts one under Wine), else, as
// root on Linux, a tmpfs of 64 KiB is mounted for the test. Empty otherwise.
class SmallDisk {
  public:
    SmallDisk() {
        if (auto given = sys::env_var("KELVARA_TEST_SMALL_DISK"); given && !given->empty()) {
            folder_ = sys::path_from_utf8(*given);
            for (const auto& entry : fs::directory_iterator(folder_)) fs::remove_all(entry.path());
            return;
        }
#ifndef _WIN32
        const fs::path point = tmp_.path() / "small";
        fs::create_directory(point);
        const std::string command = "mount -t tmpfs -o size=64k tmpfs '" + point.string() + "'";
        if (geteuid() == 0 && std::system(command.c_str()) == 0) {
            folder_ = point;
            mounted_ = true;
        }
#endif
    }
    ~SmallDisk() {
        if (mounted_) (void)std::system(("umount '" + folder_.string() + "'").c_str());
    }
    [[nodiscard]] const fs::path& folder() const { return folder_; }

  private:
    TempDir tmp_;
    fs::path folder_;
    bool mounted_ = false;
};

// The disk fills up long before the rotation would make room: the oldest
// backup goes, and the newest records are kept, in whole lines.
TEST(DiskFaults, AFullDiskGivesUpTheOldestBackupForTheNewestRecords) {
    SmallDisk disk;
    if (disk.folder().empty())
        GTEST_SKIP() << "needs a small file system: KELVARA_TEST_SMALL_DISK, or root to mount one";
    const fs::path file = disk.folder() / "app.log";
    constexpr int RECORDS = 3000;  // about 300 KB, on 64 KiB
    ASSERT_TRUE(logger::configure({file, false, 24 * 1024, 3}));
    for (int i = 0; i < RECORDS; ++i)
        logger::get_logger("main").info("record %s %s", i, std::string(50, '='));
    (void)logger::configure(logger::Setup{});
    int warnings = 0;
    int newest = -1;
    for (const char* suffix : {".3", ".2", ".1", ""}) {
        const fs::path f = file.string() + suffix;
        if (!fs::exists(f)) continue;
        for (const auto& line : lines_of(read_file(f))) {
            const auto record = testing_support::parse_record(line);
            ASSERT_TRUE(record) << line;
            if (record->level == "WARNING") {
                EXPECT_TRUE(record->message.starts_with("The log file ")) << line;
                ++warnings;
                continue;
            }
            const std::regex text(R"(record (\d+) ={50})");
            std::smatch m;
            ASSERT_TRUE(std::regex_match(record->message, m, text)) << line;
            newest = std::max(newest, std::stoi(m[1]));
        }
    }
    EXPECT_EQ(newest, RECORDS - 1) << "the newest record is lost";
    EXPECT_LE(warnings, 1);  // at most one a minute
}

#ifndef _WIN32
// Runs `child` in a forked process with a log of its own making; its exit
// status, or -1 when a signal ended it.
int in_child_process(const std::function<int()>& child) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) _exit(child());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Processes, AWriterFollowsARotationMadeByAnotherProcess) {
    LogCapture log(400);
    auto& ch = logger::get_logger("main");
    ch.info("parent %s", std::string(200, 'p'));
    int to_child[2], to_parent[2];
    ASSERT_EQ(pipe(to_child), 0);
    ASSERT_EQ(pipe(to_parent), 0);
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // The child holds the same file as the parent, then writes after
        // the parent rotated it away.
        (void)logger::configure({log.file(), false, 400});
        char c = 0;
        if (write(to_parent[1], "r", 1) != 1 || read(to_child[0], &c, 1) != 1) _exit(2);
        logger::get_logger("main").info("child after the rotation");
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(to_parent[0], &c, 1), 1);
    ch.info("parent %s", std::string(200, 'q'));  // rotates
    ASSERT_EQ(write(to_child[1], "g", 1), 1);
    int status = 0;
    waitpid(pid, &status, 0);
    for (int fd : {to_child[0], to_child[1], to_parent[0], to_parent[1]}) close(fd);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const auto current = lines_of(read_file(log.file()));
    ASSERT_EQ(current.size(), 2u);
    EXPECT_TRUE(current[0].ends_with(std::string(200, 'q')));
    EXPECT_TRUE(current[1].ends_with("| main | child after the rotation")) << current[1];
    EXPECT_EQ(lines_of(read_file(log.file().string() + ".1")).size(), 1u);
}

// A writer killed at a random step of a rotation (its hook ends it there,
// as a crash or the end of the session would), a hundred times over one log:
// the next open finishes the rotation, no file set aside is left, and every
// record the killed writer had written (it acknowledged each one) is still
// in one of the files, in an unbroken run up to the last one.
// The log tells what the program did: the file and its backups are the
// user's alone, also a file an earlier version left open to others.
TEST(Processes, TheLogAndItsBackupsAreTheUsersAlone) {
    const TempDir dir;
    const fs::path file = dir.path() / "app.log";
    std::ofstream(file) << "earlier run\n";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    ASSERT_TRUE(logger::configure({file, false, 300}));
    for (int i = 0; i < 10; ++i)
        logger::get_logger("main").info("record %s %s", i, std::string(60, '.'));
    const fs::perms alone = fs::perms::owner_read | fs::perms::owner_write;
    for (const char* suffix : {"", ".1", ".2", ".3"}) {
        const fs::path f = file.string() + suffix;
        ASSERT_TRUE(fs::exists(f)) << f;
        EXPECT_EQ(fs::status(f).permissions(), alone) << f;
    }
    (void)logger::configure(logger::Setup{});
}

#ifndef _WIN32
// Only a file is closed to others: a log pointed at anything else keeps that
// thing's mode. A FIFO stands in for a device such as /dev/null, which a
// start as root would otherwise have closed to every other user.
TEST(Processes, ALogPointedAtSomethingElseThanAFileLeavesItsModeAlone) {
    const TempDir dir;
    const fs::path fifo = dir.path() / "app.log";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::perms open_to_all = fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read | fs::perms::group_write |
                                  fs::perms::others_read | fs::perms::others_write;
    fs::permissions(fifo, open_to_all);
    ASSERT_TRUE(logger::configure({fifo, false, 300}));
    logger::get_logger("main").info("a record into the pipe");
    EXPECT_EQ(fs::status(fifo).permissions(), open_to_all);
    (void)logger::configure(logger::Setup{});
}
#endif

TEST(Processes, AWriterKilledMidRotationLosesNoRecordItWrote) {
    constexpr int KILLS = 100;
    constexpr std::uintmax_t MAX = 1200;
    const TempDir dir;
    const fs::path file = dir.path() / "app.log";
    std::mt19937 random(20270104);
    for (int kill = 0; kill < KILLS; ++kill) {
        // A rotation takes 2 to 5 steps: the writer dies in one of its first eight.
        const int fatal_step = std::uniform_int_distribution<int>(1, 16)(random);
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            close(acks[0]);
            int steps = 0;
            logger::Setup setup{file, false, MAX};
            setup.after_rotation_step = [&](int) {
                if (++steps == fatal_step) std::raise(SIGKILL);
            };
            if (!logger::configure(setup)) _exit(2);
            for (std::uint32_t n = 0;; ++n) {
                logger::get_logger("kill").info("writer %s record %s", kill, n);
                if (write(acks[1], &n, sizeof n) != sizeof n) _exit(3);
            }
        }
        close(acks[1]);
        long acknowledged = -1;
        for (std::uint32_t n = 0; read(acks[0], &n, sizeof n) == sizeof n;) acknowledged = n;
        close(acks[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill;

        // The next open.
        ASSERT_TRUE(logger::configure({file, false, MAX}));
        ASSERT_FALSE(fs::exists(file.string() + ".rotating")) << "kill " << kill;
        std::set<long> kept;
        const std::regex text("writer " + std::to_string(kill) + R"( record (\d+))");
        for (const char* suffix : {"", ".1", ".2", ".3"}) {
            for (const std::string& line :
                 testing_support::log_lines(read_file(file.string() + suffix))) {
                std::smatch m;
                const auto record = testing_support::parse_record(line);
                if (record && std::regex_match(record->message, m, text))
                    kept.insert(std::stol(m[1]));
            }
        }
        ASSERT_FALSE(kept.empty()) << "kill " << kill;
        EXPECT_EQ(*kept.rbegin(), acknowledged) << "kill " << kill;
        EXPECT_EQ(static_cast<long>(kept.size()), *kept.rbegin() - *kept.begin() + 1)
            << "kill " << kill << ": records lost between " << *kept.begin() << " and "
            << *kept.rbegin();
        if (::testing::Test::HasFailure()) break;
    }
    (void)logger::configure(logger::Setup{});
}

TEST(Processes, AWriterThatDiedHoldingTheLockLeavesNeitherAHangNorAMixedLine) {
    LogCapture log;
    logger::get_logger("main").info("before");
    // Another writer takes the lock, writes half a record and dies.
    const int status = in_child_process([&] {
        logger::log_system::ProcessLock lock(log.file());
        logger::log_system::LogFile file;
        if (!file.open(log.file())) return 2;
        if (lock.lock() != logger::log_system::ProcessLock::Taken::Held) return 3;
        (void)file.append("2026-12-20 10:00:00 | INFO    | main | half a rec");
        _exit(0);  // with the lock held and its memory still mapped, as in a crash
    });
    ASSERT_EQ(status, 0);
    logger::get_logger("main").info("after");
    const auto lines = lines_of(log.text());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].ends_with("| main | before"));
    EXPECT_TRUE(lines[1].ends_with("| main | half a rec"));
    EXPECT_TRUE(lines[2].ends_with("| main | after")) << lines[2];
}

TEST(Processes, AWriterThatHangsHoldingTheLockCostsOneWaitAndOneWarning) {
    LogCapture log;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        logger::log_system::ProcessLock lock(log.file());
        if (lock.lock() != logger::log_system::ProcessLock::Taken::Held) _exit(2);
        if (write(ready[1], "h", 1) != 1) _exit(3);
        for (;;) pause();  // holds the lock until killed
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    for (int i = 0; i < 3; ++i) logger::get_logger("main").info("written all the same %s", i);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    const auto lines = lines_of(log.text());
    ASSERT_EQ(lines.size(), 4u) << log.text();
    EXPECT_NE(lines[0].find("| WARNING | logger | Another process has held the lock of the log "
                            "file "),
              std::string::npos)
        << lines[0];
    EXPECT_TRUE(
        lines[0].ends_with(" for over 2.0 s; writing without it, trying it again every "
                           "30 s"))
        << lines[0];
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(lines[i + 1].ends_with("| main | written all the same " + std::to_string(i)))
            << lines[i + 1];
}

// The system layer of the log lock, in the user's own folder: a plain file
// beside the log, for the owner alone, never a link and no shared memory.
TEST(Processes, TheLockIsAPrivateFileBesideTheLog) {
    LogCapture log;
    logger::get_logger("main").info("a record");
    const fs::path lock = log.file().string() + ".lock";
    struct stat st {};
    ASSERT_EQ(lstat(lock.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The shared-memory object an earlier form of the lock kept for this log.
    char object[64];
    std::snprintf(object, sizeof object, "/dev/shm/kelvara-log-%u-%016llx",
                  static_cast<unsigned>(getuid()),
                  static_cast<unsigned long long>(
                      logger::log_system::fnv1a(fs::weakly_canonical(log.file()).native())));
    EXPECT_FALSE(fs::exists(object)) << object;
}

TEST(Processes, ALinkInThePlaceOfTheLockIsNotFollowed) {
    TempDir tmp;
    const fs::path target = tmp.path() / "elsewhere";
    fs::create_symlink(target, tmp.path() / "app.log.lock");
    ASSERT_TRUE(logger::configure({tmp.path() / "app.log"}));
    logger::get_logger("main").info("still written");
    (void)logger::configure(logger::Setup{});
    EXPECT_FALSE(fs::exists(target));
    const auto lines = lines_of(read_file(tmp.path() / "app.log"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].ends_with("| main | still written"));
}

TEST(DiskFaults, AFileAtTheSizeLimitRotatesEarlyAndKeepsTheNewestRecordsInWholeLines) {
    TempDir tmp;
    const fs::path file = tmp.path() / "app.log";
    constexpr rlim_t LIMIT = 1000;
    constexpr int RECORDS = 30;  // about three files: none rotates away
    const int status = in_child_process([&] {
        if (!logger::configure({file})) return 2;
        const rlimit limit{LIMIT, LIMIT};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        for (int i = 0; i < RECORDS; ++i)
            logger::get_logger("main").info("record %s %s", i, std::string(50, '='));
        return 0;
    });
    ASSERT_EQ(status, 0) << "the write past the limit ended the process";
    // Oldest first: the backups from the oldest, then the current file.
    std::vector<std::string> lines;
    for (const char* suffix : {".3", ".2", ".1", ""}) {
        const fs::path f = file.string() + suffix;
        if (!fs::exists(f)) continue;
        const std::string text = read_file(f);
        EXPECT_LE(text.size(), LIMIT) << f;
        for (const auto& line : lines_of(text)) lines.push_back(line);
    }
    int warnings = 0;
    int next = -1;
    for (const auto& line : lines) {
        if (line.find("| WARNING | logger | The log file ") != std::string::npos) {
            EXPECT_TRUE(line.ends_with(" cannot grow (size limit or full disk): rotated it early"))
                << line;
            ++warnings;
            continue;
        }
        const std::regex record(R"(.*\| main \| record (\d+) ={50})");
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, record)) << line;
        const int n = std::stoi(m[1]);
        EXPECT_TRUE(next < 0 || n == next)
            << line;  // none lost between the first kept and the last
        next = n + 1;
    }
    EXPECT_EQ(next, RECORDS) << "the newest record is lost";
    EXPECT_EQ(warnings, 1);  // at most one a minute
}

// A write that starts where the file size limit lies fails instead of ending
// the process with SIGXFSZ; the file is rotated early and the record kept.
TEST(DiskFaults, AWriteStartingAtTheSizeLimitDoesNotEndTheProcess) {
    TempDir tmp;
    const fs::path file = tmp.path() / "app.log";
    constexpr rlim_t LIMIT = 1000;
    const std::string old = std::string(LIMIT - 1, 'o') + "\n";
    std::ofstream(file, std::ios::binary) << old;
    ASSERT_EQ(fs::file_size(file), LIMIT);
    const int status = in_child_process([&] {
        if (!logger::configure({file})) return 2;
        const rlimit limit{LIMIT, LIMIT};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        logger::get_logger("main").info("at the limit");
        return 0;
    });
    ASSERT_EQ(status, 0) << "the write at the limit ended the process";
    EXPECT_EQ(read_file(file.string() + ".1"), old);
    const auto lines = lines_of(read_file(file));
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().ends_with("| main | at the limit")) << lines.back();
}

TEST(DiskFaults, AFolderThatCannotBeWrittenIsReportedAsSuch) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to run the case as a spare user";
    TempDir tmp;
    const fs::path folder = tmp.path() / "read-only";
    fs::create_directory(folder);
    fs::permissions(tmp.path(), fs::perms::all);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const int status = in_child_process([&] {
        if (setgid(65534) != 0 || setuid(65534) != 0) return 2;  // nobody
        const Result<> configured = logger::configure({folder / "app.log"});
        if (configured) return 3;
        return configured.error().find("Permission denied") != std::string::npos ? 0 : 4;
    });
    EXPECT_EQ(status, 0) << "the setup's error does not name the refusal";
}

TEST(Mirror, WritesTheSameLineToStandardError) {
    TempDir tmp;
    const fs::path captured = tmp.path() / "stderr.txt";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    std::FILE* sink = std::fopen(captured.c_str(), "w");
    dup2(fileno(sink), STDERR_FILENO);
    {
        logger::Setup setup{tmp.path() / "app.log", true};
        ASSERT_TRUE(logger::configure(setup));
        logger::get_logger("main").info("mirrored %s", 1);
        logger::get_logger("main").debug("not mirrored");
        (void)logger::configure(logger::Setup{});
    }
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(sink);
    EXPECT_EQ(read_file(captured), read_file(tmp.path() / "app.log"));
    EXPECT_NE(read_file(captured).find("| INFO    | main | mirrored 1\n"), std::string::npos);
}
#endif

}  // namespace
