// Outlook control end to end on Windows: the real taskkill.exe, command
// interpreter, shell and registry, with a stand-in Outlook that records how it
// was started and a stand-in tasklist beside this executable.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "logger.hpp"
#include "outlook_service.hpp"
#include "win32_test_support.hpp"

namespace {

using namespace kelvara;
using win_test::narrow;
using Call = win_test::RecordingPlatform::Call;

constexpr const wchar_t* APP_PATHS =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\OUTLOOK.EXE";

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
        for (platform::Hive hive : {platform::Hive::LocalMachine, platform::Hive::CurrentUser}) {
            ASSERT_EQ(platform::real_platform()
                          .read_default_value(hive, outlook_service::APP_PATHS_KEY)
                          .kind,
                      platform::RegistryValue::Kind::OsError)
                << "an App Paths entry is there already; these tests would replace it";
        }
    }
    void TearDown() override {
        win_test::kill_processes(L"outlook.exe");
        keys.clear();
    }

    // A copy of the stand-in as <folder>\<sub>\<name>.
    std::wstring install(const std::wstring& sub, const std::wstring& name = L"OUTLOOK.EXE") {
        win_test::make_folder(folder / sub);
        const std::wstring exe = folder / (sub + L"\\" + name);
        win_test::copy_file(win_test::stand_in(L"stand_in_outlook.exe"), exe);
        return exe;
    }
    void register_app_path(HKEY hive, const std::wstring& value, DWORD type = REG_SZ) {
        keys.push_back(std::make_unique<win_test::ScopedRegistryKey>(hive, APP_PATHS));
        keys.back()->set_default_text(value, type);
    }
    win_test::LaunchRecord started() {
        EXPECT_TRUE(win_test::wait_for_file(record)) << "no stand-in Outlook started";
        return win_test::read_launch_record(record);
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

    ASSERT_TRUE(outlook_service::restart_outlook(GetParam().safe_mode, os));

    EXPECT_FALSE(old.running()) << "the old Outlook survived";
    const win_test::LaunchRecord r = started();
    EXPECT_TRUE(win_test::same_path(r.exe, narrow(registered))) << r.exe;
    EXPECT_EQ(r.args, GetParam().args) << r.command_line;
    EXPECT_TRUE(outlook_service::is_outlook_running());

    // taskkill, one listing that no longer shows Outlook, the restart pause, the start.
    ASSERT_EQ(os.calls.size(), 4u);
    ASSERT_EQ(os.calls[0].kind, Call::Kind::Run);
    EXPECT_TRUE(win_test::ends_with_nocase(os.calls[0].argv.at(0), "\\system32\\taskkill.exe"))
        << os.calls[0].argv.at(0);
    EXPECT_EQ(std::vector<std::string>(os.calls[0].argv.begin() + 1, os.calls[0].argv.end()),
              (std::vector<std::string>{"/IM", "OUTLOOK.EXE", "/F"}));
    EXPECT_TRUE(os.calls[0].run.status.ok()) << os.calls[0].run.status.error;
    ASSERT_EQ(os.calls[1].kind, Call::Kind::Run);
    EXPECT_EQ(os.calls[1].argv.at(0), "tasklist");
    EXPECT_TRUE(os.calls[1].run.status.ok()) << os.calls[1].run.status.error;
    EXPECT_EQ(os.calls[1].run.out.find("OUTLOOK.EXE"), std::string::npos) << os.calls[1].run.out;
    ASSERT_EQ(os.calls[2].kind, Call::Kind::Pause);
    EXPECT_EQ(os.calls[2].seconds, 1.0);
    ASSERT_EQ(os.calls[3].kind, Call::Kind::Detached);
    EXPECT_TRUE(os.calls[3].status.ok()) << os.calls[3].status.error;
}

INSTANTIATE_TEST_SUITE_P(Modes, OutlookRestart,
                         testing::Values(RestartCase{"normal", false, {}},
                                         RestartCase{"safe", true, {"/safe"}}),
                         [](const testing::TestParamInfo<RestartCase>& info) {
                             return info.param.name;
                         });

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
enum class Value { None, Missing, A, B, QuotedA, EnvRefA, Empty, Dword, NoDefault, NonAscii };
enum class Found { Nothing, A, B, NonAscii };

struct LookupCase {
    const char* name;
    Value machine;
    Value user;
    Found found;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class OutlookAppPaths : public OutlookEndToEnd, public testing::WithParamInterface<LookupCase> {
  protected:
    std::wstring a = install(L"A");
    std::wstring b = install(L"B");
    std::wstring non_ascii = install(L"\u00DCbung \u65E5\u672C");
    win_test::ScopedEnv env_ref{L"KELVARA_TEST_OFFICE", folder / L"A"};

    void put(HKEY hive, Value v) {
        switch (v) {
            case Value::None:
                return;
            case Value::Missing:
                return register_app_path(hive, folder / L"Gone\\OUTLOOK.EXE");
            case Value::A:
                return register_app_path(hive, a);
            case Value::B:
                return register_app_path(hive, b);
            case Value::QuotedA:
                return register_app_path(hive, L"\"" + a + L"\"");
            case Value::EnvRefA:
                return register_app_path(hive, L"%KELVARA_TEST_OFFICE%\\OUTLOOK.EXE",
                                         REG_EXPAND_SZ);
            case Value::Empty:
                return register_app_path(hive, L"");
            case Value::NonAscii:
                return register_app_path(hive, non_ascii);
            case Value::Dword: {
                keys.push_back(std::make_unique<win_test::ScopedRegistryKey>(hive, APP_PATHS));
                const DWORD one = 1;
                keys.back()->set_default(REG_DWORD, &one, sizeof one);
                return;
            }
            case Value::NoDefault:
                keys.push_back(std::make_unique<win_test::ScopedRegistryKey>(hive, APP_PATHS));
                keys.back()->set_named_dword(L"UseUrl", 1);
                return;
        }
    }
};

TEST_P(OutlookAppPaths, ChoosesTheUsableEntry) {
    put(HKEY_LOCAL_MACHINE, GetParam().machine);
    put(HKEY_CURRENT_USER, GetParam().user);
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
    testing::Values(LookupCase{"machine_first", Value::A, Value::B, Found::A},
                    LookupCase{"machine_missing_file", Value::Missing, Value::B, Found::B},
                    LookupCase{"user_only", Value::None, Value::B, Found::B},
                    LookupCase{"neither", Value::None, Value::None, Found::Nothing},
                    LookupCase{"quoted_not_used", Value::QuotedA, Value::None, Found::Nothing},
                    LookupCase{"quoted_then_user", Value::QuotedA, Value::B, Found::B},
                    LookupCase{"env_reference_not_expanded", Value::EnvRefA, Value::None,
                               Found::Nothing},
                    LookupCase{"empty_then_user", Value::Empty, Value::B, Found::B},
                    LookupCase{"no_default_then_user", Value::NoDefault, Value::B, Found::B},
                    LookupCase{"not_text_ends_lookup", Value::Dword, Value::B, Found::Nothing},
                    LookupCase{"user_not_text", Value::Missing, Value::Dword, Found::Nothing},
                    LookupCase{"non_ascii_path", Value::None, Value::NonAscii, Found::NonAscii}),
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
    EXPECT_EQ(os.calls[0].argv.at(0), "C:\\Windows\\System32\\cmd.exe");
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
    ASSERT_EQ(logger::configure({log_file, false}), std::nullopt);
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

}  // namespace
