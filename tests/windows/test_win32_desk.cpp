// The real desk against Wine's registry and system: values written, read and
// deleted in both views, the next steps' registry actions and their Undo
// (an add-in's LoadBehavior, Outlook's window position), keys and values
// listed, a file's version, and the package query looked up at run time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/desk.hpp"
#include "desk/next_steps.hpp"
#include "temp_dir.hpp"
#include "win32_test_support.hpp"

namespace {

using namespace kelvara;
using desk::Hive;
using desk::RegistryView;

constexpr char TEST_KEY[] = "Software\\KelvaraTests\\Desk";
constexpr char ADDIN[] = "Kelvara.TestAddin";

void remove_tree(const wchar_t* key) { ::RegDeleteTreeW(HKEY_CURRENT_USER, key); }

class Win32Desk : public ::testing::Test {
  protected:
    void TearDown() override {
        remove_tree(L"Software\\KelvaraTests");
        remove_tree(L"Software\\Microsoft\\Office\\Outlook\\Addins\\Kelvara.TestAddin");
        remove_tree(L"SOFTWARE\\Microsoft\\Office\\16.0\\Outlook\\Office Explorer");
    }
    desk::Desk& real = desk::real_desk();
};

TEST_F(Win32Desk, ValuesOfEachTypeComeBackAsWrittenAndGoWhenDeleted) {
    const std::vector<desk::RawValue> values = {
        desk::dword_value(0x01020304), desk::text_value("Zoë's add-in – ✓"),
        desk::RawValue{desk::REG_TYPE_BINARY, {0, 0xff, 0x10, 0x2c}, {}}};
    for (RegistryView view : {RegistryView::Bits64, RegistryView::Bits32}) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const desk::ValuePath where{Hive::CurrentUser, view, TEST_KEY,
                                        "value" + std::to_string(i)};
            ASSERT_TRUE(real.write_value(where, values[i]));
            EXPECT_EQ(real.read_value(where), values[i]) << i;
            ASSERT_TRUE(real.delete_value(where));
            EXPECT_FALSE(real.read_value(where));
        }
    }
    const Result<> missing =
        real.delete_value({Hive::CurrentUser, RegistryView::Bits64, TEST_KEY, "none"});
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("RegDeleteValueW failed"), std::string::npos);
}

TEST_F(Win32Desk, ListsSubkeysAndValueNames) {
    const std::string key = std::string(TEST_KEY) + "\\Parent";
    for (const char* child : {"One.Addin", "Two.Addin"}) {
        ASSERT_TRUE(real.write_value(
            {Hive::CurrentUser, RegistryView::Bits64, key + "\\" + child, "LoadBehavior"},
            desk::dword_value(3)));
    }
    ASSERT_TRUE(real.write_value({Hive::CurrentUser, RegistryView::Bits64, key, "Listed.Addin"},
                                 desk::text_value("1")));
    EXPECT_EQ(real.subkeys(Hive::CurrentUser, RegistryView::Bits64, key),
              (std::vector<std::string>{"One.Addin", "Two.Addin"}));
    EXPECT_EQ(real.value_names(Hive::CurrentUser, RegistryView::Bits64, key),
              (std::vector<std::string>{"Listed.Addin"}));
    EXPECT_TRUE(real.key_exists(Hive::CurrentUser, RegistryView::Bits64, key));
    EXPECT_FALSE(real.key_exists(Hive::CurrentUser, RegistryView::Bits64, key + "\\None"));
}

TEST_F(Win32Desk, AnAddinTurnedOffAndBackAndTheWindowPositionDeletedAndRestored) {
    testing_support::TempDir dir;
    desk::StepRunner runner(real, desk::UndoStore(dir.path() / "undo"), {}, {});
    const desk::ValuePath load{Hive::CurrentUser, RegistryView::Bits64,
                               std::string(desk::ADDINS_KEY) + "\\" + ADDIN, "LoadBehavior"};
    ASSERT_TRUE(real.write_value(load, desk::dword_value(3)));
    ASSERT_TRUE(runner.run({desk::ActionKind::TurnAddinOff, "off", "", ADDIN}));
    EXPECT_EQ(desk::as_dword(*real.read_value(load)), 2u);
    ASSERT_TRUE(runner.run({desk::ActionKind::UndoAddin, "undo", "", ADDIN}));
    EXPECT_EQ(desk::as_dword(*real.read_value(load)), 3u);

    const desk::ValuePath frame{Hive::CurrentUser, RegistryView::Bits64,
                                std::string(desk::FRAME_KEY), std::string(desk::FRAME_VALUE)};
    const desk::RawValue position{desk::REG_TYPE_BINARY, {0x2c, 0, 0, 0, 0x40, 0x06, 0, 0}, {}};
    ASSERT_TRUE(real.write_value(frame, position));
    ASSERT_TRUE(runner.run({desk::ActionKind::MoveWindowBack, "back", "", ""}));
    EXPECT_FALSE(real.read_value(frame));
    ASSERT_TRUE(runner.run({desk::ActionKind::UndoWindow, "undo", "", ""}));
    EXPECT_EQ(real.read_value(frame), position);
}

TEST_F(Win32Desk, ReadsAFilesVersionAndFindsNoPackageWhereThereIsNone) {
    const std::string kernel32 =
        win_test::narrow(win_test::get_env(L"SystemRoot").value()) + "\\System32\\kernel32.dll";
    const std::optional<std::string> version = real.file_version(kernel32);
    ASSERT_TRUE(version);
    EXPECT_EQ(std::count(version->begin(), version->end(), '.'), 3);
    EXPECT_FALSE(real.file_version(kernel32 + ".missing"));
    EXPECT_FALSE(real.package_installed("Kelvara.NoSuchPackage_0000000000000"));
    EXPECT_FALSE(real.display_language().empty());
}

}  // namespace
