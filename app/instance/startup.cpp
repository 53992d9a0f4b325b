/*
 * Checks whether a window system can be reached and words the messages for a start that fails. The
 * display check sees the environment only through the lookup it is handed, and weighs the platform
 * plugins listed in QT_QPA_PLATFORM against the display variables. A failed check returns its
 * reason as text; the two reporting functions take such a text and wrap it for the error stream, a
 * message box or a translated notice. Nothing is kept between calls.
 */
#include "instance/startup.hpp"

#include <QCoreApplication>
#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "base/trim.hpp"
#include "instance/text.hpp"

namespace kelvara::instance {
namespace {

// A variable that is set but empty counts as not set.
bool is_set(const config::EnvLookup& env, std::string_view name) {
    const auto value = env(name);
    return value && !value->empty();
}

std::string lower_trimmed(std::string_view text) {
    std::string out(trim(text));
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

Result<> unix_display_available(const config::EnvLookup& env) {
    const bool x11 = is_set(env, "DISPLAY");
    const bool wayland = is_set(env, "WAYLAND_DISPLAY");

    std::vector<std::string> plugins;
    // Must outlive rest and entry, which are views into its text.
    const std::optional<std::string> platform = env("QT_QPA_PLATFORM");
    std::string_view rest = platform ? std::string_view(*platform) : std::string_view{};
    // "Wayland-egl;;xcb:arg" gives "wayland-egl" and "xcb": options after the colon are cut off
    // and empty entries dropped.
    while (!rest.empty()) {
        const auto end = rest.find(';');
        const std::string_view entry = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (std::string name = lower_trimmed(entry.substr(0, entry.find(':'))); !name.empty()) {
            plugins.push_back(std::move(name));
        }
    }

    if (plugins.empty()) {
        if (x11 || wayland) return {};
        return failure("no display available: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    bool wants_x11 = false;
    bool wants_wayland = false;
    // One usable entry is enough: "wayland;xcb" with only DISPLAY set notes the missing Wayland,
    // then succeeds at xcb.
    for (const std::string& name : plugins) {
        if (name == "xcb") {
            if (x11) return {};
            wants_x11 = true;
        } else if (name.starts_with("wayland")) {
            if (wayland) return {};
            wants_wayland = true;
        } else {
            // offscreen, minimal, vnc, linuxfb, eglfs ... need no window system;
            // a plugin of any other kind is the toolkit's to judge.
            return {};
        }
    }
    // Reached only when each entry lacked its variable, so at least one flag is true and platform
    // holds a value.
    const char* missing = wants_x11 && wants_wayland ? "neither DISPLAY nor WAYLAND_DISPLAY is set"
                          : wants_x11                ? "DISPLAY is not set"
                                                     : "WAYLAND_DISPLAY is not set";
    return failure("no display available for QT_QPA_PLATFORM=" + *platform + ": " + missing);
}

Result<> display_available(const config::EnvLookup& env) {
#if defined(_WIN32) || defined(__APPLE__)
    (void)env;
    return {};
#else
    return unix_display_available(env);
#endif
}

int report_setup_failure(std::string_view what, std::FILE* err, const FailureBoxFn& box) {
    const std::string line = "Kelvara Outlook: " + std::string(what);
    if (err != nullptr) {
        // Written and flushed before box runs, so the line is out even while a box waits.
        std::fprintf(err, "%s\n", line.c_str());
        std::fflush(err);
    }
    if (box) box(config::APP_NAME, line);
    return SETUP_FAILURE_STATUS;
}

// Only the fixed sentences are translated; what is inserted as it stands.
QString startup_error_text(std::string_view what) {
    return QCoreApplication::translate("kelvara::ui::Startup", "The application could not start.") +
           QStringLiteral("\n\n") + to_qstring(what) + QStringLiteral("\n\n") +
           QCoreApplication::translate("kelvara::ui::Startup", "Please contact ZORVIK support.");
}

}  // namespace kelvara::instance
