// The blank-trimming helper every reader of outside text shares.

#include <gtest/gtest.h>

#include <string>

#include "base/trim.hpp"

namespace {

using kelvara::trim;

TEST(Trim, TakesTheBlanksOffBothEndsOnly) {
    const struct {
        const char* name;
        std::string_view text;
        std::string_view blanks;
        std::string_view trimmed;
    } cases[] = {
        {"nothing_to_take", "chunked", kelvara::LINE_BLANKS, "chunked"},
        {"spaces_and_tabs", " \t gzip, chunked\t ", kelvara::LINE_BLANKS, "gzip, chunked"},
        {"blanks_inside_stay", "a \t b", kelvara::LINE_BLANKS, "a \t b"},
        {"line_breaks_are_no_line_blanks", "\r\n12 \n", kelvara::LINE_BLANKS, "\r\n12 \n"},
        {"white_space_takes_line_breaks", "\r\n\f\v 12\t\n", kelvara::WHITE_SPACE, "12"},
        {"only_blanks", " \t\t ", kelvara::LINE_BLANKS, ""},
        {"empty", "", kelvara::LINE_BLANKS, ""},
        {"one_character", " x ", kelvara::LINE_BLANKS, "x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trim(c.text, c.blanks), c.trimmed) << c.name;
    }
}

TEST(Trim, ReturnsAViewIntoTheText) {
    const std::string text = "  value  ";
    const std::string_view trimmed = trim(text);
    EXPECT_EQ(trimmed.data(), text.data() + 2);
    const std::string blanks = "   ";
    EXPECT_EQ(trim(blanks).data(), blanks.data() + blanks.size());
}

static_assert(trim("  x\t") == "x", "usable in constant expressions");

}  // namespace
