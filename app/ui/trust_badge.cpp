#include "ui/trust_badge.hpp"

#include <QCoreApplication>

#include "instance/text.hpp"
#include "ui/theme.hpp"

namespace kelvara::ui {
namespace {

using virustotal::json;

// A counter of the result: 0 when missing or empty, else its whole-number
// conversion, which fails for members of the wrong kind.
std::optional<long long> counter(const json& data, const char* name) {
    const auto it = data.find(name);
    if (it == data.end() || virustotal::is_empty_value(*it)) return 0;
    return virustotal::to_whole_number(*it);
}

// clean and total of the "review" text: 0 when missing or not a whole number.
long long shown_count(const json& data, const char* name) {
    const auto it = data.find(name);
    if (it == data.end()) return 0;
    return virustotal::to_whole_number(*it).value_or(0);
}

BadgeLook unavailable_look() {
    return {QCoreApplication::translate("kelvara::ui::TrustBadge", "Trust: status unavailable"),
            theme::BG_GRADIENT_BOTTOM, theme::TEXT_PRIMARY};
}

bool is_report_digest(std::string_view rest) {
    if (rest.empty()) return false;
    for (char c : rest) {
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) return false;
    }
    return true;
}

}  // namespace

BadgeLook trust_badge_look(const std::optional<virustotal::TrustResult>& data) {
    if (!data) {
        return {QCoreApplication::translate("kelvara::ui::TrustBadge",
                                            TRUST_BADGE_CHECKING_TEXT.data()),
                theme::BG_GRADIENT_BOTTOM, theme::TEXT_ON_DARK_MUTED};
    }
    if (!data->is_object()) return unavailable_look();
    const json& result = *data;

    const json label =
        result.contains("label") ? result.at("label") : json("Trust score unavailable");
    const auto status_it = result.find("status");
    const std::string status =
        status_it != result.end() && status_it->is_string() ? status_it->get<std::string>() : "";
    const std::optional<long long> malicious = counter(result, "malicious");
    const std::optional<long long> suspicious = counter(result, "suspicious");
    if (!malicious || !suspicious) return unavailable_look();

    if (status == "ok") {
        if (*malicious == 0) {
            if (!label.is_string()) return unavailable_look();
            const QString text = QCoreApplication::translate("kelvara::ui::TrustBadge", "Trust: %1")
                                     .arg(QString::fromStdString(label.get<std::string>()));
            if (*suspicious == 0) return {text, theme::BRAND_TEAL, theme::TEXT_ON_PRIMARY};
            return {text, theme::BRAND_AMBER, theme::TEXT_PRIMARY};
        }
        return {QCoreApplication::translate("kelvara::ui::TrustBadge", "Trust: %1/%2 - review")
                    .arg(shown_count(result, "clean"))
                    .arg(shown_count(result, "total")),
                theme::BRAND_RED, theme::TEXT_ON_PRIMARY};
    }
    if (status == "unseen") {
        return {QCoreApplication::translate("kelvara::ui::TrustBadge",
                                            "Trust: new build, not yet scanned"),
                theme::BG_GRADIENT_BOTTOM, theme::TEXT_PRIMARY};
    }
    return unavailable_look();
}

std::optional<QString> report_url_to_open(const virustotal::TrustResult& data,
                                          std::string_view gui_url) {
    if (!data.is_object() || data.empty()) return std::nullopt;
    const auto it = data.find("vt_url");
    if (it == data.end() || !it->is_string()) return std::nullopt;
    const std::string& url = it->get_ref<const std::string&>();
    const std::string prefix = std::string(gui_url) + "/";
    if (!url.starts_with("https://") || !prefix.starts_with("https://") ||
        !url.starts_with(prefix) ||
        !is_report_digest(std::string_view(url).substr(prefix.size()))) {
        return std::nullopt;
    }
    return QString::fromStdString(url);
}

}  // namespace kelvara::ui
