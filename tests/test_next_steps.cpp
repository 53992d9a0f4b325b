// The next steps on fake desks: which steps each desk shows, what a policy
// holds back, each action with its Undo, the event records' reading, the
// help desk's summary, and the careful restart with a switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "desk/desk_outlook.hpp"
#include "desk/help_desk_report.hpp"
#include "desk/next_steps.hpp"
#include "desk/restart_history.hpp"
#include "fake_desk.hpp"
#include "fake_platform.hpp"
#include "log_records.hpp"
#include "temp_dir.hpp"

namespace kelvara::desk {
namespace {

using testing_support::add_addin;
using testing_support::FakeDesk;
using testing_support::install_new_outlook;
using testing_support::list_addin_in_policy;
using testing_support::register_classic;
using testing_support::TempDir;

// Runs fill over one to three values. The number names the value's place in the list, not the
// order in the text: "%2 before %1" with the values one and two becomes "two before one", and a
// number used twice, as in "%1%1", is filled both times.
TEST(Fill, PutsEachValueInPlaceOfItsNumber) {
    struct Case {
        std::string_view text;
        std::vector<std::string> values;
        std::string filled;
    };
    const Case cases[] = {
        {"Turn off %1", {"Contoso Tools"}, "Turn off Contoso Tools"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1 (%2): %3 ms", {"A", "B", "12"}, "A (B): 12 ms"},
        {"100% sure, %1", {"x"}, "100% sure, x"},  // a lone % stays
        {"%1 and %3", {"a"}, "a and %3"},          // a number without a value stays
        {"%1", {"%2"}, "%2"},                      // a value is not filled again
        {"%1%1", {"ab"}, "abab"},
    };
    for (const Case& c : cases) {
        std::string filled;
        // fill takes its values as a braced list, whose length is fixed where the call is written,
        // so each number of values needs a call of its own. The default branch reads values[0] to
        // values[2]: a new row must carry one, two or three values.
        switch (c.values.size()) {
            case 1:
                filled = fill(c.text, {c.values[0]});
                break;
            case 2:
                filled = fill(c.text, {c.values[0], c.values[1]});
                break;
            default:
                filled = fill(c.text, {c.values[0], c.values[1], c.values[2]});
                break;
        }
        EXPECT_EQ(filled, c.filled) << c.text;
    }
}

// A template is usable here only if it holds "%1". The ASSERT on the empty list comes first
// because the loop below would pass without checking anything if no template were returned.
TEST(ShownTemplates, EachHasAPlaceholderAndNoneRepeats) {
    const std::vector<std::string_view>& templates = shown_templates();
    ASSERT_FALSE(templates.empty());
    std::set<std::string_view> seen;
    for (std::string_view t : templates) {
        EXPECT_NE(t.find("%1"), std::string_view::npos) << t;
        // insert gives false in its second member when the text is already in the set, which is
        // how a repeated template shows up.
        EXPECT_TRUE(seen.insert(t).second) << t;
    }
}

// Keeps the order of the steps, so a comparison with an expected list checks the order as well as
// the choice of steps.
std::vector<StepId> ids_of(const std::vector<Step>& steps) {
    std::vector<StepId> ids;
    for (const Step& s : steps) ids.push_back(s.id);
    return ids;
}

// A copy: the steps are often a temporary.
std::optional<Step> find_step(const std::vector<Step>& steps, StepId id) {
    // The first step with the id is taken. An empty result means that the desk does not show the
    // step at all, which is different from a step that is shown without actions.
    for (const Step& s : steps) {
        if (s.id == id) return s;
    }
    return std::nullopt;
}

// Matches a part of a line, so a test can name just the words that matter. "Disabled by Outlook:
// Slow One - This add-in caused", for example, stops in the middle of the reason.
bool has_line(const Step& step, std::string_view text) {
    return std::any_of(step.lines.begin(), step.lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The order of the members matters: undo builds its path from dir, and runner is built from desk
// and undo, so these must be declared before it. The two lambdas capture this, so a Fixture must
// stay where it was made and not be copied or moved.
struct Fixture {
    TempDir dir;
    FakeDesk desk;
    UndoStore undo{dir.path() / "undo"};
    std::vector<std::string> restarts;
    std::vector<std::string> links;
    StepRunner runner{desk, undo,
                      [this](std::string_view s) {
                          restarts.emplace_back(s);
                          return true;
                      },
                      [this](const std::string& l) { links.push_back(l); }};
    // Reads the desk and the undo store anew at each call. Steps taken before an action keep the
    // old state, and a second call shows what the action changed; several tests rest on that
    // difference.
    std::vector<Step> steps() { return next_steps(read_desk(desk), undo); }
};

// --- Which steps a desk shows ----------------------------------------------

struct DeskCase {
    const char* name;
    bool classic;
    bool new_outlook;
    // Compared as a whole list, so a missing step, an extra step and a wrong order all fail the
    // test.
    std::vector<StepId> expected;
};

class StepsOfADesk : public ::testing::TestWithParam<DeskCase> {};

// The parameter only says which clients are put on the fake desk. With neither installed the list
// of steps must be empty.
TEST_P(StepsOfADesk, FollowTheClientsInstalledInMicrosoftsOrder) {
    Fixture f;
    if (GetParam().classic) register_classic(f.desk);
    if (GetParam().new_outlook) install_new_outlook(f.desk);
    EXPECT_EQ(ids_of(f.steps()), GetParam().expected);
}

const std::vector<StepId> CLASSIC_STEPS = {
    StepId::SlowAddins,     StepId::TurnAddinOff,  StepId::ResetNavPane, StepId::CleanReminders,
    StepId::WindowOnScreen, StepId::OfficeUpdates, StepId::RepairOffice};
const std::vector<StepId> NEW_OUTLOOK_STEPS = {StepId::RepairNewOutlook,
                                               StepId::NewOutlookDiagnostics};

// With both clients installed, the steps of classic Outlook come first and those of the new
// Outlook follow, with none dropped or merged.
std::vector<StepId> both_steps() {
    std::vector<StepId> all = CLASSIC_STEPS;
    all.insert(all.end(), NEW_OUTLOOK_STEPS.begin(), NEW_OUTLOOK_STEPS.end());
    return all;
}

// The last argument turns the row's name into a part of the test's name. GoogleTest accepts
// letters, digits and underscores there, so names of new rows must keep to these.
INSTANTIATE_TEST_SUITE_P(Desks, StepsOfADesk,
                         ::testing::Values(DeskCase{"classic", true, false, CLASSIC_STEPS},
                                           DeskCase{"new", false, true, NEW_OUTLOOK_STEPS},
                                           DeskCase{"both", true, true, both_steps()},
                                           DeskCase{"neither", false, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Goes through every action of a desk that has something for many steps to act on: both clients,
// an add-in that loads at start-up and a stored window position. Without these the loops would
// have fewer actions to look at.
TEST(NextSteps, NoActionDeletesOrResetsAnything) {
    Fixture f;
    register_classic(f.desk);
    install_new_outlook(f.desk);
    add_addin(f.desk, Hive::CurrentUser, "Good.Addin", 3);
    // A stored Frame value is what makes the window step offer its action; a desk without one has
    // no action there.
    f.desk.set({Hive::CurrentUser, RegistryView::Bits64, std::string(FRAME_KEY), "Frame"},
               RawValue{REG_TYPE_BINARY, {1, 2}, {}});
    for (const Step& step : f.steps()) {
        for (const Action& a : step.actions) {
            // Of Outlook's switches just these two may be offered. The list here is closed, so a
            // step with a further switch fails until the switch is added on purpose.
            if (a.kind == ActionKind::RestartWithSwitch) {
                EXPECT_TRUE(a.target == "/resetnavpane" || a.target == "/cleanreminders")
                    << a.target;
            }
            // rfind with position 0 can match only at the very start, so this is a test for the
            // prefix.
            if (a.kind == ActionKind::OpenLink) {
                EXPECT_EQ(a.target.rfind("ms-settings:appsfeatures", 0), 0u) << a.target;
            }
            EXPECT_EQ(a.label.find("Reset"), std::string::npos) << a.label;
        }
    }
    // The reset of the new Outlook is named with its cost, never offered.
    const std::optional<Step> repair = find_step(f.steps(), StepId::RepairNewOutlook);
    // The summary has to say both things: that a reset deletes, and that Repair keeps the data.
    // The loop above has already made sure that no label offers a reset.
    ASSERT_TRUE(repair);
    EXPECT_NE(repair->summary.find("deletes"), std::string::npos);
    EXPECT_NE(repair->summary.find("Repair keeps your data"), std::string::npos);
}

TEST(NextSteps, TheNewOutlooksDiagnosticsNameItsLogFolder) {
    Fixture f;
    install_new_outlook(f.desk);
    const std::optional<Step> step = find_step(f.steps(), StepId::NewOutlookDiagnostics);
    ASSERT_TRUE(step);
    // The whole folder is looked for, so the step must show a resolved path and not a variable
    // such as %LOCALAPPDATA%.
    EXPECT_TRUE(has_line(*step, "C:\\Users\\ann\\AppData\\Local\\Microsoft\\Olk\\logs"));
    EXPECT_TRUE(has_line(*step, "Collect diagnostics"));
}

// --- Add-ins -----------------------------------------------------------------

struct AddinCase {
    const char* name;
    Hive hive;
    // The LoadBehavior value as Office stores it for an add-in: 3 loads at start-up, 2 is turned
    // off and 9 loads on demand.
    std::uint32_t load_behavior;
    std::optional<Hive> policy;  // the hive whose AddinList names it
    bool offered;                // "Turn off" is offered
    bool managed;                // "managed by your administrator" is said
};

class AddinStep : public ::testing::TestWithParam<AddinCase> {};

// Each row registers one add-in, perhaps names it in a policy, and looks at two separate results:
// whether "Turn off" is offered and whether the administrator is named. Both can be false, as for
// an add-in that is already off.
TEST_P(AddinStep, OffersOnlyTheUsersOwnAddinsThatLoadAtStartUpAndNoPolicyNames) {
    const AddinCase& c = GetParam();
    Fixture f;
    register_classic(f.desk);
    add_addin(f.desk, c.hive, "Contoso.Addin", c.load_behavior, "Contoso Tools");
    // The policy spells the ProgID in lower case while the add-in is registered as Contoso.Addin.
    // The rows with a policy expect a match, so the comparison must ignore case.
    if (c.policy) list_addin_in_policy(f.desk, *c.policy, "contoso.addin");
    const std::optional<Step> step = find_step(f.steps(), StepId::TurnAddinOff);
    ASSERT_TRUE(step);
    // Looks for the turn-off action of this very add-in; an action of another kind or for another
    // target does not count.
    const bool offered =
        std::any_of(step->actions.begin(), step->actions.end(), [](const Action& a) {
            return a.kind == ActionKind::TurnAddinOff && a.target == "Contoso.Addin";
        });
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(has_line(*step, "Contoso Tools: Managed by your administrator."), c.managed);
}

// A policy in either hive takes the offer away from the user's own add-in. An add-in registered
// for the machine counts as managed even though no policy names it, which is the last row.
INSTANTIATE_TEST_SUITE_P(
    Addins, AddinStep,
    ::testing::Values(AddinCase{"own_loads_at_start", Hive::CurrentUser, 3, {}, true, false},
                      AddinCase{"own_already_off", Hive::CurrentUser, 2, {}, false, false},
                      AddinCase{"own_on_demand", Hive::CurrentUser, 9, {}, false, false},
                      AddinCase{"own_named_by_user_policy", Hive::CurrentUser, 3, Hive::CurrentUser,
                                false, true},
                      AddinCase{"own_named_by_machine_policy", Hive::CurrentUser, 3,
                                Hive::LocalMachine, false, true},
                      AddinCase{"machines", Hive::LocalMachine, 3, {}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one add-in through the full round: 3 in the registry, 2 after the action with 3 in the
// undo store, then 3 again after the Undo with the store empty.
TEST(TurnAddinOff, WritesTwoKeepsThreeForUndoAndUndoPutsItBack) {
    Fixture f;
    testing_support::LogCapture log;
    register_classic(f.desk);
    add_addin(f.desk, Hive::CurrentUser, "Contoso.Addin", 3, "Contoso Tools");
    // The same place is read before and after the Undo, so it is built once: the add-in's own key
    // under the user's Addins key, in the 64-bit view.
    const ValuePath where{Hive::CurrentUser, RegistryView::Bits64,
                          std::string(ADDINS_KEY) + "\\Contoso.Addin", "LoadBehavior"};
    const std::optional<Step> step = find_step(f.steps(), StepId::TurnAddinOff);
    ASSERT_TRUE(step);
    ASSERT_EQ(step->actions.size(), 1u);
    // The question put to the user has to name the old and the new value, so the change is known
    // before it is made.
    EXPECT_NE(step->actions[0].confirmation.find("from 3 to 2"), std::string::npos);

    ASSERT_TRUE(f.runner.run(step->actions[0]));
    EXPECT_EQ(as_dword(*f.desk.value(where)), 2u);
    // The undo record is the whole registry value, type included, as it was before the write. That
    // is why it is compared with dword_value(3) and not with a bare number.
    EXPECT_EQ(f.undo.saved(addin_undo_id("Contoso.Addin")), dword_value(3));
    EXPECT_NE(log.text().find("INFO    | next_steps | Next steps: turned the add-in Contoso.Addin "
                              "off (LoadBehavior 3 -> 2)"),
              std::string::npos);

    // The step now offers the Undo, and the Undo restores the old value.
    const std::optional<Step> after = find_step(f.steps(), StepId::TurnAddinOff);
    // Once an undo record exists, the Undo takes the place of the turn-off action; the two are not
    // offered side by side.
    ASSERT_EQ(after->actions.size(), 1u);
    ASSERT_EQ(after->actions[0].kind, ActionKind::UndoAddin);
    ASSERT_TRUE(f.runner.run(after->actions[0]));
    EXPECT_EQ(as_dword(*f.desk.value(where)), 3u);
    // A used record has to go. If it stayed, there would still be an old value on file for a
    // change that has already been taken back.
    EXPECT_FALSE(f.undo.saved(addin_undo_id("Contoso.Addin")));
}

TEST(TurnAddinOff, APolicyThatCameMeanwhileWinsAndNothingIsWritten) {
    Fixture f;
    register_classic(f.desk);
    add_addin(f.desk, Hive::CurrentUser, "Contoso.Addin", 3);
    // The steps are read before the policy arrives, so they still hold an action that was allowed
    // at that time. The runner has to look at the policy again when the action is run.
    const std::vector<Step> steps = f.steps();
    list_addin_in_policy(f.desk, Hive::LocalMachine, "Contoso.Addin");
    EXPECT_FALSE(f.runner.run(find_step(steps, StepId::TurnAddinOff)->actions.at(0)));
    EXPECT_TRUE(f.desk.writes.empty());
    EXPECT_FALSE(f.undo.saved(addin_undo_id("Contoso.Addin")));
}

TEST(TurnAddinOff, AWriteThatFailsKeepsNoUndo) {
    Fixture f;
    register_classic(f.desk);
    add_addin(f.desk, Hive::CurrentUser, "Contoso.Addin", 3);
    const std::vector<Step> steps = f.steps();
    // The failure is switched on after the steps are read, so the action is offered as usual and
    // fails at the write. A record left behind would promise an Undo for a change that was never
    // made.
    f.desk.writable = false;
    EXPECT_FALSE(f.runner.run(find_step(steps, StepId::TurnAddinOff)->actions.at(0)));
    EXPECT_FALSE(f.undo.saved(addin_undo_id("Contoso.Addin")));
}

// Letters, digits, dot, underscore and hyphen stay as they are; a path separator becomes a percent
// sign and its two hex digits, here %5C and %2F. Without a separator left in it, the id names one
// file and cannot lead into another folder.
TEST(UndoStore, ProgIdsOfAnyCharactersMakeSafeFileNames) {
    EXPECT_EQ(addin_undo_id("Contoso.Addin_1-x"), "addin-Contoso.Addin_1-x");
    EXPECT_EQ(addin_undo_id("..\\evil/name"), "addin-..%5Cevil%2Fname");
}

// --- The window position ---------------------------------------------------------

TEST(WindowOnScreen, SavesAndDeletesTheFrameValueAndUndoWritesTheSameBytesBack) {
    Fixture f;
    register_classic(f.desk);
    const ValuePath frame{Hive::CurrentUser, RegistryView::Bits64, std::string(FRAME_KEY), "Frame"};
    // The bytes hold zeros and values above 0x7f. An Undo that passed them through text could cut
    // them short or change them, and the comparison at the end would show it.
    const RawValue original{REG_TYPE_BINARY, {0x2c, 0, 0, 0, 0xff, 0x10, 0x00, 0x7f}, {}};
    f.desk.set(frame, original);
    const std::optional<Step> step = find_step(f.steps(), StepId::WindowOnScreen);
    ASSERT_EQ(step->actions.size(), 1u);
    ASSERT_EQ(step->actions[0].kind, ActionKind::MoveWindowBack);
    ASSERT_TRUE(f.runner.run(step->actions[0]));
    // The action removes the value altogether; it does not write a new position.
    EXPECT_FALSE(f.desk.value(frame));

    const std::optional<Step> after = find_step(f.steps(), StepId::WindowOnScreen);
    ASSERT_EQ(after->actions.size(), 1u);
    ASSERT_EQ(after->actions[0].kind, ActionKind::UndoWindow);
    ASSERT_TRUE(f.runner.run(after->actions[0]));
    // The comparison takes in the type as well as the bytes, so the value must come back as the
    // same binary value.
    EXPECT_EQ(f.desk.value(frame), original);
    EXPECT_FALSE(f.undo.saved(FRAME_UNDO_ID));
}

// The step itself is still shown for classic Outlook, just without an action. This is why the step
// can be read here without looking whether it is there.
TEST(WindowOnScreen, WithoutAFrameValueThereIsNothingToDo) {
    Fixture f;
    register_classic(f.desk);
    EXPECT_TRUE(find_step(f.steps(), StepId::WindowOnScreen)->actions.empty());
}

// --- Office updates ------------------------------------------------------------------

TEST(OfficeUpdates, ShowsVersionAndChannelAndStartsOfficesOwnUpdateForTheUser) {
    Fixture f;
    register_classic(f.desk);
    const std::string c2r(CLICK_TO_RUN_KEY);
    f.desk.set({Hive::LocalMachine, RegistryView::Bits64, c2r, "VersionToReport"},
               text_value("16.0.17928.20114"));
    // This channel comes from the id at the end of CDNBaseUrl. The help desk's summary below gets
    // its channel from UpdateChannel instead, so both values are covered.
    f.desk.set(
        {Hive::LocalMachine, RegistryView::Bits64, c2r, "CDNBaseUrl"},
        text_value("http://officecdn.microsoft.com/pr/492350f6-3a01-4f97-b9c0-c7c6ddf67d60"));
    // The path of the update client is put together from this variable, and the file is added to
    // the fake disk so that the client can be found there.
    f.desk.environment["CommonProgramFiles"] = "C:\\Program Files\\Common Files";
    const std::string client =
        "C:\\Program Files\\Common Files\\Microsoft Shared\\ClickToRun\\OfficeC2RClient.exe";
    f.desk.files.insert(client);
    const std::optional<Step> step = find_step(f.steps(), StepId::OfficeUpdates);
    EXPECT_FALSE(step->managed);
    EXPECT_TRUE(has_line(*step, "Version: 16.0.17928.20114"));
    EXPECT_TRUE(has_line(*step, "Channel: Current Channel"));
    ASSERT_EQ(step->actions.size(), 1u);
    ASSERT_TRUE(f.runner.run(step->actions[0]));
    ASSERT_EQ(f.desk.started.size(), 1u);
    // The start is compared as separate arguments. A single "/update user" would be a different
    // command line and would fail here.
    EXPECT_EQ(f.desk.started[0], (std::vector<std::string>{client, "/update", "user"}));
}

TEST(OfficeUpdates, AnUpdatePolicyLeavesOnlyTheAdministratorsWord) {
    Fixture f;
    register_classic(f.desk);
    // The key alone, with no value in it, is enough to count as an update policy.
    f.desk.add_key(Hive::LocalMachine, RegistryView::Bits64, std::string(UPDATE_POLICY_KEY));
    const std::optional<Step> step = find_step(f.steps(), StepId::OfficeUpdates);
    EXPECT_TRUE(step->managed);
    EXPECT_TRUE(step->actions.empty());
    EXPECT_TRUE(has_line(*step, "Managed by your administrator."));
    // Asked anyway (an action from before the policy came), nothing starts.
    EXPECT_FALSE(f.runner.run({ActionKind::UpdateOffice, "Update now", "", ""}));
    // The action is built by hand here, as one kept from an earlier reading would be, so the
    // refusal comes from the runner and not from the missing button.
    EXPECT_TRUE(f.desk.started.empty());
}

// The id is matched without regard to case, and it may stand alone or at the end of an address.
// Text whose end is no known id comes back whole, so the user still sees what is stored.
TEST(ChannelName, ReadsTheChannelsIdAtTheEndOfItsAddress) {
    EXPECT_EQ(
        channel_name("http://officecdn.microsoft.com/pr/55336B82-A18D-4DD6-B5F6-9E5095C314A6"),
        "Monthly Enterprise Channel");
    EXPECT_EQ(channel_name("7ffbc6bf-bc32-4f92-8982-f9dd17fd3114"),
              "Semi-Annual Enterprise Channel");
    EXPECT_EQ(channel_name("http://example.test/other"), "http://example.test/other");
    EXPECT_EQ(channel_name(""), "");
}

// --- Restarts with a switch -----------------------------------------------------

TEST(RestartWithSwitch, HandsTheSwitchToTheCarefulRestartAndRefusesAnyOther) {
    Fixture f;
    register_classic(f.desk);
    const std::optional<Step> nav = find_step(f.steps(), StepId::ResetNavPane);
    ASSERT_EQ(nav->actions.size(), 1u);
    EXPECT_NE(nav->actions[0].confirmation.find("Navigation Pane customisations are removed"),
              std::string::npos);
    ASSERT_TRUE(f.runner.run(nav->actions[0]));
    // The steps are read again for the second restart; the desk has not changed, so both switches
    // stay on offer.
    ASSERT_TRUE(f.runner.run(find_step(f.steps(), StepId::CleanReminders)->actions.at(0)));
    // This switch is not among those that the steps offer. The list compared below holds just two
    // entries, which proves that the refused one did not reach the restart.
    EXPECT_FALSE(f.runner.run({ActionKind::RestartWithSwitch, "", "", "/cleanviews"}));
    EXPECT_EQ(f.restarts, (std::vector<std::string>{"/resetnavpane", "/cleanreminders"}));
}

// Here the real restart runs against a fake Windows: the executable comes from the machine's
// registry entry, and a plain request to close has to come before the start.
TEST(RestartWithSwitch, AsksOutlookToCloseAndStartsItsExecutableWithTheSwitch) {
    testing_support::FakeWindows os;
    os.environment["SystemRoot"] = "C:\\Windows";
    os.files = {"C:\\Windows\\System32\\taskkill.exe", "C:\\Windows\\System32\\tasklist.exe",
                "C:\\Office\\OUTLOOK.EXE"};
    os.registry[Hive::LocalMachine] = {platform::RegistryValue::Kind::Text,
                                       "C:\\Office\\OUTLOOK.EXE", 0, ""};
    os.taskkill_result = platform::ProcessOutput{0, "SUCCESS", ""};
    ASSERT_TRUE(restart_classic_with_switch("/resetnavpane", os));
    // Collected over all runs of taskkill, so one forced run among several is enough to fail the
    // test. With this switch on the command line, unsaved work could be lost.
    bool forced = false;
    for (const auto& start : os.starts) {
        if (testing_support::runs_tool(start.argv, "taskkill")) {
            forced =
                forced || std::find(start.argv.begin(), start.argv.end(), "/F") != start.argv.end();
        }
    }
    EXPECT_FALSE(forced);
    ASSERT_FALSE(os.starts.empty());
    // The last start being Outlook shows that the close was dealt with first. It is started
    // detached, with the switch as an argument of its own.
    EXPECT_EQ(os.starts.back().kind, testing_support::Start::Kind::Detached);
    EXPECT_EQ(os.starts.back().argv,
              (std::vector<std::string>{"C:\\Office\\OUTLOOK.EXE", "/resetnavpane"}));
}

TEST(RestartWithSwitch, AnOutlookThatStaysIsNotStartedAgain) {
    testing_support::FakeWindows os;
    os.environment["SystemRoot"] = "C:\\Windows";
    os.files = {"C:\\Office\\OUTLOOK.EXE"};
    os.registry[Hive::LocalMachine] = {platform::RegistryValue::Kind::Text,
                                       "C:\\Office\\OUTLOOK.EXE", 0, ""};
    os.taskkill_result = platform::ProcessOutput{0, "SUCCESS", ""};
    // The one listing repeats at each check, so Outlook never goes away. Starting it again with
    // the switch would hand the switch to the process that is still running.
    os.listings = {testing_support::FakeWindows::listing_with("OUTLOOK.EXE")};
    EXPECT_FALSE(restart_classic_with_switch("/cleanreminders", os));
    for (const auto& start : os.starts) {
        EXPECT_NE(start.kind, testing_support::Start::Kind::Detached);
    }
}

// --- Outlook's event records ----------------------------------------------------

constexpr char EVENT_45[] =
    "Outlook loaded the following add-in(s):\r\n\r\n"
    "Name: Contoso Tools\r\nDescription: Tools\r\nProgID: Contoso.Addin\r\n"
    "GUID: {1}\r\nLoad Behavior: 3\r\nHKLM: 0\r\nLocation: C:\\c.dll\r\n"
    "Threshold Time (Milliseconds): 1000\r\nTime (Milliseconds): 1840\r\n\r\n"
    "Name: Fabrikam Sync\r\nProgID: Fabrikam.Sync\r\nTime (Milliseconds): 62\r\n";
// Differs from the other event in ways the parser must take: each field is indented by a space,
// the ProgID stands before the name, and a reason follows the time.
constexpr char EVENT_59[] =
    "Outlook disabled the following add-in(s):\r\n\r\n"
    " ProgID: Slow.Addin\r\n GUID: {2}\r\n Name: Slow One\r\n Load Behavior: 3\r\n"
    " Threshold Time (Milliseconds): 1000\r\n Time (Milliseconds): 5210\r\n"
    " Disabled Reason: This add-in caused Outlook to start slowly.\r\n";

TEST(AddinEvents, ReadsEachAddinsNameProgIdTimeAndReason) {
    const std::vector<AddinRecord> loaded = parse_addin_event(EVENT_45, "t");
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].name, "Contoso Tools");
    EXPECT_EQ(loaded[0].prog_id, "Contoso.Addin");
    // The block also has a line "Threshold Time (Milliseconds): 1000", which ends in the same
    // words. Getting 1840 shows that the threshold is not taken for the load time.
    EXPECT_EQ(loaded[0].load_ms, 1840);
    EXPECT_EQ(loaded[1].prog_id, "Fabrikam.Sync");
    EXPECT_EQ(loaded[1].load_ms, 62);
    const std::vector<AddinRecord> disabled = parse_addin_event(EVENT_59);
    ASSERT_EQ(disabled.size(), 1u);
    EXPECT_EQ(disabled[0].name, "Slow One");
    EXPECT_EQ(disabled[0].reason, "This add-in caused Outlook to start slowly.");
}

// Eight add-ins have load times in the two events numbered 45. The function has to keep the newest
// time of each, sort by it and cut the list after five.
TEST(AddinEvents, TheFiveSlowestByTheirNewestLoadTime) {
    std::vector<OutlookEvent> events;  // newest first
    events.push_back({45, "new", "Name: A\nProgID: A\nTime (Milliseconds): 10\n"});
    events.push_back({59, "new", EVENT_59});
    std::string older;
    // Makes B to H with 100 to 700 ms, so H is the slowest of them and D, with 300 ms, the fifth.
    for (int i = 0; i < 7; ++i) {
        const std::string id(1, static_cast<char>('B' + i));
        older += "Name: " + id + "\nProgID: " + id +
                 "\nTime (Milliseconds): " + std::to_string(100 * (i + 1)) + "\n";
    }
    // If the older time counted, A would lead the list with 9000 ms. Its newest time, 10 ms, puts
    // it last and so out of the five.
    older += "Name: A\nProgID: A\nTime (Milliseconds): 9000\n";  // older than A's 10 ms
    events.push_back({45, "old", older});
    const std::vector<AddinRecord> slowest = slowest_addins(events);
    std::vector<std::string> names;
    for (const AddinRecord& r : slowest) names.push_back(r.name);
    // Slow.Addin has 5210 ms in the event numbered 59 and is still not in the list: load times
    // come from the events numbered 45, and the disabled add-ins are read separately below.
    EXPECT_EQ(names, (std::vector<std::string>{"H", "G", "F", "E", "D"}));
    const std::vector<AddinRecord> disabled = disabled_addins(events);
    ASSERT_EQ(disabled.size(), 1u);
    EXPECT_EQ(disabled[0].prog_id, "Slow.Addin");
}

TEST(SlowAddinsStep, ListsLoadTimesDisabledAddinsAndRegisteredLoadBehaviour) {
    Fixture f;
    register_classic(f.desk);
    f.desk.events = {{45, "2027-01-04T08:00:00Z", EVENT_45},
                     {59, "2027-01-04T08:00:00Z", EVENT_59}};
    // Registered for the machine in the 32-bit view, so that the line about it has to name both
    // the hive and the view.
    add_addin(f.desk, Hive::LocalMachine, "Fabrikam.Sync", 3, "Fabrikam Sync",
              RegistryView::Bits32);
    const std::optional<Step> step = find_step(f.steps(), StepId::SlowAddins);
    // This step only informs; turning an add-in off belongs to the step for that.
    EXPECT_TRUE(step->actions.empty());
    EXPECT_TRUE(has_line(*step, "Contoso Tools (Contoso.Addin): 1840 ms"));
    EXPECT_TRUE(has_line(*step, "Disabled by Outlook: Slow One - This add-in caused"));
    EXPECT_TRUE(has_line(*step, "Registered: Fabrikam Sync (HKLM, 32-bit), LoadBehavior 3"));
}

// --- Windows and the help desk's summary -----------------------------------------

TEST(WindowsFacts, Windows11IsNamedSoAndTheBuildCarriesItsRevision) {
    FakeDesk d;
    const std::string key(WINDOWS_VERSION_KEY);
    // Windows 11 still writes "Windows 10" into ProductName. The name has to be put right from the
    // build number: 22631 belongs to Windows 11.
    d.set({Hive::LocalMachine, RegistryView::Bits64, key, "ProductName"},
          text_value("Windows 10 Pro"));
    d.set({Hive::LocalMachine, RegistryView::Bits64, key, "DisplayVersion"}, text_value("23H2"));
    d.set({Hive::LocalMachine, RegistryView::Bits64, key, "CurrentBuild"}, text_value("22631"));
    d.set({Hive::LocalMachine, RegistryView::Bits64, key, "UBR"}, dword_value(4037));
    d.language = "de-DE";
    const WindowsFacts w = read_windows(d);
    EXPECT_EQ(w.edition, "Windows 11 Pro");
    EXPECT_EQ(w.version, "23H2");
    // The build is CurrentBuild and UBR joined by a dot. One is stored as text and the other as a
    // number, so the two are read differently.
    EXPECT_EQ(w.build, "22631.4037");
    EXPECT_EQ(w.language, "de-DE");
}

TEST(HelpDeskSummary, HoldsEveryFieldTheHelpDeskAsksFor) {
    FakeDesk d;
    register_classic(d);
    install_new_outlook(d);
    const std::string c2r(CLICK_TO_RUN_KEY);
    d.set({Hive::LocalMachine, RegistryView::Bits64, c2r, "VersionToReport"},
          text_value("16.0.17928.20114"));
    d.set({Hive::LocalMachine, RegistryView::Bits64, c2r, "UpdateChannel"},
          text_value("http://officecdn.microsoft.com/pr/5440fd1f-7ecb-4221-8110-145efaa6372f"));
    d.set({Hive::LocalMachine, RegistryView::Bits64, c2r, "Platform"}, text_value("x86"));
    // No build number is set on this desk, so the product name has to stay as it is stored.
    d.set(
        {Hive::LocalMachine, RegistryView::Bits64, std::string(WINDOWS_VERSION_KEY), "ProductName"},
        text_value("Windows 10 Enterprise"));
    d.events = {{59, "2027-01-04T08:00:00Z", EVENT_59}, {45, "2027-01-04T07:00:00Z", EVENT_45}};
    add_addin(d, Hive::CurrentUser, "Contoso.Addin", 2, "Contoso Tools");
    RestartHistory history;
    // The two flags after the time are Safe Mode and success. This entry reads "normal mode:
    // Outlook restarted" in the summary, and the next one "Safe Mode: failed".
    history.add({std::chrono::system_clock::from_time_t(1798000000), false, true});
    history.add({std::chrono::system_clock::from_time_t(1798000300), true, false});
    // The report asks this function which client is running. It answers yes for the new Outlook
    // alone, which gives the two different lines about the clients below.
    const std::string summary =
        report_summary(gather_report(d, history, [](outlook_service::Client client) {
            return std::optional(client == outlook_service::Client::New);
        }));
    for (const char* expected : {
             "Program version: 2.0.0",
             "Windows edition: Windows 10 Enterprise",
             "Display language: en-GB",
             "Office version: 16.0.17928.20114",
             "Office channel: Beta Channel",
             "Office bitness: 32-bit",
             "Classic Outlook: installed, not running",
             "New Outlook: installed, running",
             "Contoso Tools [Contoso.Addin] HKCU 64-bit, LoadBehavior 2",
             "Contoso Tools [Contoso.Addin] 1840 ms",
             "Slow One [Slow.Addin] This add-in caused Outlook to start slowly.",
             "normal mode: Outlook restarted",
             "Safe Mode: failed",
         }) {
        // The whole summary is printed when a line is missing, since the expected text alone would
        // not show what stands there in its place.
        EXPECT_NE(summary.find(expected), std::string::npos) << expected << "\n" << summary;
    }
}

TEST(HelpDeskSummary, TheLogAndItsBackupsNewestFirst) {
    TempDir dir;
    // The numbers have a gap, as app.log.2 is missing, and two names do not belong: the lock file
    // and another program's log. The gap must not end the search.
    for (const char* name : {"app.log", "app.log.1", "app.log.3", "app.log.lock", "other.log"}) {
        std::ofstream(dir.path() / name) << "x";
    }
    const auto files = log_files(dir.path());
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].filename(), "app.log");
    EXPECT_EQ(files[1].filename(), "app.log.1");
    EXPECT_EQ(files[2].filename(), "app.log.3");
}

// --- This run's restarts ----------------------------------------------------------

TEST(RestartHistory, TheSecondRestartWithinFifteenMinutesCountsAsRepeated) {
    using namespace std::chrono_literals;
    // A fixed time keeps the cases independent of the clock; only the distances between the
    // restarts count.
    const auto t0 = std::chrono::system_clock::from_time_t(1798000000);
    struct Case {
        std::vector<std::chrono::seconds> offsets;
        bool repeated;
    };
    // Exactly 15 minutes still counts as repeated, one second more does not. With restarts at 0,
    // 20 and 25 minutes the first two are too far apart, but the last two are 5 minutes apart and
    // decide.
    for (const Case& c :
         {Case{{}, false}, Case{{0s}, false}, Case{{0s, 14min}, true}, Case{{0s, 15min}, true},
          Case{{0s, 15min + 1s}, false}, Case{{0s, 20min, 25min}, true}}) {
        RestartHistory history;
        for (auto offset : c.offsets) history.add({t0 + offset, false, true});
        EXPECT_EQ(history.repeated_within(), c.repeated) << c.offsets.size();
    }
}

}  // namespace
}  // namespace kelvara::desk
