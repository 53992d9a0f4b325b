// Tests of the trust-score lookup against a local HTTPS stand-in for the scan
// service, with the cache, the executable and the log in a temporary folder.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "base/config.hpp"
#include "fake_vt_service.hpp"
#include "linked_steps.hpp"
#include "log/logger.hpp"
#include "log_records.hpp"
#include "temp_dir.hpp"
#include "trust/https_get.hpp"
#include "trust/virustotal.hpp"

#ifndef _WIN32
#include <sys/stat.h>
#endif

#ifndef KELVARA_TEST_CERT_DIR
#error "KELVARA_TEST_CERT_DIR names the folder of the test certificates"
#endif

namespace {

namespace fs = std::filesystem;
namespace vt = kelvara::virustotal;
using kelvara::testing::FakeAnswer;
using kelvara::testing::FakeVtService;
using kelvara::testing_support::log_lines;
using kelvara::testing_support::parse_record;
using kelvara::testing_support::TempDir;
using vt::json;
using vt::TrustReport;
using Status = vt::TrustReport::Status;

// SHA-256 of "abc", the stand-in executable's content.
const std::string ABC_SHA = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
const std::string EXE_NAME = "KelvaraOutlook.exe";
const std::string DIGEST_RECORD =
    "INFO Computed SHA-256 of KelvaraOutlook.exe = ba7816bf8f01cfea...";
const std::string TEST_KEY = "k3y-7Qm2Zx9RkLw4-never-logged";
constexpr double NOW = 1700000000.0;

std::optional<std::string> read_bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size())
        text.replace(pos, from.size(), to);
    return text;
}

std::string layout(const json& value) { return vt::format_cache(value).value_or("<none>"); }
std::string layout(const TrustReport& report) { return layout(json(report)); }

// A stand-in executable, a log file of its own, the local service and a clock.
class VtTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(service_.listening());
        write_bytes(exe(), "abc");
        fresh_log();
    }

    // Starts a new, empty log file so that a table row reads its own records.
    void fresh_log() {
        log_file_ = dir_.path() / ("test" + std::to_string(log_count_++) + ".log");
        ASSERT_TRUE(kelvara::logger::configure({.file = log_file_}));
    }

    [[nodiscard]] fs::path exe() const { return dir_.path() / EXE_NAME; }
    [[nodiscard]] fs::path cache() const { return dir_.path() / "vt_cache.json"; }
    [[nodiscard]] std::string gui() const { return service_.url() + "/gui/file"; }

    [[nodiscard]] vt::Settings settings() {
        vt::Settings s;
        s.enabled = true;
        s.api_key = TEST_KEY;
        s.service_url = service_.url();
        s.user_agent = std::string(kelvara::config::USER_AGENT);
        s.timeout_seconds = 1;
        s.deadline_seconds = 2;
        s.cache_ttl_hours = 24;
        s.cache_file = cache();
        s.executable = exe();
        s.now = [this] {
            ++clock_calls_;
            return now_;
        };
        s.trusted_roots_pem =
            FakeVtService::read_file(QStringLiteral(KELVARA_TEST_CERT_DIR "/ca.pem")).toStdString();
        s.steps = kelvara::testing_support::linked_steps;
        return s;
    }

    // The records of the current log file as "LEVEL message"; all must be on
    // the lookup's channel.
    [[nodiscard]] std::vector<std::string> records() const {
        std::vector<std::string> out;
        for (const std::string& line : log_lines(read_bytes(log_file_).value_or(""))) {
            const auto record = parse_record(line);
            EXPECT_TRUE(record.has_value()) << line;
            if (!record) continue;
            EXPECT_EQ(record->channel, "virustotal") << line;
            out.push_back(record->level + " " + record->message);
        }
        return out;
    }

    // Substitutes {SHA} and {GUI} in an expected text.
    [[nodiscard]] std::string expand(const std::string& text) const {
        return replace_all(replace_all(text, "{SHA}", ABC_SHA), "{GUI}", gui());
    }

    TempDir dir_;
    FakeVtService service_{QStringLiteral(KELVARA_TEST_CERT_DIR)};
    fs::path log_file_;
    int log_count_ = 0;
    double now_ = NOW;
    int clock_calls_ = 0;
};

// Expected records: exact, or a prefix when the pattern ends in '*'.
void expect_records(const std::vector<std::string>& actual,
                    const std::vector<std::string>& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string& e = expected[i];
        if (!e.empty() && e.back() == '*') {
            EXPECT_EQ(actual[i].substr(0, e.size() - 1), e.substr(0, e.size() - 1)) << actual[i];
            EXPECT_GT(actual[i].size(), e.size() - 1) << "the failure text is empty: " << actual[i];
        } else {
            EXPECT_EQ(actual[i], e);
        }
    }
}

// ---- Conversion to a whole number --------------------------------------------------

TEST(VtWholeNumber, ConvertsOnlyNumbersBooleansAndWholeDecimalTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        json value;
        std::optional<long long> expected;
    } cases[] = {
        {json(7), 7},
        {json(-3), -3},
        {json(0), 0},
        {json(2.9), 2},
        {json(-2.9), -2},
        {json(0.999), 0},
        {json(1e18), 1000000000000000000LL},
        {json(true), 1},
        {json(false), 0},
        {json("42"), 42},
        {json("  -17 \t"), -17},
        {json("+5"), 5},
        {json("\n 8\r\n"), 8},
        {json("-0"), 0},
        {json(std::numeric_limits<double>::quiet_NaN()), std::nullopt},
        {json(inf), std::nullopt},
        {json(-inf), std::nullopt},
        {json(1e19), std::nullopt},  // beyond the range of long long
        {json(std::numeric_limits<std::uint64_t>::max()), std::nullopt},
        {json("9223372036854775807"), std::numeric_limits<long long>::max()},
        {json("9223372036854775808"), std::nullopt},
        {json("2.5"), std::nullopt},
        {json("1e3"), std::nullopt},
        {json("0x10"), std::nullopt},
        {json("1_000"), std::nullopt},
        {json("- 4"), std::nullopt},
        {json("+-4"), std::nullopt},
        {json("+"), std::nullopt},
        {json("   "), std::nullopt},
        {json(""), std::nullopt},
        {json("n/a"), std::nullopt},
        {json(nullptr), std::nullopt},
        {json::array({1}), std::nullopt},
        {json::object({{"n", 1}}), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vt::to_whole_number(c.value), c.expected) << c.value.dump();
    }
}

// ---- Reading the counters ------------------------------------------------------------

TEST(VtParseStats, CondensesCountersOrRejectsTheLayout) {
    const std::string gui = "https://vt.test/gui/file";
    vt::Settings s;
    s.service_url = "https://vt.test";
    const auto stats = [](const std::string& members) {
        return R"({"data": {"attributes": {"last_analysis_stats": {)" + members + "}}}}";
    };
    const auto ok = [&](int total, int clean, int malicious, int suspicious,
                        const std::string& label) {
        return R"({"status": "ok", "sha256": "{SHA}", "total": )" + std::to_string(total) +
               R"(, "clean": )" + std::to_string(clean) + R"(, "malicious": )" +
               std::to_string(malicious) + R"(, "suspicious": )" + std::to_string(suspicious) +
               R"(, "label": ")" + label + R"(", "vt_url": "https://vt.test/gui/file/{SHA}"})";
    };
    const std::string awaiting = ok(0, 0, 0, 0, "Awaiting analysis");
    const struct {
        const char* name;
        std::string payload;
        std::optional<std::string> expected;  // nullopt: not laid out as required
    } cases[] = {
        {"seventy_of_seventy_three",
         stats(R"("malicious": 1, "suspicious": 0, "harmless": 60, "undetected": 10, )"
               R"("type-unsupported": 2, "note": "n/a")"),
         ok(73, 70, 1, 0, "70/73 clean engines")},
        {"fraction_cut_off", stats(R"("harmless": 2.9, "undetected": 1)"),
         ok(3, 3, 0, 0, "3/3 clean engines")},
        {"booleans_and_texts",
         stats(
             R"("malicious": false, "suspicious": true, "harmless": " 5 ", "undetected": "-1", "x": "+4")"),
         ok(9, 4, 0, 1, "4/9 clean engines")},
        {"other_counters_count_toward_total_only",
         stats(R"("timeout": 3, "failure": 1, "list": [1], "obj": {}, "nothing": null)"),
         ok(4, 0, 0, 0, "0/4 clean engines")},
        {"all_zero", stats(R"("malicious": 0, "harmless": 0)"), awaiting},
        {"no_stats", R"({"data": {"attributes": {"names": ["x"]}}})", awaiting},
        {"no_attributes", R"({"data": {"id": "x"}})", awaiting},
        {"no_data", R"({})", awaiting},
        {"stats_null", R"({"data": {"attributes": {"last_analysis_stats": null}}})", awaiting},
        {"stats_empty_list", R"({"data": {"attributes": {"last_analysis_stats": []}}})", awaiting},
        {"stats_zero", R"({"data": {"attributes": {"last_analysis_stats": 0}}})", awaiting},
        {"stats_empty_object", stats(""), awaiting},
        {"malicious_not_a_number", stats(R"("malicious": "many", "harmless": 60)"), std::nullopt},
        {"suspicious_list", stats(R"("suspicious": [1])"), std::nullopt},
        {"harmless_null", stats(R"("harmless": null)"), std::nullopt},
        {"undetected_decimal_text", stats(R"("undetected": "2.5")"), std::nullopt},
        {"stats_not_an_object", R"({"data": {"attributes": {"last_analysis_stats": [1, 2]}}})",
         std::nullopt},
        {"stats_text", R"({"data": {"attributes": {"last_analysis_stats": "none"}}})",
         std::nullopt},
        {"attributes_not_an_object", R"({"data": {"attributes": 5}})", std::nullopt},
        {"data_not_an_object", R"({"data": "x"})", std::nullopt},
        {"data_null", R"({"data": null})", std::nullopt},
        {"top_level_list", R"([{"data": {}}])", std::nullopt},
        {"top_level_text", R"("ok")", std::nullopt},
        {"total_overflows", stats(R"("a": 9223372036854775807, "b": 9223372036854775807)"),
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = vt::_parse_stats(json::parse(c.payload), ABC_SHA, s);
        ASSERT_EQ(result.has_value(), c.expected.has_value());
        if (result) {
            EXPECT_EQ(layout(*result), replace_all(*c.expected, "{SHA}", ABC_SHA));
        }
    }
}

TEST(VtParseStats, NonFiniteCountersDoNotConvert) {
    vt::Settings s;
    s.service_url = "https://vt.test";
    json payload =
        json::parse(R"({"data": {"attributes": {"last_analysis_stats": {"harmless": 3}}}})");
    json& stats = payload["data"]["attributes"]["last_analysis_stats"];
    stats["other"] = std::numeric_limits<double>::quiet_NaN();
    stats["more"] = std::numeric_limits<double>::infinity();
    const auto skipped = vt::_parse_stats(payload, ABC_SHA, s);
    ASSERT_TRUE(skipped.has_value());
    EXPECT_EQ(skipped->total, 3);

    stats["malicious"] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(vt::_parse_stats(payload, ABC_SHA, s).has_value());
}

// ---- Reading an HTTP answer ------------------------------------------------------------

using State = kelvara::https::Answer::State;

struct AnswerCase {
    const char* name;
    std::string bytes;
    bool closed;
    State state;
    int status = 0;
    std::string body = {};
};

std::string interim(int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += "HTTP/1.1 100 Continue\r\nX: " + std::to_string(i) + "\r\n\r\n";
    return out;
}

std::vector<AnswerCase> answer_cases() {
    const std::string big_head = "HTTP/1.1 200 OK\r\nX: " + std::string(70000, 'a');
    const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // A chunk-size line of exactly the bound, and one byte longer.
    const std::string longest_line = "1;" + std::string(1022, 'e') + "\r\nx\r\n0\r\n\r\n";
    return {
        {"content_length", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}", false, State::Complete,
         200, "{}"},
        {"content_length_extra_ignored", "HTTP/1.1 200 OK\r\ncontent-length: 2\r\n\r\n{}xx", false,
         State::Complete, 200, "{}"},
        {"content_length_waiting", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n{}", false,
         State::Incomplete},
        {"content_length_cut", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n{}", true,
         State::Malformed},
        {"no_reason_phrase", "HTTP/1.0 404\r\nContent-Length: 0\r\n\r\n", false, State::Complete,
         404},
        {"until_close_waiting", "HTTP/1.1 401 Unauthorized\r\n\r\nabc", false, State::Incomplete},
        {"until_close", "HTTP/1.1 401 Unauthorized\r\n\r\nabc", true, State::Complete, 401, "abc"},
        {"chunked",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: "
         "chunked\r\n\r\n3\r\nabc\r\nA;x=y\r\n0123456789\r\n0\r\n\r\n",
         false, State::Complete, 200, "abc0123456789"},
        {"chunked_with_trailer",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n1\r\nx\r\n0\r\nT: 1\r\n\r\n", false,
         State::Complete, 200, "x"},
        {"chunked_wins_over_length",
         "HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: "
         "chunked\r\n\r\n1\r\nx\r\n0\r\n\r\n",
         false, State::Complete, 200, "x"},
        {"chunked_waiting", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nab", false,
         State::Incomplete},
        {"chunked_cut", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n", true,
         State::Malformed},
        {"chunk_size_not_hex", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n",
         false, State::Malformed},
        {"chunk_too_long", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n",
         false, State::Malformed},
        {"interim_answer_skipped",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 429 Too Many\r\nContent-Length: 1\r\n\r\nx", false,
         State::Complete, 429, "x"},
        {"no_content", "HTTP/1.1 204 No Content\r\n\r\n", false, State::Complete, 204},
        {"head_waiting", "HTTP/1.1 200 OK\r\nContent-", false, State::Incomplete},
        {"nothing_yet", "", false, State::Incomplete},
        {"closed_before_anything", "", true, State::Malformed},
        {"not_http", "SSH-2.0-OpenSSH\r\n", false, State::Malformed},
        {"http_2_status_line", "HTTP/2 200\r\n\r\n", false, State::Malformed},
        {"status_not_digits", "HTTP/1.1 2x0 OK\r\n\r\n", false, State::Malformed},
        {"header_without_colon", "HTTP/1.1 200 OK\r\nbroken\r\n\r\n", false, State::Malformed},
        {"folded_header", "HTTP/1.1 200 OK\r\nA: b\r\n c\r\n\r\n", false, State::Malformed},
        {"bad_length", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", false, State::Malformed},
        {"two_lengths", "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nxx",
         false, State::Malformed},
        {"huge_length", "HTTP/1.1 200 OK\r\nContent-Length: 999999999\r\n\r\n", false,
         State::Malformed},
        {"head_too_long", big_head, false, State::Malformed},
        {"head_of_exactly_the_bound",
         "HTTP/1.1 200 OK\r\nX: " + std::string(65536 - 20, 'a') + "\r\n\r\n", true,
         State::Complete, 200},
        {"head_one_byte_over_the_bound",
         "HTTP/1.1 200 OK\r\nX: " + std::string(65536 - 19, 'a') + "\r\n\r\n", true,
         State::Malformed},
        {"status_below_100", "HTTP/1.1 050 OK\r\nContent-Length: 0\r\n\r\n", false,
         State::Malformed},
        {"status_000", "HTTP/1.1 000 OK\r\n\r\n", true, State::Malformed},
        {"status_600", "HTTP/1.1 600 OK\r\nContent-Length: 0\r\n\r\n", false, State::Malformed},
        {"status_599", "HTTP/1.1 599 OK\r\nContent-Length: 0\r\n\r\n", false, State::Complete, 599},
        {"chunk_line_of_exactly_the_bound", chunked + longest_line, false, State::Complete, 200,
         "x"},
        {"chunk_extension_over_the_bound", chunked + "1;e" + longest_line.substr(2), false,
         State::Malformed},
        {"chunked_cut_in_the_trailer", chunked + "1\r\nx\r\n0\r\nT: 1\r\n", true, State::Malformed},
        {"interim_then_close", "HTTP/1.1 100 Continue\r\n\r\n", true, State::Malformed},
        {"eight_interim_answers", interim(8) + "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx",
         false, State::Complete, 200, "x"},
        {"nine_interim_answers", interim(9) + "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx",
         false, State::Malformed},
    };
}

TEST(VtHttpAnswer, FramesTheBodyOrTellsWhatIsWrong) {
    for (const AnswerCase& c : answer_cases()) {
        SCOPED_TRACE(c.name);
        const kelvara::https::Answer a = kelvara::https::read_answer(c.bytes, c.closed);
        EXPECT_EQ(a.state, c.state) << a.problem;
        if (c.state == State::Complete) {
            EXPECT_EQ(a.status, c.status);
            EXPECT_EQ(a.body, c.body);
        }
        if (c.state == State::Malformed) {
            EXPECT_FALSE(a.problem.empty());
        }
    }
}

// The bytes of an answer arrive in pieces of any size; the verdict must not
// depend on where they are cut.
TEST(VtHttpAnswer, TheVerdictDoesNotDependOnHowTheBytesArrive) {
    for (const AnswerCase& c : answer_cases()) {
        SCOPED_TRACE(c.name);
        const kelvara::https::Answer whole = kelvara::https::read_answer(c.bytes, c.closed);
        const auto check = [&](const std::vector<std::size_t>& cuts) {
            kelvara::https::AnswerReader reader;
            std::size_t from = 0;
            for (const std::size_t cut : cuts) {
                reader.feed(std::string_view(c.bytes).substr(from, cut - from));
                from = cut;
            }
            reader.feed(std::string_view(c.bytes).substr(from));
            const kelvara::https::Answer& pieces = c.closed ? reader.close() : reader.feed({});
            EXPECT_EQ(pieces.state, whole.state) << ::testing::PrintToString(cuts);
            EXPECT_EQ(pieces.status, whole.status);
            EXPECT_EQ(pieces.body, whole.body);
        };
        std::vector<std::size_t> every_byte;
        for (std::size_t i = 1; i < c.bytes.size(); ++i) every_byte.push_back(i);
        check(every_byte);
        for (std::size_t i = 1; i < c.bytes.size() && i < 200; ++i) check({i});
        for (std::size_t i = c.bytes.size() > 200 ? c.bytes.size() - 200 : 1; i < c.bytes.size();
             ++i)
            check({i});
    }
}

// All the bytes of one answer count, its framing too: padded chunks of one
// byte each end at the bound, far below the body's own. Too large for the
// table of every split, these arrive in pieces of 64 KiB.
TEST(VtHttpAnswer, TheWholeAnswerOnTheWireIsBounded) {
    using kelvara::https::MAX_ANSWER_BYTES;
    using kelvara::https::MAX_BODY_BYTES;
    const auto read_in_pieces = [](const std::string& bytes) {
        kelvara::https::AnswerReader reader;
        for (std::size_t at = 0; at < bytes.size(); at += 65536)
            reader.feed(std::string_view(bytes).substr(at, 65536));
        return reader.feed({});
    };
    std::string padded = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::string chunk = "1;" + std::string(1000, 'e') + "\r\nx\r\n";
    while (padded.size() <= MAX_ANSWER_BYTES) padded += chunk;
    padded += "0\r\n\r\n";
    const kelvara::https::Answer over = read_in_pieces(padded);
    EXPECT_EQ(over.state, State::Malformed);
    EXPECT_EQ(over.problem, "malformed answer from the service: answer too large");

    // A body of exactly the bound, plainly framed, is read whole.
    const std::string full =
        "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(MAX_BODY_BYTES) + "\r\n\r\n" +
        std::string(MAX_BODY_BYTES, 'b');
    const kelvara::https::Answer whole = read_in_pieces(full);
    EXPECT_EQ(whole.state, State::Complete) << whole.problem;
    EXPECT_EQ(whole.body.size(), MAX_BODY_BYTES);
}

TEST(VtBoundedJson, TakesAnyValueUpToSixtyFourLevels) {
    const auto nested = [](std::size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    EXPECT_TRUE(vt::parse_bounded_json(nested(vt::MAX_CACHE_DEPTH)).has_value());
    EXPECT_FALSE(vt::parse_bounded_json(nested(vt::MAX_CACHE_DEPTH + 1)).has_value());
    EXPECT_FALSE(vt::parse_bounded_json(std::string(16 * 1024 * 1024, '[')).has_value());
    EXPECT_EQ(vt::parse_bounded_json("[1, 2]").value(), vt::json::array({1, 2}));
    EXPECT_FALSE(vt::parse_bounded_json("{").has_value());
}

// ---- The cache file's layout -----------------------------------------------------------

TEST(VtCacheLayout, WritesTheOneLineLayout) {
    const struct {
        json value;
        std::string expected;
    } cases[] = {
        {json::parse(R"({"b": 1, "a": [true, false, null], "c": {}, "d": []})"),
         R"({"b": 1, "a": [true, false, null], "c": {}, "d": []})"},
        {json::parse(R"({"x":{"y":{"z":-5}}})"), R"({"x": {"y": {"z": -5}}})"},
        {json("\xC3\xA9\xF0\x9F\x98\x80\x01\x7F\"\\\n\t\b\f\r/"),
         R"("\u00e9\ud83d\ude00\u0001\u007f\"\\\n\t\b\f\r/")"},
        {json::parse(R"({"\u00fcber": "na\u00efve"})"), R"({"\u00fcber": "na\u00efve"})"},
        {json::parse("[1.5, 0.1, 1e-05, 0.0001, 1e16, 1e15, 123456789.125, -0.0, 2.5e-300, "
                     "1.7976931348623157e308, 5e-324, 0.3333333333333333, 100.0, 3]"),
         "[1.5, 0.1, 1e-05, 0.0001, 1e+16, 1000000000000000.0, 123456789.125, -0.0, 2.5e-300, "
         "1.7976931348623157e+308, 5e-324, 0.3333333333333333, 100.0, 3]"},
        {json::parse("[-6666666666666667.0, 1234567890123456.8, 9999999999999998.0, -1e15]"),
         "[-6666666666666667.0, 1234567890123456.8, 9999999999999998.0, -1000000000000000.0]"},
        {json(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {json(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(layout(c.value), c.expected);

    json deep = json::array();
    for (int i = 0; i < 300; ++i) deep = json::array({deep});
    EXPECT_FALSE(vt::format_cache(deep).has_value());
}

TEST(VtResults, EachStatusHasItsMembersInOrder) {
    EXPECT_EQ(layout(vt::make_ok_report("d", 72, 68, 0, 4, "G")),
              R"({"status": "ok", "sha256": "d", "total": 72, "clean": 68, "malicious": 0, )"
              R"("suspicious": 4, "label": "68/72 clean engines", "vt_url": "G/d"})");
    EXPECT_NE(
        layout(vt::make_ok_report("d", 0, 0, 0, 0, "G")).find(R"("label": "Awaiting analysis")"),
        std::string::npos);
    EXPECT_EQ(layout(vt::make_unseen_report("d", "G")),
              R"({"status": "unseen", "sha256": "d", "label": "Not yet analysed by VirusTotal", )"
              R"("vt_url": "G/d"})");
    EXPECT_EQ(layout(vt::make_unavailable_report("d")),
              R"({"status": "unavailable", "sha256": "d", "label": "Trust score unavailable"})");
    EXPECT_EQ(layout(vt::make_unavailable_report("d", true)),
              R"({"status": "unavailable", "sha256": "d", )"
              R"j("label": "Trust score unavailable (rate limited)"})j");
}

// ---- The digest ---------------------------------------------------------------------------

TEST_F(VtTest, DigestOfTheExecutableInLowercaseHex) {
    const struct {
        std::string content;
        std::string sha256;
    } cases[] = {
        {"abc", ABC_SHA},
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {std::string(65536, '\0'),
         "de2f256064a0af797747c2b97505dc0b9f3df0de4f489eac731c23ae9ca9cc31"},
        {std::string(65537, '\0'),
         "3266304f31be278d06c3bd3eb9aa3e00c59bedec0a890de466568b0b90b0e01f"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) {
        fresh_log();
        write_bytes(exe(), c.content);
        const kelvara::Result<std::string> digest = vt::compute_executable_sha256(settings());
        ASSERT_TRUE(digest) << digest.error();
        EXPECT_EQ(digest.value(), c.sha256);
        expect_records(
            records(),
            {"INFO Computed SHA-256 of KelvaraOutlook.exe = " + c.sha256.substr(0, 16) + "..."});
    }
}

TEST_F(VtTest, UnreadableExecutableGivesNoResultAndAWarning) {
    const struct {
        const char* name;
        fs::path executable;
        std::string error_contains;
    } cases[] = {
        {"missing", dir_.path() / "gone.exe", "gone.exe"},
        {"a_folder", dir_.path(), ""},
        {"unknown", fs::path(), "unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_log();
        vt::Settings s = settings();
        s.executable = c.executable;
        const kelvara::Result<std::string> digest = vt::compute_executable_sha256(s);
        EXPECT_FALSE(digest);
        const std::string& error = digest.error();
        EXPECT_NE(error.find(c.error_contains), std::string::npos) << error;
        EXPECT_FALSE(error.empty());

        const kelvara::Result<TrustReport> report = vt::fetch_trust_score(s);
        ASSERT_FALSE(report);
        EXPECT_EQ(report.error(), "cannot read executable to hash: " + error);
        expect_records(records(), {"WARNING Cannot read executable to hash: " + error});
        EXPECT_EQ(service_.request_count(), 0);
        EXPECT_FALSE(fs::exists(cache()));
    }
}

TEST(VtExecutablePath, IsTheRunningExecutable) {
    const fs::path path = vt::_executable_path();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(path.is_absolute());
    EXPECT_EQ(path.filename().string().rfind("vt_tests", 0), 0u) << path;
    std::error_code ec;
    EXPECT_TRUE(fs::is_regular_file(path, ec));
}

// ---- Switched off ---------------------------------------------------------------------------

TEST_F(VtTest, SwitchedOffDoesNothing) {
    const struct {
        bool enabled;
        std::string key;
    } cases[] = {{true, ""}, {false, TEST_KEY}, {false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.enabled ? "on" : "off") + " key=" + c.key);
        vt::Settings s = settings();
        s.enabled = c.enabled;
        s.api_key = c.key;
        // Reading this executable would log a warning; the clock would be asked by a cache read.
        s.executable = dir_.path() / "missing.exe";
        const kelvara::Result<TrustReport> report = vt::fetch_trust_score(s);
        ASSERT_FALSE(report);
        EXPECT_EQ(report.error(), "the trust lookup is switched off");
        EXPECT_EQ(records(), std::vector<std::string>{});
        EXPECT_EQ(read_bytes(log_file_), std::string());
        EXPECT_FALSE(fs::exists(cache()));
        EXPECT_EQ(service_.request_count(), 0);
        EXPECT_EQ(clock_calls_, 0);
    }
}

// ---- Without its steps (no module) ------------------------------------------------------

TEST_F(VtTest, WithoutItsStepsTheLookupSaysSoAndNeitherHashesNorAsks) {
    const struct {
        const char* name;
        vt::StepsSource steps;
        std::string why;
    } cases[] = {
        {"module_missing",
         [] { return kelvara::Result<vt::Steps>(kelvara::failure("cannot be loaded: gone")); },
         "cannot be loaded: gone"},
        {"module_of_another_build",
         [] {
             return kelvara::Result<vt::Steps>(kelvara::failure(
                 "/x/kelvara_trust.so is not the one this program was built with"));
         },
         "/x/kelvara_trust.so is not the one this program was built with"},
        {"none_given", nullptr, "no steps were given"},
    };
    service_.answer({FakeAnswer::Kind::Http, 404, {}, {}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_log();
        vt::Settings s = settings();
        s.steps = c.steps;
        const kelvara::Result<TrustReport> report = vt::fetch_trust_score(s);
        ASSERT_FALSE(report);
        EXPECT_EQ(report.error(), "no lookup module: " + c.why);
        expect_records(records(), {"WARNING VT: no lookup module: " + c.why});
        const kelvara::Result<std::string> digest = vt::compute_executable_sha256(s);
        ASSERT_FALSE(digest);
        EXPECT_EQ(digest.error(), c.why);
        EXPECT_EQ(service_.request_count(), 0);
        EXPECT_FALSE(fs::exists(cache()));
    }
}

TEST_F(VtTest, TheLookupRunsTheStepsItIsGiven) {
    int gets = 0;
    vt::Settings s = settings();
    s.steps = [&gets]() -> kelvara::Result<vt::Steps> {
        return vt::Steps{[&gets](const kelvara::https::Request& request) {
                             ++gets;
                             EXPECT_EQ(request.url, "https://vt.test/api/v3/files/feed");
                             return kelvara::https::read_answer(
                                 "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", false);
                         },
                         [](const fs::path&) { return kelvara::Result<std::string>("feed"); }};
    };
    s.service_url = "https://vt.test";
    const kelvara::Result<TrustReport> report = vt::fetch_trust_score(s);
    ASSERT_TRUE(report) << report.error();
    EXPECT_EQ(report.value(), vt::make_unseen_report("feed", "https://vt.test/gui/file"));
    EXPECT_EQ(gets, 1);
    EXPECT_EQ(service_.request_count(), 0);
    expect_records(records(), {"INFO Computed SHA-256 of KelvaraOutlook.exe = feed...",
                               "INFO VT: hash not yet seen by VirusTotal"});
}

TEST(VtDefaults, ShippedSettingsKeepTheLookupOff) {
    const vt::Settings s = vt::Settings::defaults();
    EXPECT_FALSE(s.enabled);
    EXPECT_EQ(s.api_key, "");
    EXPECT_EQ(s.service_url, kelvara::config::VIRUSTOTAL_SERVICE_URL);
    EXPECT_EQ(s.api_url(), std::string(kelvara::config::VIRUSTOTAL_SERVICE_URL) + "/api/v3/files");
    EXPECT_EQ(s.gui_url(), std::string(kelvara::config::VIRUSTOTAL_SERVICE_URL) + "/gui/file");
    EXPECT_EQ(vt::VT_API_URL(), s.api_url());
    EXPECT_EQ(vt::VT_GUI_URL(), s.gui_url());
    EXPECT_EQ(s.user_agent, "KelvaraOutlook/" KELVARA_VERSION " (Windows)");
    EXPECT_EQ(s.timeout_seconds, 15);
    EXPECT_EQ(s.deadline_seconds, 60);
    EXPECT_EQ(s.cache_ttl_hours, 24);
    EXPECT_EQ(s.cache_file, kelvara::config::APP_DIR() / "vt_cache.json");
    EXPECT_EQ(vt::VT_CACHE_FILE(), s.cache_file);
    EXPECT_EQ(s.executable, vt::_executable_path());
    EXPECT_TRUE(s.trusted_roots_pem.empty());
    ASSERT_TRUE(s.now);
    EXPECT_NEAR(s.now(), static_cast<double>(std::time(nullptr)), 5.0);
    EXPECT_TRUE(s.steps);  // the module's, loaded by the first lookup
    EXPECT_EQ(s.enabled, vt::enabled_in_this_build());

    EXPECT_FALSE(vt::fetch_trust_score());
    EXPECT_FALSE(fs::exists(vt::VT_CACHE_FILE()));
}

// ---- Asking the service ---------------------------------------------------------------------

struct RemoteCase {
    const char* name;
    FakeAnswer answer;
    std::optional<std::string> result;  // layout of the result; nullopt: "Trust score unavailable"
    std::vector<std::string> records;   // after the digest record
    bool stored = false;
    int requests = 1;
    FakeVtService::Certificate certificate = FakeVtService::Certificate::Trusted;
    bool trust_test_root = true;
    enum class Server { Service, Mute, Refused } server = Server::Service;
};

FakeAnswer http(int status, QByteArray body, QByteArray headers = {}) {
    return {FakeAnswer::Kind::Http, status, std::move(body), std::move(headers)};
}

// An error body whose 200th character takes two bytes in UTF-8.
const std::string LONG_ERROR_HEAD = [] {
    std::string head = R"({"error": {"code": "WrongCredentialsError", "message": ")";
    head.append(199 - head.size(), 'x');
    return head + "\xC3\xA9";  // é
}();
const std::string LONG_ERROR_BODY = LONG_ERROR_HEAD + R"( and the rest of the message"}})";

std::vector<RemoteCase> remote_cases() {
    const std::string unavailable =
        R"({"status": "unavailable", "sha256": "{SHA}", "label": "Trust score unavailable"})";
    return {
        {"counters",
         http(200, R"({"data": {"attributes": {"last_analysis_stats": {"malicious": 1, )"
                   R"("suspicious": 0, "harmless": 60, "undetected": 10, )"
                   R"("type-unsupported": 2, "note": "n/a"}}}})"),
         R"({"status": "ok", "sha256": "{SHA}", "total": 73, "clean": 70, "malicious": 1, )"
         R"("suspicious": 0, "label": "70/73 clean engines", "vt_url": "{GUI}/{SHA}"})",
         {},
         true},
        {"no_last_analysis_stats",
         http(200, R"({"data": {"id": "x", "attributes": {"size": 3}}})"),
         R"({"status": "ok", "sha256": "{SHA}", "total": 0, "clean": 0, "malicious": 0, )"
         R"("suspicious": 0, "label": "Awaiting analysis", "vt_url": "{GUI}/{SHA}"})",
         {},
         true},
        {"not_json", http(200, R"({"data": )"), unavailable, {}},
        {"empty_body", http(200, ""), unavailable, {}},
        {"top_level_list", http(200, "[1, 2]"), unavailable, {}},
        {"malicious_not_a_number",
         http(200, R"({"data": {"attributes": {"last_analysis_stats": {"malicious": "x"}}}})"),
         unavailable,
         {}},
        {"attributes_not_an_object", http(200, R"({"data": {"attributes": []}})"), unavailable, {}},
        {"not_found",
         http(404, R"({"error": {"code": "NotFoundError"}})"),
         R"({"status": "unseen", "sha256": "{SHA}", "label": "Not yet analysed by VirusTotal", )"
         R"("vt_url": "{GUI}/{SHA}"})",
         {"INFO VT: hash not yet seen by VirusTotal"},
         true},
        {"rate_limited",
         http(429, R"({"error": {"code": "QuotaExceededError"}})"),
         R"({"status": "unavailable", "sha256": "{SHA}", )"
         R"j("label": "Trust score unavailable (rate limited)"})j",
         {"INFO VT: rate-limited"}},
        // The answer to a refused key keeps no body in the log, whatever it echoes.
        {"unauthorised",
         http(401, R"({"error": "wrong key {KEY}", "again": "{KEY}"})"),
         unavailable,
         {"WARNING VT HTTP 401"}},
        {"forbidden",
         http(403, QByteArray(190, 'x') + "{KEY}"),
         unavailable,
         {"WARNING VT HTTP 403"}},
        {"long_error_body",
         http(500, QByteArray::fromStdString(LONG_ERROR_BODY)),
         unavailable,
         {"WARNING VT HTTP 500 body=" + LONG_ERROR_HEAD}},
        {"server_error", http(500, "oops"), unavailable, {"WARNING VT HTTP 500 body=oops"}},
        {"echoes_the_key",
         http(500, R"({"error": "wrong key {KEY}", "again": "{KEY}"})"),
         unavailable,
         {R"(WARNING VT HTTP 500 body={"error": "wrong key ***", "again": "***"})"}},
        {"echoes_the_key_across_the_preview_end",
         http(502, QByteArray(190, 'x') + "{KEY}"),
         unavailable,
         {"WARNING VT HTTP 502 body=" + std::string(190, 'x') + "***"}},
        {"echoes_the_key_json_escaped_and_in_other_cases",
         http(500, QByteArray::fromStdString(R"({"a": "k3y-7Qm2Zx9RkLw4-never-logged", )"
                                             R"("b": "K3Y-7QM2ZX9RKLW4-NEVER-LOGGED", )"
                                             R"("c": "k3y-7Qm2Zx9RkLw4\/never-logged"})")),
         unavailable,
         {R"(WARNING VT HTTP 500 body={"a": "***", "b": "***", "c": "k3y-7Qm2Zx9RkLw4/never-logged"})"}},
        {"echoes_the_key_cut_by_line_breaks",
         http(500, QByteArray::fromStdString(R"({"a": "k3y-7Qm2Zx9R)"
                                             "\n"
                                             R"(kLw4-never-logged", "b": "k3y-)"
                                             "\r\n"
                                             R"(7Qm2Zx9RkLw4-never-logge)"
                                             "\n"
                                             R"(d"})")),
         unavailable,
         {R"(WARNING VT HTTP 500 body={"a": "***", "b": "***"})"}},
        {"line_breaks_in_the_body_stay_in_the_record",
         http(500, "bad\n2026-12-21 00:00:00 | ERROR   | main | forged\r\x01"),
         unavailable,
         {R"(WARNING VT HTTP 500 body=bad\n2026-12-21 00:00:00 | ERROR   | main | forged\r\x01)"}},
        {"nested_too_deeply",
         http(200, R"({"data": {"attributes": {"last_analysis_stats": {"malicious": 0}}}, "x": )" +
                       QByteArray(100, '[') + QByteArray(100, ']') + "}"),
         unavailable,
         {"WARNING VT: answer refused: nested deeper than 64 levels"}},
        {"body_over_the_bound",
         http(200, QByteArray(static_cast<qsizetype>(kelvara::https::MAX_BODY_BYTES) + 1, ' ')),
         unavailable,
         {"INFO VT network error: malformed answer from the service: answer too large"}},
        {"endless_interim_answers",
         {FakeAnswer::Kind::Drip, 0, "", {}, "HTTP/1.1 100 Continue\r\n\r\n", 0},
         unavailable,
         {"INFO VT network error: malformed answer from the service: too many interim answers"}},
        {"trickles_a_byte_at_a_time",
         {FakeAnswer::Kind::Drip,
          0,
          "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n",
          {},
          " ",
          300},
         unavailable,
         {"INFO VT network error: the exchange did not end within 2 s"}},
        {"sends_a_chunk_now_and_then",
         {FakeAnswer::Kind::Drip,
          0,
          "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
          {},
          "1\r\nx\r\n",
          400},
         unavailable,
         {"INFO VT network error: the exchange did not end within 2 s"}},
        {"endless_chunked_body",
         {FakeAnswer::Kind::Drip,
          0,
          "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
          {},
          "1;" + QByteArray(1000, 'e') + "\r\nx\r\n",
          0},
         unavailable,
         {"INFO VT network error: malformed answer from the service: answer too large"}},
        {"no_content", http(204, ""), unavailable, {"WARNING VT HTTP 204 body="}},
        {"redirect_not_followed",
         http(302, "", "Location: /api/v3/files/elsewhere\r\n"),
         unavailable,
         {"WARNING VT HTTP 302 body="}},
        {"never_answers",
         {FakeAnswer::Kind::Silent, 0, {}, {}},
         unavailable,
         {"INFO VT network error: no answer from the service within 1 s"}},
        {"stalls_after_status_200",
         {FakeAnswer::Kind::Stall,
          0,
          "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
          "400\r\n\r\n{\"data\"",
          {}},
         unavailable,
         {"INFO VT network error: no answer from the service within 1 s"}},
        {"closes_before_the_body_ends",
         {FakeAnswer::Kind::Raw,
          0,
          "HTTP/1.1 200 OK\r\nContent-Length: 400\r\n\r\n{\"data\": {}}",
          {}},
         unavailable,
         {"INFO VT network error: the connection closed before the answer was complete"}},
        {"closes_without_answering",
         {FakeAnswer::Kind::Raw, 0, "", {}},
         unavailable,
         {"INFO VT network error: the connection closed before the answer was complete"}},
        {"body_with_a_nul_byte", http(200, QByteArray("{\"data\": {}}\0", 13)), unavailable, {}},
        {"malformed_answer",
         {FakeAnswer::Kind::Raw, 0, "SPEAKS NO HTTP\r\n\r\n", {}},
         unavailable,
         {"INFO VT network error: malformed answer from the service: not an HTTP status line"}},
        {"chunked_200",
         {FakeAnswer::Kind::Raw,
          0,
          "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
          "d\r\n{\"data\": {\"at\r\n"
          "29;ext=1\r\ntributes\": {\"last_analysis_stats\": {\"harm\r\n"
          "10\r\nless\": 5}}}}    \r\n0\r\n\r\n",
          {}},
         R"({"status": "ok", "sha256": "{SHA}", "total": 5, "clean": 5, "malicious": 0, )"
         R"("suspicious": 0, "label": "5/5 clean engines", "vt_url": "{GUI}/{SHA}"})",
         {},
         true},
        {"certificate_of_another_host",
         http(200, "{}"),
         unavailable,
         {"INFO VT network error: *"},
         false,
         0,
         FakeVtService::Certificate::WrongHost},
        {"self_signed_certificate",
         http(200, "{}"),
         unavailable,
         {"INFO VT network error: *"},
         false,
         0,
         FakeVtService::Certificate::SelfSigned},
        {"root_only_in_the_tests",
         http(200, "{}"),
         unavailable,
         {"INFO VT network error: *"},
         false,
         0,
         FakeVtService::Certificate::Trusted,
         false},
        {"never_completes_the_handshake",
         http(200, "{}"),
         unavailable,
         {"INFO VT network error: no answer from the service within 1 s"},
         false,
         0,
         FakeVtService::Certificate::Trusted,
         true,
         RemoteCase::Server::Mute},
        {"connection_refused",
         http(200, "{}"),
         unavailable,
         {"INFO VT network error: *"},
         false,
         0,
         FakeVtService::Certificate::Trusted,
         true,
         RemoteCase::Server::Refused},
    };
}

class VtRemoteTest : public VtTest {
  protected:
    [[nodiscard]] vt::Settings settings_for(const RemoteCase& c) {
        vt::Settings s = settings();
        if (!c.trust_test_root) s.trusted_roots_pem.clear();
        if (c.server == RemoteCase::Server::Mute) s.service_url = service_.mute_url();
        if (c.server == RemoteCase::Server::Refused) s.service_url = service_.refused_url();
        return s;
    }
};

TEST_F(VtRemoteTest, EachAnswerOfTheServiceEndsInItsResultRecordsAndCache) {
    for (const RemoteCase& c : remote_cases()) {
        SCOPED_TRACE(c.name);
        fresh_log();
        std::error_code ec;
        fs::remove(cache(), ec);
        service_.forget_requests();
        service_.answer(c.answer);
        service_.use_certificate(c.certificate);
        const vt::Settings s = settings_for(c);

        const kelvara::Result<TrustReport> result = vt::fetch_trust_score(s);

        ASSERT_TRUE(result) << result.error();
        const std::string expected = expand(c.result.value());
        EXPECT_EQ(layout(result.value()), expected);
        std::vector<std::string> expected_records{DIGEST_RECORD};
        expected_records.insert(expected_records.end(), c.records.begin(), c.records.end());
        expect_records(records(), expected_records);
        EXPECT_EQ(service_.request_count(), c.requests);
        if (c.stored) {
            EXPECT_EQ(read_bytes(cache()),
                      expand(R"({"{SHA}": {"fetched_at": 1700000000, "data": )") + expected + "}}");
        } else {
            EXPECT_FALSE(fs::exists(cache()));
        }
    }
}

TEST_F(VtTest, TheRequestAsksForTheDigestWithTheThreeHeaders) {
    service_.answer(http(404, ""));
    ASSERT_TRUE(vt::fetch_trust_score(settings()));
    const auto seen = service_.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/api/v3/files/" + ABC_SHA);
    EXPECT_EQ(seen[0].headers.at("x-apikey"), TEST_KEY);
    EXPECT_EQ(seen[0].headers.at("accept"), "application/json");
    EXPECT_EQ(seen[0].headers.at("user-agent"), "KelvaraOutlook/" KELVARA_VERSION " (Windows)");
    EXPECT_EQ(seen[0].headers.count("content-length"), 0u);
}

TEST_F(VtTest, RunsOnAWorkerThreadWithoutAnEventLoop) {
    // An answer, and a silence that only the time-out ends: both need the
    // lookup's own loop and timer on a thread that Qt did not start.
    const struct {
        FakeAnswer answer;
        Status status;
        const char* label;
    } cases[] = {
        {http(404, ""), Status::Unseen, "Not yet analysed by VirusTotal"},
        {{FakeAnswer::Kind::Silent, 0, {}, {}}, Status::Unavailable, "Trust score unavailable"},
    };
    for (const auto& c : cases) {
        std::error_code ec;
        fs::remove(cache(), ec);
        service_.forget_requests();
        service_.answer(c.answer);
        kelvara::Result<TrustReport> result = kelvara::failure("not run");
        const vt::Settings s = settings();
        std::thread worker([&] { result = vt::fetch_trust_score(s); });
        worker.join();
        ASSERT_TRUE(result) << result.error();
        EXPECT_EQ(result.value().status, c.status);
        EXPECT_EQ(result.value().label, c.label);
        EXPECT_EQ(service_.request_count(), 1);
    }
}

TEST_F(VtTest, AStoredAnswerIsServedWithoutAskingAgain) {
    service_.answer(http(404, ""));
    const auto first = vt::fetch_trust_score(settings());
    ASSERT_TRUE(first);
    ASSERT_EQ(service_.request_count(), 1);
    const auto file = read_bytes(cache());

    fresh_log();
    now_ += 3600;  // an hour later, within the lifetime
    const auto second = vt::fetch_trust_score(settings());
    ASSERT_TRUE(second);
    EXPECT_EQ(second.value(), first.value());
    EXPECT_EQ(service_.request_count(), 1);
    expect_records(records(), {DIGEST_RECORD, "INFO VT: served from cache"});
    EXPECT_EQ(read_bytes(cache()), file);
}

TEST_F(VtTest, UnavailableAnswersLeaveAStaleEntryAsItIs) {
    const std::string stale = expand(
        R"({"{SHA}": {"fetched_at": 1600000000, "data": {"status": "unseen", "sha256": "{SHA}", )"
        R"("label": "Not yet analysed by VirusTotal", "vt_url": "{GUI}/{SHA}"}}})");
    for (const FakeAnswer& answer : {http(429, ""), http(401, "{}"), http(200, "nope")}) {
        SCOPED_TRACE(answer.status);
        write_bytes(cache(), stale);
        service_.answer(answer);
        const auto result = vt::fetch_trust_score(settings());
        ASSERT_TRUE(result);
        EXPECT_EQ(result.value().status, Status::Unavailable);
        EXPECT_EQ(read_bytes(cache()), stale);
    }
}

TEST_F(VtTest, ACacheThatCannotBeWrittenLeavesTheResultUnchanged) {
    service_.answer(http(404, ""));
    vt::Settings s = settings();
    s.cache_file = dir_.path() / "no such folder" / "vt_cache.json";
    const auto result = vt::fetch_trust_score(s);
    ASSERT_TRUE(result);
    EXPECT_EQ(result.value().status, Status::Unseen);
    EXPECT_FALSE(fs::exists(s.cache_file));
    // The write failure is a DEBUG record, below the log's threshold.
    expect_records(records(), {DIGEST_RECORD, "INFO VT: hash not yet seen by VirusTotal"});
    EXPECT_FALSE(vt::_save_cache(json::object(), s));

    // The next run finds no fresh entry and asks again.
    EXPECT_TRUE(vt::fetch_trust_score(s));
    EXPECT_EQ(service_.request_count(), 2);
}

#ifndef _WIN32
// A FIFO in the cache's place is never opened to wait for a writer or a
// reader: the lookup goes on without the cache and leaves it as it is.
TEST_F(VtTest, AFifoInTheCachesPlaceIsPassedOver) {
    service_.answer(http(404, ""));
    const vt::Settings s = settings();
    ASSERT_EQ(::mkfifo(s.cache_file.c_str(), 0600), 0);
    auto done = std::make_shared<std::promise<kelvara::Result<TrustReport>>>();
    std::thread([done, s] { done->set_value(vt::fetch_trust_score(s)); }).detach();
    auto result = done->get_future();
    // A bound against a hang only, far above any run: the landed lookup waits for good.
    ASSERT_EQ(result.wait_for(std::chrono::seconds(60)), std::future_status::ready)
        << "the lookup waits on the FIFO";
    const auto trust = result.get();
    ASSERT_TRUE(trust);
    EXPECT_EQ(trust.value().status, Status::Unseen);
    EXPECT_EQ(vt::_load_cache(s), json::object());
    EXPECT_EQ(fs::status(s.cache_file).type(), fs::file_type::fifo);
}
#endif

TEST_F(VtRemoteTest, TheKeyNeverReachesTheLogOrTheCache) {
    for (const RemoteCase& c : remote_cases()) {
        std::error_code ec;
        fs::remove(cache(), ec);
        service_.answer(c.answer);
        service_.use_certificate(c.certificate);
        const vt::Settings s = settings_for(c);
        EXPECT_TRUE(vt::fetch_trust_score(s)) << c.name;
        if (c.stored) {
            EXPECT_TRUE(vt::fetch_trust_score(s)) << c.name;  // from the cache
        }
    }
    service_.use_certificate(FakeVtService::Certificate::Trusted);
    vt::Settings s = settings();
    s.executable = dir_.path() / "missing.exe";
    EXPECT_FALSE(vt::fetch_trust_score(s));
    s = settings();
    s.cache_file = dir_.path() / "missing" / "vt_cache.json";
    service_.answer(http(404, ""));
    EXPECT_TRUE(vt::fetch_trust_score(s));

    // The key did travel, in its header, on every request that was made.
    const auto seen = service_.requests();
    ASSERT_FALSE(seen.empty());
    for (const auto& r : seen) EXPECT_EQ(r.headers.at("x-apikey"), TEST_KEY);

    const std::string log = read_bytes(log_file_).value_or("");
    EXPECT_NE(log.find("VT network error"), std::string::npos);
    EXPECT_NE(log.find("VT HTTP 401"), std::string::npos);
    EXPECT_NE(log.find("VT: served from cache"), std::string::npos);
    EXPECT_EQ(log.find(TEST_KEY), std::string::npos);
    EXPECT_EQ(read_bytes(cache()).value_or("").find(TEST_KEY), std::string::npos);
}

// ---- The cache ------------------------------------------------------------------------------

struct CacheCase {
    const char* name;
    std::optional<std::string> before;  // nullopt: no cache file
    bool served;
    std::string after;  // the file afterwards; {NEW} is the entry of the new answer
    double now = NOW;
    std::string served_result = "{OLD}";
};

const std::string OLD_DATA =
    R"({"status": "ok", "sha256": "{SHA}", "total": 72, "clean": 70, "malicious": 0, )"
    R"("suspicious": 0, "label": "70/72 clean engines", "vt_url": "{GUI}/{SHA}"})";
const std::string NEW_ENTRY =
    R"("{SHA}": {"fetched_at": 1700000000, "data": {"status": "unseen", "sha256": "{SHA}", )"
    R"("label": "Not yet analysed by VirusTotal", "vt_url": "{GUI}/{SHA}"}})";
const std::string OTHER_A = R"("aaaa": {"fetched_at": 5, "data": {"status": "unseen"}})";
const std::string OTHER_B = R"("bbbb": {"fetched_at": 1.5, "data": {"label": "\u00e9t\u00e9"}})";

std::string entry(const std::string& members) { return R"({"{SHA}": )" + members + "}"; }
std::string stamped(const std::string& fetched_at, const std::string& data = "{OLD}") {
    return entry(R"({"fetched_at": )" + fetched_at + R"(, "data": )" + data + "}");
}

std::vector<CacheCase> cache_cases() {
    const std::string asked = "{{NEW}}";
    return {
        {"no_file", std::nullopt, false, asked},
        {"exactly_the_lifetime_old", stamped("1699913600"), true, stamped("1699913600")},
        {"one_second_older", stamped("1699913599"), false, asked},
        {"half_a_second_past_the_lifetime", stamped("1699913600"), false, asked, NOW + 0.5},
        {"stamp_with_fraction_exactly_the_lifetime_old", stamped("1699913600.25"), true,
         stamped("1699913600.25"), NOW + 0.25},
        {"fresh", stamped("1699999000"), true, stamped("1699999000")},
        // Not stamped by this clock: a stamp in the future proves nothing.
        {"stamped_in_the_future", stamped("1800000000"), false, asked},
        {"stamped_a_second_ahead", stamped("1700000001"), false, asked},
        {"no_fetched_at", entry(R"({"data": {OLD}})"), false, asked},
        {"fetched_at_text", stamped(R"("1699999000")"), false, asked},
        {"fetched_at_true", stamped("true"), false, asked},
        {"fetched_at_null", stamped("null"), false, asked},
        {"empty_data", stamped("1699999000", "{}"), true, stamped("1699999000", "{}"), NOW, "{}"},
        {"data_missing", entry(R"({"fetched_at": 1699999000})"), false, asked},
        {"data_null", stamped("1699999000", "null"), false, asked},
        {"data_text", stamped("1699999000", R"("ok")"), false, asked},
        {"data_list", stamped("1699999000", "[{OLD}]"), false, asked},
        {"entry_empty", entry("{}"), false, asked},
        {"entry_null", entry("null"), false, asked},
        {"entry_number", entry("5"), false, asked},
        {"entry_list", entry(R"([1699999000, {OLD}])"), false, asked},
        {"byte_order_mark", "\xEF\xBB\xBF" + stamped("1699999000"), false, asked},
        {"ill_formed_utf8", stamped("1699999000", "{\"label\": \"\xFF\"}"), false, asked},
        {"overlong_utf8", stamped("1699999000", "{\"label\": \"\xC0\xAF\"}"), false, asked},
        {"not_json", "{\"{SHA}\": ", false, asked},
        {"empty_file", "", false, asked},
        {"top_level_list", "[" + stamped("1699999000") + "]", false, asked},
        {"other_digests_kept_in_order", "{" + OTHER_A + ", " + OTHER_B + "}", false,
         "{" + OTHER_A + ", " + OTHER_B + ", {NEW}}"},
        {"others_rewritten_in_the_layout",
         R"({"bbbb":{"fetched_at":1.5,"data":{"label":"été"}},  "aaaa" : {"fetched_at": 5, )"
         R"("data": {"status": "unseen"}}})",
         false, "{" + OTHER_B + ", " + OTHER_A + ", {NEW}}"},
        {"stored_digest_replaced_in_place",
         "{" + OTHER_A + R"(, "{SHA}": {"fetched_at": 1600000000, "data": {OLD}}, )" + OTHER_B +
             "}",
         false, "{" + OTHER_A + ", {NEW}, " + OTHER_B + "}"},
    };
}

TEST_F(VtTest, CachedEntriesAreServedOnlyWhileFreshAndStoresKeepTheFile) {
    service_.answer(http(404, ""));
    for (const CacheCase& c : cache_cases()) {
        SCOPED_TRACE(c.name);
        fresh_log();
        service_.forget_requests();
        std::error_code ec;
        fs::remove(cache(), ec);
        const auto fill = [&](const std::string& text) {
            return expand(replace_all(replace_all(text, "{OLD}", OLD_DATA), "{NEW}", NEW_ENTRY));
        };
        if (c.before) write_bytes(cache(), fill(*c.before));
        now_ = c.now;

        const auto result = vt::fetch_trust_score(settings());

        ASSERT_TRUE(result) << result.error();
        if (c.served) {
            EXPECT_EQ(result.value(), json::parse(fill(c.served_result)).get<TrustReport>());
            EXPECT_EQ(service_.request_count(), 0);
            expect_records(records(), {DIGEST_RECORD, "INFO VT: served from cache"});
        } else {
            EXPECT_EQ(result.value().status, Status::Unseen);
            EXPECT_EQ(service_.request_count(), 1);
            expect_records(records(), {DIGEST_RECORD, "INFO VT: hash not yet seen by VirusTotal"});
        }
        EXPECT_EQ(read_bytes(cache()), fill(c.after));
    }
}

// The cache file as the lookup wrote it when its reports were JSON objects of
// their own (the same four stores, byte for byte): the typed report must
// keep every byte.
const std::string CACHE_WRITTEN_BEFORE =
    R"({"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa": {"fetched_at": )"
    R"(1700000180, "data": {"status": "ok", "sha256": )"
    R"("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "total": 73, )"
    R"("clean": 70, "malicious": 1, "suspicious": 5, "label": "70/73 clean engines", )"
    R"("vt_url": "https://www.virustotal.com/gui/file/)"
    R"(aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}}, )"
    R"("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb": {"fetched_at": )"
    R"(1700000060, "data": {"status": "ok", "sha256": )"
    R"("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "total": 0, )"
    R"("clean": 0, "malicious": 0, "suspicious": 0, "label": "Awaiting analysis", )"
    R"("vt_url": "https://www.virustotal.com/gui/file/)"
    R"(bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"}}, )"
    R"("cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc": {"fetched_at": )"
    R"(1700000120, "data": {"status": "unseen", "sha256": )"
    R"("cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc", )"
    R"("label": "Not yet analysed by VirusTotal", "vt_url": "https://www.virustotal.com/gui/file/)"
    R"(cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc"}}})";

TEST_F(VtTest, TheCacheKeepsTheBytesItHadBeforeReportsWereTyped) {
    const std::string gui = "https://www.virustotal.com/gui/file";
    const std::string a(64, 'a'), b(64, 'b'), c(64, 'c');
    now_ = 1700000000.75;
    vt::_store_lookup(a, vt::make_ok_report(a, 72, 70, 0, 2, gui), settings());
    now_ += 60;
    vt::_store_lookup(b, vt::make_ok_report(b, 0, 0, 0, 0, gui), settings());
    now_ += 60;
    vt::_store_lookup(c, vt::make_unseen_report(c, gui), settings());
    now_ += 60;
    vt::_store_lookup(a, vt::make_ok_report(a, 73, 70, 1, 5, gui), settings());  // in place
    EXPECT_EQ(read_bytes(cache()), CACHE_WRITTEN_BEFORE);

    // Each entry read back as a report and written again gives its bytes.
    const json before = vt::parse_cache(CACHE_WRITTEN_BEFORE);
    ASSERT_EQ(before.size(), 3u);
    json again = json::object();
    for (const auto& item : before.items()) {
        const TrustReport report = item.value().at("data").get<TrustReport>();
        EXPECT_NE(report.status, Status::Unavailable) << item.key();
        again[item.key()] = {{"fetched_at", item.value().at("fetched_at")}, {"data", report}};
    }
    EXPECT_EQ(layout(again), CACHE_WRITTEN_BEFORE);
}

TEST(VtReport, EachMadeReportReadsBackAsItself) {
    for (const TrustReport& report :
         {vt::make_ok_report("d", 72, 68, 0, 4, "G"), vt::make_ok_report("d", 0, 0, 0, 0, "G"),
          vt::make_ok_report("d", 9, 7, 2, 0, "G"), vt::make_unseen_report("d", "G"),
          vt::make_unavailable_report("d"), vt::make_unavailable_report("d", true)}) {
        EXPECT_EQ(json(report).get<TrustReport>(), report) << layout(report);
    }
}

// Runs `work` on a thread with the 1 MiB stack of a Windows thread.
template <class Work>
void on_small_stack(Work work) {
    std::unique_ptr<QThread> thread(QThread::create(std::move(work)));
    thread->setStackSize(1024 * 1024);
    thread->start();
    thread->wait();
}

TEST_F(VtTest, ACacheNestedTooDeeplyOrTooLargeIsAMiss) {
    // The entry's data sits at the third level; `levels` counts them all.
    const auto nested = [this](std::size_t levels) {
        const std::size_t lists = levels - 3;
        return expand(R"({"{SHA}": {"fetched_at": 1700000000, "data": {"x": )") +
               std::string(lists, '[') + std::string(lists, ']') + "}}}";
    };
    const std::string fresh = expand(R"({"{SHA}": {"fetched_at": 1700000000, "data": {}}})");
    const auto padded = [&](std::uintmax_t size) {
        return fresh.substr(0, fresh.size() - 1) + std::string(size - fresh.size(), ' ') + "}";
    };
    const struct {
        const char* name;
        std::string bytes;
        bool served;
    } cases[] = {
        {"sixty_four_levels", nested(64), true},
        {"sixty_five_levels", nested(65), false},
        {"ten_thousand_levels", nested(10000), false},
        {"two_hundred_thousand_levels", nested(200000), false},
        {"at_the_size_bound", padded(vt::MAX_CACHE_BYTES), true},
        {"one_byte_over_the_size_bound", padded(vt::MAX_CACHE_BYTES + 1), false},
    };
    service_.answer(http(404, ""));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service_.forget_requests();
        write_bytes(cache(), c.bytes);
        kelvara::Result<TrustReport> result = kelvara::failure("not run");
        const vt::Settings s = settings();
        on_small_stack([&] { result = vt::fetch_trust_score(s); });
        ASSERT_TRUE(result) << result.error();
        EXPECT_EQ(service_.request_count(), c.served ? 0 : 1);
        // The entries' data hold no status: served, they read as unavailable.
        EXPECT_EQ(result.value().status, c.served ? Status::Unavailable : Status::Unseen);
        if (!c.served) {
            // Damaged: the store rewrote the file with the new entry alone.
            EXPECT_EQ(read_bytes(cache()), expand("{" + NEW_ENTRY + "}"));
        }
    }
}

TEST_F(VtTest, LoadingADamagedCacheGivesAnEmptyObject) {
    for (const std::string& bytes :
         {std::string("\xEF\xBB\xBF{}"), std::string("{\"a\": \"\xED\xA0\x80\"}"),
          std::string("[]"), std::string("\"text\""), std::string("{\"a\": 1} x"),
          std::string("{\"a\": NaN}"), std::string("{\"a\": 1}\0", 9)}) {
        write_bytes(cache(), bytes);
        EXPECT_EQ(vt::_load_cache(settings()), json::object()) << bytes;
    }
    write_bytes(cache(), R"({"x": {"fetched_at": 1}, "a": []})");
    EXPECT_EQ(layout(vt::_load_cache(settings())), R"({"x": {"fetched_at": 1}, "a": []})");
    fs::remove(cache());
    EXPECT_EQ(vt::_load_cache(settings()), json::object());
}

TEST_F(VtTest, StoringStampsWholeSecondsAndRewritesInPlace) {
    now_ = 1700000123.987;
    write_bytes(cache(), "{" + OTHER_A + "}");
    vt::_store_lookup("cccc", vt::make_unseen_report("cccc", "G"), settings());
    EXPECT_EQ(read_bytes(cache()),
              "{" + OTHER_A +
                  R"(, "cccc": {"fetched_at": 1700000123, "data": {"status": "unseen", )"
                  R"("sha256": "cccc", "label": "Not yet analysed by VirusTotal", )"
                  R"("vt_url": "G/cccc"}}})");

    // A second name for the file sees the new content: the file was rewritten, not replaced.
    const fs::path alias = dir_.path() / "alias.json";
    fs::create_hard_link(cache(), alias);
    vt::_store_lookup("cccc", vt::make_ok_report("cccc", 2, 1, 1, 0, "G"), settings());
    EXPECT_EQ(read_bytes(alias), read_bytes(cache()));
    EXPECT_EQ(read_bytes(alias),
              "{" + OTHER_A +
                  R"(, "cccc": {"fetched_at": 1700000123, "data": {"status": "ok", )"
                  R"("sha256": "cccc", "total": 2, "clean": 1, "malicious": 1, )"
                  R"("suspicious": 0, "label": "1/2 clean engines", "vt_url": "G/cccc"}}})");
}

}  // namespace
