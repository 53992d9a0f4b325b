#include "virustotal.hpp"

#include <QByteArray>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "config.hpp"
#include "logger.hpp"
#include "system.hpp"

namespace kelvara::virustotal {
namespace {

constexpr std::size_t HASH_CHUNK_BYTES = 65536;
constexpr std::size_t BODY_PREVIEW_CHARS = 200;
// Deeper values than this are not written back; a cache nested like that is
// not one this program wrote, and a recursive writer must stop somewhere.
constexpr int MAX_WRITE_DEPTH = 256;

const logger::Channel& vt_log() { return logger::get_logger("virustotal"); }

double system_clock_seconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

QString to_qstring(const std::filesystem::path& path) {
    return QString::fromStdString(sys::path_to_utf8(path));
}

std::optional<long long> checked_add(long long a, long long b) {
    if ((b > 0 && a > std::numeric_limits<long long>::max() - b) ||
        (b < 0 && a < std::numeric_limits<long long>::min() - b)) {
        return std::nullopt;
    }
    return a + b;
}

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::optional<long long> whole_number_from_text(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const std::size_t digits_from = !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() == digits_from) return std::nullopt;
    for (std::size_t i = digits_from; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// ---- The cache file's layout ------------------------------------------------

void append_hex4(std::string& out, unsigned value) {
    static constexpr char HEX[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += HEX[(value >> shift) & 0xF];
}

// Decodes one UTF-8 sequence at s[i]; advances i. Ill-formed input yields U+FFFD.
char32_t next_code_point(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int length = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + length > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += length;
    return cp;
}

void write_string(std::string& out, std::string_view s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const char32_t cp = next_code_point(s, i);
        switch (cp) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (cp >= 0x20 && cp <= 0x7E) {
                    out += static_cast<char>(cp);
                } else if (cp < 0x10000) {
                    append_hex4(out, static_cast<unsigned>(cp));
                } else {
                    const char32_t v = cp - 0x10000;
                    append_hex4(out, static_cast<unsigned>(0xD800 + (v >> 10)));
                    append_hex4(out, static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
                }
        }
    }
    out += '"';
}

// A float as Python's repr writes it: the shortest digits that read back the
// same value, positional between 1e-4 and 1e16 (with ".0" when whole),
// otherwise d.ddde+XX.
void write_float(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    if (ec != std::errc{}) {
        out += "0.0";
        return;
    }
    std::string_view sci(buf, static_cast<std::size_t>(end - buf));
    bool negative = false;
    if (!sci.empty() && sci.front() == '-') {
        negative = true;
        sci.remove_prefix(1);
    }
    const std::size_t e_pos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e_pos)) {
        if (c != '.') digits += c;
    }
    int exponent = 0;
    const std::string_view exp_text = sci.substr(e_pos + 1);
    const char* exp_begin = exp_text.data() + (exp_text.front() == '+' ? 1 : 0);
    std::from_chars(exp_begin, exp_text.data() + exp_text.size(), exponent);
    const int point = exponent + 1;  // position of the decimal point within digits
    const int count = static_cast<int>(digits.size());

    if (negative) out += '-';
    if (point <= -4 || point > 16) {
        out += digits[0];
        if (count > 1) out.append(".").append(digits, 1);
        out += 'e';
        out += exponent < 0 ? '-' : '+';
        const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
        if (magnitude.size() < 2) out += '0';
        out += magnitude;
    } else if (point <= 0) {
        out.append("0.").append(static_cast<std::size_t>(-point), '0').append(digits);
    } else if (point >= count) {
        out.append(digits).append(static_cast<std::size_t>(point - count), '0').append(".0");
    } else {
        out.append(digits, 0, point).append(".").append(digits, point);
    }
}

bool write_value(std::string& out, const json& value, int depth) {
    if (depth > MAX_WRITE_DEPTH) return false;
    switch (value.type()) {
        case json::value_t::null: out += "null"; return true;
        case json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; return true;
        case json::value_t::number_integer:
            out += std::to_string(value.get<std::int64_t>());
            return true;
        case json::value_t::number_unsigned:
            out += std::to_string(value.get<std::uint64_t>());
            return true;
        case json::value_t::number_float: write_float(out, value.get<double>()); return true;
        case json::value_t::string:
            write_string(out, value.get_ref<const std::string&>());
            return true;
        case json::value_t::array: {
            out += '[';
            bool first = true;
            for (const json& element : value) {
                if (!first) out += ", ";
                first = false;
                if (!write_value(out, element, depth + 1)) return false;
            }
            out += ']';
            return true;
        }
        case json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, element] : value.items()) {
                if (!first) out += ", ";
                first = false;
                write_string(out, key);
                out += ": ";
                if (!write_value(out, element, depth + 1)) return false;
            }
            out += '}';
            return true;
        }
        case json::value_t::binary:
        case json::value_t::discarded: return false;
    }
    return false;
}

// The first `count` characters (code points) of a UTF-8 text; ill-formed bytes
// read as U+FFFD, as a lenient decoder shows them.
std::string first_characters(const QByteArray& bytes, std::size_t count) {
    const QList<uint> code_points = QString::fromUtf8(bytes).toUcs4();
    const qsizetype n = std::min<qsizetype>(code_points.size(), static_cast<qsizetype>(count));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(code_points.constData()), n)
        .toStdString();
}

// Transport failures: no HTTP answer, or one that was cut off or malformed.
// HTTP error statuses also set an error code (ContentNotFoundError for 404, ...),
// so the status attribute alone does not tell them apart.
bool is_transport_failure(QNetworkReply::NetworkError error, bool has_status) {
    if (error == QNetworkReply::NoError) return false;
    if (!has_status) return true;
    return error < 100 || error == QNetworkReply::ProtocolFailure ||
           error == QNetworkReply::ProtocolUnknownError;
}

}  // namespace

// ---- Settings and constants --------------------------------------------------

Settings Settings::defaults() {
    Settings s;
    s.enabled = config::VIRUSTOTAL_ENABLED;
    s.api_key = std::string(config::VIRUSTOTAL_API_KEY);
    s.service_url = std::string(config::VIRUSTOTAL_SERVICE_URL);
    s.user_agent = std::string(config::USER_AGENT);
    s.timeout_seconds = config::HTTP_TIMEOUT_SECONDS;
    s.cache_ttl_hours = config::VIRUSTOTAL_CACHE_TTL_HOURS;
    s.cache_file = VT_CACHE_FILE();
    s.executable = _executable_path();
    s.now = system_clock_seconds;
    return s;
}

std::string VT_API_URL() { return std::string(config::VIRUSTOTAL_SERVICE_URL) + "/api/v3/files"; }

std::string VT_GUI_URL() { return std::string(config::VIRUSTOTAL_SERVICE_URL) + "/gui/file"; }

std::filesystem::path VT_CACHE_FILE() { return config::APP_DIR() / "vt_cache.json"; }

// ---- Results -------------------------------------------------------------------

TrustResult make_ok_result(const std::string& sha256, long long total, long long clean,
                           long long malicious, long long suspicious, const std::string& gui_url) {
    TrustResult r = json::object();
    r["status"] = "ok";
    r["sha256"] = sha256;
    r["total"] = total;
    r["clean"] = clean;
    r["malicious"] = malicious;
    r["suspicious"] = suspicious;
    r["label"] = total != 0 ? std::to_string(clean) + "/" + std::to_string(total) + " clean engines"
                            : std::string("Awaiting analysis");
    r["vt_url"] = gui_url + "/" + sha256;
    return r;
}

TrustResult make_unseen_result(const std::string& sha256, const std::string& gui_url) {
    TrustResult r = json::object();
    r["status"] = "unseen";
    r["sha256"] = sha256;
    r["label"] = "Not yet analysed by VirusTotal";
    r["vt_url"] = gui_url + "/" + sha256;
    return r;
}

TrustResult make_unavailable_result(const std::string& sha256, bool rate_limited) {
    TrustResult r = json::object();
    r["status"] = "unavailable";
    r["sha256"] = sha256;
    r["label"] = rate_limited ? "Trust score unavailable (rate limited)" : "Trust score unavailable";
    return r;
}

// ---- Conversions -----------------------------------------------------------------

std::optional<long long> to_whole_number(const json& value) {
    switch (value.type()) {
        case json::value_t::boolean: return value.get<bool>() ? 1 : 0;
        case json::value_t::number_integer: return value.get<std::int64_t>();
        case json::value_t::number_unsigned: {
            const auto v = value.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<long long>::max()))
                return std::nullopt;
            return static_cast<long long>(v);
        }
        case json::value_t::number_float: {
            const double v = value.get<double>();
            if (!std::isfinite(v)) return std::nullopt;
            const double t = std::trunc(v);
            // 2^63 is exact as a double; the range of long long is [-2^63, 2^63).
            if (t < -9223372036854775808.0 || t >= 9223372036854775808.0) return std::nullopt;
            return static_cast<long long>(t);
        }
        case json::value_t::string:
            return whole_number_from_text(value.get_ref<const std::string&>());
        default: return std::nullopt;
    }
}

bool is_empty_value(const json& value) {
    switch (value.type()) {
        case json::value_t::null: return true;
        case json::value_t::boolean: return !value.get<bool>();
        case json::value_t::number_integer: return value.get<std::int64_t>() == 0;
        case json::value_t::number_unsigned: return value.get<std::uint64_t>() == 0;
        case json::value_t::number_float: return value.get<double>() == 0.0;
        case json::value_t::string:
        case json::value_t::array:
        case json::value_t::object: return value.empty();
        default: return false;
    }
}

std::optional<std::string> dump_cache_layout(const json& value) {
    std::string out;
    if (!write_value(out, value, 0)) return std::nullopt;
    return out;
}

// ---- Hashing ---------------------------------------------------------------------

std::filesystem::path _executable_path() { return sys::executable_path(); }

std::optional<std::string> compute_executable_sha256(std::string& error, const Settings& settings) {
    const std::filesystem::path& path = settings.executable;
    if (path.empty()) {
        error = "the path of the running executable is unknown";
        return std::nullopt;
    }
    std::string hex;
    {
        QFile file(to_qstring(path));  // closed when it goes out of scope, also after a failed read
        if (!file.open(QIODevice::ReadOnly)) {
            error = sys::path_to_utf8(path) + ": " + file.errorString().toStdString();
            return std::nullopt;
        }
        QCryptographicHash hash(QCryptographicHash::Sha256);
        std::vector<char> chunk(HASH_CHUNK_BYTES);
        for (;;) {
            const qint64 n = file.read(chunk.data(), static_cast<qint64>(chunk.size()));
            if (n < 0) {
                error = sys::path_to_utf8(path) + ": " + file.errorString().toStdString();
                return std::nullopt;
            }
            if (n == 0) break;
            hash.addData(QByteArrayView(chunk.data(), n));
        }
        hex = hash.result().toHex().toStdString();
    }
    vt_log().info("Computed SHA-256 of %s = %s", path.filename(), hex.substr(0, 16) + "...");
    return hex;
}

// ---- Cache -------------------------------------------------------------------------

json _load_cache(const Settings& settings) {
    try {
        QFile file(to_qstring(settings.cache_file));
        if (!file.exists() || !file.open(QIODevice::ReadOnly)) return json::object();
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) return json::object();
        // The parser would skip a byte-order mark; the cache file never has one.
        if (bytes.startsWith("\xEF\xBB\xBF")) return json::object();
        // The parser rejects ill-formed UTF-8 inside texts and any non-ASCII
        // byte outside them, so this also tests the encoding.
        json parsed = json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) return json::object();
        return parsed;
    } catch (...) {
        return json::object();
    }
}

bool _save_cache(const json& data, const Settings& settings) {
    std::string error;
    try {
        const std::optional<std::string> text = dump_cache_layout(data);
        if (!text) {
            error = "the cache nests too deeply to be written";
        } else {
            // Emptied and rewritten in place, never exchanged through a temporary file.
            QFile file(to_qstring(settings.cache_file));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                error = sys::path_to_utf8(settings.cache_file) + ": " +
                        file.errorString().toStdString();
            } else if (file.write(text->data(), static_cast<qint64>(text->size())) !=
                           static_cast<qint64>(text->size()) ||
                       !file.flush()) {
                error = sys::path_to_utf8(settings.cache_file) + ": " +
                        file.errorString().toStdString();
            }
        }
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown error";
    }
    if (error.empty()) return true;
    vt_log().debug("VT cache write failed: %s", error);
    return false;
}

std::optional<TrustResult> _cached_lookup(const std::string& sha256, const Settings& settings) {
    try {
        const json cache = _load_cache(settings);
        const auto entry_it = cache.find(sha256);
        if (entry_it == cache.end()) return std::nullopt;
        const json& entry = *entry_it;
        if (!entry.is_object() || entry.empty()) return std::nullopt;

        // An entry without a stamp counts as stored at the Unix epoch.
        double fetched_at = 0.0;
        if (const auto it = entry.find("fetched_at"); it != entry.end()) {
            if (!it->is_number()) return std::nullopt;
            fetched_at = it->get<double>();
        }
        const double age = settings.now() - fetched_at;
        if (age > static_cast<double>(settings.cache_ttl_hours) * 3600.0) return std::nullopt;

        const auto data = entry.find("data");
        if (data == entry.end() || !data->is_object()) return std::nullopt;
        return *data;
    } catch (...) {
        return std::nullopt;
    }
}

void _store_lookup(const std::string& sha256, const TrustResult& data, const Settings& settings) {
    try {
        // Read again: the copy of the lookup may be stale by now.
        json cache = _load_cache(settings);
        json entry = json::object();
        entry["fetched_at"] = static_cast<long long>(std::trunc(settings.now()));
        entry["data"] = data;
        cache[sha256] = std::move(entry);  // an existing member keeps its place
        (void)_save_cache(cache, settings);
    } catch (...) {
        // Not storing only means the next run asks again.
    }
}

// ---- The service -------------------------------------------------------------------

std::optional<TrustResult> _parse_stats(const json& payload, const std::string& sha256,
                                        const Settings& settings) {
    try {
        if (!payload.is_object()) return std::nullopt;
        static const json EMPTY = json::object();
        // A member that is missing counts as an empty object; one that is present
        // must be an object.
        const auto member_object = [](const json& parent, const char* name) -> const json* {
            const auto it = parent.find(name);
            if (it == parent.end()) return &EMPTY;
            return it->is_object() ? &*it : nullptr;
        };
        const json* data = member_object(payload, "data");
        if (data == nullptr) return std::nullopt;
        const json* attributes = member_object(*data, "attributes");
        if (attributes == nullptr) return std::nullopt;
        const json* stats = &EMPTY;
        if (const auto it = attributes->find("last_analysis_stats");
            it != attributes->end() && !is_empty_value(*it)) {
            if (!it->is_object()) return std::nullopt;
            stats = &*it;
        }

        const auto counter = [&](const char* name) -> std::optional<long long> {
            const auto it = stats->find(name);
            if (it == stats->end()) return 0;
            return to_whole_number(*it);
        };
        const auto malicious = counter("malicious");
        const auto suspicious = counter("suspicious");
        const auto harmless = counter("harmless");
        const auto undetected = counter("undetected");
        if (!malicious || !suspicious || !harmless || !undetected) return std::nullopt;

        long long total = 0;
        for (const auto& item : stats->items()) {
            if (const auto n = to_whole_number(item.value())) {
                const auto sum = checked_add(total, *n);
                if (!sum) return std::nullopt;
                total = *sum;
            }
        }
        const auto clean = checked_add(*harmless, *undetected);
        if (!clean) return std::nullopt;
        return make_ok_result(sha256, total, *clean, *malicious, *suspicious, settings.gui_url());
    } catch (...) {
        return std::nullopt;
    }
}

TrustResult _lookup_remote(const std::string& sha256, const Settings& settings) {
    try {
        QNetworkRequest request(QUrl(QString::fromStdString(settings.api_url() + "/" + sha256)));
        request.setRawHeader("x-apikey", QByteArray::fromStdString(settings.api_key));
        request.setRawHeader("accept", "application/json");
        request.setRawHeader("User-Agent", QByteArray::fromStdString(settings.user_agent));
        // Idle time-out: bounds connecting and every wait for data of the answer.
        request.setTransferTimeout(settings.timeout_seconds * 1000);
        // One exchange: a redirect is an answer like any other, not followed.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        if (!settings.trusted_roots_pem.empty()) {
            // For this request only; the process-wide configuration stays as it is.
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.setCaCertificates(QSslCertificate::fromData(
                QByteArray::fromStdString(settings.trusted_roots_pem), QSsl::Pem));
            request.setSslConfiguration(tls);
        }

        // The trust worker has no event loop of its own: the manager and a local
        // loop live in this thread for the one request.
        QNetworkAccessManager manager;
        QEventLoop loop;
        const std::unique_ptr<QNetworkReply> reply(manager.get(request));
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

        const QVariant status_attribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = reply->error();
        if (is_transport_failure(error, status_attribute.isValid())) {
            vt_log().info("VT network error: %s", reply->errorString().toStdString());
            return make_unavailable_result(sha256);
        }
        const int status = status_attribute.toInt();
        if (status == 404) {
            vt_log().info("VT: hash not yet seen by VirusTotal");
            return make_unseen_result(sha256, settings.gui_url());
        }
        if (status == 429) {
            vt_log().info("VT: rate-limited");
            return make_unavailable_result(sha256, true);
        }
        const QByteArray body = reply->readAll();
        if (status != 200) {
            vt_log().warning("VT HTTP %s body=%s", status, first_characters(body, BODY_PREVIEW_CHARS));
            return make_unavailable_result(sha256);
        }
        const json payload = json::parse(body.begin(), body.end(), nullptr, false);
        if (payload.is_discarded()) return make_unavailable_result(sha256);
        if (auto result = _parse_stats(payload, sha256, settings)) return std::move(*result);
        return make_unavailable_result(sha256);
    } catch (...) {
        return make_unavailable_result(sha256);
    }
}

std::optional<TrustResult> fetch_trust_score(const Settings& settings) {
    try {
        if (!settings.enabled || settings.api_key.empty()) return std::nullopt;

        std::string error;
        const std::optional<std::string> sha256 = compute_executable_sha256(error, settings);
        if (!sha256) {
            vt_log().warning("Cannot read executable to hash: %s", error);
            return std::nullopt;
        }
        if (auto cached = _cached_lookup(*sha256, settings)) {
            vt_log().info("VT: served from cache");
            return cached;
        }
        TrustResult result = _lookup_remote(*sha256, settings);
        const std::string status = result.value("status", std::string());
        if (status == "ok" || status == "unseen") _store_lookup(*sha256, result, settings);
        return result;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace kelvara::virustotal
