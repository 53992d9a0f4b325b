// Tests of the footer badge's rules: the look for each kind of trust report,
// reports read from cache entries with members of the wrong kind, and the
// report page a click opens.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "ui/theme.hpp"
#include "ui/trust_badge.hpp"

namespace kelvara::ui {
// Readable failure messages for looks.
void PrintTo(const BadgeLook& l, std::ostream* os) {
    *os << '"' << l.text.toStdString() << "\" on " << l.fill << " in " << l.text_colour;
}
}  // namespace kelvara::ui

namespace {

namespace theme = kelvara::theme;
namespace vt = kelvara::virustotal;
using kelvara::ui::BadgeLook;
using kelvara::ui::report_url_to_open;
using kelvara::ui::trust_badge_checking_look;
using kelvara::ui::trust_badge_look;
using vt::json;
using vt::TrustReport;

// A report as the cache gives it back.
TrustReport read(const json& entry) { return entry.get<TrustReport>(); }

const std::string GUI = "https://www.virustotal.com/gui/file";
const std::string SHA = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

BadgeLook look(const char* text, std::string_view fill, std::string_view colour) {
    return {QString::fromUtf8(text), fill, colour};
}

TEST(TrustBadgeLook, FollowsTheFirstMatchingRule) {
    const BadgeLook unavailable =
        look("Trust: status unavailable", theme::BG_GRADIENT_BOTTOM, theme::TEXT_PRIMARY);
    const struct {
        const char* name;
        std::string result;
        BadgeLook expected;
    } cases[] = {
        // Rule 1: ok, nothing malicious or suspicious.
        {"clean",
         R"({"status": "ok", "malicious": 0, "suspicious": 0, "label": "70/72 clean engines"})",
         look("Trust: 70/72 clean engines", theme::BRAND_TEAL, theme::TEXT_ON_PRIMARY)},
        {"awaiting_analysis",
         R"({"status": "ok", "sha256": "x", "total": 0, "clean": 0, "malicious": 0, "suspicious": 0, )"
         R"("label": "Awaiting analysis"})",
         look("Trust: Awaiting analysis", theme::BRAND_TEAL, theme::TEXT_ON_PRIMARY)},
        {"counters_missing", R"({"status": "ok", "label": "L"})",
         look("Trust: L", theme::BRAND_TEAL, theme::TEXT_ON_PRIMARY)},
        {"empty_counters", R"({"status": "ok", "malicious": "", "suspicious": null, "label": "L"})",
         look("Trust: L", theme::BRAND_TEAL, theme::TEXT_ON_PRIMARY)},
        {"label_missing", R"({"status": "ok", "malicious": 0, "suspicious": 0})",
         look("Trust: Trust score unavailable", theme::BRAND_TEAL, theme::TEXT_ON_PRIMARY)},
        // Rule 2: suspicious only.
        {"suspicious",
         R"({"status": "ok", "malicious": 0, "suspicious": 2, "label": "68/72 clean engines"})",
         look("Trust: 68/72 clean engines", theme::BRAND_AMBER, theme::TEXT_PRIMARY)},
        {"suspicious_negative",
         R"({"status": "ok", "malicious": 0, "suspicious": -1, "label": "L"})",
         look("Trust: L", theme::BRAND_AMBER, theme::TEXT_PRIMARY)},
        {"suspicious_text",
         R"({"status": "ok", "malicious": " 0 ", "suspicious": "3", "label": "L"})",
         look("Trust: L", theme::BRAND_AMBER, theme::TEXT_PRIMARY)},
        // Rule 3: anything malicious, whatever suspicious holds.
        {"malicious",
         R"({"status": "ok", "total": 73, "clean": 70, "malicious": 1, "suspicious": 5, "label": "L"})",
         look("Trust: 70/73 - review", theme::BRAND_RED, theme::TEXT_ON_PRIMARY)},
        {"malicious_negative", R"({"status": "ok", "total": 3, "clean": 2, "malicious": -2})",
         look("Trust: 2/3 - review", theme::BRAND_RED, theme::TEXT_ON_PRIMARY)},
        {"malicious_true_without_counts", R"({"status": "ok", "malicious": true, "label": 5})",
         look("Trust: 0/0 - review", theme::BRAND_RED, theme::TEXT_ON_PRIMARY)},
        {"malicious_fraction", R"({"status": "ok", "total": 9, "clean": 8.7, "malicious": 1.2})",
         look("Trust: 8/9 - review", theme::BRAND_RED, theme::TEXT_ON_PRIMARY)},
        // Rule 4.
        {"unseen",
         R"({"status": "unseen", "sha256": "x", "label": "Not yet analysed by VirusTotal"})",
         look("Trust: new build, not yet scanned", theme::BG_GRADIENT_BOTTOM, theme::TEXT_PRIMARY)},
        {"unseen_label_not_text", R"({"status": "unseen", "label": []})",
         look("Trust: new build, not yet scanned", theme::BG_GRADIENT_BOTTOM, theme::TEXT_PRIMARY)},
        // Rule 5.
        {"rate_limited",
         R"j({"status": "unavailable", "sha256": "x", "label": "Trust score unavailable (rate limited)"})j",
         unavailable},
        {"no_status", R"({"malicious": 0, "suspicious": 0, "label": "L"})", unavailable},
        {"empty_result", "{}", unavailable},
        {"status_not_text", R"({"status": 1, "label": "L"})", unavailable},
        {"status_other_case", R"({"status": "OK", "label": "L"})", unavailable},
        {"not_an_object", R"(["ok"])", unavailable},
        // Wrong kinds from a damaged cache.
        {"malicious_not_a_number",
         R"({"status": "ok", "malicious": "many", "suspicious": 0, "label": "L"})", unavailable},
        {"suspicious_list", R"({"status": "ok", "malicious": 0, "suspicious": [1], "label": "L"})",
         unavailable},
        {"suspicious_object", R"({"status": "ok", "suspicious": {"n": 1}, "label": "L"})",
         unavailable},
        {"unseen_with_bad_counter", R"({"status": "unseen", "malicious": "x"})", unavailable},
        {"label_not_text_rule_1",
         R"({"status": "ok", "malicious": 0, "suspicious": 0, "label": 70})", unavailable},
        {"label_null_rule_2", R"({"status": "ok", "malicious": 0, "suspicious": 1, "label": null})",
         unavailable},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trust_badge_look(read(json::parse(c.result))), c.expected) << c.name;
    }
}

TEST(TrustBadgeLook, WithoutAReportTheBadgeKeepsCheckingLook) {
    EXPECT_EQ(
        trust_badge_checking_look(),
        look("Trust score: checking...", theme::BG_GRADIENT_BOTTOM, theme::TEXT_ON_DARK_MUTED));
}

TEST(TrustBadgeClick, OpensOnlyTheServicesReportPage) {
    const std::string page = GUI + "/" + SHA;
    const auto with_url = [](const json& url) {
        return json::object({{"status", "unseen"}, {"label", "x"}, {"vt_url", url}});
    };
    const struct {
        const char* name;
        json result;
        std::optional<std::string> opens;
    } cases[] = {
        {"unseen", with_url(page), page},
        {"ok", json::parse(R"({"status": "ok", "malicious": 0, "vt_url": ")" + page + R"("})"),
         page},
        {"unavailable",
         json::parse(R"({"status": "unavailable", "label": "Trust score unavailable"})"),
         std::nullopt},
        {"empty_result", json::object(), std::nullopt},
        {"not_an_object", json::array({page}), std::nullopt},
        {"empty_url", with_url(""), std::nullopt},
        {"url_not_text", with_url(5), std::nullopt},
        {"url_list", with_url(json::array({page})), std::nullopt},
        {"other_host", with_url("https://evil.example/gui/file/" + SHA), std::nullopt},
        {"host_prefix_trick", with_url("https://www.virustotal.com.evil.example/gui/file/" + SHA),
         std::nullopt},
        {"plain_http", with_url("http://www.virustotal.com/gui/file/" + SHA), std::nullopt},
        {"other_scheme", with_url("file:///etc/passwd"), std::nullopt},
        {"report_root_only", with_url(GUI + "/"), std::nullopt},
        {"without_separator", with_url(GUI + SHA), std::nullopt},
        {"path_escape", with_url(GUI + "/../../upload"), std::nullopt},
        {"query_added", with_url(page + "?next=https://evil.example"), std::nullopt},
        {"blank_inside", with_url(page + " x"), std::nullopt},
    };
    for (const auto& c : cases) {
        const kelvara::Result<QString> opened = report_url_to_open(read(c.result), GUI);
        ASSERT_EQ(static_cast<bool>(opened), c.opens.has_value()) << c.name;
        if (opened) {
            EXPECT_EQ(opened.value().toStdString(), *c.opens) << c.name;
        } else {
            EXPECT_NE(opened.error().find("not an https report page"), std::string::npos)
                << opened.error();
        }
    }
}

TEST(TrustBadgeClick, ADefaultGuiUrlIsTheServicesOwn) {
    const TrustReport report = vt::make_unseen_report(SHA, vt::VT_GUI_URL());
    EXPECT_EQ(report_url_to_open(report).value(),
              QString::fromStdString(vt::VT_GUI_URL() + "/" + SHA));
    // A gui address that is not https is never trusted.
    EXPECT_FALSE(
        report_url_to_open(vt::make_unseen_report(SHA, "http://h/gui/file"), "http://h/gui/file"));
}

}  // namespace
