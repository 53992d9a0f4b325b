#pragma once
// The entry's decisions that can be made without a running toolkit: whether
// a window can be opened at all, the text of the start-up error box, and how a
// start that ends before the log exists is reported.

#include <QString>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/config.hpp"
#include "base/result.hpp"

namespace kelvara::instance {

// Whether the toolkit can open a display under this environment on X11 or
// Wayland: a success when a display is there or the chosen platform plugin
// needs none, else a failure that says why (the toolkit would abort the
// process while starting). Reads
// QT_QPA_PLATFORM (a ";"-separated list of fallbacks, each optionally
// followed by ":options"), DISPLAY and WAYLAND_DISPLAY; an empty value counts
// as unset.
[[nodiscard]] Result<> unix_display_available(const config::EnvLookup& env);

// The same check for the system the program runs on: Windows and macOS
// always have a display.
[[nodiscard]] Result<> display_available(const config::EnvLookup& env);

// "The application could not start.", an empty line, what, an empty line,
// "Please contact ZORVIK support."
[[nodiscard]] QString startup_error_text(std::string_view what);

// Shows a text to a user who may have no console, before the toolkit exists.
using FailureBoxFn = std::function<void(std::string_view title, std::string_view text)>;

// The exit status of a start whose data folder or log cannot be set up.
inline constexpr int SETUP_FAILURE_STATUS = 2;

// Reports a start that ends before the log exists: writes "Kelvara Outlook: "
// and what as one line to err, shows the same line without its line break in
// box, titled APP_NAME (a program started from Explorer has no console to
// show standard error), and gives SETUP_FAILURE_STATUS.
[[nodiscard]] int report_setup_failure(std::string_view what, std::FILE* err,
                                       const FailureBoxFn& box);

}  // namespace kelvara::instance
