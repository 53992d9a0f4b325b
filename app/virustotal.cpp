/*
 * Looks up the SHA-256 of an executable at VirusTotal and returns the outcome as a small JSON
 * object, with a cache file in front of the network. fetch_trust_score drives it: hash the file,
 * try the cache, otherwise make one HTTPS request, parse its statistics and store a conclusive
 * result. The HTTP answer is parsed afresh from the whole buffer whenever more bytes arrive, so
 * the parser keeps no state. Clock, paths, key and time limits come in through Settings. Failures
 * turn into an empty optional, an empty cache or an "unavailable" result, and the calling thread
 * is blocked while the request lasts.
 */
#include "virustotal.hpp"

#include <QByteArray>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QString>
#include <QTimer>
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

// Hashing reads the executable in pieces of this size, so memory use does not grow with the file.
constexpr std::size_t HASH_CHUNK_BYTES = 65536;
// Counted in code points, not bytes; limits how much of an unexpected answer goes into the log.
constexpr std::size_t BODY_PREVIEW_CHARS = 200;
// Deeper values than this are not written back; a cache nested like that is
// not one this program wrote, and a recursive writer must stop somewhere.
constexpr int MAX_WRITE_DEPTH = 256;

const logger::Channel& vt_log() { return logger::get_logger("virustotal"); }

// Wall-clock time rather than a steady clock, because the stamps go into a file and must still
// compare correctly in a later run.
double system_clock_seconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

QString to_qstring(const std::filesystem::path& path) {
    return QString::fromStdString(sys::path_to_utf8(path));
}

// Signed overflow is undefined behaviour, so the test compares with the limit before adding: with
// b = 1, a may be at most max - 1. An empty result means the sum does not fit.
std::optional<long long> checked_add(long long a, long long b) {
    if ((b > 0 && a > std::numeric_limits<long long>::max() - b) ||
        (b < 0 && a < std::numeric_limits<long long>::min() - b)) {
        return std::nullopt;
    }
    return a + b;
}

// Spelled out instead of calling isspace, which depends on the locale and is undefined for
// negative char values.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Lenient about blanks around the number, strict about the number itself: " +42 " gives 42 and
// "-7" gives -7, while "", "-", "4 2" and "1.5" give nothing. A value outside long long gives
// nothing either, because from_chars reports it as out of range.
std::optional<long long> whole_number_from_text(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    // One optional sign; from_chars reads a leading '-' but not a '+'.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // Stays 0 after a '+', so that the '-' in "+-5" meets the digit test below and is rejected.
    const std::size_t digits_from = !plus && !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() == digits_from) return std::nullopt;
    for (std::size_t i = digits_from; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Parses a JSON text; discarded when it is not one. A NUL byte is never part
// of a JSON text, but the parser would take it for the end of its input.
json parse_json_text(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return json(json::value_t::discarded);
    // With exceptions switched off by the last argument, a syntax error comes back as a discarded
    // value, which callers must test for before using the result.
    return json::parse(bytes.begin(), bytes.end(), nullptr, false);
}

// ---- The cache file's layout ------------------------------------------------

void append_hex4(std::string& out, unsigned value) {
    static constexpr char HEX[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += HEX[(value >> shift) & 0xF];
}

// Decodes one UTF-8 sequence at s[i]; advances i. Ill-formed input yields U+FFFD.
char32_t next_code_point(std::string_view s, std::size_t& i) {
    // Plain char may be signed; without the cast a byte such as 0xC3 would be negative and pass
    // the ASCII test below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int length = 0;
    char32_t cp = 0;
    // The smallest code point that needs this many bytes. Anything below it is an overlong form,
    // such as C0 AF for '/', and is refused at the end.
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        // A continuation byte, or one from 0xF8 up, cannot start a sequence. Here and in the
        // failures below i moves by one byte only, so a good character after a broken start is
        // kept: C3 41 gives U+FFFD and then 'A'.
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
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Surrogates and values above U+10FFFF are not valid in UTF-8. write_string relies on this
    // limit when it splits a code point into a surrogate pair.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += length;
    return cp;
}

void write_string(std::string& out, std::string_view s) {
    out += '"';
    // No step in the loop header: next_code_point moves i forward by at least one byte on every
    // path, which is what ends the loop.
    for (std::size_t i = 0; i < s.size();) {
        const char32_t cp = next_code_point(s, i);
        switch (cp) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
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
    // JSON has no spelling for NaN or the infinities; these are the words Python's json module
    // writes. Numbers parsed from a JSON text are finite, so such values do not come out of the
    // cache file.
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    char buf[64];
    // Without a precision, to_chars gives the shortest digits that read back exactly. The
    // scientific form puts digits and exponent in known places, as in "1.2345e+03" for 1234.5, and
    // the final layout is built from those two parts.
    const auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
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
    // from_chars does not accept a leading '+', so it is stepped over; a '-' is read as part of
    // the number.
    const char* exp_begin = exp_text.data() + (exp_text.front() == '+' ? 1 : 0);
    std::from_chars(exp_begin, exp_text.data() + exp_text.size(), exponent);
    // For 1234.5 the digits are "12345" and the exponent is 3, so point is 4 and the text splits
    // into "1234" and "5". A point of 0 or less means that the number starts with "0.".
    const int point = exponent + 1;  // position of the decimal point within digits
    const int count = static_cast<int>(digits.size());

    if (negative) out += '-';
    // point is the exponent plus one, so this picks exponents below -4 and from 16 up. 0.0001 has
    // point -3 and stays positional, 0.00001 has point -4 and becomes 1e-05, and 1e16 has point 17
    // and becomes 1e+16.
    if (point <= -4 || point > 16) {
        out += digits[0];
        if (count > 1) out.append(".").append(digits, 1);
        out += 'e';
        out += exponent < 0 ? '-' : '+';
        const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
        // The exponent has at least two digits, hence the padding zero in 1e-05.
        if (magnitude.size() < 2) out += '0';
        out += magnitude;
    } else if (point <= 0) {
        // 0.00025 has the digits "25" and point -3, so three zeros go between "0." and the digits.
        out.append("0.").append(static_cast<std::size_t>(-point), '0').append(digits);
    } else if (point >= count) {
        // 1500.0 has the digits "15" and point 4, so two zeros are added. The ".0" keeps the value
        // a float when it is read back; without it the parser would make it an integer.
        out.append(digits).append(static_cast<std::size_t>(point - count), '0').append(".0");
    } else {
        out.append(digits, 0, point).append(".").append(digits, point);
    }
}

// Appends as it goes, so after a false return out holds a cut-off text that must be thrown away,
// as dump_cache_layout does. The separators ", " and ": " are those of Python's json.dumps. depth
// starts at 0 and grows by one per array or object.
bool write_value(std::string& out, const json& value, int depth) {
    if (depth > MAX_WRITE_DEPTH) return false;
    switch (value.type()) {
        case json::value_t::null:
            out += "null";
            return true;
        case json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            return true;
        case json::value_t::number_integer:
            out += std::to_string(value.get<std::int64_t>());
            return true;
        case json::value_t::number_unsigned:
            out += std::to_string(value.get<std::uint64_t>());
            return true;
        case json::value_t::number_float:
            write_float(out, value.get<double>());
            return true;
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
        // Neither kind has a JSON text, so one such member makes the whole write fail instead of
        // being left out silently.
        case json::value_t::binary:
        case json::value_t::discarded:
            return false;
    }
    return false;
}

// The first `count` characters (code points) of a UTF-8 text; ill-formed bytes
// read as U+FFFD, as a lenient decoder shows them.
std::string first_characters(const std::string& bytes, std::size_t count) {
    // One element per code point, so the cut cannot split a character above U+FFFF, as a cut
    // between QString's UTF-16 units could.
    const QList<uint> code_points =
        QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toUcs4();
    const qsizetype n = std::min<qsizetype>(code_points.size(), static_cast<qsizetype>(count));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(code_points.constData()), n)
        .toStdString();
}

// The one HTTPS exchange of a lookup: GET of `address` with the three headers over
// a fresh TLS connection, in this thread, bounded by an idle time-out.
// QNetworkAccessManager is not used because it silently sends the request again
// when a connection closes before the status line or the status line is
// malformed; the lookup makes one attempt and no more.
struct Exchange {
    bool answered = false;  // a complete HTTP answer arrived
    // status and body mean something only when answered is true; otherwise they keep 0 and the
    // empty text.
    int status = 0;
    std::string body;
    std::string failure;  // why there is no answer
};

// Checks the address and headers, builds the request, then lets socket and timer signals drive
// take and finish until one of them ends the local event loop. Returns either with answered set or
// with the reason in failure, and blocks the caller until then.
Exchange https_get(const std::string& address, const Settings& settings) {
    Exchange result;
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    // The API key travels in a header, so an address that is not https is refused before a socket
    // even exists.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        result.failure = "not an https address: " + address;
        return result;
    }
    // A line break inside a value would end its header there and turn the rest into further
    // headers, so no request is built from such a value.
    for (const std::string* value : {&settings.api_key, &settings.user_agent}) {
        if (value->find_first_of("\r\n") != std::string::npos) {
            result.failure = "a request header holds a line break";  // never the value itself
            return result;
        }
    }
    const quint16 port = static_cast<quint16>(url.port(443));
    // The encoded form gives an international host name in ASCII. QUrl returns an IPv6 host
    // without its brackets, which the Host header needs, and a port other than 443 has to be named
    // there as well.
    QByteArray host_header = url.host(QUrl::FullyEncoded).toUtf8();
    if (url.host().contains(':')) host_header = "[" + host_header + "]";
    if (port != 443) host_header += ":" + QByteArray::number(port);
    QByteArray target = url.path(QUrl::FullyEncoded).toUtf8();
    if (target.isEmpty()) target = "/";
    // "Connection: close" asks the server to hang up after its answer. _read_http_answer depends
    // on that for a body that states no length, since only the close then marks its end.
    const QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: " + host_header +
                               "\r\nx-apikey: " + QByteArray::fromStdString(settings.api_key) +
                               "\r\naccept: application/json\r\nUser-Agent: " +
                               QByteArray::fromStdString(settings.user_agent) +
                               "\r\nConnection: close\r\n\r\n";

    // The worker has no event loop of its own; this local one serves the
    // socket and the timer (it must exist before the timer is started).
    QEventLoop loop;
    QSslSocket socket;
    QSslConfiguration tls = socket.sslConfiguration();
    // A server certificate that cannot be verified fails the handshake. The encrypted signal then
    // does not come, and the request with the key is not written.
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!settings.trusted_roots_pem.empty()) {
        // For this socket only; the process-wide configuration stays as it is.
        tls.setCaCertificates(QSslCertificate::fromData(
            QByteArray::fromStdString(settings.trusted_roots_pem), QSsl::Pem));
    }
    socket.setSslConfiguration(tls);
    QTimer idle;
    idle.setSingleShot(true);
    // At least one second, because an interval of 0 would fire as soon as the loop runs. Each
    // start() begins the count again, so this limits silence and not the total time: a slow answer
    // may take longer as long as bytes keep moving.
    idle.setInterval(std::max(1, settings.timeout_seconds) * 1000);

    std::string received;
    bool encrypted = false;
    bool finished = false;
    // Only the first call counts. The closing handlers below call take and then finish without
    // asking whether take succeeded, and rely on this guard to keep a result that is already
    // there. An empty text goes with a complete answer.
    const auto finish = [&](std::string failure) {
        if (finished) return;
        finished = true;
        result.failure = std::move(failure);
        idle.stop();
        loop.quit();
    };
    const auto take = [&](bool closed) {
        if (finished) return;
        const QByteArray bytes = socket.readAll();
        received.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        // The parser gets all bytes received so far, not just the new ones. closed tells it that
        // no more will follow, which turns a partial answer into a failure or completes a body
        // without a length.
        HttpAnswer answer = _read_http_answer(received, closed);
        switch (answer.state) {
            case HttpAnswer::State::Complete:
                result.answered = true;
                result.status = answer.status;
                result.body = std::move(answer.body);
                finish({});
                break;
            case HttpAnswer::State::Malformed:
                finish(answer.problem);
                break;
            case HttpAnswer::State::Incomplete:
                idle.start();
                break;
        }
    };
    QObject::connect(&socket, &QSslSocket::connected, &loop, [&] { idle.start(); });
    QObject::connect(&socket, &QSslSocket::encrypted, &loop, [&] {
        // From here on a close can be the regular end of an answer; before the handshake is done
        // no request has been sent, so the handlers below then skip parsing.
        encrypted = true;
        idle.start();
        socket.write(request);
    });
    QObject::connect(&socket, &QIODevice::bytesWritten, &loop, [&] { idle.start(); });
    QObject::connect(&socket, &QIODevice::readyRead, &loop, [&] { take(false); });
    QObject::connect(&socket, &QAbstractSocket::disconnected, &loop, [&] {
        if (encrypted) take(true);
        finish("the connection closed before the service answered");
    });
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, &loop,
                     [&](QAbstractSocket::SocketError error) {
                         // A server that hangs up after its answer is reported as an error as
                         // well. The bytes still waiting in the socket are parsed first, and the
                         // error text is used only if they do not settle the result.
                         if (error == QAbstractSocket::RemoteHostClosedError && encrypted)
                             take(true);
                         finish(socket.errorString().toStdString());
                     });
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
        finish("no answer from the service within " + std::to_string(settings.timeout_seconds) +
               " s");
    });

    idle.start();
    socket.connectToHostEncrypted(url.host(), port);
    // finish may already have run inside connectToHostEncrypted when the connection failed at
    // once. A quit before exec has no effect, and the timer is stopped by then, so entering the
    // loop would leave nothing to end it.
    if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
    // abort can emit signals, so the handlers, which use locals by reference, are cut off first.
    QObject::disconnect(&socket, nullptr, nullptr, nullptr);
    socket.abort();
    return result;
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
    // Stored as a function, not a time, so _cached_lookup and _store_lookup read the clock when
    // they need it and a caller can supply another one.
    s.now = system_clock_seconds;
    return s;
}

std::string VT_API_URL() { return std::string(config::VIRUSTOTAL_SERVICE_URL) + std::string(API_PATH); }

std::string VT_GUI_URL() { return std::string(config::VIRUSTOTAL_SERVICE_URL) + std::string(GUI_PATH); }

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
    // With clean 60 and total 70 the label is "60/70 clean engines". A total of 0 means that no
    // engine has reported yet, which would otherwise read as "0/0".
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

// Carries no vt_url, so report_url_to_open finds nothing to open. The rate limit changes only the
// label; the status is the same in both cases.
TrustResult make_unavailable_result(const std::string& sha256, bool rate_limited) {
    TrustResult r = json::object();
    r["status"] = "unavailable";
    r["sha256"] = sha256;
    r["label"] =
        rate_limited ? "Trust score unavailable (rate limited)" : "Trust score unavailable";
    return r;
}

// ---- Conversions -----------------------------------------------------------------

std::optional<long long> to_whole_number(const json& value) {
    // Booleans count as 1 or 0, fractions are cut toward zero (2.9 gives 2, -2.9 gives -2) and
    // texts go through whole_number_from_text. Null, arrays and objects have no number, so a null
    // counter fails here unless the caller tested is_empty_value first.
    switch (value.type()) {
        case json::value_t::boolean:
            return value.get<bool>() ? 1 : 0;
        case json::value_t::number_integer:
            return value.get<std::int64_t>();
        case json::value_t::number_unsigned: {
            const auto v = value.get<std::uint64_t>();
            // The parser stores non-negative integers as unsigned, so ordinary counts take this
            // branch. Above 2^63 - 1 the cast would produce a different number.
            if (v > static_cast<std::uint64_t>(std::numeric_limits<long long>::max()))
                return std::nullopt;
            return static_cast<long long>(v);
        }
        case json::value_t::number_float: {
            const double v = value.get<double>();
            // Converting NaN, an infinity or an out-of-range double to an integer is undefined
            // behaviour, so both tests must come before the cast.
            if (!std::isfinite(v)) return std::nullopt;
            const double t = std::trunc(v);
            // 2^63 is exact as a double; the range of long long is [-2^63, 2^63).
            if (t < -9223372036854775808.0 || t >= 9223372036854775808.0) return std::nullopt;
            return static_cast<long long>(t);
        }
        case json::value_t::string:
            return whole_number_from_text(value.get_ref<const std::string&>());
        default:
            return std::nullopt;
    }
}

// Null, false, any zero and empty texts or containers count as empty, and callers treat such a
// member like a missing one. The text "0" is not empty; it is left to to_whole_number.
bool is_empty_value(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            return true;
        case json::value_t::boolean:
            return !value.get<bool>();
        case json::value_t::number_integer:
            return value.get<std::int64_t>() == 0;
        case json::value_t::number_unsigned:
            return value.get<std::uint64_t>() == 0;
        case json::value_t::number_float:
            return value.get<double>() == 0.0;
        case json::value_t::string:
            return value.get_ref<const std::string&>().empty();
        case json::value_t::array:
        case json::value_t::object:
            return value.empty();
        default:
            return false;
    }
}

std::optional<std::string> dump_cache_layout(const json& value) {
    std::string out;
    // A failed write leaves a partial text in out, which is dropped here so that no caller can
    // store it.
    if (!write_value(out, value, 0)) return std::nullopt;
    return out;
}

// ---- Hashing ---------------------------------------------------------------------

std::filesystem::path _executable_path() { return sys::executable_path(); }

// Returns 64 lower-case hexadecimal digits, or nothing with the reason in error. error is not
// touched on success, so test the result and not the text.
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
            // A negative count is a read error and 0 is the end of the file. They must stay apart:
            // taking an error for the end would hash only part of the program and ask about a file
            // that does not exist.
            const qint64 n = file.read(chunk.data(), static_cast<qint64>(chunk.size()));
            if (n < 0) {
                error = sys::path_to_utf8(path) + ": " + file.errorString().toStdString();
                return std::nullopt;
            }
            if (n == 0) break;
            // Only the n bytes just read; the rest of the buffer may still hold data of the
            // previous chunk.
            hash.addData(QByteArrayView(chunk.data(), n));
        }
        hex = hash.result().toHex().toStdString();
    }
    vt_log().info("Computed SHA-256 of %s = %s", path.filename(), hex.substr(0, 16) + "...");
    return hex;
}

// ---- Cache -------------------------------------------------------------------------

json _load_cache(const Settings& settings) {
    // An absent, unreadable or damaged file gives an empty object, so callers can search it or add
    // to it without a test. The next successful store then replaces a damaged file with a good
    // one.
    try {
        QFile file(to_qstring(settings.cache_file));
        if (!file.exists() || !file.open(QIODevice::ReadOnly)) return json::object();
        const QByteArray bytes = file.readAll();
        // readAll returns the bytes it got even when a read fails part-way, so only the error
        // state tells a short result from a whole file.
        if (file.error() != QFileDevice::NoError) return json::object();
        // The parser would skip a byte-order mark; the cache file never has one.
        if (bytes.startsWith("\xEF\xBB\xBF")) return json::object();
        // The parser rejects ill-formed UTF-8 inside texts and any non-ASCII
        // byte outside them, so this also tests the encoding.
        json parsed = parse_json_text(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (parsed.is_discarded() || !parsed.is_object()) return json::object();
        return parsed;
    } catch (...) {
        return json::object();
    }
}

bool _save_cache(const json& data, const Settings& settings) {
    std::string error;
    try {
        // The text is finished before the file is opened, because opening empties it: a value that
        // cannot be written leaves the old cache as it was.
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
                // Reached by a short write or a failed flush. Flushing explicitly brings out an
                // error, such as a full disk, that would go unreported if the data were first
                // written when file is destroyed.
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

// Expects each hash to map to an object with "fetched_at" in seconds and "data" with the result. A
// malformed or outdated entry counts as absent but is not removed; a later _store_lookup
// overwrites it. Because the hash is the key, a changed executable does not find the result of its
// predecessor.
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
        // An age equal to the limit is still served: with cache_ttl_hours at 24, 86400 seconds
        // pass and 86401 do not.
        if (age > static_cast<double>(settings.cache_ttl_hours) * 3600.0) return std::nullopt;

        const auto data = entry.find("data");
        if (data == entry.end() || !data->is_object()) return std::nullopt;
        // The members inside are handed on as found; trust_badge_look tests their kinds before it
        // reads them.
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
        // Only the entry of this hash changes; those of other executables are written back with
        // it.
        cache[sha256] = std::move(entry);  // an existing member keeps its place
        (void)_save_cache(cache, settings);
    } catch (...) {
        // Not storing only means the next run asks again.
    }
}

// ---- The service ----------------------------------------------------------------

namespace {

HttpAnswer malformed(std::string problem) {
    HttpAnswer a;
    a.state = HttpAnswer::State::Malformed;
    a.problem = "malformed answer from the service: " + std::move(problem);
    return a;
}

HttpAnswer complete(int status, std::string body) {
    HttpAnswer a;
    a.state = HttpAnswer::State::Complete;
    a.status = status;
    a.body = std::move(body);
    return a;
}

// After a close no more bytes can come, so a missing part that would otherwise be waited for
// becomes a final failure.
HttpAnswer incomplete_or_cut(bool closed) {
    HttpAnswer a;
    if (closed) {
        a.state = HttpAnswer::State::Malformed;
        a.problem = "the connection closed before the answer was complete";
    }
    return a;
}

// Changes ASCII letters only and ignores the locale, which is enough to compare header names and
// codings.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The body of a chunked answer starting at `from`. The answer is re-read as
// data arrives, so the chunks are only checked until the last one is there,
// and copied once.
HttpAnswer read_chunked(std::string_view bytes, std::size_t from, int status, bool closed) {
    // These views point into bytes, so they are valid only during this call; complete receives a
    // joined copy.
    std::vector<std::string_view> chunks;
    std::size_t total = 0;
    std::size_t pos = from;
    for (;;) {
        const std::size_t line_end = bytes.find("\r\n", pos);
        if (line_end == std::string_view::npos) {
            // Without this limit, a peer that never ends the size line would keep the buffer
            // growing.
            if (bytes.size() - pos > 1024) return malformed("chunk size line too long");
            return incomplete_or_cut(closed);
        }
        std::string_view size_text = bytes.substr(pos, line_end - pos);
        // Cuts off a chunk extension: "1a;name=x" leaves "1a", which is 26 in base 16. Without a
        // ';' find returns npos and substr keeps the whole text.
        size_text = trim(size_text.substr(0, size_text.find(';')));
        std::size_t size = 0;
        const auto [end, ec] =
            std::from_chars(size_text.data(), size_text.data() + size_text.size(), size, 16);
        if (size_text.empty() || ec != std::errc{} || end != size_text.data() + size_text.size())
            return malformed("bad chunk size");
        // Written as a subtraction because size + total could overflow for a huge size. total
        // stays within the limit, so the difference cannot wrap, and the sums with size further
        // down stay in range.
        if (size > MAX_ANSWER_BODY_BYTES - total) return malformed("answer too large");
        const std::size_t data = line_end + 2;
        // A chunk of size 0 ends the body. Without trailers its line is followed directly by an
        // empty line; with trailers the first double CRLF marks the end.
        if (size == 0) {
            // Trailer lines, if any, end with an empty line.
            if (bytes.substr(data, 2) != "\r\n" &&
                bytes.find("\r\n\r\n", data) == std::string_view::npos)
                return incomplete_or_cut(closed);
            std::string body;
            body.reserve(total);
            for (const std::string_view chunk : chunks) body.append(chunk);
            return complete(status, std::move(body));
        }
        // The chunk and the CRLF behind it must both have arrived: 5 bytes starting at position
        // 100 need a buffer of 107.
        if (bytes.size() < data + size + 2) return incomplete_or_cut(closed);
        if (bytes.substr(data + size, 2) != "\r\n") return malformed("chunk not followed by CRLF");
        chunks.push_back(bytes.substr(data, size));
        total += size;
        pos = data + size + 2;
    }
}

}  // namespace

HttpAnswer _read_http_answer(std::string_view bytes, bool closed) {
    // pos is the start of the current status line. It moves only when an interim answer is
    // skipped, so the loop usually runs once.
    std::size_t pos = 0;
    for (;;) {
        // Fail at once on a stream that does not even start like HTTP.
        const std::string_view start = bytes.substr(pos, 5);
        // Compares only as many characters as have arrived: "HT" may still become a status line
        // and passes, while "<h" fails without waiting for more.
        if (std::string_view("HTTP/").substr(0, start.size()) != start)
            return malformed("not an HTTP status line");
        const std::size_t head_end = bytes.find("\r\n\r\n", pos);
        if (head_end == std::string_view::npos) {
            if (bytes.size() - pos > MAX_ANSWER_HEAD_BYTES) return malformed("header too long");
            return incomplete_or_cut(closed);
        }
        // A header can arrive whole in a single read, end included, and then skips the test above,
        // so the limit is applied here too.
        if (head_end - pos > MAX_ANSWER_HEAD_BYTES) return malformed("header too long");
        const std::string_view head = bytes.substr(pos, head_end - pos);
        // A head without header lines contains no CRLF; find then gives npos and min turns it into
        // the end of the head.
        const std::size_t status_end = std::min(head.find("\r\n"), head.size());
        const std::string_view status_line = head.substr(0, status_end);
        // "HTTP/1.x SSS reason"
        if (status_line.size() < 12 || status_line.substr(0, 7) != "HTTP/1." ||
            (status_line[7] != '0' && status_line[7] != '1') || status_line[8] != ' ' ||
            (status_line.size() > 12 && status_line[12] != ' '))
            return malformed("not an HTTP status line");
        int status = 0;
        // The length test above guarantees positions 9 to 11. "HTTP/1.1 200 OK" builds up 2, 20
        // and 200.
        for (char c : status_line.substr(9, 3)) {
            if (c < '0' || c > '9') return malformed("not an HTTP status line");
            status = status * 10 + (c - '0');
        }

        std::optional<std::size_t> content_length;
        std::string transfer_encoding;
        // line stands on the CRLF before a header, hence the + 2 and - 2 below. The last header
        // has no CRLF of its own inside head, so next becomes head.size() and ends the loop.
        for (std::size_t line = status_end; line < head.size();) {
            const std::size_t next = std::min(head.find("\r\n", line + 2), head.size());
            const std::string_view header = head.substr(line + 2, next - line - 2);
            line = next;
            const std::size_t colon = header.find(':');
            // A leading blank marks a folded continuation of the previous header, an old form that
            // is refused here instead of joined.
            if (colon == std::string_view::npos || colon == 0 || header.front() == ' ' ||
                header.front() == '\t')
                return malformed("bad header line");
            const std::string name = lower(header.substr(0, colon));
            const std::string_view value = trim(header.substr(colon + 1));
            if (name == "content-length") {
                std::size_t n = 0;
                const auto [end, ec] =
                    std::from_chars(value.data(), value.data() + value.size(), n);
                // A repeated Content-Length passes only with the same number, since two different
                // ones would leave the end of the body undecided. from_chars takes no sign for an
                // unsigned type, so "-1" and "+5" fail.
                if (value.empty() || ec != std::errc{} || end != value.data() + value.size() ||
                    (content_length && *content_length != n))
                    return malformed("bad Content-Length");
                content_length = n;
            } else if (name == "transfer-encoding") {
                // Repeated headers form one list in the order received, because the last coding
                // decides how the body ends.
                if (!transfer_encoding.empty()) transfer_encoding += ",";
                transfer_encoding += lower(value);
            }
        }

        const std::size_t body_start = head_end + 4;
        if (status >= 100 && status < 200) {  // an interim answer; the real one follows
            pos = body_start;
            if (pos == bytes.size()) return incomplete_or_cut(closed);
            continue;
        }
        // These statuses have no body whatever their headers say, so waiting for one would only
        // run into the time-out.
        if (status == 204 || status == 304) return complete(status, {});
        // Tested before Content-Length because HTTP gives Transfer-Encoding precedence when both
        // are present.
        if (!transfer_encoding.empty()) {
            std::string_view last = transfer_encoding;
            // "gzip, chunked" gives "chunked". Without a comma rfind returns npos, and npos + 1
            // wraps to 0, so the whole text is the last coding.
            last = trim(last.substr(last.rfind(',') + 1));
            if (last == "chunked") return read_chunked(bytes, body_start, status, closed);
            // Any other coding: the body runs to the end of the connection.
        } else if (content_length) {
            if (*content_length > MAX_ANSWER_BODY_BYTES) return malformed("answer too large");
            // The head and its empty line are in the buffer, so body_start is at most bytes.size()
            // and the subtraction cannot wrap. Bytes beyond the stated length are ignored.
            if (bytes.size() - body_start < *content_length) return incomplete_or_cut(closed);
            return complete(status, std::string(bytes.substr(body_start, *content_length)));
        }
        // Only the close marks the end here, so the size is tested before closed; an endless body
        // is stopped while it is still arriving.
        if (bytes.size() - body_start > MAX_ANSWER_BODY_BYTES) return malformed("answer too large");
        if (!closed) return {};
        return complete(status, std::string(bytes.substr(body_start)));
    }
}

// Follows data, attributes and last_analysis_stats down the answer and turns the counts into an
// "ok" result. A member of the wrong kind on the way, an unreadable one of the four named counters
// or an overflowing sum gives nothing, which _lookup_remote reports as unavailable.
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
        // Missing or empty statistics, null included, leave the counts at 0, and make_ok_result
        // labels that "Awaiting analysis".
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

        // total adds up each member that converts to a number, not just the four read above, so
        // clean can be lower than total with nothing found. harmless 10, undetected 50 and timeout
        // 5 give a total of 65 and a clean count of 60. Other members are skipped.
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

// Maps the outcome of the single request onto a result and gives one back for failures too, so
// fetch_trust_score needs to look only at the status.
TrustResult _lookup_remote(const std::string& sha256, const Settings& settings) {
    try {
        const Exchange exchange = https_get(settings.api_url() + "/" + sha256, settings);
        if (!exchange.answered) {
            vt_log().info("VT network error: %s", exchange.failure);
            return make_unavailable_result(sha256);
        }
        // A real answer, not a failure: the service does not know this hash. fetch_trust_score
        // stores it like an "ok" result.
        if (exchange.status == 404) {
            vt_log().info("VT: hash not yet seen by VirusTotal");
            return make_unseen_result(sha256, settings.gui_url());
        }
        if (exchange.status == 429) {
            vt_log().info("VT: rate-limited");
            return make_unavailable_result(sha256, true);
        }
        if (exchange.status != 200) {
            vt_log().warning("VT HTTP %s body=%s", exchange.status,
                             first_characters(exchange.body, BODY_PREVIEW_CHARS));
            return make_unavailable_result(sha256);
        }
        const json payload = parse_json_text(exchange.body);
        // A 200 answer need not be JSON; a proxy's own page, for example, ends here.
        if (payload.is_discarded()) return make_unavailable_result(sha256);
        if (auto result = _parse_stats(payload, sha256, settings)) return std::move(*result);
        return make_unavailable_result(sha256);
    } catch (...) {
        return make_unavailable_result(sha256);
    }
}

// Returns nothing when the lookup is switched off, has no key or cannot hash the executable; a
// failed request gives an "unavailable" result instead. The hash is computed on each call, even
// for a cached answer, because it is the cache key.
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
        // Storing "unavailable" would keep a brief network failure on show until cache_ttl_hours
        // had passed; left out, the next call asks the service again.
        if (status == "ok" || status == "unseen") _store_lookup(*sha256, result, settings);
        return result;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace kelvara::virustotal
