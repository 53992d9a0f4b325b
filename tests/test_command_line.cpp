#include <gtest/gtest.h>

#include "outlook/command_line.hpp"

namespace {

using kelvara::platform::build_command_line;

struct QuotingCase {
    const char* name;
    friend void PrintTo(const QuotingCase& c, std::ostream* os) { *os << c.name; }
    std::vector<std::string> argv;
    std::string expected;
};

class CommandLineQuoting : public testing::TestWithParam<QuotingCase> {};

TEST_P(CommandLineQuoting, FollowsTheCRuntimeRules) {
    EXPECT_EQ(build_command_line(GetParam().argv), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineQuoting,
    testing::Values(
        QuotingCase{"plain", {"tasklist", "/FI"}, "tasklist /FI"},
        QuotingCase{"blank",
                    {"tasklist", "/FI", "IMAGENAME eq OUTLOOK.EXE"},
                    R"(tasklist /FI "IMAGENAME eq OUTLOOK.EXE")"},
        QuotingCase{"tab", {"a", "x\ty"}, "a \"x\ty\""},
        QuotingCase{"empty",
                    {"cmd.exe", "/c", "start", "", "outlook", "/safe"},
                    R"(cmd.exe /c start "" outlook /safe)"},
        QuotingCase{"embedded_quote", {"a", R"(say "hi")"}, R"(a "say \"hi\"")"},
        QuotingCase{"quote_without_blank", {"a", R"(x"y)"}, R"(a x\"y)"},
        QuotingCase{"backslashes_before_quote", {"a", R"(x\"y)"}, R"(a x\\\"y)"},
        QuotingCase{"trailing_backslash_unquoted", {"a", R"(C:\dir\)"}, R"(a C:\dir\)"},
        QuotingCase{"trailing_backslash_quoted", {"a", R"(C:\my dir\)"}, R"(a "C:\my dir\\")"},
        QuotingCase{"two_trailing_backslashes_quoted", {"a", R"(x y\\)"}, R"(a "x y\\\\")"},
        QuotingCase{"inner_backslashes_kept",
                    {R"(C:\Program Files\Outlook\OUTLOOK.EXE)"},
                    R"("C:\Program Files\Outlook\OUTLOOK.EXE")"},
        QuotingCase{"nothing", {}, ""}),
    [](const testing::TestParamInfo<QuotingCase>& info) { return info.param.name; });

// hInstApp holds the shell's own SE_ERR_* values, not Win32 error codes.
TEST(ShellErrorText, NamesTheShellsOwnCodes) {
    struct Case {
        long code;
        const char* text;
    };
    const Case cases[] = {
        {2, "the file was not found (SE_ERR_FNF, 2)"},
        {31, "no application is associated with the file (SE_ERR_NOASSOC, 31)"},
        {32, "the library was not found (SE_ERR_DLLNOTFOUND, 32)"},
        {0, "the system is out of memory or resources (0)"},
        {17, "shell error 17"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kelvara::platform::shell_error_text(c.code), c.text) << c.code;
}

}  // namespace
