#include "trust/virustotal.hpp"

#include <QFile>
#include <QList>
#include <QString>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <unordered_map>
#include <vector>

#include "base/config.hpp"
#include "base/system.hpp"
#include "base/trim.hpp"
#include "log/logger.hpp"
#include "trust/https_get.hpp"
#include "trust/trust_module.hpp"

namespace kelvara::virustotal {
namespace {

constexpr std::size_t BODY_PREVIEW_CHARS = 200;

const logger::Channel& vt_log() { return logger::get_logger("virustotal"); }

std::optional<long long> checked_add(long long a, long long b) {
    constexpr long long MAX = std::numeric_limits<long long>::max();
    constexpr long long MIN = std::numeric_limits<long long>::min();
    if ((b > 0 && a > MAX - b) || (b < 0 && a < MIN - b)) return std::nullopt;
    return a + b;
}

std::optional<long long> whole_number_from_text(std::string_view text) {
    text = trim(text, WHITE_SPACE);
    // One optional sign; from_chars reads a leading '-' but not a '+'.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    const std::size_t digits_from = !plus && !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() == digits_from ||
        text.find_first_not_of("0123456789", digits_from) != std::string_view::npos)
        return std::nullopt;
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{}) return std::nullopt;
    return value;
}

// The first `count` characters (code points) of a UTF-8 text; ill-formed bytes
// read as U+FFFD, as a lenient decoder shows them.
std::string first_characters(const std::string& bytes, std::size_t count) {
    const QList<uint> code_points =
        QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toUcs4();
    const qsizetype n = std::min<qsizetype>(code_points.size(), static_cast<qsizetype>(count));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(code_points.constData()), n)
        .toStdString();
}

// A float in its shortest round-trip form: the shortest digits that read back
// the same value (the closest of them), positional for exponents from -4 to 15,
// else with an exponent of at least two digits.
void write_float(std::string& out, double value) {
    char sci[32];  // "-d.ddde+XX"
    char* const end = std::to_chars(sci, sci + 31, value, std::chars_format::scientific).ptr;
    *end = '\0';
    const std::size_t from = sci[0] == '-' ? 1 : 0;
    const char* const e = std::strchr(sci, 'e');
    const int exponent = std::atoi(e + 1);
    std::string digits;
    for (const char* c = sci + from; c != e; ++c) {
        if (*c != '.') digits += *c;
    }
    const auto whole = static_cast<std::size_t>(exponent + 1);
    out.append(sci, from);
    if (exponent < -4 || exponent > 15) {
        out += digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") +
               (exponent < 0 ? "e-" : "e+") + (std::abs(exponent) < 10 ? "0" : "") +
               std::to_string(std::abs(exponent));
    } else if (exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (digits.size() <= whole) {
        out += digits + std::string(whole - digits.size(), '0') + ".0";
    } else {
        out += digits.substr(0, whole) + "." + digits.substr(whole);
    }
}

// A scalar as the JSON writer writes it, non-ASCII escaped; a finite float by write_float.
void write_scalar(std::string& out, const json& value) {
    if (value.is_number_float() && std::isfinite(value.get<double>())) {
        write_float(out, value.get<double>());
    } else {
        out += value.dump(-1, ' ', true, json::error_handler_t::replace);
    }
}

bool write_value(std::string& out, const json& value, std::size_t depth) {
    if (!value.is_structured()) {
        if (value.is_binary() || value.is_discarded()) return false;
        write_scalar(out, value);
        return true;
    }
    if (depth >= MAX_CACHE_DEPTH) return false;
    out += value.is_object() ? '{' : '[';
    bool first = true;
    for (const auto& item : value.items()) {
        if (!first) out += ", ";
        first = false;
        if (value.is_object()) {
            write_scalar(out, json(item.key()));
            out += ": ";
        }
        if (!write_value(out, item.value(), depth + 1)) return false;
    }
    out += value.is_object() ? '}' : ']';
    return true;
}

// Builds the cache object from the parser's events in one pass. Containers
// deeper than MAX_CACHE_DEPTH stop the parse, so no deep value is ever built.
// An ordered object finds a member by a linear search, so past a few members
// a hash index finds repeated names instead (the last value wins, in the first
// place), and loading stays linear in the file's size.
class CacheBuilder {
  public:
    json root;
    bool too_deep = false;  // the parse stopped at MAX_CACHE_DEPTH

    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(json::number_integer_t v) { return put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return put(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return put(v); }
    bool string(json::string_t& v) { return put(std::move(v)); }
    bool binary(json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool key(json::string_t& name) {
        key_ = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }

  private:
    static constexpr std::size_t INDEX_FROM = 16;
    struct Open {
        json* value;
        std::unordered_map<std::string, std::size_t> index;  // name -> place
    };

    json& slot() {
        if (open_.empty()) return root;
        Open& top = open_.back();
        if (top.value->is_array()) return top.value->emplace_back();
        auto& members =
            static_cast<json::object_t::Container&>(top.value->get_ref<json::object_t&>());
        if (members.size() < INDEX_FROM) {
            for (auto& member : members) {
                if (member.first == key_) return member.second;
            }
        } else {
            for (std::size_t i = top.index.size(); i < members.size(); ++i)
                top.index.emplace(members[i].first, i);
            const auto [it, added] = top.index.try_emplace(key_, members.size());
            if (!added) return members[it->second].second;
        }
        return members.emplace_back(std::move(key_), nullptr).second;
    }
    template <class Value>
    bool put(Value&& value) {
        slot() = std::forward<Value>(value);
        return true;
    }
    bool open(json&& container) {
        if (open_.size() >= MAX_CACHE_DEPTH) {
            too_deep = true;
            return false;
        }
        open_.push_back({&(slot() = std::move(container)), {}});
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    std::vector<Open> open_;
    std::string key_;
};

}  // namespace

// ---- Settings, constants and results ------------------------------------------------

bool enabled_in_this_build() { return config::VIRUSTOTAL_ENABLED; }

Settings Settings::defaults() {
    Settings s;
    s.enabled = enabled_in_this_build();
    s.api_key = std::string(config::VIRUSTOTAL_API_KEY);
    s.service_url = std::string(config::VIRUSTOTAL_SERVICE_URL);
    s.user_agent = std::string(config::USER_AGENT);
    s.timeout_seconds = config::HTTP_TIMEOUT_SECONDS;
    s.cache_ttl_hours = config::VIRUSTOTAL_CACHE_TTL_HOURS;
    s.cache_file = VT_CACHE_FILE();
    s.executable = _executable_path();
    s.now = [] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    s.steps = []() -> Result<Steps> {
        const Result<const trust_module::Functions*> module = trust_module::functions();
        if (!module) return failure(module.error());
        return Steps{module.value()->get, module.value()->sha256_file};
    };
    return s;
}

std::string VT_API_URL() {
    return std::string(config::VIRUSTOTAL_SERVICE_URL) + std::string(API_PATH);
}

std::string VT_GUI_URL() {
    return std::string(config::VIRUSTOTAL_SERVICE_URL) + std::string(GUI_PATH);
}

std::filesystem::path VT_CACHE_FILE() { return config::APP_DIR() / "vt_cache.json"; }

TrustReport make_ok_report(const std::string& sha256, long long total, long long clean,
                           long long malicious, long long suspicious, const std::string& gui_url) {
    return {.status = TrustReport::Status::Ok,
            .sha256 = sha256,
            .total = total,
            .clean = clean,
            .malicious = malicious,
            .suspicious = suspicious,
            .label = total != 0
                         ? std::to_string(clean) + "/" + std::to_string(total) + " clean engines"
                         : std::string("Awaiting analysis"),
            .vt_url = gui_url + "/" + sha256};
}

TrustReport make_unseen_report(const std::string& sha256, const std::string& gui_url) {
    return {.status = TrustReport::Status::Unseen,
            .sha256 = sha256,
            .label = "Not yet analysed by VirusTotal",
            .vt_url = gui_url + "/" + sha256};
}

TrustReport make_unavailable_report(const std::string& sha256, bool rate_limited) {
    return {.status = TrustReport::Status::Unavailable,
            .sha256 = sha256,
            .label =
                rate_limited ? "Trust score unavailable (rate limited)" : "Trust score unavailable",
            .vt_url = {}};
}

// ---- The report at the cache boundary -----------------------------------------------

namespace {

const json* member(const json& object, const char* name) {
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

std::string text_of(const json* value) {
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

// 0 when missing or empty, else the whole-number conversion.
std::optional<long long> counter_of(const json* value) {
    if (value == nullptr || is_empty_value(*value)) return 0;
    return to_whole_number(*value);
}

}  // namespace

void to_json(json& out, const TrustReport& report) {
    using Status = TrustReport::Status;
    out = json::object();
    out["status"] = report.status == Status::Ok       ? "ok"
                    : report.status == Status::Unseen ? "unseen"
                                                      : "unavailable";
    out["sha256"] = report.sha256;
    if (report.status == Status::Ok) {
        out["total"] = report.total;
        out["clean"] = report.clean;
        out["malicious"] = report.malicious;
        out["suspicious"] = report.suspicious;
    }
    out["label"] = report.label;
    if (report.status != Status::Unavailable) out["vt_url"] = report.vt_url;
}

void from_json(const json& in, TrustReport& report) {
    report = TrustReport{};
    if (!in.is_object()) return;
    report.sha256 = text_of(member(in, "sha256"));
    report.total = counter_of(member(in, "total")).value_or(0);
    report.clean = counter_of(member(in, "clean")).value_or(0);
    const json* label = member(in, "label");
    report.label = label != nullptr ? text_of(label) : std::string("Trust score unavailable");
    report.vt_url = text_of(member(in, "vt_url"));
    const std::optional<long long> malicious = counter_of(member(in, "malicious"));
    const std::optional<long long> suspicious = counter_of(member(in, "suspicious"));
    if (!malicious || !suspicious) return;
    report.malicious = *malicious;
    report.suspicious = *suspicious;
    const std::string status = text_of(member(in, "status"));
    // The label of an "ok" report with nothing malicious is what the badge quotes.
    const bool label_readable = label == nullptr || label->is_string();
    if (status == "ok" && (*malicious != 0 || label_readable)) {
        report.status = TrustReport::Status::Ok;
    } else if (status == "unseen") {
        report.status = TrustReport::Status::Unseen;
    }
}

// ---- Conversions and the cache file's layout -----------------------------------------

std::optional<long long> to_whole_number(const json& value) {
    switch (value.type()) {
        case json::value_t::boolean:
            return value.get<bool>() ? 1 : 0;
        case json::value_t::number_integer:
            return value.get<std::int64_t>();
        case json::value_t::number_unsigned: {
            const auto v = value.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<long long>::max()))
                return std::nullopt;
            return static_cast<long long>(v);
        }
        case json::value_t::number_float: {
            const double t = std::trunc(value.get<double>());
            // 2^63 is exact as a double; the range of long long is [-2^63, 2^63). NaN fails both.
            if (!(t >= -9223372036854775808.0 && t < 9223372036854775808.0)) return std::nullopt;
            return static_cast<long long>(t);
        }
        case json::value_t::string:
            return whole_number_from_text(value.get_ref<const std::string&>());
        default:
            return std::nullopt;
    }
}

bool is_empty_value(const json& value) {
    if (value.is_string()) return value.get_ref<const std::string&>().empty();
    if (value.is_boolean()) return !value.get<bool>();
    if (value.is_number()) return value == 0;
    return value.is_null() || (value.is_structured() && value.empty());
}

std::optional<std::string> format_cache(const json& value) {
    std::string out;
    if (!write_value(out, value, 0)) return std::nullopt;
    return out;
}

std::optional<json> parse_bounded_json(std::string_view bytes, bool* too_deep) {
    // The parser would skip a byte-order mark, and take a NUL byte for the end of
    // its input; the cache file never holds either. It rejects ill-formed UTF-8
    // inside texts and any non-ASCII byte outside them, so this also tests the encoding.
    if (bytes.starts_with("\xEF\xBB\xBF") || bytes.find('\0') != std::string_view::npos)
        return std::nullopt;
    CacheBuilder builder;
    if (!json::sax_parse(bytes.begin(), bytes.end(), &builder)) {
        if (too_deep != nullptr) *too_deep = builder.too_deep;
        return std::nullopt;
    }
    return std::move(builder.root);
}

json parse_cache(std::string_view bytes) {
    std::optional<json> value = parse_bounded_json(bytes);
    if (!value || !value->is_object()) return json::object();
    return std::move(*value);
}

namespace {

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::optional<char32_t> hex4(std::string_view text, std::size_t at) {
    if (at + 4 > text.size()) return std::nullopt;
    char32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
}

// The text with its JSON escapes decoded wherever they stand; anything that
// is not an escape stays as it is.
std::string json_unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        const char e = text[i + 1];
        const std::string_view simple = "\"\\/bfnrt";
        const std::string_view decoded = "\"\\/\b\f\n\r\t";
        if (const std::size_t k = simple.find(e); k != std::string_view::npos) {
            out += decoded[k];
            ++i;
        } else if (const auto unit = e == 'u' ? hex4(text, i + 2) : std::nullopt) {
            char32_t c = *unit;
            i += 5;
            if (c >= 0xD800 && c < 0xDC00 && i + 2 < text.size() && text[i + 1] == '\\' &&
                text[i + 2] == 'u') {
                if (const auto low = hex4(text, i + 3); low && *low >= 0xDC00 && *low < 0xE000) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (*low - 0xDC00);
                    i += 6;
                }
            }
            append_utf8(out, c >= 0xD800 && c < 0xE000 ? 0xFFFD : c);
        } else {
            out += text[i];
        }
    }
    return out;
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text with every echo of the secret (in any case, and with any line
// breaks inside it) replaced by "***".
std::string masked(const std::string& text, const std::string& secret) {
    // The text without its line breaks, folded, and where each of its characters came from.
    std::string folded;
    std::vector<std::size_t> from;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') continue;
        folded += ascii_lower(text[i]);
        from.push_back(i);
    }
    std::string key(secret.size(), '\0');
    std::transform(secret.begin(), secret.end(), key.begin(), ascii_lower);
    std::string out;
    std::size_t plain = 0;
    for (std::size_t pos = 0; (pos = folded.find(key, pos)) != std::string::npos;
         pos += key.size()) {
        out.append(text, plain, from[pos] - plain).append("***");
        plain = from[pos + key.size() - 1] + 1;
    }
    return out.append(text, plain);
}

}  // namespace

std::string body_preview(const std::string& body, const std::string& secret, std::size_t count) {
    std::string text = json_unescaped(body);
    if (!secret.empty()) text = masked(text, secret);
    std::string shown;
    for (const char c : first_characters(text, count)) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) {
            shown += c;
            continue;
        }
        const std::string_view named = c == '\n'   ? "\\n"
                                       : c == '\r' ? "\\r"
                                       : c == '\t' ? "\\t"
                                                   : "";
        if (!named.empty()) {
            shown += named;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", u);
            shown += hex;
        }
    }
    return shown;
}

// ---- Hashing ------------------------------------------------------------------------------

std::filesystem::path _executable_path() { return sys::executable_path(); }

namespace {

Result<Steps> steps_of(const Settings& settings) {
    if (!settings.steps) return failure("no steps were given");
    return settings.steps();
}

Result<std::string> sha256_of_executable(const Steps& steps, const Settings& settings) {
    const std::filesystem::path& path = settings.executable;
    if (path.empty()) return failure("the path of the running executable is unknown");
    Result<std::string> hex = steps.sha256_file(path);
    if (hex)
        vt_log().info("Computed SHA-256 of %s = %s", path.filename(),
                      hex.value().substr(0, 16) + "...");
    return hex;
}

}  // namespace

Result<std::string> compute_executable_sha256(const Settings& settings) {
    const Result<Steps> steps = steps_of(settings);
    if (!steps) return failure(steps.error());
    return sha256_of_executable(steps.value(), settings);
}

// ---- Cache ----------------------------------------------------------------------------------

json _load_cache(const Settings& settings) {
    const std::optional<std::string> bytes =
        sys::read_regular_file(settings.cache_file, MAX_CACHE_BYTES);
    return bytes ? parse_cache(*bytes) : json::object();
}

bool _save_cache(const json& data, const Settings& settings) {
    const std::optional<std::string> text = format_cache(data);
    std::string error = text ? "" : "the cache nests too deeply to be written";
    // Only a regular file is rewritten: opening a FIFO in its place would wait for good.
    std::error_code ec;
    const auto kind = std::filesystem::status(settings.cache_file, ec).type();
    if (error.empty() && kind != std::filesystem::file_type::regular &&
        kind != std::filesystem::file_type::not_found)
        error = sys::path_to_utf8(settings.cache_file) + ": not a regular file";
    if (error.empty()) {
        // Emptied and rewritten in place, never exchanged through a temporary file.
        QFile file(QString::fromStdString(sys::path_to_utf8(settings.cache_file)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(text->data(), static_cast<qint64>(text->size())) !=
                static_cast<qint64>(text->size()) ||
            !file.flush())
            error =
                sys::path_to_utf8(settings.cache_file) + ": " + file.errorString().toStdString();
    }
    if (error.empty()) return true;
    vt_log().debug("VT cache write failed: %s", error);
    return false;
}

std::optional<TrustReport> _cached_lookup(const std::string& sha256, const Settings& settings) {
    const json cache = _load_cache(settings);
    const auto entry = cache.find(sha256);
    if (entry == cache.end() || !entry->is_object() || entry->empty()) return std::nullopt;
    // An entry without a stamp counts as stored at the Unix epoch.
    const auto stamp = entry->find("fetched_at");
    if (stamp != entry->end() && !stamp->is_number()) return std::nullopt;
    const double fetched_at = stamp != entry->end() ? stamp->get<double>() : 0.0;
    // A stamp in the future was not made by this clock: it proves nothing.
    const double age = settings.now() - fetched_at;
    if (age < 0 || age > settings.cache_ttl_hours * 3600.0) return std::nullopt;
    const auto data = entry->find("data");
    if (data == entry->end() || !data->is_object()) return std::nullopt;
    return data->get<TrustReport>();
}

void _store_lookup(const std::string& sha256, const TrustReport& report, const Settings& settings) {
    // Read again: the copy of the lookup may be stale by now.
    json cache = _load_cache(settings);
    cache[sha256] = {{"fetched_at", static_cast<long long>(std::trunc(settings.now()))},
                     {"data", report}};  // an existing member keeps its place
    (void)_save_cache(cache, settings);
}

// ---- The service ------------------------------------------------------------------------

std::optional<TrustReport> _parse_stats(const json& payload, const std::string& sha256,
                                        const Settings& settings) {
    // A missing member counts as an empty object; one that is present must be an object.
    static const json EMPTY = json::object();
    const auto member_object = [](const json* parent, const char* name) -> const json* {
        if (parent == nullptr || !parent->is_object()) return nullptr;
        const auto it = parent->find(name);
        if (it == parent->end()) return &EMPTY;
        return it->is_object() ? &*it : nullptr;
    };
    const json* attributes = member_object(member_object(&payload, "data"), "attributes");
    if (attributes == nullptr) return std::nullopt;
    const auto stats_it = attributes->find("last_analysis_stats");
    const json& stats =
        stats_it == attributes->end() || is_empty_value(*stats_it) ? EMPTY : *stats_it;
    if (!stats.is_object()) return std::nullopt;

    const auto counter = [&](const char* name) {
        const auto it = stats.find(name);
        return it == stats.end() ? std::optional<long long>(0) : to_whole_number(*it);
    };
    const auto malicious = counter("malicious");
    const auto suspicious = counter("suspicious");
    const auto harmless = counter("harmless");
    const auto undetected = counter("undetected");
    if (!malicious || !suspicious || !harmless || !undetected) return std::nullopt;
    std::optional<long long> total = 0;
    for (const auto& item : stats.items()) {
        if (const auto n = to_whole_number(item.value()); n && total)
            total = checked_add(*total, *n);
    }
    const auto clean = checked_add(*harmless, *undetected);
    if (!total || !clean) return std::nullopt;
    return make_ok_report(sha256, *total, *clean, *malicious, *suspicious, settings.gui_url());
}

TrustReport _lookup_remote(const std::string& sha256, const Steps& steps,
                           const Settings& settings) {
    const https::Answer answer = steps.get({
        .url = settings.api_url() + "/" + sha256,
        .headers = {{"x-apikey", settings.api_key},
                    {"accept", "application/json"},
                    {"User-Agent", settings.user_agent}},
        .idle_timeout_seconds = settings.timeout_seconds,
        .deadline_seconds = settings.deadline_seconds,
        .trusted_roots_pem = settings.trusted_roots_pem,
    });
    if (answer.state != https::Answer::State::Complete) {
        vt_log().info("VT network error: %s",
                      body_preview(answer.problem, settings.api_key, answer.problem.size()));
        return make_unavailable_report(sha256);
    }
    if (answer.status == 404) {
        vt_log().info("VT: hash not yet seen by VirusTotal");
        return make_unseen_report(sha256, settings.gui_url());
    }
    if (answer.status == 429) {
        vt_log().info("VT: rate-limited");
        return make_unavailable_report(sha256, true);
    }
    if (answer.status == 401 || answer.status == 403) {
        // The answer to a refused key may echo it in any form: none of it is kept.
        vt_log().warning("VT HTTP %s", answer.status);
        return make_unavailable_report(sha256);
    }
    if (answer.status != 200) {
        vt_log().warning("VT HTTP %s body=%s", answer.status,
                         body_preview(answer.body, settings.api_key, BODY_PREVIEW_CHARS));
        return make_unavailable_report(sha256);
    }
    bool too_deep = false;
    const std::optional<json> payload = parse_bounded_json(answer.body, &too_deep);
    if (!payload) {
        if (too_deep)
            vt_log().warning("VT: answer refused: nested deeper than %s levels", MAX_CACHE_DEPTH);
        return make_unavailable_report(sha256);
    }
    return _parse_stats(*payload, sha256, settings).value_or(make_unavailable_report(sha256));
}

Result<TrustReport> fetch_trust_score(const Settings& settings) {
    // The one place that catches: a failure of any step (an allocation, the
    // file system) ends the lookup without a report rather than the worker.
    try {
        if (!settings.enabled || settings.api_key.empty())
            return failure("the trust lookup is switched off");
        const Result<Steps> steps = steps_of(settings);
        if (!steps) {
            vt_log().warning("VT: no lookup module: %s", steps.error());
            return failure("no lookup module: " + steps.error());
        }
        const Result<std::string> sha256 = sha256_of_executable(steps.value(), settings);
        if (!sha256) {
            vt_log().warning("Cannot read executable to hash: %s", sha256.error());
            return failure("cannot read executable to hash: " + sha256.error());
        }
        if (std::optional<TrustReport> cached = _cached_lookup(sha256.value(), settings)) {
            vt_log().info("VT: served from cache");
            return std::move(*cached);
        }
        TrustReport report = _lookup_remote(sha256.value(), steps.value(), settings);
        if (report.status != TrustReport::Status::Unavailable)
            _store_lookup(sha256.value(), report, settings);
        return report;
    } catch (...) {
        return failure("lookup failed");  // short enough to need no allocation
    }
}

}  // namespace kelvara::virustotal
