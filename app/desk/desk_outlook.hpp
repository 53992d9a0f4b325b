#pragma once
// What the next steps ask of Outlook control: classic Outlook closed the
// careful way (asked to close, as a user would) and started again with one
// switch, and whether each Outlook runs in this session.

#include <optional>
#include <string_view>

#include "outlook/outlook_service.hpp"
#include "outlook/platform.hpp"

namespace kelvara::desk {

// False, and Outlook is not started, when it did not close.
[[nodiscard]] bool restart_classic_with_switch(std::string_view outlook_switch,
                                               platform::Platform& os = platform::real_platform());

// Whether the client runs in this session; nullopt when the listing cannot
// be made (or off Windows).
[[nodiscard]] std::optional<bool> outlook_running(
    outlook_service::Client client, platform::Platform& os = platform::real_platform());

}  // namespace kelvara::desk
