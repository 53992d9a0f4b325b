// Reading a key's default value from the registry's 64-bit view, a
// REG_EXPAND_SZ value also with its environment references expanded.

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "outlook/platform.hpp"
#include "win32_test_support.hpp"

namespace {

using namespace kelvara;
using platform::Hive;
using platform::RegistryValue;

// The same key in both encodings. The fixture writes through the wide name and the platform reads
// through the UTF-8 one, so the two must change together.
constexpr const wchar_t* TEST_KEY = L"SOFTWARE\\KelvaraTests\\Registry";
constexpr const char* TEST_KEY_UTF8 = "SOFTWARE\\KelvaraTests\\Registry";

HKEY root(Hive hive) { return hive == Hive::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }

// Lays the text out as UTF-16 bytes followed by `nuls` zero units, so a case decides for itself
// how the stored value ends. The buffer starts zeroed and the text is copied over its front:
// L"abc" with 3 gives (3 + 3) * 2 = 12 bytes, with 0 it gives 6 and no terminator.
std::vector<unsigned char> wide_bytes(const std::wstring& text, std::size_t nuls) {
    std::vector<unsigned char> bytes((text.size() + nuls) * sizeof(wchar_t), 0);
    std::memcpy(bytes.data(), text.data(), text.size() * sizeof(wchar_t));
    return bytes;
}

struct ValueCase {
    const char* name;
    DWORD type;
    std::vector<unsigned char> data;
    RegistryValue::Kind kind;
    std::string text;           // when kind is Text
    // Compared for each Text case, so leaving it empty on a REG_SZ row checks that no expansion is
    // reported for plain text.
    std::string expanded = {};  // REG_EXPAND_SZ only
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

std::vector<ValueCase> value_cases() {
    const std::wstring long_text(3000, L'p');
    // Four bytes for two whole units plus one stray byte make five. The expected text is "ab", so
    // the half unit has to be dropped.
    std::vector<unsigned char> odd = wide_bytes(L"ab", 0);
    odd.push_back('c');
    const DWORD dword = 1;
    std::vector<unsigned char> dword_bytes(sizeof dword);
    std::memcpy(dword_bytes.data(), &dword, sizeof dword);
    // The Windows folder differs between machines, so the expected expansion is built from the
    // environment the tests run in.
    const std::string system_root = win_test::narrow(win_test::get_env(L"SystemRoot").value());
    // Rows of kind NotText leave the text empty because the test does not compare it for them. The
    // UTF-8 literal in non_ascii is split after \xBC because a hex escape takes all hex digits
    // that follow, and the f of "fung" is one.
    return {
        {"plain_path", REG_SZ, wide_bytes(L"C:\\Program Files\\Office\\OUTLOOK.EXE", 1),
         RegistryValue::Kind::Text, "C:\\Program Files\\Office\\OUTLOOK.EXE"},
        {"expand_kept_and_expanded", REG_EXPAND_SZ, wide_bytes(L"%SystemRoot%\\x.exe", 1),
         RegistryValue::Kind::Text, "%SystemRoot%\\x.exe", system_root + "\\x.exe"},
        {"expand_unknown_name_kept", REG_EXPAND_SZ, wide_bytes(L"%KELVARA_NO_SUCH%\\x", 1),
         RegistryValue::Kind::Text, "%KELVARA_NO_SUCH%\\x", "%KELVARA_NO_SUCH%\\x"},
        {"plain_text_not_expanded", REG_SZ, wide_bytes(L"%SystemRoot%\\x.exe", 1),
         RegistryValue::Kind::Text, "%SystemRoot%\\x.exe"},
        {"quotes_and_arguments_kept", REG_SZ, wide_bytes(L"\"C:\\a b\\o.exe\" /x", 1),
         RegistryValue::Kind::Text, "\"C:\\a b\\o.exe\" /x"},
        {"trailing_nuls_stripped", REG_SZ, wide_bytes(L"abc", 3), RegistryValue::Kind::Text, "abc"},
        {"stored_without_nul", REG_SZ, wide_bytes(L"abc", 0), RegistryValue::Kind::Text, "abc"},
        {"odd_byte_count", REG_SZ, odd, RegistryValue::Kind::Text, "ab"},
        {"empty", REG_SZ, wide_bytes(L"", 1), RegistryValue::Kind::Text, ""},
        {"no_bytes", REG_SZ, {}, RegistryValue::Kind::Text, ""},
        {"non_ascii", REG_SZ, wide_bytes(L"C:\\Pr\u00FCfung\\\u65E5\u672C\\o.exe", 1),
         RegistryValue::Kind::Text,
         "C:\\Pr\xC3\xBC"
         "fung\\\xE6\x97\xA5\xE6\x9C\xAC\\o.exe"},
        {"longer_than_first_buffer", REG_SZ, wide_bytes(long_text, 1), RegistryValue::Kind::Text,
         std::string(3000, 'p')},
        {"dword", REG_DWORD, dword_bytes, RegistryValue::Kind::NotText, ""},
        {"multi_text", REG_MULTI_SZ, wide_bytes(L"a", 2), RegistryValue::Kind::NotText, ""},
        {"binary", REG_BINARY, {1, 2, 3}, RegistryValue::Kind::NotText, ""},
    };
}

class Win32RegistryValue : public testing::TestWithParam<std::tuple<ValueCase, Hive>> {};

TEST_P(Win32RegistryValue, ReadsTheDefaultValueAsStored) {
    const auto& [c, hive] = GetParam();
    // The key lives for one case and is cleaned up at its end, so no value carries over to the
    // next. Under HKEY_LOCAL_MACHINE creating it needs administrator rights.
    win_test::ScopedRegistryKey key(root(hive), TEST_KEY);
    key.set_default(c.type, c.data.data(), static_cast<DWORD>(c.data.size()));
    const RegistryValue value = platform::real_platform().read_default_value(
        hive, TEST_KEY_UTF8, platform::RegistryView::Bits64);
    // Fatal on a mismatch, since the text comparisons below mean nothing for another kind; the
    // platform's error is printed to show why.
    ASSERT_EQ(value.kind, c.kind) << value.error;
    // The registry type must be reported for NotText values too, so this stands outside the
    // branch.
    EXPECT_EQ(value.type, c.type);
    if (c.kind == RegistryValue::Kind::Text) {
        EXPECT_EQ(value.text, c.text);
        EXPECT_EQ(value.expanded, c.expanded);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Win32RegistryValue,
                         testing::Combine(testing::ValuesIn(value_cases()),
                                          testing::Values(Hive::LocalMachine, Hive::CurrentUser)),
                         [](const testing::TestParamInfo<std::tuple<ValueCase, Hive>>& info) {
                             // Each row runs once per hive, 15 * 2 = 30 tests. Test names must be
                             // unique, hence the suffix: "dword_machine" and "dword_user".
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Hive::LocalMachine ? "_machine"
                                                                                   : "_user");
                         });

TEST(Win32Registry, AMissingKeyIsAnOsError) {
    for (Hive hive : {Hive::LocalMachine, Hive::CurrentUser}) {
        const RegistryValue value = platform::real_platform().read_default_value(
            hive, "SOFTWARE\\KelvaraTests\\NoSuchKey", platform::RegistryView::Bits64);
        EXPECT_EQ(value.kind, RegistryValue::Kind::OsError);
        // rfind with position 0 can match at the start and nowhere else, so this is a prefix test.
        // It leaves the rest of the message free, and the key's name is looked for separately.
        EXPECT_EQ(value.error.rfind(
                      "RegOpenKeyExW failed: " + win_test::system_message(ERROR_FILE_NOT_FOUND), 0),
                  0u)
            << value.error;
        EXPECT_NE(value.error.find("SOFTWARE\\KelvaraTests\\NoSuchKey"), std::string::npos);
    }
}

TEST(Win32Registry, AKeyWithoutDefaultValueIsAnOsError) {
    win_test::ScopedRegistryKey key(HKEY_CURRENT_USER, TEST_KEY);
    // Gives the key a value that is not the default one, so a reader that took whatever value it
    // found would fail here.
    key.set_named_dword(L"Other", 7);
    const RegistryValue value = platform::real_platform().read_default_value(
        Hive::CurrentUser, TEST_KEY_UTF8, platform::RegistryView::Bits64);
    EXPECT_EQ(value.kind, RegistryValue::Kind::OsError);
    // The key opens and the query fails, so the message must name RegQueryValueExW, unlike that of
    // a missing key.
    EXPECT_EQ(value.error.rfind("RegQueryValueExW failed: ", 0), 0u) << value.error;
}

TEST(Win32Registry, EachViewReadsOnlyItsOwnValue) {
    // A value that exists only in the 32-bit programs' view of the machine hive
    // (WOW6432Node), where an MSI install of 32-bit Office registers itself.
    win_test::ScopedRegistryKey key(HKEY_LOCAL_MACHINE, TEST_KEY, KEY_WOW64_32KEY);
    // Four bytes: one UTF-16 unit for the letter and one for the terminator.
    key.set_default(REG_SZ, L"x", 4);
    // The machine hive is needed here: Windows keeps separate 32-bit and 64-bit copies of
    // HKLM\SOFTWARE, while HKCU\Software is shared by both views.
    const RegistryValue in64 = platform::real_platform().read_default_value(
        Hive::LocalMachine, TEST_KEY_UTF8, platform::RegistryView::Bits64);
    EXPECT_EQ(in64.kind, RegistryValue::Kind::OsError) << in64.text;
    const RegistryValue in32 = platform::real_platform().read_default_value(
        Hive::LocalMachine, TEST_KEY_UTF8, platform::RegistryView::Bits32);
    ASSERT_EQ(in32.kind, RegistryValue::Kind::Text) << in32.error;
    EXPECT_EQ(in32.text, "x");
    // And a 64-bit value is not seen through the 32-bit view.
    win_test::ScopedRegistryKey key64(HKEY_LOCAL_MACHINE, L"SOFTWARE\\KelvaraTests\\Only64");
    key64.set_default(REG_SZ, L"y", 4);
    // This needs a key name of its own, because TEST_KEY still holds its 32-bit value while `key`
    // is alive.
    EXPECT_EQ(platform::real_platform()
                  .read_default_value(Hive::LocalMachine, "SOFTWARE\\KelvaraTests\\Only64",
                                      platform::RegistryView::Bits32)
                  .kind,
              RegistryValue::Kind::OsError);
}

}  // namespace
