#pragma once
// The footer badge's rules, kept free of widgets: what the badge reads for a
// trust report (text, fill and text colour) and which report page a click on
// it opens. The main window applies them to its label.

#include <QString>
#include <string>
#include <string_view>

#include "base/result.hpp"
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

// The look the badge starts with, until a report comes: "checking".
[[nodiscard]] BadgeLook trust_badge_checking_look();
// The look for a report.
[[nodiscard]] BadgeLook trust_badge_look(const virustotal::TrustReport& report);

// The address a click on the badge opens: the report's vt_url, but only when
// it is an https address under the service's report pages (gui_url, "/" and a
// digest of letters and digits); else a failure saying why. The cache file
// can be rewritten by anything that runs as the user, so any other vt_url is
// refused.
[[nodiscard]] Result<QString> report_url_to_open(
    const virustotal::TrustReport& report, std::string_view gui_url = virustotal::VT_GUI_URL());

}  // namespace kelvara::ui
