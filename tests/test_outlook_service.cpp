#include "outlook_service.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "fake_platform.hpp"
#include "temp_dir.hpp"

namespace {

using namespace kelvara;
using namespace kelvara::outlook_service;
using kelvara::platform::Hive;
using kelvara::platform::RegistryValue;
using kelvara::testing_support::FakeWindows;
using kelvara::testing_support::LogCapture;
using kelvara::testing_support::Start;
using Strings = std::vector<std::string>;

constexpr const char* SYSTEM32_TASKKILL = "C:\\Windows\\System32\\taskkill.exe";
constexpr const char* OUTLOOK_PATH = "C:\\Program Files\\Microsoft Office\\root\\Office16\\OUTLOOK.EXE";

RegistryValue text_value(std::string text) {
    return {RegistryValue::Kind::Text, std::move(text), 1, {}};
}

// A Windows machine with taskkill in System32 and no Outlook running.
struct Machine : FakeWindows {
    Machine() {
        environment["SystemRoot"] = "C:\\Windows";
        files.insert(SYSTEM32_TASKKILL);
    }
    std::vector<Start> of_kind(Start::Kind kind) const {
        std::vector<Start> out;
        for (const Start& s : starts)
            if (s.kind == kind) out.push_back(s);
        return out;
    }
    int listing_runs() const {
        int n = 0;
        for (const Start& s : starts) n += !s.argv.empty() && s.argv[0] == "tasklist";
        return n;
    }
    void install_outlook(Hive hive = Hive::LocalMachine, std::string path = OUTLOOK_PATH) {
        registry[hive] = text_value(path);
        files.insert(path);
    }
};

// --- Finding taskkill -------------------------------------------------------

struct TaskkillCase {
    const char* name;
    friend void PrintTo(const TaskkillCase& c, std::ostream* os) { *os << c.name; }
    std::map<std::string, std::string, std::less<>> env;
    std::set<std::string, std::less<>> files;
    std::map<std::string, std::string, std::less<>> search;
    std::string expected;
};

class TaskkillPath : public testing::TestWithParam<TaskkillCase> {};

TEST_P(TaskkillPath, PicksTheFirstUsableLocation) {
    FakeWindows os;
    os.environment = GetParam().env;
    os.files = GetParam().files;
    os.search_path = GetParam().search;
    EXPECT_EQ(_taskkill_path(os), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TaskkillPath,
    testing::Values(
        TaskkillCase{"system_root", {{"SystemRoot", "D:\\Win"}, {"WINDIR", "E:\\Other"}},
                     {"D:\\Win\\System32\\taskkill.exe"}, {}, "D:\\Win\\System32\\taskkill.exe"},
        TaskkillCase{"empty_system_root_uses_windir", {{"SystemRoot", ""}, {"WINDIR", "E:\\W"}},
                     {"E:\\W\\System32\\taskkill.exe"}, {}, "E:\\W\\System32\\taskkill.exe"},
        TaskkillCase{"neither_uses_default", {}, {SYSTEM32_TASKKILL}, {}, SYSTEM32_TASKKILL},
        TaskkillCase{"both_empty_use_default", {{"SystemRoot", ""}, {"WINDIR", ""}},
                     {SYSTEM32_TASKKILL}, {}, SYSTEM32_TASKKILL},
        TaskkillCase{"trailing_separator", {{"SystemRoot", "D:\\Win\\"}},
                     {"D:\\Win\\System32\\taskkill.exe"}, {}, "D:\\Win\\System32\\taskkill.exe"},
        TaskkillCase{"not_in_system32_found_on_path", {{"SystemRoot", "D:\\Win"}}, {},
                     {{"taskkill", "F:\\tools\\taskkill.exe"}}, "F:\\tools\\taskkill.exe"},
        TaskkillCase{"nowhere_bare_name", {{"SystemRoot", "D:\\Win"}}, {}, {}, "taskkill"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The process listing ----------------------------------------------------

TEST(IsOutlookRunning, RunsTasklistWithItsFilterAndTimeout) {
    Machine os;
    os.listings = {FakeWindows::listing_with("OUTLOOK.EXE")};
    EXPECT_TRUE(is_outlook_running(os));
    ASSERT_EQ(os.starts.size(), 1u);
    EXPECT_EQ(os.starts[0].kind, Start::Kind::RunAndWait);
    EXPECT_EQ(os.starts[0].argv, (Strings{"tasklist", "/FI", "IMAGENAME eq OUTLOOK.EXE"}));
    EXPECT_EQ(os.starts[0].timeout, std::chrono::milliseconds(5000));
    EXPECT_EQ(os.starts[0].flags, _CREATE_NO_WINDOW);
}

TEST(IsOutlookRunning, ReadsOnlyStandardOutputCaseSensitively) {
    struct Case {
        platform::RunOutput run;
        bool expected;
    };
    const Case cases[] = {
        {FakeWindows::listing_with("OUTLOOK.EXE"), true},
        {FakeWindows::listing_with("outlook.exe"), false},
        {FakeWindows::listing_with("Outlook.exe"), false},
        {FakeWindows::listing_empty(), false},
        {{{}, 1, "", "OUTLOOK.EXE in standard error only"}, false},
        {{{}, 1, "OUTLOOK.EXE", ""}, true},  // the exit status is not looked at
        {{platform::Status::failure("CreateProcessW failed: not found"), 0, "OUTLOOK.EXE", ""},
         false},
    };
    for (const Case& c : cases) {
        Machine os;
        os.listings = {c.run};
        EXPECT_EQ(is_outlook_running(os), c.expected) << c.run.out << "|" << c.run.err;
    }
}

TEST(IsOutlookRunning, NotWindowsStartsNothingAndWritesNothing) {
    LogCapture log;
    Machine os;
    os.windows = false;
    EXPECT_FALSE(is_outlook_running(os));
    EXPECT_TRUE(os.starts.empty());
    EXPECT_TRUE(log.records().empty());
}

TEST(IsOutlookRunning, AnErrorFromThePlatformCountsAsNotRunning) {
    Machine os;
    os.throw_on_run = [] { throw std::runtime_error("pipe broke"); };
    EXPECT_FALSE(is_outlook_running(os));
}

// --- Closing ----------------------------------------------------------------

TEST(CloseOutlook, KillsByForceThenFindsItGoneAfterOneCheck) {
    Machine os;
    os.taskkill_result = {{}, 128, "", "ERROR: The process \"OUTLOOK.EXE\" not found."};
    EXPECT_TRUE(close_outlook(true, os));
    ASSERT_EQ(os.starts.size(), 2u);
    EXPECT_EQ(os.starts[0].argv, (Strings{SYSTEM32_TASKKILL, "/IM", "OUTLOOK.EXE", "/F"}));
    EXPECT_EQ(os.starts[0].timeout, std::chrono::milliseconds(10000));
    EXPECT_EQ(os.starts[0].flags, _CREATE_NO_WINDOW);
    EXPECT_EQ(os.starts[1].argv[0], "tasklist");
    EXPECT_TRUE(os.pauses.empty());
}

TEST(CloseOutlook, WithoutForceOmitsTheForceSwitch) {
    Machine os;
    EXPECT_TRUE(close_outlook(false, os));
    EXPECT_EQ(os.starts[0].argv, (Strings{SYSTEM32_TASKKILL, "/IM", "OUTLOOK.EXE"}));
}

TEST(CloseOutlook, PollsUntilOutlookIsGone) {
    Machine os;
    const auto running = FakeWindows::listing_with("OUTLOOK.EXE");
    os.listings = {running, running, running, FakeWindows::listing_empty()};
    EXPECT_TRUE(close_outlook(true, os));
    EXPECT_EQ(os.listing_runs(), 4);
    EXPECT_EQ(os.pauses, (std::vector<double>{0.5, 0.5, 0.5}));
}

TEST(CloseOutlook, GivesUpAfterElevenChecksAndTenPauses) {
    Machine os;
    os.listings = {FakeWindows::listing_with("OUTLOOK.EXE")};
    EXPECT_FALSE(close_outlook(true, os));
    EXPECT_EQ(os.listing_runs(), 11);
    EXPECT_EQ(os.pauses, std::vector<double>(10, 0.5));
}

TEST(CloseOutlook, GoneAtTheEleventhCheckIsSuccess) {
    Machine os;
    const auto running = FakeWindows::listing_with("OUTLOOK.EXE");
    os.listings = std::deque<platform::RunOutput>(10, running);
    os.listings.push_back(FakeWindows::listing_empty());
    EXPECT_TRUE(close_outlook(true, os));
    EXPECT_EQ(os.listing_runs(), 11);
}

TEST(CloseOutlook, MissingTasklistCountsAsGone) {
    Machine os;
    os.listings = {{platform::Status::failure("CreateProcessW(tasklist) failed"), 0, "", ""}};
    EXPECT_TRUE(close_outlook(true, os));
    EXPECT_EQ(os.listing_runs(), 1);
}

TEST(CloseOutlook, TaskkillThatCannotRunWarnsAndDoesNotPoll) {
    LogCapture log;
    Machine os;
    os.taskkill_result = {platform::Status::failure("timed out after 10 s"), 0, "", ""};
    EXPECT_FALSE(close_outlook(true, os));
    EXPECT_EQ(os.listing_runs(), 0);
    EXPECT_EQ(log.records(),
              Strings{"WARNING | outlook_service | taskkill failed: timed out after 10 s"});
}

TEST(CloseOutlook, AnErrorFromThePlatformIsAFailureNotAnException) {
    Machine os;
    os.throw_on_run = [] { throw std::runtime_error("out of handles"); };
    EXPECT_FALSE(close_outlook(true, os));
}

TEST(CloseOutlook, NotWindowsIsSuccessWithItsRecord) {
    LogCapture log;
    Machine os;
    os.windows = false;
    EXPECT_TRUE(close_outlook(true, os));
    EXPECT_TRUE(os.starts.empty());
    EXPECT_EQ(log.records(),
              Strings{"INFO | outlook_service | close_outlook: non-Windows platform, nothing to do"});
}

// --- The App Paths lookup ---------------------------------------------------

TEST(FindOutlookExecutable, MachineEntryComesFirst) {
    Machine os;
    os.install_outlook(Hive::LocalMachine, "C:\\A\\OUTLOOK.EXE");
    os.install_outlook(Hive::CurrentUser, "C:\\B\\OUTLOOK.EXE");
    EXPECT_EQ(_find_outlook_executable(os), "C:\\A\\OUTLOOK.EXE");
    ASSERT_EQ(os.registry_reads.size(), 1u);
}

TEST(FindOutlookExecutable, ReadsTheAppPathsKeyOfBothHivesInOrder) {
    Machine os;
    EXPECT_EQ(_find_outlook_executable(os), std::nullopt);
    const std::string key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\OUTLOOK.EXE";
    EXPECT_EQ(os.registry_reads, (std::vector<std::pair<Hive, std::string>>{
                                     {Hive::LocalMachine, key}, {Hive::CurrentUser, key}}));
}

TEST(FindOutlookExecutable, UnusableMachineEntryFallsThroughToTheUser) {
    for (std::string bad : {std::string("C:\\Missing\\OUTLOOK.EXE"), std::string()}) {
        Machine os;
        os.registry[Hive::LocalMachine] = text_value(bad);
        os.install_outlook(Hive::CurrentUser, "C:\\B\\OUTLOOK.EXE");
        EXPECT_EQ(_find_outlook_executable(os), "C:\\B\\OUTLOOK.EXE") << bad;
    }
}

TEST(FindOutlookExecutable, OsErrorFallsThroughSilently) {
    LogCapture log;
    Machine os;
    os.registry[Hive::LocalMachine] = {RegistryValue::Kind::OsError, {}, 0, "Access is denied."};
    os.install_outlook(Hive::CurrentUser, "C:\\B\\OUTLOOK.EXE");
    EXPECT_EQ(_find_outlook_executable(os), "C:\\B\\OUTLOOK.EXE");
    EXPECT_TRUE(log.records().empty());
}

TEST(FindOutlookExecutable, ValuesAreUsedExactlyAsStoredOrNotAtAll) {
    // A quoted path or one with an environment reference names no file as it
    // stands, so it is not used, even when the unquoted/expanded file exists.
    for (std::string stored : {"\"C:\\A\\OUTLOOK.EXE\"", "%ProgramFiles%\\OUTLOOK.EXE",
                               "C:\\A\\OUTLOOK.EXE /recycle"}) {
        Machine os;
        os.registry[Hive::LocalMachine] = text_value(stored);
        os.files.insert("C:\\A\\OUTLOOK.EXE");
        os.files.insert("C:\\Program Files\\OUTLOOK.EXE");
        EXPECT_EQ(_find_outlook_executable(os), std::nullopt) << stored;
    }
}

TEST(FindOutlookExecutable, NonTextValueEndsTheWholeLookup) {
    Machine os;
    os.registry[Hive::LocalMachine] = {RegistryValue::Kind::NotText, {}, 4, {}};
    os.install_outlook(Hive::CurrentUser, "C:\\B\\OUTLOOK.EXE");
    EXPECT_EQ(_find_outlook_executable(os), std::nullopt);
    EXPECT_EQ(os.registry_reads.size(), 1u) << "the user's hive is not tried";
}

TEST(FindOutlookExecutable, NothingWhenNotWindowsOrNotRegistered) {
    Machine os;
    EXPECT_EQ(_find_outlook_executable(os), std::nullopt);
    os.install_outlook();
    os.windows = false;
    EXPECT_EQ(_find_outlook_executable(os), std::nullopt);
}

// --- Launching --------------------------------------------------------------

struct LaunchCase {
    const char* name;
    friend void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }
    bool registered;
    bool safe_mode;
    std::optional<std::string> comspec;
    Start::Kind kind;
    Strings argv;
};

class LaunchOutlook : public testing::TestWithParam<LaunchCase> {};

TEST_P(LaunchOutlook, TakesTheRightOfThreeRoads) {
    const LaunchCase& c = GetParam();
    Machine os;
    if (c.registered) os.install_outlook();
    if (c.comspec) os.environment["ComSpec"] = *c.comspec;
    EXPECT_TRUE(launch_outlook(c.safe_mode, os));
    ASSERT_EQ(os.starts.size(), 1u);
    EXPECT_EQ(os.starts[0].kind, c.kind);
    EXPECT_EQ(os.starts[0].argv, c.argv);
    if (c.kind == Start::Kind::Detached) {
        EXPECT_EQ(os.starts[0].flags, _CREATE_NO_WINDOW);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LaunchOutlook,
    testing::Values(
        LaunchCase{"app_paths_normal", true, false, std::nullopt, Start::Kind::Detached,
                   {OUTLOOK_PATH}},
        LaunchCase{"app_paths_safe", true, true, std::nullopt, Start::Kind::Detached,
                   {OUTLOOK_PATH, "/safe"}},
        LaunchCase{"no_entry_safe_default_interpreter", false, true, std::nullopt,
                   Start::Kind::Detached,
                   {"C:\\Windows\\System32\\cmd.exe", "/c", "start", "", "outlook", "/safe"}},
        LaunchCase{"no_entry_safe_comspec", false, true, "D:\\Shell\\cmd.exe",
                   Start::Kind::Detached, {"D:\\Shell\\cmd.exe", "/c", "start", "", "outlook", "/safe"}},
        LaunchCase{"no_entry_normal_shell_run", false, false, "D:\\Shell\\cmd.exe",
                   Start::Kind::Shell, {"outlook"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaunchOutlookFailure, EmptyComSpecIsTakenAsItStandsAndFails) {
    LogCapture log;
    Machine os;
    os.environment["ComSpec"] = "";
    os.detached_result = platform::Status::failure("CreateProcessW failed: The system cannot find the file specified.");
    EXPECT_FALSE(launch_outlook(true, os));
    ASSERT_EQ(os.starts.size(), 1u);
    EXPECT_EQ(os.starts[0].argv, (Strings{"", "/c", "start", "", "outlook", "/safe"}));
    const auto records = log.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0],
              "ERROR | outlook_service | launch_outlook failed: CreateProcessW failed: The system "
              "cannot find the file specified.");
    // The trace follows on lines of its own, without the record fields.
    EXPECT_NE(log.text().find("\n  launch_outlook(safe_mode=True)"), std::string::npos);
}

TEST(LaunchOutlookFailure, EveryRoadReportsItsFailure) {
    for (bool registered : {true, false}) {
        for (bool safe : {true, false}) {
            Machine os;
            if (registered) os.install_outlook();
            os.detached_result = platform::Status::failure("denied");
            os.shell_result = platform::Status::failure("no association");
            EXPECT_FALSE(launch_outlook(safe, os)) << registered << safe;
        }
    }
}

TEST(LaunchOutlookFailure, NotWindowsIsSuccessWithItsRecord) {
    LogCapture log;
    Machine os;
    os.windows = false;
    EXPECT_TRUE(launch_outlook(true, os));
    EXPECT_TRUE(os.starts.empty());
    EXPECT_EQ(log.records(),
              Strings{"INFO | outlook_service | launch_outlook: non-Windows platform, nothing to do"});
}

// --- Restarting -------------------------------------------------------------

TEST(RestartOutlook, ClosesPausesAndLaunchesInOrder) {
    LogCapture log;
    Machine os;
    os.install_outlook();
    os.listings = {FakeWindows::listing_with("OUTLOOK.EXE"), FakeWindows::listing_empty()};
    EXPECT_TRUE(restart_outlook(true, os));
    ASSERT_EQ(os.starts.size(), 4u);
    EXPECT_EQ(os.starts[0].argv[0], SYSTEM32_TASKKILL);
    EXPECT_EQ(os.starts[1].argv[0], "tasklist");
    EXPECT_EQ(os.starts[2].argv[0], "tasklist");
    EXPECT_EQ(os.starts[3].argv, (Strings{OUTLOOK_PATH, "/safe"}));
    EXPECT_EQ(os.pauses, (std::vector<double>{0.5, 1.0}));
    EXPECT_EQ(log.records(), Strings{"INFO | outlook_service | Restart Outlook (safe_mode=True)"});
}

TEST(RestartOutlook, AStuckOutlookOnlyWarnsAndTheLaunchDecides) {
    for (bool launch_ok : {true, false}) {
        LogCapture log;
        Machine os;
        os.install_outlook();
        os.listings = {FakeWindows::listing_with("OUTLOOK.EXE")};
        if (!launch_ok) os.detached_result = platform::Status::failure("denied");
        EXPECT_EQ(restart_outlook(false, os), launch_ok);
        EXPECT_EQ(os.starts.back().argv, Strings{OUTLOOK_PATH});
        EXPECT_EQ(os.pauses.back(), 1.0);
        const auto records = log.records();
        ASSERT_GE(records.size(), 2u);
        EXPECT_EQ(records[0], "INFO | outlook_service | Restart Outlook (safe_mode=False)");
        EXPECT_EQ(records[1],
                  "WARNING | outlook_service | Outlook did not exit cleanly, continuing anyway");
    }
}

TEST(RestartOutlook, FailedTaskkillStillLaunches) {
    Machine os;
    os.taskkill_result = {platform::Status::failure("CreateProcessW failed"), 0, "", ""};
    EXPECT_TRUE(restart_outlook(false, os));
    EXPECT_EQ(os.starts.back().kind, Start::Kind::Shell);
    EXPECT_EQ(os.pauses, std::vector<double>{1.0});
}

TEST(RestartOutlook, NotWindowsLeavesThreeInfoRecordsAfterOnePause) {
    LogCapture log;
    Machine os;
    os.windows = false;
    EXPECT_TRUE(restart_outlook(false, os));
    EXPECT_EQ(os.pauses, std::vector<double>{1.0});
    EXPECT_EQ(log.records(),
              (Strings{"INFO | outlook_service | Restart Outlook (safe_mode=False)",
                       "INFO | outlook_service | close_outlook: non-Windows platform, nothing to do",
                       "INFO | outlook_service | launch_outlook: non-Windows platform, nothing to do"}));
}

TEST(RestartOutlook, NoErrorEscapesWhateverThePlatformThrows) {
    Machine os;
    os.install_outlook();
    os.throw_on_run = [] { throw 42; };
    EXPECT_NO_THROW({ EXPECT_TRUE(restart_outlook(false, os)); });
}

}  // namespace
