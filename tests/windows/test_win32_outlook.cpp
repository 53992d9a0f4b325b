// Outlook control end to end on Windows: the real command interpreter, shell
// and registry, with a stand-in Outlook that records how it was started and
// the stand-in tasklist.exe and taskkill.exe that the script puts into the
// prefix's System32. The next steps' restarts with a switch run here too,
// from the step the real desk offers to the switch on the new command line.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "answer_box.hpp"
#include "desk/desk.hpp"
#include "desk/desk_outlook.hpp"
#include "desk/next_steps.hpp"
#include "log/logger.hpp"
#include "outlook/outlook_service.hpp"
#include "win32_test_support.hpp"

namespace {

using namespace kelvara;
using win_test::narrow;
using Call = win_test::RecordingPlatform::Call;

constexpr const wchar_t* APP_PATHS =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\OUTLOOK.EXE";

// Where Windows keeps its own tools: System32 under SystemRoot.
std::string system32(const std::string& file) {
    return narrow(win_test::get_env(L"SystemRoot").value_or(L"C:\\Windows")) + "\\System32\\" +
           file;
}

// The filter of this process's own Windows session, asked of the API directly.
std::vector<std::string> own_session_filter() {
    DWORD session = 0;
    EXPECT_TRUE(::ProcessIdToSessionId(::GetCurrentProcessId(), &session));
    return {"/FI", "SESSION eq " + std::to_string(session)};
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The listing the program makes: this session's processes in the CSV form,
// where both Outlook clients show.
std::vector<std::string> listing_argv() {
    return joined(joined({system32("tasklist.exe")}, own_session_filter()), {"/FO", "CSV", "/NH"});
}

// The log of one test in a file of its own; the shared one comes back after.
class ScopedLog {
  public:
    ScopedLog() { EXPECT_TRUE(logger::configure({file_, false})); }
    ~ScopedLog() { (void)logger::configure({win_test::test_log_file(), false}); }
    ScopedLog(const ScopedLog&) = delete;
    ScopedLog& operator=(const ScopedLog&) = delete;
    [[nodiscard]] std::string text() const { return win_test::read_file(file_); }
    [[nodiscard]] bool has(const std::string& record) const {
        return text().find(record) != std::string::npos;
    }

  private:
    win_test::TempFolder folder_{L"-log"};
    std::wstring file_ = folder_ / L"app.log";
};

// The taskkill runs among the calls, by their arguments after the program.
std::vector<std::vector<std::string>> kills(const std::vector<Call>& calls) {
    std::vector<std::vector<std::string>> out;
    for (const Call& c : calls)
        if (c.kind == Call::Kind::Run && c.argv.at(0) == system32("taskkill.exe"))
            out.emplace_back(c.argv.begin() + 1, c.argv.end());
    return out;
}

// What each tool run among the calls gave back, for a failure's message.
std::string runs_text(const std::vector<Call>& calls) {
    std::string text;
    for (const Call& c : calls) {
        if (c.kind != Call::Kind::Run) continue;
        text += "\n" + c.argv.at(0) + ": ";
        if (!c.run) {
            text += "failed: " + c.run.error();
            continue;
        }
        const platform::ProcessOutput& r = c.run.value();
        text +=
            "exit " + std::to_string(r.exit_code) + ", out [" + r.out + "], err [" + r.err + "]";
    }
    return text;
}

// The first listing among the calls that made none, as the program tells
// one: the run failed, or tasklist exited with a status other than 0.
std::optional<std::string> failed_listing(const std::vector<Call>& calls) {
    for (const Call& c : calls) {
        if (c.kind != Call::Kind::Run || c.argv.at(0) != system32("tasklist.exe")) continue;
        if (!c.run) return "a listing failed: " + c.run.error();
        if (c.run.value().exit_code != 0)
            return "tasklist exited with status " + std::to_string(c.run.value().exit_code) + ": " +
                   c.run.value().err;
    }
    return std::nullopt;
}

// A throwaway Outlook: copies of the stand-in under temporary folders, a file
// where the next started copy records its start, and nothing left running or
// registered afterwards.
class OutlookEndToEnd : public testing::Test {
  protected:
    win_test::TempFolder folder{L"-outlook"};
    std::wstring record = folder / L"started.txt";
    win_test::ScopedEnv record_env{L"KELVARA_STAND_IN_RECORD", record};
    std::vector<std::unique_ptr<win_test::ScopedRegistryKey>> keys;
    win_test::RecordingPlatform os{platform::real_platform()};

    void SetUp() override {
        ASSERT_EQ(win_test::count_processes(L"outlook.exe"), 0) << "an Outlook is left running";
        ASSERT_EQ(win_test::count_processes(L"olk.exe"), 0) << "a new Outlook is left running";
        using platform::Hive;
        using platform::RegistryView;
        for (auto [hive, view] : {std::pair{Hive::LocalMachine, RegistryView::Bits64},
                                  std::pair{Hive::CurrentUser, RegistryView::Bits64},
                                  std::pair{Hive::LocalMachine, RegistryView::Bits32}}) {
            ASSERT_EQ(platform::real_platform()
                          .read_default_value(hive, outlook_service::APP_PATHS_KEY, view)
                          .kind,
                      platform::RegistryValue::Kind::OsError)
                << "an App Paths entry is there already; these tests would replace it";
        }
    }
    void TearDown() override {
        win_test::kill_processes(L"outlook.exe");
        win_test::kill_processes(L"olk.exe");
        keys.clear();
    }

    // A copy of the stand-in as <folder>\<sub>\<name>.
    std::wstring install(const std::wstring& sub, const std::wstring& name = L"OUTLOOK.EXE") {
        win_test::make_folder(folder / sub);
        const std::wstring exe = folder / (sub + L"\\" + name);
        win_test::copy_file(win_test::stand_in(L"stand_in_outlook.exe"), exe);
        return exe;
    }
    void register_app_path(HKEY hive, const std::wstring& value, DWORD type = REG_SZ,
                           REGSAM view = KEY_WOW64_64KEY) {
        keys.push_back(std::make_unique<win_test::ScopedRegistryKey>(hive, APP_PATHS, view));
        keys.back()->set_default_text(value, type);
    }
    win_test::LaunchRecord started() {
        win_test::LaunchRecord r = win_test::wait_for_launch_record(record);
        EXPECT_FALSE(r.exe.empty()) << "no stand-in Outlook started";
        return r;
    }
};

struct RestartCase {
    const char* name;
    bool safe_mode;
    std::vector<std::string> args;
};

void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }

class OutlookRestart : public OutlookEndToEnd, public testing::WithParamInterface<RestartCase> {};

TEST_P(OutlookRestart, KillsTheRunningOutlookAndStartsItFromAppPaths) {
    const std::wstring registered = install(L"Office");
    register_app_path(HKEY_LOCAL_MACHINE, registered);
    const std::wstring old_record = folder / L"old.txt";
    win_test::Child old;
    {
        win_test::ScopedEnv old_env(L"KELVARA_STAND_IN_RECORD", old_record);
        old = win_test::Child::start(L"\"" + install(L"Old") + L"\"");
        ASSERT_TRUE(win_test::wait_for_file(old_record)) << "the running Outlook did not come up";
    }
    ASSERT_TRUE(outlook_service::is_outlook_running());

    ASSERT_EQ(outlook_service::restart_outlook(GetParam().safe_mode, os),
              outlook_service::RestartOutcome::Restarted);

    EXPECT_FALSE(old.running()) << "the old Outlook survived";
    const win_test::LaunchRecord r = started();
    EXPECT_TRUE(win_test::same_path(r.exe, narrow(registered))) << r.exe;
    EXPECT_EQ(r.args, GetParam().args) << r.command_line;
    EXPECT_TRUE(outlook_service::is_outlook_running());

    // A listing that shows the old Outlook, a look at the windows (it has
    // none), taskkill by force, one listing that no longer shows it, the
    // restart pause, the start, and the listing that shows the new Outlook;
    // each tool from System32 with this session's filter.
    const std::vector<std::string> listing = listing_argv();
    ASSERT_EQ(os.calls.size(), 7u);
    ASSERT_EQ(os.calls[0].kind, Call::Kind::Run);
    EXPECT_EQ(os.calls[0].argv, listing);
    EXPECT_NE(os.calls[0].run.value().out.find("\"OUTLOOK.EXE\",\""), std::string::npos)
        << os.calls[0].run.value().out;
    ASSERT_EQ(os.calls[1].kind, Call::Kind::Windows);
    EXPECT_TRUE(os.calls[1].status) << os.calls[1].status.error();
    ASSERT_EQ(os.calls[2].kind, Call::Kind::Run);
    EXPECT_EQ(os.calls[2].argv,
              joined({system32("taskkill.exe"), "/IM", "OUTLOOK.EXE", "/F"}, own_session_filter()));
    EXPECT_TRUE(os.calls[2].run) << os.calls[2].run.error();
    EXPECT_EQ(os.calls[2].run.value().exit_code, 0)
        << os.calls[2].run.value().out << os.calls[2].run.value().err;
    EXPECT_NE(os.calls[2].run.value().out.find("SUCCESS: The process \"OUTLOOK.EXE\" with PID"),
              std::string::npos)
        << os.calls[2].run.value().out;
    ASSERT_EQ(os.calls[3].kind, Call::Kind::Run);
    EXPECT_EQ(os.calls[3].argv, listing);
    EXPECT_TRUE(os.calls[3].run) << os.calls[3].run.error();
    EXPECT_EQ(os.calls[3].run.value().out.find("OUTLOOK.EXE"), std::string::npos)
        << os.calls[3].run.value().out;
    ASSERT_EQ(os.calls[4].kind, Call::Kind::Pause);
    EXPECT_EQ(os.calls[4].seconds, 1.0);
    ASSERT_EQ(os.calls[5].kind, Call::Kind::Detached);
    EXPECT_TRUE(os.calls[5].status) << os.calls[5].status.error();
    ASSERT_EQ(os.calls[6].kind, Call::Kind::Run);
    EXPECT_EQ(os.calls[6].argv, listing);
    EXPECT_NE(os.calls[6].run.value().out.find("OUTLOOK.EXE"), std::string::npos)
        << os.calls[6].run.value().out;
}

TEST_F(OutlookEndToEnd, AnotherSessionsFilterLeavesOurOutlookAlone) {
    // The stand-ins honour the session filter as Windows does: a filter naming
    // a session this Outlook is not in neither lists nor ends it.
    win_test::Child running = win_test::Child::start(L"\"" + install(L"Ours") + L"\"");
    ASSERT_TRUE(win_test::wait_for_file(record)) << "the Outlook did not come up";
    DWORD session = 0;
    ASSERT_TRUE(::ProcessIdToSessionId(::GetCurrentProcessId(), &session));
    const std::string other = "SESSION eq " + std::to_string(session + 1);
    platform::Platform& real = platform::real_platform();
    const platform::RunOutput listing = real.run_and_wait(
        {system32("tasklist.exe"), "/FI", "IMAGENAME eq OUTLOOK.EXE", "/FI", other},
        outlook_service::_CREATE_NO_WINDOW, std::chrono::seconds(10));
    ASSERT_TRUE(listing) << listing.error();
    EXPECT_EQ(listing.value().out.find("OUTLOOK.EXE"), std::string::npos) << listing.value().out;
    const platform::RunOutput kill =
        real.run_and_wait({system32("taskkill.exe"), "/IM", "OUTLOOK.EXE", "/F", "/FI", other},
                          outlook_service::_CREATE_NO_WINDOW, std::chrono::seconds(10));
    ASSERT_TRUE(kill) << kill.error();
    EXPECT_TRUE(running.running()) << kill.value().out << kill.value().err;
    EXPECT_TRUE(outlook_service::is_outlook_running());
    // And an option taskkill does not know is refused, as Windows refuses it.
    const platform::RunOutput refused =
        real.run_and_wait({system32("taskkill.exe"), "/IM", "OUTLOOK.EXE", "/T"},
                          outlook_service::_CREATE_NO_WINDOW, std::chrono::seconds(10));
    ASSERT_TRUE(refused) << refused.error();
    EXPECT_EQ(refused.value().exit_code, 1);
    EXPECT_TRUE(running.running());
}

TEST_F(OutlookEndToEnd, WithoutOutlookTheRestartFailsAfterTenChecks) {
    // A launch handed over that brings no Outlook: the App Paths entry names a
    // program that exits at once.
    // Named otherwise, so that it is never listed as OUTLOOK.EXE while it exits.
    win_test::make_folder(folder / L"Fake");
    const std::wstring quitter = folder / L"Fake\\launcher.exe";
    win_test::copy_file(win_test::stand_in(L"stand_in_echo.exe"), quitter);
    register_app_path(HKEY_LOCAL_MACHINE, quitter);
    // A listing that fails among the ten is one failed check: the checks go
    // on, and the restart fails all the same.
    const outlook_service::RestartOutcome outcome = outlook_service::restart_outlook(false, os);
    EXPECT_EQ(outcome, outlook_service::RestartOutcome::DidNotComeUp)
        << runs_text(os.calls) << failed_listing(os.calls).value_or("");
    int checks = 0, pauses = 0;
    for (const Call& c : os.calls) {
        if (c.kind == Call::Kind::Detached) checks = pauses = 0;
        if (c.kind == Call::Kind::Run) ++checks;
        if (c.kind == Call::Kind::Pause) ++pauses;
    }
    EXPECT_EQ(checks, 10) << runs_text(os.calls);
    EXPECT_EQ(pauses, 9);
}

INSTANTIATE_TEST_SUITE_P(Modes, OutlookRestart,
                         testing::Values(RestartCase{"normal", false, {}},
                                         RestartCase{"safe", true, {"/safe"}}),
                         [](const testing::TestParamInfo<RestartCase>& info) {
                             return info.param.name;
                         });

// --- Asking first, forcing when it hangs ------------------------------------

struct ModeCase {
    const char* name;
    const wchar_t* mode;  // of the stand-in Outlook that runs
    bool asked;           // taskkill without /F
    bool forced;          // taskkill with /F
    bool saved;           // the stand-in saved before it ended
    std::vector<std::string> records;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class OutlookModes : public OutlookEndToEnd, public testing::WithParamInterface<ModeCase> {};

constexpr platform::Seconds ANSWER_BOUND_HERE{12.0};

TEST_P(OutlookModes, AsksAnAnsweringOutlookAndForcesTheRest) {
    const ModeCase& c = GetParam();
    const std::wstring registered = install(L"Office");
    register_app_path(HKEY_LOCAL_MACHINE, registered);
    win_test::ScopedEnv mode(L"KELVARA_STAND_IN_MODE", std::wstring(c.mode));
    const std::wstring old_record = folder / L"old.txt";
    win_test::Child old;
    {
        win_test::ScopedEnv old_env(L"KELVARA_STAND_IN_RECORD", old_record);
        old = win_test::Child::start(L"\"" + install(L"Old") + L"\"");
        ASSERT_TRUE(win_test::wait_for_file(old_record)) << "the running Outlook did not come up";
    }
    const ScopedLog log;
    // An Outlook that asks and gets no answer is ended after the answer
    // bound, here shortened from its 60 s.
    outlook_service::RestartControl control;
    control.answer_bound = ANSWER_BOUND_HERE;

    ASSERT_EQ(outlook_service::restart_outlook(false, os, &control),
              outlook_service::RestartOutcome::Restarted)
        << log.text();

    EXPECT_FALSE(old.running()) << "the old Outlook survived";
    EXPECT_EQ(win_test::is_file(old_record + L".saved"), c.saved) << log.text();
    std::vector<std::vector<std::string>> expected;
    const std::vector<std::string> filter = own_session_filter();
    if (c.asked) expected.push_back(joined({"/IM", "OUTLOOK.EXE"}, filter));
    if (c.forced) expected.push_back(joined({"/IM", "OUTLOOK.EXE", "/F"}, filter));
    EXPECT_EQ(kills(os.calls), expected);
    for (const std::string& record : c.records) EXPECT_TRUE(log.has(record)) << log.text();
    EXPECT_TRUE(log.has("| INFO    | outlook_service | Outlook listed after ")) << log.text();
    (void)started();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, OutlookModes,
    testing::Values(
        ModeCase{"answering",
                 L"close",
                 true,
                 false,
                 true,
                 {"| INFO    | outlook_service | Outlook answers; asked it to close\r\n",
                  "| INFO    | outlook_service | Outlook closed by itself after "}},
        // Minimised to the notification area: taskkill reaches no shown
        // window, so the program asks the hidden one itself, and it saves.
        ModeCase{"hidden",
                 L"tray",
                 true,
                 false,
                 true,
                 {"| INFO    | outlook_service | Outlook answers; asked it to close\r\n",
                  "| INFO    | outlook_service | Outlook shows only hidden windows; asked ",
                  "| INFO    | outlook_service | Outlook closed by itself after "}},
        ModeCase{"hung",
                 L"hang",
                 false,
                 true,
                 false,
                 {"| WARNING | outlook_service | Outlook is not responding; ending it by force\r\n",
                  "| INFO    | outlook_service | Outlook ended after 1 check in "}},
        ModeCase{"prompting",
                 L"prompt",
                 true,
                 true,
                 false,
                 {"| INFO    | outlook_service | Outlook answers; asked it to close\r\n",
                  "| INFO    | outlook_service | Outlook is asking something in a box; waiting up "
                  "to 12.0 s for the answer\r\n",
                  "| WARNING | outlook_service | Outlook did not close within 12.0 s; ending it by "
                  "force\r\n"}},
        ModeCase{
            "windowless",
            L"windowless",
            false,
            true,
            false,
            {"| INFO    | outlook_service | Outlook shows no window; ending it by force\r\n"}}),
    [](const testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

// --- The user's answer in Outlook's box -----------------------------------------

struct AnswerCase {
    const char* name;
    int button;  // in Outlook's "Do you want to save changes?" box
    outlook_service::RestartOutcome outcome;
    bool saved;
    std::string record;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class OutlookAnswers : public OutlookEndToEnd, public testing::WithParamInterface<AnswerCase> {};

// Outlook asks "Do you want to save changes?" when asked to close; the user
// answers as soon as the restart says Outlook asks something. Yes and No:
// it closes by itself (saved or not) and is started again, never forced.
// Cancel: it stays open, nothing is started, and the restart says so.
TEST_P(OutlookAnswers, TheAnswerInOutlooksBoxStands) {
    const AnswerCase& c = GetParam();
    register_app_path(HKEY_LOCAL_MACHINE, install(L"Office"));
    win_test::ScopedEnv mode(L"KELVARA_STAND_IN_MODE", L"ask");
    const std::wstring old_record = folder / L"old.txt";
    win_test::Child old;
    {
        win_test::ScopedEnv old_env(L"KELVARA_STAND_IN_RECORD", old_record);
        old = win_test::Child::start(L"\"" + install(L"Old") + L"\"");
        ASSERT_TRUE(win_test::wait_for_file(old_record)) << "the running Outlook did not come up";
    }
    const DWORD old_pid = ::GetProcessId(old.handle());
    const ScopedLog log;
    bool answered = false;
    std::vector<outlook_service::RestartStep> steps;
    outlook_service::RestartControl control([&](const outlook_service::RestartProgress& p) {
        steps.push_back(p.step);
        if (p.step == outlook_service::RestartStep::OutlookAsks)
            answered = win_test::answer_box(old_pid, c.button);
    });

    EXPECT_EQ(outlook_service::restart_outlook(false, os, &control), c.outcome) << log.text();

    EXPECT_TRUE(answered) << "no box to answer: " << log.text();
    EXPECT_EQ(os.foreground_allowed, std::vector<std::uint32_t>{old_pid});
    EXPECT_EQ(os.brought_to_front.size(), 1u) << "the box is brought to the front";
    EXPECT_EQ(kills(os.calls), std::vector<std::vector<std::string>>{joined({"/IM", "OUTLOOK.EXE"},
                                                                            own_session_filter())})
        << "never forced";
    EXPECT_EQ(win_test::is_file(old_record + L".saved"), c.saved);
    EXPECT_TRUE(log.has(c.record)) << log.text();
    EXPECT_FALSE(log.has("| ERROR")) << log.text();
    if (c.outcome == outlook_service::RestartOutcome::Cancelled) {
        EXPECT_EQ(steps, (std::vector<outlook_service::RestartStep>{
                             outlook_service::RestartStep::AskingToClose,
                             outlook_service::RestartStep::OutlookAsks}));
        ::Sleep(3000);
        EXPECT_TRUE(old.running()) << "Outlook stays open";
        EXPECT_FALSE(win_test::is_file(record)) << "no Outlook was started";
    } else {
        EXPECT_FALSE(old.running()) << "the old Outlook survived";
        EXPECT_TRUE(log.has("| INFO    | outlook_service | Outlook listed after ")) << log.text();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OutlookAnswers,
    testing::Values(AnswerCase{"yes", IDYES, outlook_service::RestartOutcome::Restarted, true,
                               "| INFO    | outlook_service | Outlook closed by itself after "},
                    AnswerCase{"no", IDNO, outlook_service::RestartOutcome::Restarted, false,
                               "| INFO    | outlook_service | Outlook closed by itself after "},
                    AnswerCase{
                        "cancel", IDCANCEL, outlook_service::RestartOutcome::Cancelled, false,
                        "| INFO    | outlook_service | The close was cancelled in Outlook; Outlook "
                        "stays open\r\n"}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

TEST_F(OutlookEndToEnd, TheWindowsOfAnOutlookAreSeenAndAskedAsTheyAre) {
    // Straight through the platform: the window of an answering and of a hung
    // stand-in, with its process, image name and session.
    DWORD session = 0;
    ASSERT_TRUE(::ProcessIdToSessionId(::GetCurrentProcessId(), &session));
    platform::Platform& real = platform::real_platform();
    for (const wchar_t* mode : {L"close", L"hang"}) {
        ::DeleteFileW(record.c_str());
        win_test::ScopedEnv mode_env(L"KELVARA_STAND_IN_MODE", std::wstring(mode));
        win_test::Child running =
            win_test::Child::start(L"\"" + install(std::wstring(L"W-") + mode) + L"\"");
        ASSERT_TRUE(win_test::wait_for_file(record)) << "the Outlook did not come up";
        const DWORD pid = ::GetProcessId(running.handle());
        const platform::WindowList list = real.top_windows({});
        ASSERT_TRUE(list) << list.error();
        std::vector<platform::TopWindow> its;
        for (const platform::TopWindow& w : list.value())
            if (w.pid == pid && w.visible) its.push_back(w);
        ASSERT_EQ(its.size(), 1u) << narrow(mode);
        EXPECT_EQ(its[0].image, "OUTLOOK.EXE");
        EXPECT_EQ(its[0].session, session);
        EXPECT_EQ(real.window_reply(its[0].handle, outlook_service::ANSWER_TIMEOUT),
                  std::wstring(mode) == L"close" ? platform::Reply::Answers : platform::Reply::Hung)
            << narrow(mode);
        // A window handle that names nothing does not answer either.
        EXPECT_NE(real.window_reply(0, std::chrono::milliseconds(100)), platform::Reply::Answers);
        win_test::kill_processes(L"outlook.exe");
    }
}

TEST_F(OutlookEndToEnd, AskingAnotherSessionToCloseLeavesOurOutlookAlone) {
    // taskkill without /F and another session's filter posts nothing here,
    // for classic Outlook and for the new one alike.
    for (const std::string image : {"OUTLOOK.EXE", "olk.exe"}) {
        ::DeleteFileW(record.c_str());
        ::DeleteFileW((record + L".saved").c_str());
        win_test::ScopedEnv mode(L"KELVARA_STAND_IN_MODE", std::wstring(L"close"));
        const std::wstring wide(image.begin(), image.end());
        win_test::Child running =
            win_test::Child::start(L"\"" + install(L"Ours-" + wide, wide) + L"\"");
        ASSERT_TRUE(win_test::wait_for_file(record)) << image << " did not come up";
        DWORD session = 0;
        ASSERT_TRUE(::ProcessIdToSessionId(::GetCurrentProcessId(), &session));
        const platform::RunOutput asked = platform::real_platform().run_and_wait(
            {system32("taskkill.exe"), "/IM", image, "/FI",
             "SESSION eq " + std::to_string(session + 1)},
            outlook_service::_CREATE_NO_WINDOW, std::chrono::seconds(10));
        ASSERT_TRUE(asked) << asked.error();
        EXPECT_FALSE(win_test::wait_for_file(record + L".saved", std::chrono::milliseconds(1500)))
            << asked.value().out << asked.value().err;
        EXPECT_TRUE(running.running()) << image;
        // Our own session's filter asks it, and it saves and ends.
        const platform::RunOutput ours = platform::real_platform().run_and_wait(
            joined({system32("taskkill.exe"), "/IM", image}, own_session_filter()),
            outlook_service::_CREATE_NO_WINDOW, std::chrono::seconds(10));
        ASSERT_TRUE(ours) << ours.error();
        EXPECT_NE(ours.value().out.find("SUCCESS: Sent termination signal to the process \"" +
                                        image + "\""),
                  std::string::npos)
            << ours.value().out << ours.value().err;
        EXPECT_TRUE(win_test::wait_for_file(record + L".saved")) << image;
        EXPECT_EQ(::WaitForSingleObject(running.handle(), 10000), WAIT_OBJECT_0) << image;
    }
}

// --- The new Outlook --------------------------------------------------------

constexpr const char* NEW_OUTLOOK_APP_ID =
    "Microsoft.OutlookForWindows_8wekyb3d8bbwe!Microsoft.OutlookforWindows";

TEST_F(OutlookEndToEnd, TheNewOutlookIsClosedAndItsActivationFailsClearlyUnderWine) {
    // A desk with only the new Outlook, answering: it is asked to close and
    // saves; Wine has no packaged apps, so its start by the app ID fails with
    // an ERROR naming the app ID, and the restart fails.
    win_test::ScopedEnv mode(L"KELVARA_STAND_IN_MODE", std::wstring(L"close"));
    win_test::Child running = win_test::Child::start(L"\"" + install(L"New", L"olk.exe") + L"\"");
    ASSERT_TRUE(win_test::wait_for_file(record)) << "the new Outlook did not come up";
    const ScopedLog log;

    EXPECT_EQ(outlook_service::restart_outlook(true, os),
              outlook_service::RestartOutcome::NewOutlookNotStarted);

    EXPECT_FALSE(running.running()) << log.text();
    EXPECT_TRUE(win_test::is_file(record + L".saved")) << log.text();
    EXPECT_EQ(kills(os.calls), (std::vector<std::vector<std::string>>{
                                   joined({"/IM", "OUTLOOK.EXE", "/F"}, own_session_filter()),
                                   joined({"/IM", "olk.exe"}, own_session_filter())}));
    int activations = 0;
    for (const Call& c : os.calls) {
        if (c.kind != Call::Kind::Activate) continue;
        ++activations;
        EXPECT_EQ(c.argv, (std::vector<std::string>{NEW_OUTLOOK_APP_ID, "--safe"}));
    }
    EXPECT_EQ(activations, 1);
    for (const std::string& text :
         {std::string("| INFO    | outlook_service | Outlook was not running\r\n"),
          std::string(
              "| INFO    | outlook_service | The new Outlook answers; asked it to close\r\n"),
          std::string("| INFO    | outlook_service | The new Outlook closed by itself after "),
          "| ERROR   | outlook_service | launch_outlook failed: the new Outlook could not be "
          "started by its app ID " +
              std::string(NEW_OUTLOOK_APP_ID) + ": "})
        EXPECT_TRUE(log.has(text)) << text << "\n" << log.text();
    EXPECT_EQ(win_test::count_processes(L"olk.exe"), 0);
}

TEST_F(OutlookEndToEnd, ActivationReportsWhatFailed) {
    const platform::Activation started =
        platform::real_platform().activate_application(NEW_OUTLOOK_APP_ID, "--safe");
    ASSERT_FALSE(started) << "Wine has no packaged apps";
    const std::string& e = started.error();
    EXPECT_TRUE(e.rfind("CoCreateInstance (ApplicationActivationManager) failed: ", 0) == 0 ||
                e.rfind("ActivateApplication failed: ", 0) == 0)
        << e;
    // An HRESULT in hexadecimal, as Microsoft lists them, not in decimal.
    EXPECT_NE(e.find("(HRESULT 0x8"), std::string::npos) << e;
    EXPECT_EQ(e.find("(error "), std::string::npos) << e;
}

TEST_F(OutlookEndToEnd, ASwitchedDeskHandsClassicOutlooksStartOverToTheNewOne) {
    // OUTLOOK.EXE on a desk switched to the new Outlook starts olk.exe and ends.
    const std::wstring olk = install(L"New", L"olk.exe");
    register_app_path(HKEY_LOCAL_MACHINE, install(L"Office"));
    win_test::ScopedEnv mode(L"KELVARA_STAND_IN_MODE", std::wstring(L"switch"));
    win_test::ScopedEnv new_outlook(L"KELVARA_STAND_IN_NEW_OUTLOOK", olk);
    const ScopedLog log;

    EXPECT_EQ(outlook_service::restart_outlook(false, os),
              outlook_service::RestartOutcome::Restarted)
        << log.text();

    EXPECT_TRUE(win_test::same_path(started().exe, narrow(olk)));
    // The confirmation sees the new olk.exe, or the handing-over OUTLOOK.EXE
    // if a listing catches it before it ends (a process it had not listed
    // before, so a start all the same).
    EXPECT_TRUE(log.has("| INFO    | outlook_service | The new Outlook listed after ") ||
                log.has("| INFO    | outlook_service | Outlook listed after "))
        << log.text();
    for (const Call& c : os.calls) EXPECT_NE(c.kind, Call::Kind::Activate) << "no activation";
}

TEST_F(OutlookEndToEnd, AnOutlookThatCannotBeClosedIsNotTakenForANewOne) {
    // taskkill is refused; the start hands over to the old Outlook (here: the
    // App Paths entry names a program that ends at once), which stays the
    // only one listed: the restart fails and says which process stayed.
    win_test::make_folder(folder / L"Office");
    const std::wstring hand_over = folder / L"Office\\launcher.exe";
    win_test::copy_file(win_test::stand_in(L"stand_in_echo.exe"), hand_over);
    register_app_path(HKEY_LOCAL_MACHINE, hand_over);
    win_test::ScopedEnv deny(L"KELVARA_STAND_IN_TASKKILL", std::wstring(L"deny"));
    win_test::Child old = win_test::Child::start(L"\"" + install(L"Old") + L"\"");
    ASSERT_TRUE(win_test::wait_for_file(record)) << "the running Outlook did not come up";
    ::DeleteFileW(record.c_str());
    const ScopedLog log;

    EXPECT_EQ(outlook_service::restart_outlook(false, os),
              outlook_service::RestartOutcome::NotClosed);

    EXPECT_TRUE(old.running());
    const std::string stayed =
        "| ERROR   | outlook_service | Outlook that could not be closed (process " +
        std::to_string(::GetProcessId(old.handle())) + ") is still running after 10 checks";
    EXPECT_TRUE(log.has(stayed)) << log.text();
    EXPECT_TRUE(log.has("Reason: " + win_test::system_message(ERROR_ACCESS_DENIED))) << log.text();
    EXPECT_FALSE(log.has("Outlook listed after")) << log.text();
}

TEST_F(OutlookEndToEnd, AnOutlookExeInTheCurrentFolderNeverRuns) {
    // No App Paths entry, and an outlook.exe planted in our current folder:
    // the interpreter's start and the shell's search run in System32 and
    // never find it, in either mode.
    const std::wstring plant = install(L"Plant", L"outlook.exe");
    const std::wstring plant_folder = folder / L"Plant";
    wchar_t before[MAX_PATH];
    ASSERT_GT(::GetCurrentDirectoryW(MAX_PATH, before), 0u);
    ASSERT_TRUE(::SetCurrentDirectoryW(plant_folder.c_str()));
    for (bool safe : {false, true}) {
        ::DeleteFileW(record.c_str());
        EXPECT_NE(outlook_service::restart_outlook(safe, os),
                  outlook_service::RestartOutcome::Restarted)
            << safe;
        ::Sleep(500);  // a start that went wrong would have recorded by now
        EXPECT_FALSE(win_test::is_file(record)) << "the planted outlook.exe ran, safe=" << safe;
    }
    ::SetCurrentDirectoryW(before);
    EXPECT_EQ(win_test::count_processes(L"outlook.exe"), 0);
}

TEST_F(OutlookEndToEnd, EveryToolRunsInTheSystemFolder) {
    wchar_t system[MAX_PATH];
    const UINT n = ::GetSystemDirectoryW(system, MAX_PATH);
    ASSERT_GT(n, 0u);
    const platform::RunOutput cd = platform::real_platform().run_and_wait(
        {system32("cmd.exe"), "/c", "cd"}, outlook_service::_CREATE_NO_WINDOW,
        std::chrono::seconds(10));
    ASSERT_TRUE(cd) << cd.error();
    std::string out = cd.value().out;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    EXPECT_TRUE(win_test::same_path(out, narrow(std::wstring(system, n)))) << out;
}

TEST_F(OutlookEndToEnd, TheWaitForAnExitIsOnTheProcessItself) {
    platform::Platform& real = platform::real_platform();
    win_test::Child running = win_test::Child::start(L"\"" + install(L"Wait") + L"\"");
    ASSERT_TRUE(win_test::wait_for_file(record)) << "the Outlook did not come up";
    const auto pid = static_cast<std::uint32_t>(::GetProcessId(running.handle()));
    EXPECT_EQ(real.wait_for_exit({pid}, platform::Seconds(0.2)), platform::ExitWait::TimedOut);
    win_test::kill_processes(L"outlook.exe");
    EXPECT_EQ(real.wait_for_exit({pid}, platform::Seconds(5)) == platform::ExitWait::TimedOut,
              false);
    EXPECT_EQ(real.wait_for_exit({}, platform::Seconds(5)), platform::ExitWait::Ended);
}

TEST_F(OutlookEndToEnd, TheUserEntryStartsWhenTheMachineEntryNamesAMissingFile) {
    register_app_path(HKEY_LOCAL_MACHINE, folder / L"Gone\\OUTLOOK.EXE");
    const std::wstring user = install(L"User \u00E9");
    register_app_path(HKEY_CURRENT_USER, user);
    ASSERT_TRUE(outlook_service::launch_outlook(false, os));
    const win_test::LaunchRecord r = started();
    EXPECT_TRUE(win_test::same_path(r.exe, narrow(user))) << r.exe;
    EXPECT_TRUE(r.args.empty()) << r.command_line;
}

// Which App Paths values the lookup accepts, read from the real registry.
enum class Value {
    None,
    Missing,
    A,
    B,
    QuotedA,
    QuotedMissing,
    EnvRefA,
    EnvRefMissing,
    PlainEnvRefA,
    Empty,
    Dword,
    NoDefault,
    NonAscii
};
enum class Found { Nothing, A, B, NonAscii };

struct LookupCase {
    const char* name;
    Value machine;
    Value user;
    Found found;
    Value machine32 = Value::None;  // HKEY_LOCAL_MACHINE's 32-bit view
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

// Wine links the 32-bit view's App Paths key to the 64-bit one (a shared key),
// so both views show the same entries. For the cases that need the views
// apart, the link gives way to a key of its own, and comes back afterwards.
class SeparateAppPathsViews {
  public:
    SeparateAppPathsViews() {
        using NtDeleteKeyFn = LONG(NTAPI*)(HANDLE);
        const auto nt_delete_key = reinterpret_cast<NtDeleteKeyFn>(reinterpret_cast<void*>(
            ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "NtDeleteKey")));
        if (nt_delete_key == nullptr) {
            ADD_FAILURE() << "no NtDeleteKey in ntdll";
            return;
        }
        HKEY link = nullptr;
        if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, WOW_APP_PATHS, REG_OPTION_OPEN_LINK,
                            KEY_ALL_ACCESS | KEY_WOW64_64KEY, &link) == ERROR_SUCCESS) {
            DWORD type = 0;
            const LSTATUS is_link =
                ::RegQueryValueExW(link, L"SymbolicLinkValue", nullptr, &type, nullptr, nullptr);
            if (is_link == ERROR_SUCCESS && type == REG_LINK) {
                EXPECT_EQ(nt_delete_key(link), 0) << "NtDeleteKey of the App Paths link";
                relink_ = true;
            }
            ::RegCloseKey(link);
        }
    }
    ~SeparateAppPathsViews() {
        if (!relink_) return;
        ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, WOW_APP_PATHS);
        ::RegDeleteKeyExW(HKEY_LOCAL_MACHINE, WOW_APP_PATHS, KEY_WOW64_64KEY, 0);
        HKEY link = nullptr;
        if (::RegCreateKeyExW(HKEY_LOCAL_MACHINE, WOW_APP_PATHS, 0, nullptr, REG_OPTION_CREATE_LINK,
                              KEY_ALL_ACCESS | KEY_WOW64_64KEY, nullptr, &link,
                              nullptr) == ERROR_SUCCESS) {
            const std::wstring target =
                L"\\Registry\\Machine\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths";
            ::RegSetValueExW(link, L"SymbolicLinkValue", 0, REG_LINK,
                             reinterpret_cast<const BYTE*>(target.data()),
                             static_cast<DWORD>(target.size() * sizeof(wchar_t)));
            ::RegCloseKey(link);
        }
    }
    SeparateAppPathsViews(const SeparateAppPathsViews&) = delete;
    SeparateAppPathsViews& operator=(const SeparateAppPathsViews&) = delete;

  private:
    static constexpr const wchar_t* WOW_APP_PATHS =
        L"SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths";
    bool relink_ = false;
};

class OutlookAppPaths : public OutlookEndToEnd, public testing::WithParamInterface<LookupCase> {
  protected:
    // Goes after TearDown has removed the test's keys.
    std::optional<SeparateAppPathsViews> separate;
    std::wstring a = install(L"A");
    std::wstring b = install(L"B");
    std::wstring non_ascii = install(L"\u00DCbung \u65E5\u672C");
    win_test::ScopedEnv env_ref{L"KELVARA_TEST_OFFICE", folder / L"A"};

    void put(HKEY hive, Value v, REGSAM view = KEY_WOW64_64KEY) {
        switch (v) {
            case Value::None:
                return;
            case Value::Missing:
                return register_app_path(hive, folder / L"Gone\\OUTLOOK.EXE", REG_SZ, view);
            case Value::A:
                return register_app_path(hive, a, REG_SZ, view);
            case Value::B:
                return register_app_path(hive, b, REG_SZ, view);
            case Value::QuotedA:
                return register_app_path(hive, L"\"" + a + L"\"", REG_SZ, view);
            case Value::QuotedMissing:
                return register_app_path(hive, L"\"" + folder / L"Gone\\OUTLOOK.EXE" + L"\"",
                                         REG_SZ, view);
            case Value::EnvRefA:
                return register_app_path(hive, L"%KELVARA_TEST_OFFICE%\\OUTLOOK.EXE", REG_EXPAND_SZ,
                                         view);
            case Value::EnvRefMissing:
                return register_app_path(hive, L"%KELVARA_TEST_OFFICE%\\Gone\\OUTLOOK.EXE",
                                         REG_EXPAND_SZ, view);
            case Value::PlainEnvRefA:
                // Windows expands only REG_EXPAND_SZ values.
                return register_app_path(hive, L"%KELVARA_TEST_OFFICE%\\OUTLOOK.EXE", REG_SZ, view);
            case Value::Empty:
                return register_app_path(hive, L"", REG_SZ, view);
            case Value::NonAscii:
                return register_app_path(hive, non_ascii, REG_SZ, view);
            case Value::Dword: {
                keys.push_back(
                    std::make_unique<win_test::ScopedRegistryKey>(hive, APP_PATHS, view));
                const DWORD one = 1;
                keys.back()->set_default(REG_DWORD, &one, sizeof one);
                return;
            }
            case Value::NoDefault:
                keys.push_back(
                    std::make_unique<win_test::ScopedRegistryKey>(hive, APP_PATHS, view));
                keys.back()->set_named_dword(L"UseUrl", 1);
                return;
        }
    }
};

TEST_P(OutlookAppPaths, ChoosesTheUsableEntry) {
    if (GetParam().machine32 != Value::None) separate.emplace();
    put(HKEY_LOCAL_MACHINE, GetParam().machine);
    put(HKEY_CURRENT_USER, GetParam().user);
    put(HKEY_LOCAL_MACHINE, GetParam().machine32, KEY_WOW64_32KEY);
    const std::optional<std::string> exe = outlook_service::_find_outlook_executable();
    switch (GetParam().found) {
        case Found::Nothing:
            EXPECT_EQ(exe, std::nullopt);
            break;
        case Found::A:
            EXPECT_EQ(exe, narrow(a));
            break;
        case Found::B:
            EXPECT_EQ(exe, narrow(b));
            break;
        case Found::NonAscii:
            EXPECT_EQ(exe, narrow(non_ascii));
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutlookAppPaths,
    testing::Values(
        LookupCase{"machine_first", Value::A, Value::B, Found::A},
        LookupCase{"machine_missing_file", Value::Missing, Value::B, Found::B},
        LookupCase{"user_only", Value::None, Value::B, Found::B},
        LookupCase{"neither", Value::None, Value::None, Found::Nothing},
        // Values as Windows writes them: quoted, or REG_EXPAND_SZ with a reference.
        LookupCase{"quoted_used_unquoted", Value::QuotedA, Value::None, Found::A},
        LookupCase{"quoted_before_user", Value::QuotedA, Value::B, Found::A},
        LookupCase{"quoted_missing_then_user", Value::QuotedMissing, Value::B, Found::B},
        LookupCase{"env_reference_expanded", Value::EnvRefA, Value::None, Found::A},
        LookupCase{"env_reference_missing_then_user", Value::EnvRefMissing, Value::B, Found::B},
        LookupCase{"plain_text_reference_not_expanded", Value::PlainEnvRefA, Value::None,
                   Found::Nothing},
        LookupCase{"empty_then_user", Value::Empty, Value::B, Found::B},
        LookupCase{"no_default_then_user", Value::NoDefault, Value::B, Found::B},
        LookupCase{"not_text_ends_lookup", Value::Dword, Value::B, Found::Nothing},
        LookupCase{"user_not_text", Value::Missing, Value::Dword, Found::Nothing},
        LookupCase{"non_ascii_path", Value::None, Value::NonAscii, Found::NonAscii},
        // 32-bit Office: only HKEY_LOCAL_MACHINE's 32-bit view has the entry.
        LookupCase{"machine_32bit_view", Value::None, Value::None, Found::A, Value::A},
        LookupCase{"machine_64bit_before_32bit", Value::B, Value::None, Found::B, Value::A},
        LookupCase{"user_before_machine_32bit", Value::None, Value::B, Found::B, Value::A},
        LookupCase{"32bit_after_unusable_entries", Value::Missing, Value::Empty, Found::A,
                   Value::A},
        LookupCase{"32bit_quoted_used_unquoted", Value::None, Value::None, Found::A,
                   Value::QuotedA},
        LookupCase{"32bit_not_text", Value::None, Value::None, Found::Nothing, Value::Dword},
        LookupCase{"not_text_before_32bit_ends_lookup", Value::None, Value::Dword, Found::Nothing,
                   Value::A}),
    [](const testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

// Without an App Paths entry: an "outlook" the interpreter and the shell can
// find on the search path.
class OutlookWithoutAppPaths : public OutlookEndToEnd {
  protected:
    std::wstring on_path = install(L"bin", L"outlook.exe");
    win_test::ScopedEnv path{L"PATH",
                             folder / L"bin" + L";" + win_test::get_env(L"PATH").value_or(L"")};
};

TEST_F(OutlookWithoutAppPaths, SafeModeHasTheInterpreterStartOutlookWithSafe) {
    const std::optional<std::wstring> comspec = win_test::get_env(L"ComSpec");
    ASSERT_TRUE(comspec.has_value());
    ASSERT_TRUE(outlook_service::launch_outlook(true, os));
    const win_test::LaunchRecord r = started();
    EXPECT_TRUE(win_test::same_path(r.exe, narrow(on_path))) << r.exe;
    EXPECT_EQ(r.args, (std::vector<std::string>{"/safe"})) << r.command_line;
    ASSERT_EQ(os.calls.size(), 1u);
    EXPECT_EQ(os.calls[0].kind, Call::Kind::Detached);
    EXPECT_EQ(os.calls[0].argv,
              (std::vector<std::string>{narrow(*comspec), "/c", "start", "", "outlook", "/safe"}));
}

TEST_F(OutlookWithoutAppPaths, SafeModeWithoutComSpecUsesTheDefaultInterpreter) {
    win_test::ScopedEnv comspec(L"ComSpec", std::nullopt);
    ASSERT_TRUE(outlook_service::launch_outlook(true, os));
    EXPECT_EQ(started().args, (std::vector<std::string>{"/safe"}));
    ASSERT_EQ(os.calls.size(), 1u);
    EXPECT_EQ(os.calls[0].argv.at(0), system32("cmd.exe"));
}

TEST_F(OutlookWithoutAppPaths, TheDefaultInterpreterLiesUnderSystemRoot) {
    // A system folder elsewhere: its System32\cmd.exe (here the stand-in) is
    // what starts, not a fixed C:\Windows one.
    win_test::make_folder(folder / L"Win");
    const std::wstring interpreter = install(L"Win\\System32", L"cmd.exe");
    win_test::ScopedEnv comspec(L"ComSpec", std::nullopt);
    win_test::ScopedEnv root(L"SystemRoot", folder / L"Win");
    ASSERT_TRUE(outlook_service::launch_outlook(true, os));
    const win_test::LaunchRecord r = started();
    EXPECT_TRUE(win_test::same_path(r.exe, narrow(interpreter))) << r.exe;
    EXPECT_EQ(r.args, (std::vector<std::string>{"/c", "start", "", "outlook", "/safe"}))
        << r.command_line;
}

// A file that a test plants, removed again when the test ends.
class PlantedFile {
  public:
    PlantedFile(const std::wstring& from, std::wstring to) : path_(std::move(to)) {
        win_test::copy_file(from, path_);
    }
    ~PlantedFile() { ::DeleteFileW(path_.c_str()); }
    PlantedFile(const PlantedFile&) = delete;
    PlantedFile& operator=(const PlantedFile&) = delete;

  private:
    std::wstring path_;
};

// Changes the current folder for one test.
class ScopedCurrentFolder {
  public:
    explicit ScopedCurrentFolder(const std::wstring& folder) {
        wchar_t old[32768];
        old_.assign(old, ::GetCurrentDirectoryW(32768, old));
        EXPECT_TRUE(::SetCurrentDirectoryW(folder.c_str()));
    }
    ~ScopedCurrentFolder() { ::SetCurrentDirectoryW(old_.c_str()); }
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

  private:
    std::wstring old_;
};

TEST_F(OutlookWithoutAppPaths, ToolsPlantedBesideTheProgramOrInTheCurrentFolderNeverRun) {
    // Copies of the stand-in Outlook as tasklist.exe, taskkill.exe and cmd.exe
    // where a bare name would find them first: beside this program and in the
    // current folder (a Downloads folder, say). Run, any of them would record
    // its start and hang.
    const std::wstring planted = win_test::stand_in(L"stand_in_outlook.exe");
    const std::wstring beside = win_test::stand_in(L"");
    win_test::make_folder(folder / L"Downloads");
    std::vector<std::unique_ptr<PlantedFile>> plants;
    for (const wchar_t* tool : {L"tasklist.exe", L"taskkill.exe", L"cmd.exe"}) {
        plants.push_back(std::make_unique<PlantedFile>(planted, beside + tool));
        plants.push_back(
            std::make_unique<PlantedFile>(planted, folder / (L"Downloads\\" + std::wstring(tool))));
    }
    const ScopedCurrentFolder here(folder / L"Downloads");
    win_test::ScopedEnv comspec(L"ComSpec", std::nullopt);

    EXPECT_FALSE(outlook_service::is_outlook_running(os));
    EXPECT_TRUE(outlook_service::close_outlook(true, os));
    EXPECT_FALSE(win_test::wait_for_file(record, std::chrono::milliseconds(500)))
        << "a planted tool ran: " << win_test::read_launch_record(record).exe;
    for (const Call& c : os.calls) {
        ASSERT_EQ(c.kind, Call::Kind::Run);
        EXPECT_TRUE(c.run) << c.run.error();
        EXPECT_TRUE(c.argv.at(0) == system32("tasklist.exe") ||
                    c.argv.at(0) == system32("taskkill.exe"))
            << c.argv.at(0);
    }

    // The Safe Mode launch without App Paths: the system's interpreter starts
    // the Outlook on the search path, the planted cmd.exe nothing.
    os.calls.clear();
    ASSERT_TRUE(outlook_service::launch_outlook(true, os));
    const win_test::LaunchRecord r = started();
    EXPECT_TRUE(win_test::same_path(r.exe, narrow(on_path))) << r.exe;
    ASSERT_EQ(os.calls.size(), 1u);
    EXPECT_EQ(os.calls[0].argv.at(0), system32("cmd.exe"));
}

TEST_F(OutlookWithoutAppPaths, NormalModeIsAShellRunOfOutlook) {
    ASSERT_TRUE(outlook_service::launch_outlook(false, os));
    const win_test::LaunchRecord r = started();
    EXPECT_TRUE(win_test::same_path(r.exe, narrow(on_path))) << r.exe;
    EXPECT_TRUE(r.args.empty()) << r.command_line;
    ASSERT_EQ(os.calls.size(), 1u);
    EXPECT_EQ(os.calls[0].kind, Call::Kind::Shell);
    EXPECT_EQ(os.calls[0].argv, (std::vector<std::string>{"outlook"}));
}

TEST_F(OutlookWithoutAppPaths, AnEmptyComSpecFailsTheLaunchAndLogsIt) {
    win_test::TempFolder logs(L"-log \u00E9");
    const std::wstring log_file = logs / L"app.log";
    ASSERT_TRUE(logger::configure({log_file, false}));
    bool launched = true;
    {
        win_test::ScopedEnv comspec(L"ComSpec", L"");
        launched = outlook_service::launch_outlook(true, os);
    }
    const std::string log = win_test::read_file(log_file);
    (void)logger::configure({win_test::test_log_file(), false});

    EXPECT_FALSE(launched);
    const std::string expected =
        " | ERROR   | outlook_service | launch_outlook failed: CreateProcessW failed: ";
    EXPECT_NE(log.find(expected), std::string::npos) << log;
    ASSERT_EQ(os.calls.size(), 1u);
    EXPECT_EQ(os.calls[0].argv.at(0), "");
    EXPECT_FALSE(win_test::wait_for_file(record, std::chrono::milliseconds(500)))
        << "something was started all the same";
}

// --- The next steps' restarts with a switch ---------------------------------
// The step the real desk offers with App Paths registered, run as the dialog
// runs it: Outlook asked to close (never forced), then started with the
// step's switch.

struct SwitchCase {
    const char* name;
    desk::StepId step;
    std::string_view outlook_switch;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class OutlookSwitchRestart : public OutlookEndToEnd,
                             public testing::WithParamInterface<SwitchCase> {
  protected:
    // The desk's step's one action, as the real desk shows it.
    desk::Action step_action(desk::StepId id) {
        const win_test::TempFolder undo{L"-undo"};
        const desk::DeskFacts facts = desk::read_desk(desk::real_desk());
        EXPECT_TRUE(facts.classic) << "App Paths not seen by the desk";
        for (const desk::Step& s : desk::next_steps(facts, desk::UndoStore(undo.path()))) {
            if (s.id != id) continue;
            EXPECT_EQ(s.actions.size(), 1u) << s.title;
            if (!s.actions.empty()) return s.actions.front();
        }
        ADD_FAILURE() << "the desk offers no step " << static_cast<int>(id);
        return {};
    }
    Result<> run_step(desk::StepId id) {
        const win_test::TempFolder undo{L"-undo"};
        desk::StepRunner runner(
            desk::real_desk(), desk::UndoStore(undo.path()),
            [this](std::string_view s) { return desk::restart_classic_with_switch(s, os); }, {});
        return runner.run(step_action(id));
    }
    // A stand-in Outlook of that mode, running, that records its start in
    // its own file (and saves beside it).
    win_test::Child start_old(const std::wstring& mode, const std::wstring& old_record) {
        const win_test::ScopedEnv mode_env(L"KELVARA_STAND_IN_MODE", mode);
        const win_test::ScopedEnv old_env(L"KELVARA_STAND_IN_RECORD", old_record);
        win_test::Child old = win_test::Child::start(L"\"" + install(L"Old") + L"\"");
        EXPECT_TRUE(win_test::wait_for_file(old_record)) << "the running Outlook did not come up";
        return old;
    }
};

TEST_P(OutlookSwitchRestart, AsksOutlookToCloseAndStartsItWithTheSwitch) {
    const SwitchCase& c = GetParam();
    const std::wstring registered = install(L"Office");
    register_app_path(HKEY_LOCAL_MACHINE, registered);
    const std::wstring old_record = folder / L"old.txt";
    win_test::Child old = start_old(L"close", old_record);
    const ScopedLog log;

    const Result<> done = run_step(c.step);
    ASSERT_TRUE(done) << done.error() << log.text();

    // Asked, never forced: it saved and ended by itself.
    EXPECT_FALSE(old.running()) << "the old Outlook survived";
    EXPECT_TRUE(win_test::is_file(old_record + L".saved")) << log.text();
    EXPECT_EQ(kills(os.calls), (std::vector<std::vector<std::string>>{
                                   joined({"/IM", "OUTLOOK.EXE"}, own_session_filter())}))
        << runs_text(os.calls);
    EXPECT_TRUE(log.has("| INFO    | outlook_service | Outlook ended after ")) << log.text();
    // The new one is the registered Outlook, with the switch on its command line.
    const win_test::LaunchRecord r = started();
    EXPECT_TRUE(win_test::same_path(r.exe, narrow(registered))) << r.exe;
    EXPECT_EQ(r.args, std::vector<std::string>{std::string(c.outlook_switch)}) << r.command_line;
    EXPECT_NE(r.command_line.find(c.outlook_switch), std::string::npos) << r.command_line;
    EXPECT_TRUE(log.has("| INFO    | next_steps | Next steps: restarting Outlook with " +
                        std::string(c.outlook_switch)))
        << log.text();
}

TEST_P(OutlookSwitchRestart, AnOutlookThatStaysIsNeitherForcedNorStartedAgain) {
    // Asked to close, it shows "save changes?" and stays.
    const SwitchCase& c = GetParam();
    register_app_path(HKEY_LOCAL_MACHINE, install(L"Office"));
    const std::wstring old_record = folder / L"old.txt";
    win_test::Child old = start_old(L"prompt", old_record);
    const ScopedLog log;

    const Result<> done = run_step(c.step);
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error(), "Outlook could not be started with " + std::string(c.outlook_switch));

    EXPECT_TRUE(old.running()) << "the Outlook that stayed was ended";
    EXPECT_FALSE(win_test::is_file(old_record + L".saved"));
    EXPECT_EQ(kills(os.calls), (std::vector<std::vector<std::string>>{
                                   joined({"/IM", "OUTLOOK.EXE"}, own_session_filter())}))
        << runs_text(os.calls);
    for (const Call& call : os.calls) {
        EXPECT_NE(call.kind, Call::Kind::Detached) << "something was started";
        EXPECT_NE(call.kind, Call::Kind::Shell) << "something was started";
    }
    EXPECT_FALSE(win_test::is_file(record)) << "an Outlook started";
    EXPECT_EQ(win_test::count_processes(L"outlook.exe"), 1);
    EXPECT_TRUE(log.has("| WARNING | next_steps | Outlook did not close; not started with " +
                        std::string(c.outlook_switch)))
        << log.text();
}

INSTANTIATE_TEST_SUITE_P(Switches, OutlookSwitchRestart,
                         testing::Values(SwitchCase{"resetnavpane", desk::StepId::ResetNavPane,
                                                    desk::RESET_NAV_PANE_SWITCH},
                                         SwitchCase{"cleanreminders", desk::StepId::CleanReminders,
                                                    desk::CLEAN_REMINDERS_SWITCH}),
                         [](const testing::TestParamInfo<SwitchCase>& info) {
                             return info.param.name;
                         });

}  // namespace
