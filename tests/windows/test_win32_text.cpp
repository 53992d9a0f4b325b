// The UTF-8 <-> UTF-16 boundary and the system error texts.

#include <gtest/gtest.h>

#include <ostream>

#include "base/win32_support.hpp"
#include "win32_test_support.hpp"

namespace {

using namespace kelvara;

struct TextCase {
    const char* name;
    std::string utf8;
    std::wstring utf16;
};

// Prints the row's name in failure messages, where GoogleTest would otherwise show both strings in
// full or as raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class Utf8Utf16 : public testing::TestWithParam<TextCase> {};

// Each row must hold in both directions, so the table takes valid text alone; malformed input,
// which cannot round-trip, has its own test.
TEST_P(Utf8Utf16, ConvertsBothWays) {
    EXPECT_EQ(win32::to_utf16(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(win32::to_utf8(GetParam().utf16), GetParam().utf8);
}

// The latin literal is split because the e would otherwise join the hex escape \x9F. embedded_nul
// passes its length of 3, since a plain literal would end at the NUL and hide a conversion that
// stops there.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Utf16,
    testing::Values(TextCase{"empty", "", L""}, TextCase{"ascii", "C:\\Windows", L"C:\\Windows"},
                    TextCase{"latin",
                             "Gr\xC3\xBC\xC3\x9F"
                             "e",
                             L"Gr\u00FC\u00DFe"},
                    TextCase{"cjk", "\xE6\x97\xA5\xE6\x9C\xAC", L"\u65E5\u672C"},
                    TextCase{"surrogate_pair", "\xF0\x9F\x98\x80", L"\xD83D\xDE00"},
                    TextCase{"embedded_nul", std::string("a\0b", 3), std::wstring(L"a\0b", 3)}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(Utf8Utf16, InvalidInputBecomesReplacementCharacter) {
    // 0xFF cannot occur in UTF-8, and 0xD800 below is a high surrogate without its partner. Both
    // become U+FFFD, which is EF BF BD in UTF-8, and the letters around them survive.
    EXPECT_EQ(win32::to_utf16("a\xFF"
                              "b"),
              L"a\uFFFDb");
    EXPECT_EQ(win32::to_utf8(std::wstring(L"a\xD800"
                                          L"b")),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(CodePageText, DecodesTheAnsiCodePage) {
    // The expected characters hold for code page 1252, where 0x80 is the euro sign; other systems
    // skip the test.
    if (::GetACP() != 1252) GTEST_SKIP() << "ANSI code page is " << ::GetACP() << ", not 1252";
    // Starts filled to show that the result replaces old content and is not appended. The empty
    // input further down must likewise clear it.
    std::string utf8 = "stale";
    ASSERT_TRUE(win32::code_page_to_utf8("caf\xE9 \x80", CP_ACP, utf8));
    EXPECT_EQ(utf8, "caf\xC3\xA9 \xE2\x82\xAC");  // "café €"
    ASSERT_TRUE(win32::code_page_to_utf8("", CP_ACP, utf8));
    EXPECT_EQ(utf8, "");
}

TEST(CodePageText, DecodesTheOemCodePagesOfConsoleTools) {
    // "Accès refusé." as taskkill writes it on a French Windows (code page 850),
    // and the same bytes in 437; as ANSI they would read "AccŠs refus‚.".
    for (UINT code_page : {850u, 437u}) {
        std::string utf8;
        ASSERT_TRUE(win32::code_page_to_utf8("Acc\x8As refus\x82.", code_page, utf8)) << code_page;
        EXPECT_EQ(utf8, "Acc\xC3\xA8s refus\xC3\xA9.") << code_page;
    }
    std::string russian;  // "Отказано" in code page 866
    ASSERT_TRUE(win32::code_page_to_utf8("\x8E\xE2\xAA\xA0\xA7\xA0\xAD\xAE", 866, russian));
    EXPECT_EQ(russian, "\xD0\x9E\xD1\x82\xD0\xBA\xD0\xB0\xD0\xB7\xD0\xB0\xD0\xBD\xD0\xBE");
}

TEST(ErrorText, CarriesTheSystemTextAndCode) {
    const std::string text = win32::error_text(ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(text, win_test::system_message(ERROR_FILE_NOT_FOUND) + " (error 2)");
    // Windows ends its message texts with a line break, which must not reach the error text.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(
        win32::api_failure("RegOpenKeyExW", ERROR_ACCESS_DENIED),
        "RegOpenKeyExW failed: " + win_test::system_message(ERROR_ACCESS_DENIED) + " (error 5)");
}

TEST(ErrorText, UnknownCodeStillNamesTheCode) {
    // Bit 29 marks application-defined codes, so the system has no text for this one. 0x2000FFFF
    // is 536936447 in decimal.
    const std::string text = win32::error_text(0x2000FFFF);
    EXPECT_NE(text.find("(error 536936447)"), std::string::npos) << text;
}

}  // namespace
