/*
 * Turns a trust report into what the badge shows and into the address a click may open. The look
 * comes from the report's status and, for a scanned build, its counts; the address is checked on
 * its own, whatever the status. Nothing here keeps state, so calls can come in any order.
 */
#include "ui/trust_badge.hpp"

#include <QCoreApplication>

#include "instance/text.hpp"
#include "ui/theme.hpp"

namespace kelvara::ui {
namespace {

BadgeLook unavailable_look() {
    return {QCoreApplication::translate("kelvara::ui::TrustBadge", "Trust: status unavailable"),
            theme::BG_GRADIENT_BOTTOM, theme::TEXT_PRIMARY};
}

bool is_report_digest(std::string_view rest) {
    if (rest.empty()) return false;
    for (char c : rest) {
        // Explicit ASCII ranges keep the answer independent of the locale, and '/', '?', '#', '%'
        // and '.' all fail.
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) return false;
    }
    return true;
}

}  // namespace

BadgeLook trust_badge_checking_look() {
    // data() works as a C string here because the constant views a whole literal, which ends in a
    // null.
    return {
        QCoreApplication::translate("kelvara::ui::TrustBadge", TRUST_BADGE_CHECKING_TEXT.data()),
        theme::BG_GRADIENT_BOTTOM, theme::TEXT_ON_DARK_MUTED};
}

BadgeLook trust_badge_look(const virustotal::TrustReport& report) {
    using Status = virustotal::TrustReport::Status;
    switch (report.status) {
        case Status::Ok:
            if (report.malicious == 0) {
                const QString text =
                    QCoreApplication::translate("kelvara::ui::TrustBadge", "Trust: %1")
                        .arg(QString::fromStdString(report.label));
                if (report.suspicious == 0)
                    return {text, theme::BRAND_TEAL, theme::TEXT_ON_PRIMARY};
                return {text, theme::BRAND_AMBER, theme::TEXT_PRIMARY};
            }
            // One malicious verdict is enough, whatever the suspicious count. The first number is
            // the clean count: 60 clean of 70 reads "Trust: 60/70 - review".
            return {QCoreApplication::translate("kelvara::ui::TrustBadge", "Trust: %1/%2 - review")
                        .arg(report.clean)
                        .arg(report.total),
                    theme::BRAND_RED, theme::TEXT_ON_PRIMARY};
        case Status::Unseen:
            return {QCoreApplication::translate("kelvara::ui::TrustBadge",
                                                "Trust: new build, not yet scanned"),
                    theme::BG_GRADIENT_BOTTOM, theme::TEXT_PRIMARY};
        case Status::Unavailable:
            break;
    }
    return unavailable_look();
}

Result<QString> report_url_to_open(const virustotal::TrustReport& report,
                                   std::string_view gui_url) {
    const std::string& url = report.vt_url;
    const std::string prefix = std::string(gui_url) + "/";
    if (!url.starts_with("https://") || !prefix.starts_with("https://") ||
        !url.starts_with(prefix) ||
        !is_report_digest(std::string_view(url).substr(prefix.size()))) {
        return failure("not an https report page under " + prefix + ": \"" + url + "\"");
    }
    return QString::fromStdString(url);
}

}  // namespace kelvara::ui
