#pragma once
// The footer badge's rules, kept free of widgets: what the badge reads for a
// trust result (text, fill and text colour) and which report page a click on
// it opens. The main window applies them to its label.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "trust/virustotal.hpp"

namespace kelvara::ui {

inline constexpr std::string_view TRUST_BADGE_CHECKING_TEXT =
    QT_TRANSLATE_NOOP("kelvara::ui::TrustBadge", "Trust score: checking...");

// What the badge shows: its text, and its fill and text colours as theme
// colour constants (for theme::qcolor).
struct BadgeLook {
    QString text;
    std::string_view fill;
    std::string_view text_colour;

    friend bool operator==(const BadgeLook&, const BadgeLook&) = default;
};

// The look for a result; without one, the "checking" look the badge starts with.
// A result with members of the wrong kind (a damaged cache) reads
// "Trust: status unavailable".
[[nodiscard]] BadgeLook trust_badge_look(const std::optional<virustotal::TrustResult>& data);

// The address a click on the badge opens: the result's vt_url, but only when
// it is an https address under the service's report pages (gui_url, "/" and a
// digest of letters and digits). The cache file can be rewritten by anything
// that runs as the user, so any other vt_url counts as missing.
[[nodiscard]] std::optional<QString> report_url_to_open(
    const virustotal::TrustResult& data, std::string_view gui_url = virustotal::VT_GUI_URL());

}  // namespace kelvara::ui
