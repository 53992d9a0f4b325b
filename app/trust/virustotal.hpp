#pragma once
// The trust-score lookup: hashes the program's own executable, asks the
// VirusTotal file-report endpoint (API v3) about that digest once per run, and
// keeps the answers that describe the build in a small JSON cache in the data
// folder. Only the digest leaves the machine. Everything the lookup reads from
// its surroundings comes in through one Settings value, so that the compiled-in
// configuration is the default and tests can replace each part. No failure
// leaves this module as an exception; it reports through its result and its
// "virustotal" log channel. The API key never reaches the log.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "trust/https_get.hpp"

namespace kelvara::virustotal {

using json = nlohmann::ordered_json;

// The trust report of one build: what the lookup returns, the cache keeps and
// the badge shows. The cache holds it as a JSON object whose members depend
// on the status (to_json below); a report read back from the cache goes
// through from_json, which reads a damaged entry as an unavailable report.
struct TrustReport {
    enum class Status { Ok, Unseen, Unavailable };
    Status status = Status::Unavailable;
    std::string sha256{};
    // The scan's counters (Ok): engines in all, those that found nothing,
    // and those that found the build malicious or suspicious.
    long long total = 0;
    long long clean = 0;
    long long malicious = 0;
    long long suspicious = 0;
    std::string label{};   // the verdict in words, as the badge quotes it
    std::string vt_url{};  // the report page (Ok and Unseen)

    friend bool operator==(const TrustReport&, const TrustReport&) = default;
};

// The cache's form of a report: "status" ("ok", "unseen", "unavailable"),
// "sha256", for "ok" the four counters, "label", and but for "unavailable"
// "vt_url", in that order.
void to_json(json& out, const TrustReport& report);
// A report from the cache's form, never throwing. Counters are read by
// to_whole_number (missing or empty: 0; clean and total also 0 when they do
// not convert); a label that is missing reads "Trust score unavailable"; a
// member that is not text reads as empty. Unavailable: a value that is not an
// object, a status other than "ok" and "unseen", a malicious or suspicious
// counter that does not convert, and an "ok" report with nothing malicious
// whose label is not text.
void from_json(const json& in, TrustReport& report);

// Unix time in seconds, fraction included.
using Clock = std::function<double()>;

// The two steps of a lookup that need libraries of their own: the HTTPS GET
// (Qt Network and its TLS back end) and the file digest (the crypto library).
struct Steps {
    std::function<https::Answer(const https::Request&)> get;
    std::function<Result<std::string>(const std::filesystem::path&)> sha256_file;
};
// Gives the steps for a lookup, or the failure of the state "no module":
// they cannot be had (the program's module cannot be loaded, or is not this
// build's).
using StepsSource = std::function<Result<Steps>()>;

// Paths of the file-report endpoint and of the report pages under the
// service's address.
inline constexpr std::string_view API_PATH = "/api/v3/files";
inline constexpr std::string_view GUI_PATH = "/gui/file";

// A cache file nested deeper or larger than this is not one the program
// wrote; it counts as damaged, and so as empty.
inline constexpr std::size_t MAX_CACHE_DEPTH = 64;
inline constexpr std::uintmax_t MAX_CACHE_BYTES = 4 * 1024 * 1024;
// The whole exchange with the service, however steadily it trickles.
inline constexpr int EXCHANGE_DEADLINE_SECONDS = 60;

struct Settings {
    bool enabled = false;
    std::string api_key;
    // Scheme and host of the service, without a path ("https://www.virustotal.com").
    std::string service_url;
    std::string user_agent;
    int timeout_seconds = 15;  // each wait: connecting, and each wait for data
    int deadline_seconds = EXCHANGE_DEADLINE_SECONDS;
    int cache_ttl_hours = 24;
    std::filesystem::path cache_file;
    // The file that stands for the running build.
    std::filesystem::path executable;
    Clock now;
    // Asked once a lookup is switched on, before its first step. The
    // program's come from the trust lookup's module, loaded by the first
    // lookup (trust_module::functions); tests link the real ones in or fake them.
    StepsSource steps;
    // PEM text of root certificates that this one request trusts instead of the
    // system's store. Empty in the program, which verifies against the
    // system's trusted roots; tests name the CA of their local server here.
    std::string trusted_roots_pem;

    // The compiled-in configuration: switch (enabled_in_this_build), key,
    // service address, time-outs, lifetime, VT_CACHE_FILE, the running
    // executable, the system clock and the steps of the trust lookup's module.
    [[nodiscard]] static Settings defaults();

    // VT_API_URL and VT_GUI_URL for this service address.
    [[nodiscard]] std::string api_url() const { return service_url + std::string(API_PATH); }
    [[nodiscard]] std::string gui_url() const { return service_url + std::string(GUI_PATH); }
};

// Whether this build looks the trust score up (VIRUSTOTAL_ENABLED), read here
// alone: the default settings and the window's badge both follow it.
[[nodiscard]] bool enabled_in_this_build();

// The module's constants for the compiled-in service address.
[[nodiscard]] std::string VT_API_URL();
[[nodiscard]] std::string VT_GUI_URL();
// vt_cache.json in APP_DIR.
[[nodiscard]] std::filesystem::path VT_CACHE_FILE();

// Builders of the three kinds of report, with their labels and report pages.
[[nodiscard]] TrustReport make_ok_report(const std::string& sha256, long long total,
                                         long long clean, long long malicious, long long suspicious,
                                         const std::string& gui_url);
[[nodiscard]] TrustReport make_unseen_report(const std::string& sha256, const std::string& gui_url);
[[nodiscard]] TrustReport make_unavailable_report(const std::string& sha256,
                                                  bool rate_limited = false);

// The one conversion of counters to whole numbers: a finite number with its
// fraction cut off toward zero, true/false as 1/0, a text holding an optionally
// signed whole decimal number with blanks around it. Nothing else converts
// (null, other texts, lists, objects, NaN, infinities), nor a value outside
// the range of long long.
[[nodiscard]] std::optional<long long> to_whole_number(const json& value);

// True for the values that count as empty: null, false, 0, "", [] and {}.
[[nodiscard]] bool is_empty_value(const json& value);

// The cache file's text in its one-line layout: ", " and ": "
// separators, every character outside ASCII as a \uXXXX escape, floats in
// their shortest round-trip form. Nullopt past MAX_CACHE_DEPTH levels.
[[nodiscard]] std::optional<std::string> format_cache(const json& value);

// The cache object of a cache file's bytes, in one pass over them; an empty
// object when they are not UTF-8 JSON (a byte-order mark included), not an
// object, or nested deeper than MAX_CACHE_DEPTH.
[[nodiscard]] json parse_cache(std::string_view bytes);

// Any JSON value of the bytes with the cache's bounds (UTF-8, no byte-order
// mark, at most MAX_CACHE_DEPTH levels), for the service's answer too;
// nullopt when they break one, with *too_deep (when given) set when it was
// the depth.
[[nodiscard]] std::optional<json> parse_bounded_json(std::string_view bytes,
                                                     bool* too_deep = nullptr);

// What a record may show of an error answer's body: its JSON escapes decoded,
// every echo of `secret` masked whatever its case and wherever line breaks
// cut it (an answer may wrap a long line), control characters written
// as escapes ("\n" as text), at most `count` characters.
[[nodiscard]] std::string body_preview(const std::string& body, const std::string& secret,
                                       std::size_t count);

// Public operations.

// The trust report of the running build; a failure, saying why, when the
// lookup is switched off (switch off or key empty), its steps cannot be had
// (no module), or the executable cannot be hashed. Blocks while hashing and,
// at most once, while waiting for the service; call it off the UI thread.
// Never throws.
[[nodiscard]] Result<TrustReport> fetch_trust_score(
    const Settings& settings = Settings::defaults());

// SHA-256 of the executable in 64 lowercase hexadecimal digits, by the
// settings' digest step; a failure "path: system error text" when it cannot
// be located, opened or read, or the steps' failure when they cannot be had.
[[nodiscard]] Result<std::string> compute_executable_sha256(
    const Settings& settings = Settings::defaults());

// Internal operations, public for the tests.

// The path of the running executable as the system reports it.
[[nodiscard]] std::filesystem::path _executable_path();

// The cache object; an empty object when the file is missing, unreadable,
// not a regular file (never waited on), larger than MAX_CACHE_BYTES or
// damaged (see parse_cache).
[[nodiscard]] json _load_cache(const Settings& settings = Settings::defaults());

// Rewrites the whole cache file in place. False (and a DEBUG record) when the
// file cannot be written.
bool _save_cache(const json& data, const Settings& settings = Settings::defaults());

// The stored report when the digest's entry is fresh, else nullopt.
[[nodiscard]] std::optional<TrustReport> _cached_lookup(
    const std::string& sha256, const Settings& settings = Settings::defaults());

// Stores a new entry for the digest, in place when one exists, and rewrites the file.
void _store_lookup(const std::string& sha256, const TrustReport& report,
                   const Settings& settings = Settings::defaults());

// The "ok" report for the counters of a 200 answer; nullopt when the answer
// is not laid out as the counter reading requires.
[[nodiscard]] std::optional<TrustReport> _parse_stats(
    const json& payload, const std::string& sha256,
    const Settings& settings = Settings::defaults());

// One GET of the file report over a new TLS connection, by the GET step;
// always a report.
[[nodiscard]] TrustReport _lookup_remote(const std::string& sha256, const Steps& steps,
                                         const Settings& settings = Settings::defaults());

}  // namespace kelvara::virustotal
