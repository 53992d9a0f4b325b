#pragma once
// The entry's decisions that can be made without a running toolkit: whether
// a window can be opened at all, and the text of the start-up error box.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "config.hpp"

namespace kelvara::ui {

// Why the toolkit could not open a display under this environment on X11 or
// Wayland (it would abort the process while starting), or nullopt when a
// display is there or the chosen platform plugin needs none. Reads
// QT_QPA_PLATFORM (a ";"-separated list of fallbacks, each optionally
// followed by ":options"), DISPLAY and WAYLAND_DISPLAY; an empty value counts
// as unset.
[[nodiscard]] std::optional<std::string> missing_unix_display(const config::EnvLookup& env);

// The same check for the system the program runs on: Windows and macOS
// always have a display.
[[nodiscard]] std::optional<std::string> missing_display(const config::EnvLookup& env);

// "The application could not start.", an empty line, what, an empty line,
// "Please contact ZORVIK support."
[[nodiscard]] QString startup_error_text(std::string_view what);

}  // namespace kelvara::ui
