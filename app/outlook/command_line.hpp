#pragma once
// How an argument list becomes the one command line a Windows process is
// started with. Pure text rules, so that they are tested on every system.

#include <string>
#include <vector>

namespace kelvara::platform {

// A Windows command line from an argument list, by the quoting rules of the
// Microsoft C runtime: an argument with a blank or a tab, or an empty one, is
// quoted; quotes are escaped with a backslash; backslashes are doubled only
// where they precede a quote (or the closing quote).
[[nodiscard]] std::string build_command_line(const std::vector<std::string>& argv);

}  // namespace kelvara::platform
