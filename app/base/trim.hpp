#pragma once
// The one blank-trimming helper for the program's UTF-8 texts: header values,
// tool output, environment settings, numbers in the scan service's reply.

#include <string_view>

namespace kelvara {

// The blanks inside a line: space and tab.
inline constexpr std::string_view LINE_BLANKS = " \t";
// ASCII's white space, line breaks included.
inline constexpr std::string_view WHITE_SPACE = " \t\n\r\f\v";

// text without the characters of blanks at its start and its end: a view
// into text, empty when text holds nothing else.
[[nodiscard]] constexpr std::string_view trim(std::string_view text,
                                              std::string_view blanks = LINE_BLANKS) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace kelvara
