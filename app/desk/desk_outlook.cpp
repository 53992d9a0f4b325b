/*
 * Closes classic Outlook and starts it again with one command-line switch, and tells whether a
 * given client runs in the current Windows session. Both functions reach the system through the
 * Platform passed in and the helpers of outlook_service. The restart keeps a fixed order: ask to
 * close, pause, find the executable, start it; a failed step is logged and gives false. The
 * running check gives nullopt when the session or the process listing cannot be had, so a caller
 * can tell "not running" from "not known".
 */
#include "desk/desk_outlook.hpp"

#include <string>
#include <vector>

#include "log/logger.hpp"
#include "outlook/outlook_service.hpp"

namespace kelvara::desk {
namespace {

logger::Channel& log() {
    static logger::Channel& channel = logger::get_logger("next_steps");
    return channel;
}

namespace os_ = outlook_service;

}  // namespace

bool restart_classic_with_switch(std::string_view outlook_switch, platform::Platform& os) {
    if (!os.is_windows()) {
        log().info("restart with %s: non-Windows platform, nothing to do", outlook_switch);
        return false;
    }
    // Asked to close, never forced: a switch given to a second start would
    // only reach the Outlook still running.
    if (!os_::close_outlook(false, os)) {
        log().warning("Outlook did not close; not started with %s", outlook_switch);
        return false;
    }
    // Outlook is no longer running here, so a false returned further down leaves it closed.
    os.pause(os_::RESTART_PAUSE);
    const std::optional<std::string> exe = os_::_find_outlook_executable(os);
    if (!exe) {
        log().warning("No OUTLOOK.EXE under App Paths; not started with %s", outlook_switch);
        return false;
    }
    const Result<> started =
        os.start_detached({*exe, std::string(outlook_switch)}, os_::_CREATE_NO_WINDOW);
    if (!started) {
        log().warning("Could not start %s %s: %s", *exe, outlook_switch, started.error());
        return false;
    }
    log().info("Started %s %s", *exe, outlook_switch);
    return true;
}

std::optional<bool> outlook_running(os_::Client client, platform::Platform& os) {
    if (!os.is_windows()) return std::nullopt;
    const std::optional<std::uint32_t> session = os.session_id();
    if (!session) return std::nullopt;
    const platform::RunOutput listing =
        os.run_and_wait({os_::_tasklist_path(os), "/FI", "SESSION eq " + std::to_string(*session),
                         "/FO", "CSV", "/NH"},
                        os_::_CREATE_NO_WINDOW, os_::LISTING_TIMEOUT);
    if (!listing || listing.value().exit_code != 0) return std::nullopt;
    return !os_::_listed_pids(listing.value().out, client, *session).empty();
}

}  // namespace kelvara::desk
