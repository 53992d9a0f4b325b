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

// What ShellExecuteEx's hInstApp says when the call failed: one of the
// shell's own SE_ERR_* values (not a Win32 error code, though some share
// their numbers), as text with the value, e.g. "no application is associated
// with the file (SE_ERR_NOASSOC, 31)".
[[nodiscard]] std::string shell_error_text(long code);

}  // namespace kelvara::platform
