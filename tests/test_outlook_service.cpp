#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <stdexcept>

#include "fake_platform.hpp"
#include "log_records.hpp"
#include "outlook/outlook_service.hpp"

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
constexpr const char* SYSTEM32_TASKLIST = "C:\\Windows\\System32\\tasklist.exe";
constexpr const char* OUTLOOK_PATH =
    "C:\\Program Files\\Microsoft Office\\root\\Office16\\OUTLOOK.EXE";

RegistryValue text_value(std::string text) {
    return {RegistryValue::Kind::Text, std::move(text), 1, {}};
}

// A Windows machine with taskkill and tasklist in System32, the program in
// session 1 and no Outlook running.
struct Machine : FakeWindows {
    Machine() {
        environment["SystemRoot"] = "C:\\Windows";
        files.insert(SYSTEM32_TASKKILL);
        files.insert(SYSTEM32_TASKLIST);
    }
    std::vector<Start> of_kind(Start::Kind kind) const {
        std::vector<Start> out;
        for (const Start& s : starts)
            if (s.kind == kind) out.push_back(s);
        return out;
    }
    int listing_runs() const {
        int n = 0;
        for (const Start& s : starts) n += !s.argv.empty() && s.argv[0] == SYSTEM32_TASKLIST;
        return n;
    }
    void install_outlook(Hive hive = Hive::LocalMachine, std::string path = OUTLOOK_PATH) {
        registry[hive] = text_value(path);
        files.insert(path);
    }
};

// --- Finding taskkill and tasklist ------------------------------------------

struct TaskkillCase {
    const char* name;
    friend void PrintTo(const TaskkillCase& c, std::ostream* os) { *os << c.name; }
    std::map<std::string, std::string, std::less<>> env;
    std::set<std::string, std::less<>> files;
    std::map<std::string, std::string, std::less<>> search;
    std::string expected;
};

class TaskkillPath : public testing::TestWithParam<TaskkillCase> {};

// The table is written for taskkill; tasklist is looked for the same way.
std::string for_tool(std::string text, std::string_view tool) {
    for (std::size_t at = 0; (at = text.find("taskkill", at)) != std::string::npos;
         at += tool.size())
        text.replace(at, 8, tool);
    return text;
}

TEST_P(TaskkillPath, PicksTheFirstUsableLocation) {
    for (std::string_view tool : {"taskkill", "tasklist"}) {
        FakeWindows os;
        os.environment = GetParam().env;
        for (const std::string& f : GetParam().files) os.files.insert(for_tool(f, tool));
        for (const auto& [name, path] : GetParam().search)
            os.search_path[for_tool(name, tool)] = for_tool(path, tool);
        const std::string found = tool == "taskkill" ? _taskkill_path(os) : _tasklist_path(os);
        EXPECT_EQ(found, for_tool(GetParam().expected, tool)) << tool;
    }
}

TEST(TaskkillPath, APlantedToolElsewhereIsNotChosenOverSystem32) {
    // The search path names a tasklist.exe in the program's folder; System32 wins.
    Machine os;
    os.search_path["tasklist"] = "C:\\Users\\u\\Downloads\\tasklist.exe";
    os.search_path["taskkill"] = "C:\\Users\\u\\Downloads\\taskkill.exe";
    EXPECT_EQ(_tasklist_path(os), SYSTEM32_TASKLIST);
    EXPECT_EQ(_taskkill_path(os), SYSTEM32_TASKKILL);
}

TEST(ComspecPath, ComSpecWheneverDefinedElseCmdUnderTheSystemFolder) {
    struct Case {
        std::map<std::string, std::string, std::less<>> env;
        std::string expected;
    };
    const Case cases[] = {
        {{{"ComSpec", "D:\\Shell\\cmd.exe"}, {"SystemRoot", "E:\\Win"}}, "D:\\Shell\\cmd.exe"},
        {{{"ComSpec", ""}, {"SystemRoot", "E:\\Win"}}, ""},
        {{{"SystemRoot", "E:\\Win"}}, "E:\\Win\\System32\\cmd.exe"},
        {{{"SystemRoot", ""}, {"WINDIR", "F:\\W\\"}}, "F:\\W\\System32\\cmd.exe"},
        {{}, "C:\\Windows\\System32\\cmd.exe"},
    };
    for (const Case& c : cases) {
        FakeWindows os;
        os.environment = c.env;
        EXPECT_EQ(_comspec_path(os), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TaskkillPath,
    testing::Values(
        TaskkillCase{"system_root",
                     {{"SystemRoot", "D:\\Win"}, {"WINDIR", "E:\\Other"}},
                     {"D:\\Win\\System32\\taskkill.exe"},
                     {},
                     "D:\\Win\\System32\\taskkill.exe"},
        TaskkillCase{"empty_system_root_uses_windir",
                     {{"SystemRoot", ""}, {"WINDIR", "E:\\W"}},
                     {"E:\\W\\System32\\taskkill.exe"},
                     {},
                     "E:\\W\\System32\\taskkill.exe"},
        TaskkillCase{"neither_uses_default", {}, {SYSTEM32_TASKKILL}, {}, SYSTEM32_TASKKILL},
        TaskkillCase{"both_empty_use_default",
                     {{"SystemRoot", ""}, {"WINDIR", ""}},
                     {SYSTEM32_TASKKILL},
                     {},
                     SYSTEM32_TASKKILL},
        TaskkillCase{"trailing_separator",
                     {{"SystemRoot", "D:\\Win\\"}},
                     {"D:\\Win\\System32\\taskkill.exe"},
                     {},
                     "D:\\Win\\System32\\taskkill.exe"},
        TaskkillCase{"not_in_system32_found_on_path",
                     {{"SystemRoot", "D:\\Win"}},
                     {},
                     {{"taskkill", "F:\\tools\\taskkill.exe"}},
                     "F:\\tools\\taskkill.exe"},
        TaskkillCase{"nowhere_bare_name", {{"SystemRoot", "D:\\Win"}}, {}, {}, "taskkill"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The process listing ----------------------------------------------------

TEST(IsOutlookRunning, RunsTasklistFromSystem32WithItsFiltersAndTimeout) {
    Machine os;
    os.session = 7;
    os.listings = {FakeWindows::listing_with("OUTLOOK.EXE", 7)};
    EXPECT_TRUE(is_outlook_running(os));
    ASSERT_EQ(os.starts.size(), 1u);
    EXPECT_EQ(os.starts[0].kind, Start::Kind::RunAndWait);
    EXPECT_EQ(os.starts[0].argv,
              (Strings{SYSTEM32_TASKLIST, "/FI", "SESSION eq 7", "/FO", "CSV", "/NH"}));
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
        {platform::ProcessOutput{1, "", "OUTLOOK.EXE in standard error only"}, false},
        // the exit status is not looked at
        {platform::ProcessOutput{1, FakeWindows::csv_row("OUTLOOK.EXE", 4242), ""}, true},
        // a row without a process id, or text that is no CSV row, shows no process
        {platform::ProcessOutput{0, "\"OUTLOOK.EXE\",\"N/A\",\"Console\",\"1\",\"0 K\"\r\n", ""},
         false},
        {platform::ProcessOutput{1, "OUTLOOK.EXE", ""}, false},
        {failure("CreateProcessW failed: not found"), false},
    };
    for (const Case& c : cases) {
        Machine os;
        os.listings = {c.run};
        EXPECT_EQ(is_outlook_running(os), c.expected)
            << (c.run ? c.run.value().out + "|" + c.run.value().err : c.run.error());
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

TEST(IsOutlookRunning, AnUnknownSessionListsNothingAndCountsAsNotRunning) {
    // Without the session filter the listing would show other users' Outlook.
    Machine os;
    os.session = std::nullopt;
    os.listings = {FakeWindows::listing_with("OUTLOOK.EXE")};
    EXPECT_FALSE(is_outlook_running(os));
    EXPECT_TRUE(os.starts.empty());
}

// --- Closing ----------------------------------------------------------------

TEST(CloseOutlook, LooksOnceKillsByForceThenFindsItGoneAfterOneCheck) {
    Machine os;
    os.taskkill_result =
        platform::ProcessOutput{128, "", "ERROR: The process \"OUTLOOK.EXE\" not found."};
    os.session = 3;
    EXPECT_TRUE(close_outlook(true, os));
    const Strings listing = {SYSTEM32_TASKLIST, "/FI", "SESSION eq 3", "/FO", "CSV", "/NH"};
    ASSERT_EQ(os.starts.size(), 3u);
    EXPECT_EQ(os.starts[0].argv, listing);  // the look before, that tells "not running"
    EXPECT_EQ(os.starts[1].argv,
              (Strings{SYSTEM32_TASKKILL, "/IM", "OUTLOOK.EXE", "/F", "/FI", "SESSION eq 3"}));
    EXPECT_EQ(os.starts[1].timeout, std::chrono::milliseconds(10000));
    EXPECT_EQ(os.starts[1].flags, _CREATE_NO_WINDOW);
    EXPECT_EQ(os.starts[2].argv, listing);
    EXPECT_TRUE(os.pauses.empty());
}

TEST(CloseOutlook, WithoutForceOmitsTheForceSwitch) {
    Machine os;
    EXPECT_TRUE(close_outlook(false, os));
    EXPECT_EQ(os.starts[1].argv,
              (Strings{SYSTEM32_TASKKILL, "/IM", "OUTLOOK.EXE", "/FI", "SESSION eq 1"}));
}

TEST(CloseOutlook, AnotherSessionsOutlookIsNeitherWaitedForNorReported) {
    // A terminal server: another user's Outlook runs in session 2, ours is session 1.
    LogCapture log;
    Machine os;
    os.listings = {FakeWindows::listing_with("OUTLOOK.EXE", 2)};
    EXPECT_TRUE(close_outlook(true, os));
    EXPECT_EQ(os.listing_runs(), 2);
    EXPECT_TRUE(os.pauses.empty());
    EXPECT_EQ(log.records(), Strings{"INFO | outlook_service | Outlook was not running"});
    // While our own session's Outlook is seen.
    Machine mine;
    mine.listings = {FakeWindows::listing_with("OUTLOOK.EXE", 1)};
    EXPECT_TRUE(is_outlook_running(mine));
}

TEST(CloseOutlook, AnUnknownSessionEndsNothing) {
    // Unfiltered, taskkill would end every user's Outlook on a shared machine.
    LogCapture log;
    Machine os;
    os.session = std::nullopt;
    EXPECT_FALSE(close_outlook(true, os));
    EXPECT_TRUE(os.starts.empty());
    EXPECT_EQ(log.records(),
              Strings{"WARNING | outlook_service | taskkill failed: the Windows session of this "
                      "program is unknown; nothing was ended"});
}

TEST(CloseOutlook, PollsUntilOutlookIsGone) {
    Machine os;
    const auto running = FakeWindows::listing_with("OUTLOOK.EXE");
    os.listings = {running, running, running, running, FakeWindows::listing_empty()};
    EXPECT_TRUE(close_outlook(true, os));
    EXPECT_EQ(os.listing_runs(), 5);  // the look before and four checks
    EXPECT_EQ(os.pauses, (std::vector<double>{0.5, 0.5, 0.5}));
}

TEST(CloseOutlook, GivesUpAfterElevenChecksAndTenPauses) {
    Machine os;
    os.listings = {FakeWindows::listing_with("OUTLOOK.EXE")};
    EXPECT_FALSE(close_outlook(true, os));
    EXPECT_EQ(os.listing_runs(), 1 + 11);
    EXPECT_EQ(os.pauses, std::vector<double>(10, 0.5));
}

TEST(CloseOutlook, GoneAtTheEleventhCheckIsSuccess) {
    Machine os;
    const auto running = FakeWindows::listing_with("OUTLOOK.EXE");
    os.listings = std::deque<platform::RunOutput>(1 + 10, running);
    os.listings.push_back(FakeWindows::listing_empty());
    EXPECT_TRUE(close_outlook(true, os));
    EXPECT_EQ(os.listing_runs(), 1 + 11);
}

TEST(CloseOutlook, MissingTasklistCountsAsGone) {
    Machine os;
    os.listings = {failure("CreateProcessW(tasklist) failed")};
    EXPECT_TRUE(close_outlook(true, os));
    EXPECT_EQ(os.listing_runs(), 2);  // the look before and one check
}

TEST(CloseOutlook, TaskkillThatCannotRunWarnsAndDoesNotPoll) {
    LogCapture log;
    Machine os;
    os.taskkill_result = failure("timed out after 10 s");
    EXPECT_FALSE(close_outlook(true, os));
    EXPECT_EQ(os.listing_runs(), 1) << "only the look before the kill";
    EXPECT_EQ(log.records(),
              Strings{"WARNING | outlook_service | taskkill failed: timed out after 10 s"});
}

// What the log tells about each way a close can end.
struct CloseStoryCase {
    const char* name;
    friend void PrintTo(const CloseStoryCase& c, std::ostream* os) { *os << c.name; }
    platform::RunOutput taskkill;
    std::vector<platform::RunOutput> listings;  // from the look before on; the last one repeats
    bool closed;
    Strings records;
};

class CloseOutlookStory : public testing::TestWithParam<CloseStoryCase> {};

TEST_P(CloseOutlookStory, TellsHowTheCloseEnded) {
    LogCapture log;
    Machine os;
    os.run_seconds = 0.2;
    os.taskkill_result = GetParam().taskkill;
    os.listings.assign(GetParam().listings.begin(), GetParam().listings.end());
    EXPECT_EQ(close_outlook(true, os), GetParam().closed);
    EXPECT_EQ(log.records(), GetParam().records);
}

const platform::RunOutput RUNNING = FakeWindows::listing_with("OUTLOOK.EXE");
// An Outlook with a process id that no listing before the launch showed.
const platform::RunOutput NEW_OUTLOOK = FakeWindows::listing_of({5151});
const platform::RunOutput GONE = FakeWindows::listing_empty();
const platform::RunOutput LISTING_HANGS = failure("tasklist.exe did not finish within 5000 ms");
const platform::RunOutput KILLED = platform::ProcessOutput{
    0, "SUCCESS: The process \"OUTLOOK.EXE\" with PID 4242 has been terminated.\r\n", ""};
const platform::RunOutput NOT_FOUND =
    platform::ProcessOutput{128, "", "ERROR: The process \"OUTLOOK.EXE\" not found.\r\n"};
const platform::RunOutput DENIED =
    platform::ProcessOutput{1, "",
                            "ERROR: The process \"OUTLOOK.EXE\" with PID 4242 could not be "
                            "terminated.\r\nReason: Access is denied.\r\n"};

INSTANTIATE_TEST_SUITE_P(
    Table, CloseOutlookStory,
    testing::Values(
        CloseStoryCase{"not_running",
                       NOT_FOUND,
                       {GONE},
                       true,
                       {"INFO | outlook_service | Outlook was not running"}},
        CloseStoryCase{"ended_at_once",
                       KILLED,
                       {RUNNING, GONE},
                       true,
                       {"INFO | outlook_service | Outlook ended after 1 check in 0.4 s"}},
        // taskkill 0.2 s, then checks of 0.2 s with pauses of 0.5 s between them.
        CloseStoryCase{"ended_at_the_fourth_check",
                       KILLED,
                       {RUNNING, RUNNING, RUNNING, RUNNING, GONE},
                       true,
                       {"INFO | outlook_service | Outlook ended after 4 checks in 2.5 s"}},
        CloseStoryCase{
            "denied_and_still_listed",
            DENIED,
            {RUNNING},
            false,
            {"WARNING | outlook_service | taskkill exited with status 1: ERROR: The "
             "process \"OUTLOOK.EXE\" with PID 4242 could not be terminated. Reason: "
             "Access is denied.",
             // taskkill could end nothing: one check, not eleven.
             "WARNING | outlook_service | Outlook could not be ended; not waiting for it"}},
        CloseStoryCase{
            "listing_fails_after_the_kill",
            DENIED,
            {RUNNING, LISTING_HANGS},
            true,
            {"WARNING | outlook_service | taskkill exited with status 1: ERROR: The "
             "process \"OUTLOOK.EXE\" with PID 4242 could not be terminated. Reason: "
             "Access is denied.",
             "WARNING | outlook_service | Process listing failed: tasklist.exe did not "
             "finish within 5000 ms",
             "WARNING | outlook_service | Outlook's exit could not be checked; the close "
             "counts as done"}},
        CloseStoryCase{
            "listing_fails_later",
            KILLED,
            {RUNNING, RUNNING, RUNNING, LISTING_HANGS},
            true,
            {"WARNING | outlook_service | Process listing failed: tasklist.exe did not "
             "finish within 5000 ms",
             "WARNING | outlook_service | Outlook's exit could not be checked; the close "
             "counts as done"}},
        // Output past 400 bytes is cut before the character that crosses the
        // limit, never inside its UTF-8 sequence (the \u00e9 at bytes 399-400).
        CloseStoryCase{
            "long_output_cut_between_characters",
            platform::ProcessOutput{1, "", std::string(399, 'x') + "\u00e9 and more\r\n"},
            {RUNNING, GONE},
            true,
            {"WARNING | outlook_service | taskkill exited with status 1: " + std::string(399, 'x') +
                 "...",
             "INFO | outlook_service | Outlook ended after 1 check in 0.4 s"}}),
    [](const auto& info) { return std::string(info.param.name); });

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
    EXPECT_EQ(
        log.records(),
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

TEST(FindOutlookExecutable, ReadsBothHivesThenTheMachines32BitViewInOrder) {
    Machine os;
    EXPECT_EQ(_find_outlook_executable(os), std::nullopt);
    const std::string key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\OUTLOOK.EXE";
    using testing_support::RegistryRead;
    using View = platform::RegistryView;
    EXPECT_EQ(os.registry_reads,
              (std::vector<RegistryRead>{{Hive::LocalMachine, key, View::Bits64},
                                         {Hive::CurrentUser, key, View::Bits64},
                                         {Hive::LocalMachine, key, View::Bits32}}));
}

// Where each candidate entry sits, and which one the lookup takes.
struct ViewCase {
    const char* name;
    friend void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }
    std::optional<RegistryValue> machine64, user64, machine32;
    std::optional<std::string> found;
    std::size_t reads;
};

class FindOutlookIn32BitView : public testing::TestWithParam<ViewCase> {};

TEST_P(FindOutlookIn32BitView, ComesAfterBothHivesWithTheSameRules) {
    const ViewCase& c = GetParam();
    Machine os;
    for (const char* f : {"C:\\A\\OUTLOOK.EXE", "C:\\B\\OUTLOOK.EXE", "C:\\x86\\OUTLOOK.EXE"})
        os.files.insert(f);
    if (c.machine64) os.registry[Hive::LocalMachine] = *c.machine64;
    if (c.user64) os.registry[Hive::CurrentUser] = *c.user64;
    if (c.machine32) os.registry32[Hive::LocalMachine] = *c.machine32;
    EXPECT_EQ(_find_outlook_executable(os), c.found);
    EXPECT_EQ(os.registry_reads.size(), c.reads);
}

const RegistryValue X86 = text_value("C:\\x86\\OUTLOOK.EXE");
const RegistryValue NOT_TEXT = {RegistryValue::Kind::NotText, {}, 4, {}};

INSTANTIATE_TEST_SUITE_P(
    Table, FindOutlookIn32BitView,
    testing::Values(
        ViewCase{"only_32bit_office", std::nullopt, std::nullopt, X86, "C:\\x86\\OUTLOOK.EXE", 3},
        ViewCase{"machine_64bit_first", text_value("C:\\A\\OUTLOOK.EXE"), std::nullopt, X86,
                 "C:\\A\\OUTLOOK.EXE", 1},
        ViewCase{"user_before_32bit", std::nullopt, text_value("C:\\B\\OUTLOOK.EXE"), X86,
                 "C:\\B\\OUTLOOK.EXE", 2},
        ViewCase{"unusable_64bit_entries_fall_through", text_value("C:\\Gone\\OUTLOOK.EXE"),
                 text_value(""), X86, "C:\\x86\\OUTLOOK.EXE", 3},
        ViewCase{"32bit_missing_file_is_nothing", std::nullopt, std::nullopt,
                 text_value("C:\\Gone\\OUTLOOK.EXE"), std::nullopt, 3},
        ViewCase{"32bit_quoted_used_unquoted", std::nullopt, std::nullopt,
                 text_value("\"C:\\x86\\OUTLOOK.EXE\""), "C:\\x86\\OUTLOOK.EXE", 3},
        ViewCase{"32bit_not_text_is_nothing", std::nullopt, std::nullopt, NOT_TEXT, std::nullopt,
                 3},
        ViewCase{"not_text_before_ends_the_lookup", std::nullopt, NOT_TEXT, X86, std::nullopt, 2}),
    [](const auto& info) { return std::string(info.param.name); });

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

// App Paths values as Windows writes them: the value as stored, else without
// one pair of surrounding quotes, else a REG_EXPAND_SZ value expanded; the
// first that names an existing file, and nothing else of the value.
struct FormCase {
    const char* name;
    friend void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }
    RegistryValue value;
    std::optional<std::string> found;
};

RegistryValue expand_value(std::string text, std::string expanded) {
    return {RegistryValue::Kind::Text, std::move(text), 2, {}, std::move(expanded)};
}

class FindOutlookValueForms : public testing::TestWithParam<FormCase> {};

TEST_P(FindOutlookValueForms, TakesTheFirstFormThatExists) {
    Machine os;
    for (const char* f :
         {"C:\\A\\OUTLOOK.EXE", "C:\\Program Files\\OUTLOOK.EXE", "\"C:\\Q\\OUTLOOK.EXE\""})
        os.files.insert(f);
    os.registry[Hive::LocalMachine] = GetParam().value;
    EXPECT_EQ(_find_outlook_executable(os), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FindOutlookValueForms,
    testing::Values(
        FormCase{"quoted", text_value("\"C:\\A\\OUTLOOK.EXE\""), "C:\\A\\OUTLOOK.EXE"},
        FormCase{"as_stored_before_unquoted", text_value("\"C:\\Q\\OUTLOOK.EXE\""),
                 "\"C:\\Q\\OUTLOOK.EXE\""},
        FormCase{"one_pair_of_quotes_only", text_value("\"\"C:\\A\\OUTLOOK.EXE\"\""), std::nullopt},
        FormCase{"quote_on_one_side", text_value("\"C:\\A\\OUTLOOK.EXE"), std::nullopt},
        FormCase{"lone_quote", text_value("\""), std::nullopt},
        FormCase{"two_quotes", text_value("\"\""), std::nullopt},
        FormCase{"arguments_after_quotes", text_value("\"C:\\A\\OUTLOOK.EXE\" /recycle"),
                 std::nullopt},
        FormCase{"arguments_unquoted", text_value("C:\\A\\OUTLOOK.EXE /recycle"), std::nullopt},
        FormCase{"expand_sz_expanded",
                 expand_value("%ProgramFiles%\\OUTLOOK.EXE", "C:\\Program Files\\OUTLOOK.EXE"),
                 "C:\\Program Files\\OUTLOOK.EXE"},
        FormCase{
            "expand_sz_quoted",
            expand_value("\"%ProgramFiles%\\OUTLOOK.EXE\"", "\"C:\\Program Files\\OUTLOOK.EXE\""),
            "C:\\Program Files\\OUTLOOK.EXE"},
        FormCase{"expand_sz_naming_nothing",
                 expand_value("%ProgramFiles%\\Gone.EXE", "C:\\Program Files\\Gone.EXE"),
                 std::nullopt},
        // Only a REG_EXPAND_SZ value comes with an expansion.
        FormCase{"plain_text_reference", text_value("%ProgramFiles%\\OUTLOOK.EXE"), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindOutlookExecutable, AQuotedOrExpandedHitStartsOutlookLikeAPlainOne) {
    for (const RegistryValue& value :
         {text_value("\"" + std::string(OUTLOOK_PATH) + "\""),
          expand_value("%ProgramFiles%\\Microsoft Office\\root\\Office16\\OUTLOOK.EXE",
                       OUTLOOK_PATH)}) {
        LogCapture log;
        Machine os;
        os.registry[Hive::LocalMachine] = value;
        os.files.insert(OUTLOOK_PATH);
        EXPECT_TRUE(launch_outlook(true, os));
        ASSERT_EQ(os.starts.size(), 1u) << value.text;
        EXPECT_EQ(os.starts[0].kind, Start::Kind::Detached);
        EXPECT_EQ(os.starts[0].argv, (Strings{OUTLOOK_PATH, "/safe"}));
        EXPECT_EQ(log.records(),
                  Strings{"INFO | outlook_service | Outlook start handed over via App Paths: "
                          "\"C:\\Program Files\\Microsoft Office\\root\\Office16\\OUTLOOK.EXE\" "
                          "/safe"});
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
        LaunchCase{
            "app_paths_normal", true, false, std::nullopt, Start::Kind::Detached, {OUTLOOK_PATH}},
        LaunchCase{"app_paths_safe",
                   true,
                   true,
                   std::nullopt,
                   Start::Kind::Detached,
                   {OUTLOOK_PATH, "/safe"}},
        LaunchCase{"no_entry_safe_default_interpreter",
                   false,
                   true,
                   std::nullopt,
                   Start::Kind::Detached,
                   {"C:\\Windows\\System32\\cmd.exe", "/c", "start", "", "outlook", "/safe"}},
        LaunchCase{"no_entry_safe_comspec",
                   false,
                   true,
                   "D:\\Shell\\cmd.exe",
                   Start::Kind::Detached,
                   {"D:\\Shell\\cmd.exe", "/c", "start", "", "outlook", "/safe"}},
        LaunchCase{"no_entry_normal_shell_run",
                   false,
                   false,
                   "D:\\Shell\\cmd.exe",
                   Start::Kind::Shell,
                   {"outlook"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaunchOutlook, RecordsTheRoadAndTheExactCommand) {
    struct Case {
        bool registered;
        bool safe_mode;
        std::string record;
    };
    const Case cases[] = {
        {true, false,
         "INFO | outlook_service | Outlook start handed over via App Paths: \"C:\\Program "
         "Files\\Microsoft Office\\root\\Office16\\OUTLOOK.EXE\""},
        {false, true,
         "INFO | outlook_service | Outlook start handed over via the command interpreter: "
         "D:\\Win\\System32\\cmd.exe /c start \"\" outlook /safe"},
        {false, false, "INFO | outlook_service | Outlook start handed over via the shell: outlook"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Machine os;
        os.environment["SystemRoot"] = "D:\\Win";  // ComSpec not defined
        if (c.registered) os.install_outlook();
        EXPECT_TRUE(launch_outlook(c.safe_mode, os));
        EXPECT_EQ(log.records(), Strings{c.record});
    }
}

TEST(LaunchOutlookFailure, EmptyComSpecIsTakenAsItStandsAndFails) {
    LogCapture log;
    Machine os;
    os.environment["ComSpec"] = "";
    os.detached_result =
        failure("CreateProcessW failed: The system cannot find the file specified.");
    EXPECT_FALSE(launch_outlook(true, os));
    ASSERT_EQ(os.starts.size(), 1u);
    EXPECT_EQ(os.starts[0].argv, (Strings{"", "/c", "start", "", "outlook", "/safe"}));
    const auto records = log.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0],
              "ERROR | outlook_service | launch_outlook failed: CreateProcessW failed: The system "
              "cannot find the file specified.");
    // The trace follows on lines of its own, without the record fields.
    EXPECT_NE(log.text().find("\n  while: launch_outlook(safe_mode=True)"), std::string::npos);
}

TEST(LaunchOutlookFailure, EveryRoadReportsItsFailure) {
    for (bool registered : {true, false}) {
        for (bool safe : {true, false}) {
            Machine os;
            if (registered) os.install_outlook();
            os.detached_result = failure("denied");
            os.shell_result = failure("no association");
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
    EXPECT_EQ(
        log.records(),
        Strings{"INFO | outlook_service | launch_outlook: non-Windows platform, nothing to do"});
}

// --- Restarting -------------------------------------------------------------

TEST(RestartOutlook, ClosesPausesLaunchesAndConfirmsInOrder) {
    LogCapture log;
    Machine os;
    os.install_outlook();
    os.taskkill_result = KILLED;
    os.listings = {RUNNING, RUNNING, GONE, NEW_OUTLOOK};
    EXPECT_EQ(restart_outlook(true, os), RestartOutcome::Restarted);
    ASSERT_EQ(os.starts.size(), 6u);
    EXPECT_EQ(os.starts[0].argv[0], SYSTEM32_TASKLIST);
    EXPECT_EQ(os.starts[1].argv[0], SYSTEM32_TASKKILL);
    EXPECT_EQ(os.starts[2].argv[0], SYSTEM32_TASKLIST);
    EXPECT_EQ(os.starts[3].argv[0], SYSTEM32_TASKLIST);
    EXPECT_EQ(os.starts[4].argv, (Strings{OUTLOOK_PATH, "/safe"}));
    EXPECT_EQ(os.starts[5].argv[0], SYSTEM32_TASKLIST);
    EXPECT_EQ(os.pauses, (std::vector<double>{0.5, 1.0}));
    EXPECT_EQ(log.records(),
              (Strings{"INFO | outlook_service | Restart Outlook (safe_mode=True)",
                       "INFO | outlook_service | Outlook shows no window; ending it by force",
                       "INFO | outlook_service | Outlook ended after 2 checks in 0.5 s",
                       "INFO | outlook_service | Outlook start handed over via App Paths: "
                       "\"C:\\Program Files\\Microsoft Office\\root\\Office16\\OUTLOOK.EXE\" /safe",
                       "INFO | outlook_service | Outlook listed after 0.0 s"}));
}

TEST(RestartOutlook, AStuckOutlookOnlyWarnsAndTheLaunchDecides) {
    for (bool launch_ok : {true, false}) {
        LogCapture log;
        Machine os;
        os.install_outlook();
        os.taskkill_result = KILLED;
        // Listed at the look before and at all 11 checks; then the new one.
        os.listings = std::deque<platform::RunOutput>(12, RUNNING);
        os.listings.push_back(NEW_OUTLOOK);
        if (!launch_ok) os.detached_result = failure("denied");
        EXPECT_EQ(restart_outlook(false, os) == RestartOutcome::Restarted, launch_ok);
        EXPECT_EQ(os.starts.back().argv[0], launch_ok ? SYSTEM32_TASKLIST : OUTLOOK_PATH);
        EXPECT_EQ(os.pauses[10], 1.0);
        const auto records = log.records();
        ASSERT_GE(records.size(), 4u);
        EXPECT_EQ(records[0], "INFO | outlook_service | Restart Outlook (safe_mode=False)");
        EXPECT_EQ(records[1],
                  "INFO | outlook_service | Outlook shows no window; ending it by force");
        EXPECT_EQ(records[2],
                  "WARNING | outlook_service | Outlook still listed after 11 checks in 5.0 s");
        EXPECT_EQ(records[3],
                  "WARNING | outlook_service | Outlook did not exit cleanly, continuing anyway");
    }
}

TEST(RestartOutlook, FailedTaskkillStillLaunches) {
    Machine os;
    os.taskkill_result = failure("CreateProcessW failed");
    os.listings = {RUNNING, NEW_OUTLOOK};
    EXPECT_EQ(restart_outlook(false, os), RestartOutcome::Restarted);
    EXPECT_EQ(os.starts[2].kind, Start::Kind::Shell);
    EXPECT_EQ(os.pauses, std::vector<double>{1.0});
}

// After the launch, Outlook must show up in the listing of this session.
struct ConfirmCase {
    const char* name;
    friend void PrintTo(const ConfirmCase& c, std::ostream* os) { *os << c.name; }
    bool safe_mode;
    std::vector<platform::RunOutput> listings;  // from the close's look before on; the last repeats
    bool launch_fails;
    bool result;
    std::vector<double> pauses;
    Strings records;  // after the restart record
};

class RestartConfirmation : public testing::TestWithParam<ConfirmCase> {};

TEST_P(RestartConfirmation, TrustsOnlyASighting) {
    const ConfirmCase& c = GetParam();
    LogCapture log;
    Machine os;  // no App Paths entry
    os.listings.assign(c.listings.begin(), c.listings.end());
    if (c.launch_fails) {
        os.detached_result = failure("denied");
        os.shell_result = failure("denied");
    }
    EXPECT_EQ(restart_outlook(c.safe_mode, os) == RestartOutcome::Restarted, c.result);
    EXPECT_EQ(os.pauses, c.pauses);
    Strings records = log.records();
    ASSERT_FALSE(records.empty());
    records.erase(records.begin());
    EXPECT_EQ(records, c.records);
}

const char* const NOT_RUNNING = "INFO | outlook_service | Outlook was not running";
const char* const VIA_CMD =
    "the command interpreter: C:\\Windows\\System32\\cmd.exe /c start \"\" outlook /safe";

INSTANTIATE_TEST_SUITE_P(
    Table, RestartConfirmation,
    testing::Values(
        ConfirmCase{
            "appears_at_once",
            true,
            {GONE, GONE, RUNNING},
            false,
            true,
            {1.0},
            {NOT_RUNNING,
             std::string("INFO | outlook_service | Outlook start handed over via ") + VIA_CMD,
             "INFO | outlook_service | Outlook listed after 0.0 s"}},
        ConfirmCase{"appears_at_the_third_check",
                    false,
                    {GONE, GONE, GONE, GONE, RUNNING},
                    false,
                    true,
                    {1.0, 0.5, 0.5},
                    {NOT_RUNNING,
                     "INFO | outlook_service | Outlook start handed over via the shell: outlook",
                     "INFO | outlook_service | Outlook listed after 1.0 s"}},
        ConfirmCase{
            "never_appears",
            true,
            {GONE},
            false,
            false,
            {1.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
            {NOT_RUNNING,
             std::string("INFO | outlook_service | Outlook start handed over via ") + VIA_CMD,
             std::string("ERROR | outlook_service | Outlook did not appear after 10 checks in "
                         "4.5 s (started via ") +
                 VIA_CMD + ")",
             "ERROR | outlook_service | Restart failed: no Outlook could be found or started"}},
        // A listing that fails is one failed check: the next one sees Outlook.
        ConfirmCase{
            "a_failed_listing_is_one_failed_check",
            true,
            {GONE, GONE, LISTING_HANGS, RUNNING},
            false,
            true,
            {1.0, 0.5},
            {NOT_RUNNING,
             std::string("INFO | outlook_service | Outlook start handed over via ") + VIA_CMD,
             "WARNING | outlook_service | Process listing failed: tasklist.exe did not "
             "finish within 5000 ms",
             "INFO | outlook_service | Outlook listed after 0.5 s"}},
        ConfirmCase{
            "listing_fails_after_the_start",
            true,
            {GONE, GONE, LISTING_HANGS},
            false,
            false,
            {1.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
            {NOT_RUNNING,
             std::string("INFO | outlook_service | Outlook start handed over via ") + VIA_CMD,
             "WARNING | outlook_service | Process listing failed: tasklist.exe did not "
             "finish within 5000 ms",
             "ERROR | outlook_service | No listing after the start in 10 checks: whether "
             "Outlook started is unknown",
             "ERROR | outlook_service | Restart failed: it could not be checked whether Outlook "
             "started"}},
        // The failing listing is told once per restart, not at every check.
        ConfirmCase{
            "listing_never_works",
            false,
            {LISTING_HANGS},
            false,
            false,
            {1.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
            {"WARNING | outlook_service | Process listing failed: tasklist.exe did not "
             "finish within 5000 ms",
             "WARNING | outlook_service | taskkill exited with status 128: ERROR: not found",
             "WARNING | outlook_service | Outlook's exit could not be checked; the close "
             "counts as done",
             "INFO | outlook_service | Outlook start handed over via the shell: outlook",
             "ERROR | outlook_service | No listing after the start in 10 checks: whether "
             "Outlook started is unknown",
             "ERROR | outlook_service | Restart failed: it could not be checked whether Outlook "
             "started"}},
        ConfirmCase{
            "failed_launch_is_not_checked",
            false,
            {GONE, GONE, RUNNING},
            true,
            false,
            {1.0},
            // Classic Outlook cannot be started at all: the new Outlook is
            // tried once, and it is not there either.
            {NOT_RUNNING, "WARNING | outlook_service | launch_outlook failed: denied",
             "ERROR | outlook_service | launch_outlook failed: the new Outlook could not be "
             "started by its app ID "
             "Microsoft.OutlookForWindows_8wekyb3d8bbwe!Microsoft.OutlookforWindows: "
             "ActivateApplication failed: Class not registered",
             "ERROR | outlook_service | Restart failed: no Outlook could be found or started"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RestartOutlook, AListingThatEndsInAnErrorIsNoProofOfAbsence) {
    // tasklist ran but made no listing: whether Outlook started is not known.
    LogCapture log;
    Machine os;
    os.listings = {GONE, GONE,
                   platform::ProcessOutput{1, "", "ERROR: The RPC server is unavailable.\r\n"}};
    EXPECT_EQ(restart_outlook(false, os), RestartOutcome::NotChecked);
    const Strings records = log.records();
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[3],
              "WARNING | outlook_service | Process listing failed: tasklist exited "
              "with status 1: ERROR: The RPC server is unavailable.");
}

TEST(RestartOutlook, ConfirmationChecksTheSessionsListingOnly) {
    Machine os;
    os.session = 5;
    os.listings = {GONE, GONE, FakeWindows::listing_with("OUTLOOK.EXE", 5)};
    EXPECT_EQ(restart_outlook(false, os), RestartOutcome::Restarted);
    ASSERT_EQ(os.listing_runs(), 3);
    EXPECT_EQ(os.starts.back().argv,
              (Strings{SYSTEM32_TASKLIST, "/FI", "SESSION eq 5", "/FO", "CSV", "/NH"}));
    EXPECT_EQ(os.starts.back().timeout, std::chrono::milliseconds(5000));
}

TEST(RestartOutlook, NotWindowsLeavesThreeInfoRecordsAfterOnePause) {
    LogCapture log;
    Machine os;
    os.windows = false;
    EXPECT_EQ(restart_outlook(false, os), RestartOutcome::Restarted);
    EXPECT_EQ(os.pauses, std::vector<double>{1.0});
    EXPECT_EQ(
        log.records(),
        (Strings{"INFO | outlook_service | Restart Outlook (safe_mode=False)",
                 "INFO | outlook_service | close_outlook: non-Windows platform, nothing to do",
                 "INFO | outlook_service | launch_outlook: non-Windows platform, nothing to do"}));
}

TEST(RestartOutlook, NoErrorEscapesWhateverThePlatformThrows) {
    Machine os;
    os.install_outlook();
    os.throw_on_run = [] { throw 42; };
    // No listing ever succeeds, so the start cannot be confirmed.
    EXPECT_NO_THROW({ EXPECT_EQ(restart_outlook(false, os), RestartOutcome::NotChecked); });
}

}  // namespace

namespace {

// --- The listing's process ids ----------------------------------------------

TEST(OutlookPids, ReadsTheImageAndPidColumnsOfTheCsvForm) {
    struct Case {
        std::string listing;
        std::optional<std::uint32_t> session;
        std::vector<std::uint32_t> pids;
    };
    const Case cases[] = {
        {"\"OUTLOOK.EXE\",\"4242\",\"Console\",\"1\",\"98,304 K\"\r\n", 1, {4242}},
        {"\"OUTLOOK.EXE\",\"4242\",\"Console\",\"1\",\"98 304 Ko\"\r\n"
         "\"OUTLOOK.EXE\",\"77\",\"Console\",\"1\",\"1 Ko\"",
         1,
         {4242, 77}},
        // another session's row, even when the filter let it through
        {"\"OUTLOOK.EXE\",\"4242\",\"Services\",\"0\",\"8 K\"\r\n", 1, {}},
        {"\"OUTLOOK.EXE\",\"4242\",\"Services\",\"0\",\"8 K\"\r\n", std::nullopt, {4242}},
        // the image name exactly, as tasklist prints it
        {"\"outlook.exe\",\"4242\",\"Console\",\"1\",\"8 K\"\r\n", 1, {}},
        {"\"OUTLOOK.EXE.bak\",\"4242\",\"Console\",\"1\",\"8 K\"\r\n", 1, {}},
        // no process id, or none that fits one
        {"\"OUTLOOK.EXE\",\"\",\"Console\",\"1\",\"8 K\"\r\n", 1, {}},
        {"\"OUTLOOK.EXE\",\"12a\",\"Console\",\"1\",\"8 K\"\r\n", 1, {}},
        {"\"OUTLOOK.EXE\",\"99999999999\",\"Console\",\"1\",\"8 K\"\r\n", 1, {}},
        // tasklist's INFO line, the table form, nothing
        {"INFO: No tasks are running which match the specified criteria.\r\n", 1, {}},
        {"OUTLOOK.EXE                 4242 Console                    1     98,304 K\r\n", 1, {}},
        {"", 1, {}},
        // a quotation mark inside a field
        {"\"OUTLOOK.EXE\",\"4242\",\"Con\"\"sole\",\"1\",\"8 K\"\r\n", 1, {4242}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(_listed_pids(c.listing, Client::Classic, c.session), c.pids) << c.listing;
}

// --- Asking first, forcing when it hangs ------------------------------------

const platform::RunOutput SIGNALLED = platform::ProcessOutput{
    0, "SUCCESS: Sent termination signal to the process \"OUTLOOK.EXE\" with PID 4242.\r\n", ""};
const Strings GRACEFUL_KILL = {SYSTEM32_TASKKILL, "/IM", "OUTLOOK.EXE", "/FI", "SESSION eq 1"};
const Strings FORCED_KILL = {SYSTEM32_TASKKILL, "/IM", "OUTLOOK.EXE", "/F", "/FI", "SESSION eq 1"};

struct AskCase {
    const char* name;
    friend void PrintTo(const AskCase& c, std::ostream* os) { *os << c.name; }
    std::vector<platform::TopWindow> windows;
    std::set<std::uint64_t> hung;
    std::vector<platform::RunOutput> listings;  // from the look before on; the last one repeats
    std::vector<std::uint64_t> probed;
    std::vector<Strings> kills;  // the taskkill runs, in order
    std::vector<double> pauses;
    Strings records;  // between the restart record and the launch's
};

class AskFirst : public testing::TestWithParam<AskCase> {};

// Pauses to the microsecond: the waits between timed checks are differences.
std::vector<double> rounded(std::vector<double> pauses) {
    for (double& p : pauses) p = std::round(p * 1e6) / 1e6;
    return pauses;
}

TEST_P(AskFirst, AsksAnAnsweringOutlookAndForcesTheRest) {
    const AskCase& c = GetParam();
    LogCapture log;
    Machine os;  // no App Paths entry: the shell starts Outlook
    os.run_seconds = 0.2;
    os.taskkill_result = SIGNALLED;
    os.desktop = c.windows;
    os.hung = c.hung;
    os.listings.assign(c.listings.begin(), c.listings.end());
    EXPECT_EQ(restart_outlook(false, os), RestartOutcome::Restarted);
    EXPECT_EQ(os.probed, c.probed);
    for (auto timeout : os.probe_timeouts) EXPECT_EQ(timeout, std::chrono::milliseconds(2000));
    std::vector<Strings> kills;
    for (const Start& s : os.starts)
        if (!s.argv.empty() && s.argv[0] == SYSTEM32_TASKKILL) kills.push_back(s.argv);
    EXPECT_EQ(kills, c.kills);
    EXPECT_EQ(rounded(os.pauses), c.pauses);
    Strings records = log.records();
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(records.front(), "INFO | outlook_service | Restart Outlook (safe_mode=False)");
    EXPECT_EQ(records[records.size() - 2],
              "INFO | outlook_service | Outlook start handed over via the shell: outlook");
    EXPECT_EQ(records.back(), "INFO | outlook_service | Outlook listed after 0.2 s");
    EXPECT_EQ(Strings(records.begin() + 1, records.end() - 2), c.records);
}

platform::TopWindow window_of(std::uint64_t handle, std::uint32_t pid, std::uint32_t session,
                              std::string image = "OUTLOOK.EXE") {
    return {handle, pid, std::move(image), session};
}

std::vector<platform::RunOutput> repeated(platform::RunOutput run, std::size_t n,
                                          std::vector<platform::RunOutput> then) {
    std::vector<platform::RunOutput> out(n, run);
    out.insert(out.end(), then.begin(), then.end());
    return out;
}

const char* const ANSWERS = "INFO | outlook_service | Outlook answers; asked it to close";
const char* const HUNG =
    "WARNING | outlook_service | Outlook is not responding; ending it by force";
const char* const WINDOWLESS =
    "INFO | outlook_service | Outlook shows no window; ending it by force";

INSTANTIATE_TEST_SUITE_P(
    Table, AskFirst,
    testing::Values(
        // taskkill 0.2 s, then a check every 0.5 s: a pause of 0.3 s and a
        // listing of 0.2 s.
        AskCase{"answering_closes_by_itself",
                {window_of(11, 4242, 1)},
                {},
                {RUNNING, RUNNING, GONE, NEW_OUTLOOK},
                {11},
                {GRACEFUL_KILL},
                {0.3, 0.3, 1.0},
                {ANSWERS, "INFO | outlook_service | Outlook closed by itself after 1.2 s"}},
        AskCase{"hung_is_forced_at_once",
                {window_of(11, 4242, 1)},
                {11},
                {RUNNING, GONE, NEW_OUTLOOK},
                {11},
                {FORCED_KILL},
                {1.0},
                {HUNG, "INFO | outlook_service | Outlook ended after 1 check in 0.4 s"}},
        // One window of several that does not answer is enough; the rest are not asked.
        AskCase{"one_hung_window_of_several",
                {window_of(11, 4242, 1), window_of(12, 4242, 1), window_of(13, 4242, 1)},
                {12},
                {RUNNING, GONE, NEW_OUTLOOK},
                {11, 12},
                {FORCED_KILL},
                {1.0},
                {HUNG, "INFO | outlook_service | Outlook ended after 1 check in 0.4 s"}},
        // "Do you want to save changes?": it answers but stays for all 20 checks.
        AskCase{"prompting_is_forced_after_the_bound",
                {window_of(11, 4242, 1)},
                {},
                repeated(RUNNING, 1 + 20, {GONE, NEW_OUTLOOK}),
                {11},
                {GRACEFUL_KILL, FORCED_KILL},
                [] {
                    std::vector<double> p(20, 0.3);
                    p.push_back(1.0);
                    return p;
                }(),
                {ANSWERS,
                 "WARNING | outlook_service | Outlook did not close within 10.0 s; ending it by "
                 "force",
                 "INFO | outlook_service | Outlook ended after 1 check in 0.4 s"}},
        AskCase{"gone_at_the_twentieth_check",
                {window_of(11, 4242, 1)},
                {},
                repeated(RUNNING, 1 + 19, {GONE, NEW_OUTLOOK}),
                {11},
                {GRACEFUL_KILL},
                [] {
                    std::vector<double> p(20, 0.3);
                    p.push_back(1.0);
                    return p;
                }(),
                {ANSWERS, "INFO | outlook_service | Outlook closed by itself after 10.2 s"}},
        AskCase{"windowless_is_forced_at_once",
                {},
                {},
                {RUNNING, GONE, NEW_OUTLOOK},
                {},
                {FORCED_KILL},
                {1.0},
                {WINDOWLESS, "INFO | outlook_service | Outlook ended after 1 check in 0.4 s"}},
        // A terminal server: another user's Outlook window, hung or not, is never
        // asked, and ours is closed by asking it.
        AskCase{"another_sessions_windows_are_never_probed",
                {window_of(21, 5555, 2), window_of(11, 4242, 1), window_of(22, 5556, 2)},
                {21, 22},
                {RUNNING, GONE, NEW_OUTLOOK},
                {11},
                {GRACEFUL_KILL},
                {0.3, 1.0},
                {ANSWERS, "INFO | outlook_service | Outlook closed by itself after 0.7 s"}},
        AskCase{"only_another_sessions_window_counts_as_windowless",
                {window_of(21, 5555, 2)},
                {},
                {RUNNING, GONE, NEW_OUTLOOK},
                {},
                {FORCED_KILL},
                {1.0},
                {WINDOWLESS, "INFO | outlook_service | Outlook ended after 1 check in 0.4 s"}},
        // Other programs' windows are not Outlook's; a listed process whose image
        // cannot be read is.
        AskCase{"other_programs_windows_are_not_asked",
                {window_of(31, 777, 1, "WINWORD.EXE"), window_of(11, 4242, 1, "")},
                {31},
                {RUNNING, GONE, NEW_OUTLOOK},
                {11},
                {GRACEFUL_KILL},
                {0.3, 1.0},
                {ANSWERS, "INFO | outlook_service | Outlook closed by itself after 0.7 s"}},
        // Not running: nothing to ask, taskkill by force as before.
        AskCase{"not_running_asks_nothing",
                {window_of(11, 4242, 1)},
                {},
                {GONE, GONE, NEW_OUTLOOK},
                {},
                {FORCED_KILL},
                {1.0},
                {"INFO | outlook_service | Outlook was not running"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AskFirst, SlowListingsEndTheWaitAtTheBoundAllTheSame) {
    // Listings of 0.7 s: the checks follow each other without a pause, and
    // none starts once 10 s have passed since the request.
    LogCapture log;
    Machine os;
    os.run_seconds = 0.7;
    os.taskkill_result = SIGNALLED;
    os.add_window(11);
    os.listings = std::deque<platform::RunOutput>(1 + 14, RUNNING);
    os.listings.push_back(GONE);
    os.listings.push_back(NEW_OUTLOOK);
    EXPECT_EQ(restart_outlook(false, os), RestartOutcome::Restarted);
    EXPECT_EQ(os.pauses, std::vector<double>{1.0});
    // The look before, 14 checks (the last ends 10.5 s after the request), the
    // check after the forced taskkill and the confirmation.
    EXPECT_EQ(os.listing_runs(), 1 + 14 + 1 + 1);
    const Strings records = log.records();
    ASSERT_GE(records.size(), 4u);
    EXPECT_EQ(records[3], "INFO | outlook_service | Outlook ended after 1 check in 1.4 s");
}

TEST(AskFirst, AGracefulTaskkillThatCannotRunGoesStraightToForce) {
    LogCapture log;
    Machine os;
    os.add_window(11);
    os.listings = {RUNNING, GONE, NEW_OUTLOOK};
    int kills = 0;
    os.throw_on_run = [&] {
        if (testing_support::runs_tool(os.starts.back().argv, "taskkill") && kills++ == 0)
            throw std::runtime_error("out of handles");
    };
    EXPECT_EQ(restart_outlook(false, os), RestartOutcome::Restarted);
    const Strings records = log.records();
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(records[1], ANSWERS);
    EXPECT_EQ(records[2], "WARNING | outlook_service | taskkill failed: out of handles");
}

TEST(AskFirst, AWindowListingThatFailsCountsAsWindowless) {
    LogCapture log;
    Machine os;
    os.desktop_status = failure("EnumWindows failed: Access is denied.");
    os.add_window(11);
    os.listings = {RUNNING, GONE, NEW_OUTLOOK};
    EXPECT_EQ(restart_outlook(false, os), RestartOutcome::Restarted);
    EXPECT_TRUE(os.probed.empty());
    EXPECT_EQ(log.records().at(1), WINDOWLESS);
}

TEST(AskFirst, CloseOutlookItselfNeverAsksTheWindows) {
    // The public close does what it is told: taskkill with or without /F.
    Machine os;
    os.add_window(11);
    os.listings = {RUNNING, GONE};
    EXPECT_TRUE(close_outlook(true, os));
    EXPECT_TRUE(os.probed.empty());
}

// --- Confirming a new Outlook -------------------------------------------------

struct NewProcessCase {
    const char* name;
    friend void PrintTo(const NewProcessCase& c, std::ostream* os) { *os << c.name; }
    std::vector<platform::RunOutput> listings;  // from the look before on; the last one repeats
    bool result;
    std::string last_record;
};

class ConfirmNewProcess : public testing::TestWithParam<NewProcessCase> {};

TEST_P(ConfirmNewProcess, CountsOnlyAProcessNotListedBeforeTheLaunch) {
    LogCapture log;
    Machine os;
    os.taskkill_result = DENIED;
    os.listings.assign(GetParam().listings.begin(), GetParam().listings.end());
    EXPECT_EQ(restart_outlook(false, os) == RestartOutcome::Restarted, GetParam().result);
    const Strings records = log.records();
    ASSERT_GE(records.size(), 2u);
    // The reason's ERROR, then the restart's own.
    EXPECT_EQ(records[records.size() - 2], GetParam().last_record);
    EXPECT_EQ(records.back().rfind("ERROR | outlook_service | Restart failed: ", 0), 0u)
        << records.back();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConfirmNewProcess,
    testing::Values(
        // taskkill refused: the old Outlook stays, and is not taken for a new one.
        NewProcessCase{"refused_old_one_stays",
                       {RUNNING},
                       false,
                       "ERROR | outlook_service | Outlook that could not be closed (process 4242) "
                       "is still running after 10 checks in 4.5 s"},
        NewProcessCase{"several_old_ones_stay",
                       {FakeWindows::listing_of({4242, 4343})},
                       false,
                       "ERROR | outlook_service | Outlook that could not be closed (processes "
                       "4242, 4343) is still running after 10 checks in 4.5 s"},
        // A second OUTLOOK.EXE hands its command line to the running one and
        // ends: seen once beside the old one, it is no restart.
        NewProcessCase{
            "a_new_one_beside_the_old_one_is_no_restart",
            repeated(RUNNING, 1 + 1 + 1, {FakeWindows::listing_of({4242, 5151}), RUNNING}), false,
            "ERROR | outlook_service | Outlook that could not be closed (process 4242) "
            "is still running after 10 checks in 4.5 s"},
        // An old one that goes only after the launch, and no new one: the close had failed.
        NewProcessCase{"old_one_gone_later_and_no_new_one", repeated(RUNNING, 1 + 1 + 3, {GONE}),
                       false,
                       "ERROR | outlook_service | Outlook did not appear after 10 checks in 4.5 s "
                       "(started via the shell: outlook)"},
        // A process seen at any check before the launch counts as old.
        NewProcessCase{
            "seen_at_a_check_before_the_launch_counts_as_old",
            {RUNNING, FakeWindows::listing_of({4242, 6161}), GONE, FakeWindows::listing_of({6161})},
            false,
            "ERROR | outlook_service | Outlook that could not be closed (process 6161) "
            "is still running after 10 checks in 4.5 s"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// --- Classic and new Outlook -------------------------------------------------

constexpr const char* APP_ID =
    "Microsoft.OutlookForWindows_8wekyb3d8bbwe!Microsoft.OutlookforWindows";

platform::RunOutput desk(const std::vector<std::uint32_t>& classic,
                         const std::vector<std::uint32_t>& new_outlook) {
    return FakeWindows::listing_of(classic, new_outlook);
}

TEST(ListedPids, TellsTheTwoClientsApart) {
    const std::string listing =
        "\"OUTLOOK.EXE\",\"4242\",\"Console\",\"1\",\"98,304 K\"\r\n"
        "\"olk.exe\",\"8080\",\"Console\",\"1\",\"198,304 K\"\r\n"
        "\"OLK.EXE\",\"8081\",\"Console\",\"1\",\"1 K\"\r\n"
        "\"msedgewebview2.exe\",\"9999\",\"Console\",\"1\",\"1 K\"\r\n"
        "\"olk.exe.old\",\"8082\",\"Console\",\"1\",\"1 K\"\r\n"
        "\"olk.exe\",\"8083\",\"Services\",\"0\",\"1 K\"\r\n";
    EXPECT_EQ(_listed_pids(listing, Client::Classic, 1), (std::vector<std::uint32_t>{4242}));
    EXPECT_EQ(_listed_pids(listing, Client::New, 1), (std::vector<std::uint32_t>{8080, 8081}));
}

// A row of the clients' table says all that its road needs, names its
// successor only later in the table, and its image lists it and no other.
TEST(ClientTable, EveryRowIsCompleteForItsRoadAndListsOnlyItsOwnClient) {
    for (std::size_t i = 0; i < CLIENT_COUNT; ++i) {
        const ClientRow& row = CLIENTS[i];
        SCOPED_TRACE(std::string(row.image));
        EXPECT_EQ(index_of(row.client), i);
        for (std::string_view text :
             {row.image, row.name, row.kind, row.report_label, row.safe_mode_switch})
            EXPECT_FALSE(text.empty());
        EXPECT_NE(row.taskkill_failed.find("%s"), std::string_view::npos);
        switch (row.road) {
            case StartRoad::AppPaths:
                EXPECT_FALSE(row.app_paths_key.empty());
                EXPECT_FALSE(row.start_name.empty());
                break;
            case StartRoad::AppId:
                // An application user model ID is its package family, "!", its app.
                EXPECT_FALSE(row.package_family.empty());
                EXPECT_EQ(row.app_id.substr(0, row.package_family.size() + 1),
                          std::string(row.package_family) + "!");
                break;
        }
        if (row.successor) {
            EXPECT_GT(index_of(*row.successor), i);
        }
        const std::string listing = FakeWindows::csv_row(std::string(row.image), 77);
        for (const ClientRow& other : CLIENTS)
            EXPECT_EQ(_listed_pids(listing, other.client, 1), other.client == row.client
                                                                  ? std::vector<std::uint32_t>{77}
                                                                  : std::vector<std::uint32_t>{})
                << std::string(other.image);
    }
}

TEST(ListedPids, OneListingPerCheckShowsBothClientsOfThisSession) {
    Machine os;
    os.session = 4;
    os.listings = {desk({}, {8080})};
    EXPECT_FALSE(is_outlook_running(os)) << "is_outlook_running is about classic Outlook";
    ASSERT_EQ(os.starts.size(), 1u);
    EXPECT_EQ(os.starts[0].argv,
              (Strings{SYSTEM32_TASKLIST, "/FI", "SESSION eq 4", "/FO", "CSV", "/NH"}));
}

// A desk's state before the restart, and what the restart does about it.
struct DeskCase {
    const char* name;
    friend void PrintTo(const DeskCase& c, std::ostream* os) { *os << c.name; }
    std::vector<platform::RunOutput> listings;  // from the look before on; the last one repeats
    std::vector<std::string> kills;             // images ended by force, in order
    std::vector<Start::Kind> launches;          // Detached (classic), Activate (new)
    Strings records;                            // for normal mode
};

class DeskStates : public testing::TestWithParam<DeskCase> {};

// The records of Safe Mode: the same, with its switches.
std::string in_safe_mode(std::string record) {
    for (auto [from, to] :
         {std::pair<std::string, std::string>{"(safe_mode=False)", "(safe_mode=True)"},
          {"by its app ID", "by its app ID (safe mode)"}}) {
        if (auto at = record.find(from); at != std::string::npos)
            record.replace(at, from.size(), to);
    }
    if (record.find("via App Paths: ") != std::string::npos) record += " /safe";
    return record;
}

TEST_P(DeskStates, ClosesWhatRunsAndStartsWhatRan) {
    for (bool safe : {false, true}) {
        LogCapture log;
        Machine os;
        os.install_outlook();
        os.taskkill_result = KILLED;
        os.activation_result = 9090u;
        os.listings.assign(GetParam().listings.begin(), GetParam().listings.end());
        EXPECT_EQ(restart_outlook(safe, os), RestartOutcome::Restarted) << safe;
        std::vector<std::string> kills;
        std::vector<Start::Kind> launches;
        for (const Start& s : os.starts) {
            if (!s.argv.empty() && s.argv[0] == SYSTEM32_TASKKILL) {
                EXPECT_EQ(s.argv, (Strings{SYSTEM32_TASKKILL, "/IM", s.argv[2], "/F", "/FI",
                                           "SESSION eq 1"}));
                kills.push_back(s.argv[2]);
            }
            if (s.kind == Start::Kind::Detached) {
                EXPECT_EQ(s.argv, (safe ? Strings{OUTLOOK_PATH, "/safe"} : Strings{OUTLOOK_PATH}));
                launches.push_back(s.kind);
            }
            if (s.kind == Start::Kind::Activate) {
                EXPECT_EQ(s.argv, (Strings{APP_ID, safe ? "--safe" : ""}));
                launches.push_back(s.kind);
            }
        }
        EXPECT_EQ(kills, GetParam().kills) << safe;
        EXPECT_EQ(launches, GetParam().launches) << safe;
        Strings expected = GetParam().records;
        if (safe)
            for (std::string& r : expected) r = in_safe_mode(r);
        EXPECT_EQ(log.records(), expected) << safe;
    }
}

const std::string RESTART = "INFO | outlook_service | Restart Outlook (safe_mode=False)";
const std::string CLASSIC_STARTED =
    "INFO | outlook_service | Outlook start handed over via App Paths: \"C:\\Program "
    "Files\\Microsoft Office\\root\\Office16\\OUTLOOK.EXE\"";
const std::string NEW_OUTLOOK_STARTED =
    "INFO | outlook_service | The new Outlook start handed over by its app ID";

INSTANTIATE_TEST_SUITE_P(
    Table, DeskStates,
    testing::Values(
        DeskCase{
            "classic_only",
            {desk({4242}, {}), GONE, desk({5151}, {})},
            {"OUTLOOK.EXE"},
            {Start::Kind::Detached},
            {RESTART, WINDOWLESS, "INFO | outlook_service | Outlook ended after 1 check in 0.0 s",
             CLASSIC_STARTED, "INFO | outlook_service | Outlook listed after 0.0 s"}},
        // Classic's taskkill runs as it always did; the new Outlook is closed
        // and started by its app ID.
        DeskCase{
            "new_only",
            {desk({}, {8080}), desk({}, {8080}), GONE, desk({}, {9090})},
            {"OUTLOOK.EXE", "olk.exe"},
            {Start::Kind::Activate},
            {RESTART, NOT_RUNNING,
             "INFO | outlook_service | The new Outlook shows no window; ending it by force",
             "INFO | outlook_service | The new Outlook ended after 1 check in 0.0 s",
             NEW_OUTLOOK_STARTED, "INFO | outlook_service | The new Outlook listed after 0.0 s"}},
        DeskCase{
            "both",
            {desk({4242}, {8080}), desk({}, {8080}), GONE, desk({5151}, {9090})},
            {"OUTLOOK.EXE", "olk.exe"},
            {Start::Kind::Detached, Start::Kind::Activate},
            {RESTART, WINDOWLESS, "INFO | outlook_service | Outlook ended after 1 check in 0.0 s",
             "INFO | outlook_service | The new Outlook shows no window; ending it by force",
             "INFO | outlook_service | The new Outlook ended after 1 check in 0.0 s",
             CLASSIC_STARTED, NEW_OUTLOOK_STARTED,
             "INFO | outlook_service | Outlook listed after 0.0 s",
             "INFO | outlook_service | The new Outlook listed after 0.0 s"}},
        DeskCase{"neither",
                 {GONE, GONE, desk({5151}, {})},
                 {"OUTLOOK.EXE"},
                 {Start::Kind::Detached},
                 {RESTART, NOT_RUNNING, CLASSIC_STARTED,
                  "INFO | outlook_service | Outlook listed after 0.0 s"}},
        // A desk switched to the new Outlook: starting OUTLOOK.EXE opens olk.exe.
        DeskCase{"switched_desk_hands_over",
                 {desk({4242}, {}), GONE, desk({}, {9090})},
                 {"OUTLOOK.EXE"},
                 {Start::Kind::Detached},
                 {RESTART, WINDOWLESS,
                  "INFO | outlook_service | Outlook ended after 1 check in 0.0 s", CLASSIC_STARTED,
                  "INFO | outlook_service | The new Outlook listed after 0.0 s (classic Outlook's "
                  "start handed over to it)"}},
        // Another session's new Outlook is neither closed nor started again.
        DeskCase{"another_sessions_new_outlook_is_left_alone",
                 {FakeWindows::listing_with("olk.exe", 2, 8080), GONE, desk({5151}, {})},
                 {"OUTLOOK.EXE"},
                 {Start::Kind::Detached},
                 {RESTART, NOT_RUNNING, CLASSIC_STARTED,
                  "INFO | outlook_service | Outlook listed after 0.0 s"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NewOutlook, AnActivationThatFailsIsAnErrorNamingTheAppIdAndIsNotRepeated) {
    LogCapture log;
    Machine os;
    os.install_outlook();
    os.listings = {desk({}, {8080}), desk({}, {8080}), GONE};
    os.activation_result =
        failure("ActivateApplication failed: Class not registered. (error 2147746132)");
    EXPECT_NE(restart_outlook(false, os), RestartOutcome::Restarted);
    int activations = 0, after = 0;
    for (const Start& s : os.starts) {
        if (s.kind == Start::Kind::Activate) ++activations;
        if (activations > 0 && s.kind == Start::Kind::RunAndWait) ++after;
    }
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(after, 0) << "nothing is confirmed after a failed start";
    const Strings records = log.records();
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[records.size() - 2],
              "ERROR | outlook_service | launch_outlook failed: the new Outlook could not be "
              "started by its app ID "
              "Microsoft.OutlookForWindows_8wekyb3d8bbwe!Microsoft.OutlookforWindows: "
              "ActivateApplication failed: Class not registered. (error 2147746132)");
    EXPECT_EQ(records.back(),
              "ERROR | outlook_service | Restart failed: the new Outlook for Windows could not be "
              "started");
    EXPECT_NE(log.text().find("\n  while: launch_outlook(safe_mode=False)"), std::string::npos);
}

TEST(NewOutlook, StartsWhenClassicOutlookCannotBeStartedAtAll) {
    // Neither runs, there is no App Paths entry and the shell (normal mode)
    // or the interpreter (Safe Mode) cannot start "outlook": the new Outlook can.
    for (bool safe : {false, true}) {
        LogCapture log;
        Machine os;
        os.shell_result = failure("ShellExecuteExW failed: File not found.");
        os.detached_result = failure("CreateProcessW failed: denied");
        os.activation_result = 9090u;
        os.listings = {GONE, GONE, desk({}, {9090})};
        EXPECT_EQ(restart_outlook(safe, os), RestartOutcome::Restarted) << safe;
        ASSERT_EQ(os.starts.back().kind, Start::Kind::RunAndWait);
        const Start& activation = os.starts[os.starts.size() - 2];
        EXPECT_EQ(activation.kind, Start::Kind::Activate);
        EXPECT_EQ(activation.argv, (Strings{APP_ID, safe ? "--safe" : ""}));
        EXPECT_EQ(log.records().back(),
                  "INFO | outlook_service | The new Outlook listed after 0.0 s");
    }
}

TEST(NewOutlook, ClassicOutlookThatFailsFromItsAppPathsEntryIsNoCaseForTheNewOne) {
    LogCapture log;
    Machine os;
    os.install_outlook();
    os.detached_result = failure("CreateProcessW failed: denied");
    os.activation_result = 9090u;
    EXPECT_NE(restart_outlook(false, os), RestartOutcome::Restarted);
    for (const Start& s : os.starts) EXPECT_NE(s.kind, Start::Kind::Activate);
}

TEST(NewOutlook, BothRunningAndClassicFailsStartsTheNewOneOnceAndFails) {
    Machine os;
    os.shell_result = failure("ShellExecuteExW failed: File not found.");
    os.activation_result = 9090u;
    os.listings = {desk({4242}, {8080}), desk({}, {8080}), GONE, desk({}, {9090})};
    EXPECT_NE(restart_outlook(false, os), RestartOutcome::Restarted);
    int activations = 0;
    for (const Start& s : os.starts) activations += s.kind == Start::Kind::Activate;
    EXPECT_EQ(activations, 1);
}

TEST(NewOutlook, ANewOutlookThatCannotBeClosedIsNotTakenForTheNewStart) {
    LogCapture log;
    Machine os;
    os.taskkill_result = DENIED;
    os.activation_result = 8080u;
    os.listings = {desk({}, {8080})};
    EXPECT_EQ(restart_outlook(false, os), RestartOutcome::NotClosed);
    const Strings records = log.records();
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[records.size() - 2],
              "ERROR | outlook_service | Outlook that could not be closed (process 8080) is still "
              "running after 10 checks in 4.5 s");
}

TEST(NewOutlook, AnsweringNewOutlookIsAskedToClose) {
    LogCapture log;
    Machine os;
    os.taskkill_result = SIGNALLED;
    os.activation_result = 9090u;
    os.add_window(31, 8080, 1, "olk.exe");
    os.add_window(11, 4242, 1, "OUTLOOK.EXE");  // not listed, not running: not asked
    // The look before, classic Outlook's check after its taskkill, the new
    // Outlook's first check, the confirmation.
    os.listings = {desk({}, {8080}), desk({}, {8080}), GONE, desk({}, {9090})};
    EXPECT_EQ(restart_outlook(false, os), RestartOutcome::Restarted);
    EXPECT_EQ(os.probed, (std::vector<std::uint64_t>{31}));
    const Strings records = log.records();
    EXPECT_NE(std::find(records.begin(), records.end(),
                        "INFO | outlook_service | The new Outlook answers; asked it to close"),
              records.end());
    bool asked = false;
    for (const Start& s : os.starts)
        asked =
            asked || s.argv == Strings{SYSTEM32_TASKKILL, "/IM", "olk.exe", "/FI", "SESSION eq 1"};
    EXPECT_TRUE(asked);
}

}  // namespace

namespace {

// --- Outcomes the landed restart reported wrongly ----------------------------

bool any_error(const Strings& records) {
    return std::any_of(records.begin(), records.end(),
                       [](const std::string& r) { return r.rfind("ERROR", 0) == 0; });
}

std::vector<Strings> taskkills(const Machine& os) {
    std::vector<Strings> kills;
    for (const Start& s : os.starts)
        if (!s.argv.empty() && s.argv[0] == SYSTEM32_TASKKILL) kills.push_back(s.argv);
    return kills;
}

const platform::RunOutput ONLY_BY_FORCE = platform::ProcessOutput{
    1, "",
    "ERROR: The process \"OUTLOOK.EXE\" with PID 4242 could not be terminated.\r\nReason: This "
    "process can only be terminated forcefully (with /F option).\r\n"};

TEST(RestartTruth, AnElevatedOutlookIsNeitherAskedNorForcedAndTheRestartStops) {
    LogCapture log;
    Machine os;
    os.install_outlook();
    os.add_window(7, 4242);
    os.refused = {7};
    os.listings = {RUNNING};
    EXPECT_EQ(restart_outlook(false, os), RestartOutcome::RunsAsAdministrator);
    EXPECT_TRUE(taskkills(os).empty());
    EXPECT_TRUE(os.of_kind(Start::Kind::Detached).empty()) << "nothing started";
    EXPECT_TRUE(os.pauses.empty());
    EXPECT_EQ(log.records(),
              (Strings{"INFO | outlook_service | Restart Outlook (safe_mode=False)",
                       "WARNING | outlook_service | Outlook runs with higher rights than this "
                       "program (as administrator); it can be neither asked to close nor ended "
                       "from here",
                       "ERROR | outlook_service | Restart failed: Outlook runs as administrator"}));
}

TEST(RestartTruth, AnUnknownSessionIsAFailureAndNothingIsEndedOrStarted) {
    LogCapture log;
    Machine os;
    os.install_outlook();
    os.session.reset();
    EXPECT_EQ(restart_outlook(true, os), RestartOutcome::NotClosed);
    EXPECT_TRUE(os.starts.empty());
    EXPECT_EQ(log.records(),
              (Strings{"INFO | outlook_service | Restart Outlook (safe_mode=True)",
                       "WARNING | outlook_service | The Windows session of this program is "
                       "unknown; nothing was closed",
                       "ERROR | outlook_service | Restart failed: Outlook could not be closed"}));
}

// An Outlook in the notification area: its only windows are hidden.
struct HiddenCase {
    const char* name;
    friend void PrintTo(const HiddenCase& c, std::ostream* os) { *os << c.name; }
    platform::RunOutput asked;          // what taskkill without /F gives
    std::vector<std::uint64_t> posted;  // WM_CLOSE posted by the program
    std::string note;                   // the record between asking and closing; "" none
};

class HiddenWindows : public testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenWindows, AreAskedToCloseNotForced) {
    LogCapture log;
    Machine os;
    os.install_outlook();
    os.add_window(7, 4242, 1, "OUTLOOK.EXE", false);
    os.desktop.push_back({8, 4242, "OUTLOOK.EXE", 1, false, false});  // disabled: not asked
    os.taskkill_results = {GetParam().asked};
    os.listings = {RUNNING, RUNNING, GONE, NEW_OUTLOOK};
    EXPECT_EQ(restart_outlook(false, os), RestartOutcome::Restarted);
    EXPECT_EQ(taskkills(os), std::vector<Strings>{GRACEFUL_KILL}) << "never forced";
    EXPECT_EQ(os.closes_posted, GetParam().posted);
    const Strings records = log.records();
    EXPECT_EQ(records[1], ANSWERS);
    const bool noted = std::find(records.begin(), records.end(), GetParam().note) != records.end();
    EXPECT_EQ(noted, !GetParam().note.empty()) << log.text();
    EXPECT_FALSE(any_error(records)) << log.text();
}

INSTANTIATE_TEST_SUITE_P(
    Table, HiddenWindows,
    testing::Values(
        HiddenCase{"taskkill_reaches_them", SIGNALLED, {}, ""},
        // taskkill posts to shown windows only: the program asks the hidden ones itself.
        HiddenCase{"taskkill_does_not_reach_them",
                   ONLY_BY_FORCE,
                   {7},
                   "INFO | outlook_service | Outlook shows only hidden windows; asked 1 of them "
                   "to close"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RestartTruth, ARefusedRequestIsForcedAtTheFirstCheckThatStillListsIt) {
    LogCapture log;
    Machine os;
    os.install_outlook();
    os.add_window(7, 4242);
    os.taskkill_results = {DENIED, KILLED};
    os.listings = {RUNNING, RUNNING, GONE, NEW_OUTLOOK};
    EXPECT_EQ(restart_outlook(false, os), RestartOutcome::Restarted);
    EXPECT_EQ(taskkills(os), (std::vector<Strings>{GRACEFUL_KILL, FORCED_KILL}));
    EXPECT_EQ(rounded(os.pauses), (std::vector<double>{0.5, 1.0})) << "one check, not twenty";
    EXPECT_NE(log.text().find("Outlook refused to be asked; ending it by force"), std::string::npos)
        << log.text();
}

TEST(RestartTruth, TheWaitAfterAskingIsOnTheProcessesWhereTheyCanBeOpened) {
    struct Case {
        platform::ExitWait wait;
        std::vector<platform::RunOutput> listings;
        std::vector<Strings> kills;
        std::vector<double> pauses;
        std::size_t waits;  // slices of WAIT_SLICE, between which the restart looks for a box
    };
    const Case cases[] = {
        // Ended: one listing confirms it, no 0.5 s checks.
        {platform::ExitWait::Ended, {RUNNING, GONE, NEW_OUTLOOK}, {GRACEFUL_KILL}, {1.0}, 1},
        // Still running at the bound: forced, as after the twentieth check,
        // after 10 s of waits.
        {platform::ExitWait::TimedOut,
         {RUNNING, RUNNING, GONE, NEW_OUTLOOK},
         {GRACEFUL_KILL, FORCED_KILL},
         {1.0},
         40},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Machine os;
        os.install_outlook();
        os.add_window(7, 4242);
        os.taskkill_results = {SIGNALLED, KILLED};
        os.exit_wait = c.wait;
        os.listings.assign(c.listings.begin(), c.listings.end());
        EXPECT_EQ(restart_outlook(false, os), RestartOutcome::Restarted) << log.text();
        EXPECT_EQ(os.exit_waits, std::vector<std::vector<std::uint32_t>>(c.waits, {4242}));
        EXPECT_EQ(taskkills(os), c.kills);
        EXPECT_EQ(os.pauses, c.pauses);
    }
}

TEST(RestartTruth, WithoutAnAppPathsEntryTheInstalledNewOutlookStartsInBothModes) {
    for (bool safe : {false, true}) {
        LogCapture log;
        Machine os;  // no App Paths entry, nothing running
        os.package_result = true;
        os.activation_result = 9090u;
        os.listings = {GONE, GONE, desk({}, {9090})};
        EXPECT_EQ(restart_outlook(safe, os), RestartOutcome::Restarted) << safe;
        EXPECT_TRUE(os.of_kind(Start::Kind::Shell).empty()) << "no shell start";
        EXPECT_TRUE(os.of_kind(Start::Kind::Detached).empty()) << "no interpreter";
        const std::vector<Start> activations = os.of_kind(Start::Kind::Activate);
        ASSERT_EQ(activations.size(), 1u);
        EXPECT_EQ(activations[0].argv, (Strings{APP_ID, safe ? "--safe" : ""}));
        const Strings records = log.records();
        EXPECT_NE(std::find(records.begin(), records.end(),
                            "INFO | outlook_service | Classic Outlook is not registered; starting "
                            "the new Outlook"),
                  records.end())
            << log.text();
        EXPECT_FALSE(any_error(records)) << log.text();
    }
}

TEST(RestartTruth, ADeskWithNeitherKeepsTheFallbacksAndAStartThatBringsNothingFails) {
    // The interpreter starts (as it always does) and no Outlook appears; a
    // package query that fails counts as no new Outlook.
    for (Result<bool> package : {Result<bool>(false), Result<bool>(failure("not available"))}) {
        LogCapture log;
        Machine os;
        os.package_result = package;
        os.listings = {GONE};
        EXPECT_EQ(restart_outlook(true, os), RestartOutcome::NotFound);
        const std::vector<Start> detached = os.of_kind(Start::Kind::Detached);
        ASSERT_EQ(detached.size(), 1u);
        EXPECT_EQ(detached[0].argv[0], "C:\\Windows\\System32\\cmd.exe");
        EXPECT_TRUE(os.of_kind(Start::Kind::Activate).empty());
        EXPECT_EQ(log.records().back(),
                  "ERROR | outlook_service | Restart failed: no Outlook could be found or started");
    }
}

TEST(RestartTruth, ANewOutlookStartedAfterAFailedFallbackLeavesNoError) {
    LogCapture log;
    Machine os;
    os.shell_result = failure("ShellExecuteExW failed: the file was not found (SE_ERR_FNF, 2)");
    os.activation_result = 9090u;
    os.listings = {GONE, GONE, desk({}, {9090})};
    EXPECT_EQ(restart_outlook(false, os), RestartOutcome::Restarted);
    EXPECT_FALSE(any_error(log.records())) << log.text();
}

TEST(RestartTruth, TheFirstRecordNamesTheNewOutlooksOtherProcesses) {
    LogCapture log;
    Machine os;
    os.install_outlook();
    const std::string kin = FakeWindows::csv_row("olkBg.exe", 77) +
                            FakeWindows::csv_row("OLKWEBVIEW.EXE", 78) +
                            FakeWindows::csv_row("olkBg.exe", 79, 2);
    os.listings = {platform::ProcessOutput{0, kin, ""}, platform::ProcessOutput{0, kin, ""},
                   platform::ProcessOutput{0, kin + FakeWindows::csv_row("OUTLOOK.EXE", 5151), ""}};
    EXPECT_EQ(restart_outlook(false, os), RestartOutcome::Restarted);
    EXPECT_EQ(log.records().front(),
              "INFO | outlook_service | Restart Outlook (safe_mode=False); the new Outlook's other "
              "processes, left running: olkBg.exe (process 77), OLKWEBVIEW.EXE (process 78)");
    for (const Strings& kill : taskkills(os)) EXPECT_EQ(kill[2], "OUTLOOK.EXE") << "read only";
}

// --- Following and steering a restart ------------------------------------------

// An answering Outlook (window 7 of process 4242), waited for on its
// process: each wait runs out its slice until Outlook ends. The user and
// Outlook are played at times on the fake clock; the steps reported are kept.
struct Steered : Machine {
    Steered()
        : control([this](const RestartProgress& p) {
              steps.push_back(p);
              pauses_before.push_back(pauses.size());
          }) {
        install_outlook();
        add_window(7, 4242);
        taskkill_results = {SIGNALLED, KILLED};
        exit_wait = platform::ExitWait::TimedOut;
        listings = {RUNNING, RUNNING, GONE, NEW_OUTLOOK};
        on_time = [this] {
            while (!script.empty() && now >= script.front().first - 1e-9) {
                const std::function<void()> act = script.front().second;
                script.pop_front();
                act();
            }
        };
    }
    void at(double seconds, std::function<void()> act) {
        script.emplace_back(seconds, std::move(act));
    }
    // Outlook ends: the wait on it ends, and the listings show it gone, then the new one.
    void outlook_ends() {
        exit_wait = platform::ExitWait::Ended;
        listings = {GONE, NEW_OUTLOOK};
    }
    RestartOutcome restart(bool safe_mode = false) {
        return restart_outlook(safe_mode, *this, &control);
    }

    RestartControl control;
    std::vector<RestartProgress> steps;
    std::vector<std::size_t> pauses_before;  // the pauses made before each step's report
    std::deque<std::pair<double, std::function<void()>>> script;
};

bool nothing_started(const Machine& os) {
    return os.of_kind(Start::Kind::Detached).empty() && os.of_kind(Start::Kind::Shell).empty() &&
           os.of_kind(Start::Kind::Activate).empty();
}

TEST(Steering, ReportsEachStepInOrder) {
    using S = RestartStep;
    struct Case {
        const char* name;
        bool safe_mode;
        bool hung;
        std::vector<platform::RunOutput> listings;
        std::vector<RestartProgress> steps;
    };
    const Case cases[] = {
        {"answers",
         false,
         false,
         {RUNNING, GONE, NEW_OUTLOOK},
         {{S::AskingToClose, 10}, {S::Starting}, {S::Checking}}},
        {"answers, Safe Mode",
         true,
         false,
         {RUNNING, GONE, NEW_OUTLOOK},
         {{S::AskingToClose, 10}, {S::StartingSafe}, {S::Checking}}},
        {"hung",
         false,
         true,
         {RUNNING, GONE, NEW_OUTLOOK},
         {{S::Ending}, {S::Starting}, {S::Checking}}},
        {"not running", false, false, {GONE, GONE, NEW_OUTLOOK}, {{S::Starting}, {S::Checking}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Steered os;
        os.exit_wait = platform::ExitWait::Ended;
        if (c.hung) os.hung = {7};
        os.listings.assign(c.listings.begin(), c.listings.end());
        EXPECT_EQ(os.restart(c.safe_mode), RestartOutcome::Restarted) << log.text();
        EXPECT_EQ(os.steps, c.steps);
        // The start is said as soon as the close is done, before the restart's
        // pause, so that the choices go at once.
        ASSERT_EQ(os.pauses, std::vector<double>{1.0});
        EXPECT_EQ(os.pauses_before.at(os.steps.size() - 2), 0u);
    }
}

TEST(Steering, OutlookMayTakeTheForegroundBeforeItIsAsked) {
    Steered os;
    os.exit_wait = platform::ExitWait::Ended;
    os.listings = {RUNNING, GONE, NEW_OUTLOOK};
    EXPECT_EQ(os.restart(), RestartOutcome::Restarted);
    ASSERT_EQ(os.foreground_allowed.size(), 1u);
    const auto [pid, starts_before] = os.foreground_allowed.front();
    EXPECT_EQ(pid, 4242u);
    ASSERT_LT(starts_before, os.starts.size());
    EXPECT_EQ(os.starts[starts_before].argv, GRACEFUL_KILL) << "the ask is the next start";

    Steered hung;  // a hung Outlook is not asked, so it is given nothing
    hung.hung = {7};
    hung.listings = {RUNNING, GONE, NEW_OUTLOOK};
    EXPECT_EQ(hung.restart(), RestartOutcome::Restarted);
    EXPECT_TRUE(hung.foreground_allowed.empty());
}

// Outlook's box (its window disabled while a shown window of its own is
// up): it comes to the front, the overlay says so and the wait grows to 60 s.
TEST(Steering, AnOutlookThatAsksGetsTheAnswerBoundWithItsBoxInFront) {
    LogCapture log;
    Steered os;
    os.at(1.0, [&] { os.show_box(7, 99); });
    EXPECT_EQ(os.restart(), RestartOutcome::Restarted);
    EXPECT_EQ(os.brought_to_front, std::vector<std::uint64_t>{99});
    ASSERT_GE(os.steps.size(), 2u);
    EXPECT_EQ(os.steps[0], (RestartProgress{RestartStep::AskingToClose, 10}));
    EXPECT_EQ(os.steps[1], (RestartProgress{RestartStep::OutlookAsks, 59}));
    EXPECT_EQ(os.steps[2], (RestartProgress{RestartStep::Ending}));
    EXPECT_EQ(taskkills(os), (std::vector<Strings>{GRACEFUL_KILL, FORCED_KILL}));
    EXPECT_EQ(os.exit_waits.size(), 240u) << "60 s of waits of 0.25 s";
    const Strings records = log.records();
    for (const char* record :
         {"INFO | outlook_service | Outlook is asking something in a box; waiting up to 60.0 s "
          "for the answer",
          "WARNING | outlook_service | Outlook did not close within 60.0 s; ending it by force"})
        EXPECT_NE(std::find(records.begin(), records.end(), record), records.end()) << log.text();
}

// The user answers Outlook's box: Yes or No, and Outlook closes by itself
// and is started again; Cancel, and it stays open and nothing is started.
TEST(Steering, TheAnswerInOutlooksBoxStands) {
    struct Case {
        const char* name;
        bool cancel;
        RestartOutcome outcome;
        const char* record;
    };
    const Case cases[] = {
        {"Yes", false, RestartOutcome::Restarted,
         "INFO | outlook_service | Outlook closed by itself after 3.0 s"},
        {"Cancel", true, RestartOutcome::Cancelled,
         "INFO | outlook_service | The close was cancelled in Outlook; Outlook stays open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Steered os;
        os.at(1.0, [&] { os.show_box(7, 99); });
        os.at(3.0, [&] {
            os.answer_box(7);
            if (!c.cancel) {  // it saves, hides its window and ends
                os.window_states[7] = {};
                os.outlook_ends();
            }
        });
        EXPECT_EQ(os.restart(), c.outcome);
        EXPECT_EQ(taskkills(os), std::vector<Strings>{GRACEFUL_KILL}) << "never forced";
        EXPECT_EQ(nothing_started(os), c.cancel);
        const Strings records = log.records();
        EXPECT_NE(std::find(records.begin(), records.end(), c.record), records.end()) << log.text();
        EXPECT_FALSE(any_error(records)) << log.text();
        if (c.cancel) {
            EXPECT_NEAR(os.now, 6.0, 0.3) << "the window took input again for 3 s";
        }
    }
}

// The user's choice while the restart waits, on the process or by listings.
TEST(Steering, EndNowForcesAtOnceAndCancelLeavesOutlookAsItIs) {
    struct Case {
        const char* name;
        bool end_now;
        platform::ExitWait wait;
        bool box;
    };
    const Case cases[] = {
        {"end now", true, platform::ExitWait::TimedOut, false},
        {"end now, by listings", true, platform::ExitWait::Unavailable, false},
        {"end now while Outlook asks", true, platform::ExitWait::TimedOut, true},
        {"cancel", false, platform::ExitWait::TimedOut, false},
        {"cancel, by listings", false, platform::ExitWait::Unavailable, false},
        {"cancel while Outlook asks", false, platform::ExitWait::TimedOut, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Steered os;
        os.exit_wait = c.wait;
        os.listings = {RUNNING, RUNNING, RUNNING, RUNNING, RUNNING, GONE, NEW_OUTLOOK};
        if (c.box) os.at(1.0, [&] { os.show_box(7, 99); });
        double asked_at = -1;
        os.at(2.0, [&] {
            asked_at = os.now;
            c.end_now ? os.control.end_now() : os.control.cancel();
        });
        double forced_at = -1;
        os.throw_on_run = [&] {
            if (os.starts.back().argv == FORCED_KILL) forced_at = os.now;
        };
        const RestartOutcome outcome = os.restart();
        const Strings records = log.records();
        EXPECT_FALSE(any_error(records)) << log.text();
        if (c.end_now) {
            EXPECT_GE(forced_at, asked_at);
            EXPECT_LT(forced_at - asked_at, 0.01) << "forced at once";
            EXPECT_EQ(outcome, RestartOutcome::Restarted);
            EXPECT_EQ(taskkills(os), (std::vector<Strings>{GRACEFUL_KILL, FORCED_KILL}));
            EXPECT_NE(std::find(records.begin(), records.end(),
                                "WARNING | outlook_service | Asked to end Outlook now; ending it "
                                "by force"),
                      records.end())
                << log.text();
        } else {
            EXPECT_EQ(outcome, RestartOutcome::Cancelled);
            EXPECT_EQ(taskkills(os), std::vector<Strings>{GRACEFUL_KILL});
            EXPECT_TRUE(nothing_started(os));
            EXPECT_EQ(
                records.back(),
                "INFO | outlook_service | The restart was cancelled; Outlook is left as it is "
                "and nothing is started");
        }
        // Nothing more was waited once the request came: at most the slice it came in.
        const double waited = os.now - asked_at;
        EXPECT_GE(asked_at, 2.0);
        EXPECT_LE(asked_at, 2.5);
        if (!c.end_now) {
            EXPECT_LT(waited, 0.01) << "no wait after the request";
        }
    }
}

TEST(ListedPids, NamesTheNewOutlooksKinButNotItself) {
    const std::string listing =
        FakeWindows::csv_row("olk.exe", 1) + FakeWindows::csv_row("olkBg.exe", 2) +
        FakeWindows::csv_row("olk", 3) + FakeWindows::csv_row("folk.exe", 4) +
        FakeWindows::csv_row("OlkX.Exe", 5, 3);
    EXPECT_EQ(_new_outlook_kin(listing, 1), (Strings{"olkBg.exe (process 2)"}));
    EXPECT_EQ(_new_outlook_kin(listing),
              (Strings{"olkBg.exe (process 2)", "OlkX.Exe (process 5)"}));
}

}  // namespace
