/*
 * Performs a single HTTPS GET and parses the raw answer bytes itself. get() builds the request
 * head, drives a TLS socket from a local event loop and passes received bytes to an AnswerReader;
 * read_answer() runs the same reader over bytes already in memory. The reader is a state machine
 * that moves from the head to a body framed by length, by chunks or by the close of the
 * connection, and it can stop and resume at any byte. Once its answer is Complete or Malformed,
 * further input is ignored. Bad addresses, socket errors, timeouts and parse failures all come
 * back as a Malformed answer with a problem text.
 */
#include "trust/https_get.hpp"

#include <QByteArray>
#include <QEventLoop>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <charconv>
#include <optional>
#include <variant>

#include "base/trim.hpp"

namespace kelvara::https {
namespace {

// Folds ASCII letters only, so the result does not depend on the locale and bytes above 127 pass
// unchanged.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Accepts the text only if the whole of it is one number: empty text, "12x", a leading space or
// "+", and a value too large for Number all give nullopt. With an unsigned Number a "-" is refused
// too.
template <class Number>
std::optional<Number> parse_number(std::string_view text, int base) {
    Number n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n, base);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return n;
}

}  // namespace

// ---- Reading the answer ----------------------------------------------------------

const Answer& AnswerReader::feed(std::string_view bytes) {
    // A finished answer is final, so bytes after its end are dropped, not parsed as a second
    // answer.
    if (answer_.state != Answer::State::Incomplete) return answer_;
    pending_.append(bytes);
    read();
    // What stays is at most part of a head or of one line.
    consumed_ += pos_;
    pending_.erase(0, pos_);
    // scanned_ is an index into pending_ just as pos_ is, so it shifts by the same amount. read()
    // keeps it at or above pos_, so the subtraction cannot wrap.
    scanned_ -= pos_;
    pos_ = 0;
    return answer_;
}

const Answer& AnswerReader::close() {
    if (answer_.state != Answer::State::Incomplete) return answer_;
    // With neither a length nor chunks, the close is the only end marker, so here it completes the
    // answer. In every other unfinished phase it means the answer was cut short.
    if (phase_ == Phase::UntilClose) {
        done();
    } else {
        answer_.state = Answer::State::Malformed;
        answer_.problem = "the connection closed before the answer was complete";
    }
    return answer_;
}

// Returns false so that a parsing step can write "return fail(...)" and stop the loop in read().
// Status and body read so far stay in the answer, so callers must look at the state first.
bool AnswerReader::fail(std::string problem) {
    answer_.state = Answer::State::Malformed;
    answer_.problem = "malformed answer from the service: " + std::move(problem);
    phase_ = Phase::Done;
    return false;
}

// Returns false like fail(), because there is nothing left to read in either case.
bool AnswerReader::done() {
    // An answer that ends past the bound fails however its bytes arrived.
    if (consumed_ + pos_ > MAX_ANSWER_BYTES) return fail("answer too large");
    answer_.state = Answer::State::Complete;
    phase_ = Phase::Done;
    return false;
}

// Returns the index in pending_ where the terminator starts, or npos. After npos the caller just
// stops: either more bytes are needed, or fail() has already marked the answer. The text before
// the terminator may be exactly `limit` bytes long.
std::size_t AnswerReader::line_end(std::size_t limit, std::string_view terminator,
                                   const char* problem) {
    // Bytes before scanned_ were searched already; a terminator may straddle it.
    const std::size_t from =
        scanned_ >= pos_ + terminator.size() ? scanned_ - terminator.size() + 1 : pos_;
    const std::size_t window = std::min(pending_.size(), pos_ + limit + terminator.size());
    const std::size_t found = std::string_view(pending_).substr(0, window).find(terminator, from);
    if (found != std::string_view::npos) return found;
    scanned_ = window;
    // The window is full and holds no terminator, so even one arriving next would start beyond the
    // limit.
    if (pending_.size() >= pos_ + limit + terminator.size()) fail(problem);
    return std::string_view::npos;
}

void AnswerReader::read() {
    for (bool more = true; more;) {
        // consumed_ + pos_ is the position in the whole stream, so framing, interim heads and
        // trailers count towards this bound as well as the body.
        if (phase_ != Phase::Done && consumed_ + pos_ > MAX_ANSWER_BYTES) {
            fail("answer too large");
            break;
        }
        const std::size_t available = pending_.size() - pos_;
        switch (phase_) {
            case Phase::Head:
                more = read_head();
                break;
            case Phase::Length:
            case Phase::ChunkData:
            case Phase::UntilClose: {
                const std::size_t n =
                    phase_ == Phase::UntilClose ? available : std::min(remaining_, available);
                answer_.body.append(pending_, pos_, n);
                pos_ += n;
                remaining_ -= phase_ == Phase::UntilClose ? 0 : n;
                if (phase_ == Phase::UntilClose) {
                    // False either way: at the bound or below, the step waits for more bytes;
                    // above it, fail() returns false.
                    more = answer_.body.size() > MAX_BODY_BYTES && fail("answer too large");
                } else if (remaining_ != 0) {
                    more = false;
                } else if (phase_ == Phase::Length) {
                    more = done();
                } else {
                    phase_ = Phase::ChunkEnd;
                }
                break;
            }
            case Phase::ChunkEnd:
                // The CR and LF may arrive in separate reads, so one byte alone is not judged yet.
                if (available < 2) {
                    more = false;
                } else if (pending_.compare(pos_, 2, "\r\n") != 0) {
                    more = fail("chunk not followed by CRLF");
                } else {
                    pos_ += 2;
                    phase_ = Phase::ChunkSize;
                }
                break;
            case Phase::ChunkSize:
                more = read_chunk_size();
                break;
            case Phase::Trailer:
                more = read_trailer();
                break;
            case Phase::Done:
                more = false;
                break;
        }
        // Steps that move pos_ without searching, such as body data, would otherwise leave
        // scanned_ behind it.
        scanned_ = std::max(scanned_, pos_);
    }
}

bool AnswerReader::read_head() {
    // Fail at once on a stream that does not even start like HTTP.
    const std::string_view start = std::string_view(pending_).substr(pos_, 5);
    if (std::string_view("HTTP/").substr(0, start.size()) != start)
        return fail("not an HTTP status line");
    const std::size_t end = line_end(MAX_HEAD_BYTES, "\r\n\r\n", "header too long");
    if (end == std::string_view::npos) return false;
    const std::string_view head = std::string_view(pending_).substr(pos_, end - pos_);

    // "HTTP/1.x SSS reason", the status from 100 to 599.
    const std::string_view status_line = head.substr(0, head.find("\r\n"));
    // In "HTTP/1.1 200 OK" the minor version is at index 7, a space at 8, the status at 9 to 11
    // and a space at 12. The reason may be missing, so exactly 12 characters pass too. The other
    // two digits are checked by parse_number below.
    if (status_line.size() < 12 || status_line.substr(0, 7) != "HTTP/1." ||
        (status_line[7] != '0' && status_line[7] != '1') || status_line[8] != ' ' ||
        (status_line.size() > 12 && status_line[12] != ' ') || status_line[9] < '1' ||
        status_line[9] > '5')
        return fail("not an HTTP status line");
    const auto status = parse_number<int>(status_line.substr(9, 3), 10);
    if (!status) return fail("not an HTTP status line");

    std::optional<std::size_t> content_length;
    std::string transfer_encoding;
    // `line` stands on the CRLF before the next header, hence the + 2. A head without headers ends
    // where the status line does, so the loop does not run.
    for (std::size_t line = status_line.size(); line < head.size();) {
        const std::size_t next = std::min(head.find("\r\n", line + 2), head.size());
        const std::string_view header = head.substr(line + 2, next - line - 2);
        line = next;
        const std::size_t colon = header.find(':');
        // A leading space or tab would mark a continuation of the previous header; such folded
        // lines are refused, not joined.
        if (colon == std::string_view::npos || colon == 0 || header.front() == ' ' ||
            header.front() == '\t')
            return fail("bad header line");
        const std::string name = lower(header.substr(0, colon));
        const std::string_view value = trim(header.substr(colon + 1));
        if (name == "content-length") {
            const auto n = parse_number<std::size_t>(value, 10);
            // Repeated lengths are accepted if they agree; two different ones would leave the end
            // of the body ambiguous.
            if (!n || (content_length && *content_length != *n)) return fail("bad Content-Length");
            content_length = n;
        } else if (name == "transfer-encoding") {
            // Repeated headers are joined in order, since the last coding decides the framing
            // below.
            if (!transfer_encoding.empty()) transfer_encoding += ",";
            transfer_encoding += lower(value);
        }
    }
    // Moved before the returns below, so that done() counts this head. The views into pending_
    // stay valid, because feed() erases only after read() has ended.
    pos_ = end + 4;

    answer_.status = *status;
    if (*status < 200) {  // an interim answer; the real one follows
        // The phase stays Head, so the loop in read() parses the next head from the new pos_.
        return ++interim_answers_ <= MAX_INTERIM_ANSWERS || fail("too many interim answers");
    }
    // These statuses carry no body, so length headers are not used for framing.
    if (*status == 204 || *status == 304) return done();
    // Takes precedence over Content-Length when both are present. For "gzip, chunked" the last
    // coding is "chunked".
    if (!transfer_encoding.empty()) {
        // Chunked when it is the last coding; any other runs to the close.
        const std::string_view last =
            trim(std::string_view(transfer_encoding).substr(transfer_encoding.rfind(',') + 1));
        phase_ = last == "chunked" ? Phase::ChunkSize : Phase::UntilClose;
    } else if (content_length) {
        // Refused on the announced size, before any of the body is stored.
        if (*content_length > MAX_BODY_BYTES) return fail("answer too large");
        remaining_ = *content_length;
        phase_ = Phase::Length;
    } else {
        phase_ = Phase::UntilClose;
    }
    return true;
}

bool AnswerReader::read_chunk_size() {
    const std::size_t end = line_end(MAX_LINE_BYTES, "\r\n", "chunk size line too long");
    if (end == std::string_view::npos) return false;
    const std::string_view line = std::string_view(pending_).substr(pos_, end - pos_);
    // The size is hexadecimal and anything after ";" is ignored: "1a;x=y" gives 26.
    const auto size = parse_number<std::size_t>(trim(line.substr(0, line.find(';'))), 16);
    if (!size) return fail("bad chunk size");
    // Each chunk is checked against the room left, so the body never exceeds the bound here and
    // the subtraction cannot wrap. Adding the size to the body length instead could overflow.
    if (*size > MAX_BODY_BYTES - answer_.body.size()) return fail("answer too large");
    pos_ = end + 2;
    remaining_ = *size;
    phase_ = *size == 0 ? Phase::Trailer : Phase::ChunkData;
    return true;
}

bool AnswerReader::read_trailer() {
    // Trailer lines, if any, end with an empty line; all of them within a head's bound.
    const std::size_t limit =
        trailer_bytes_ >= MAX_HEAD_BYTES ? 0 : MAX_HEAD_BYTES - trailer_bytes_;
    const std::size_t end = line_end(limit, "\r\n", "trailer too long");
    if (end == std::string_view::npos) return false;
    const std::size_t length = end - pos_;
    trailer_bytes_ += length + 2;
    pos_ = end + 2;
    return length == 0 ? done() : true;
}

Answer read_answer(std::string_view bytes, bool closed) {
    AnswerReader reader;
    reader.feed(bytes);
    // Feeding nothing changes nothing; it only fetches the current answer, which may still be
    // Incomplete. The answer is copied out before the reader goes away.
    return closed ? reader.close() : reader.feed({});
}

// ---- The exchange ----------------------------------------------------------------

// QNetworkAccessManager is not used because it silently sends the request
// again when a connection closes before the status line or the status line is
// malformed; this makes one attempt and no more.
namespace {

Answer malformed(std::string problem) {
    Answer answer;
    answer.state = Answer::State::Malformed;
    answer.problem = std::move(problem);
    return answer;
}

// The request's head for `url` (an https address with a host), or the problem
// that keeps it from being sent.
std::variant<QByteArray, std::string> request_head(const QUrl& url, const Request& request) {
    const quint16 port = static_cast<quint16>(url.port(443));
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    // url.host() gives an IPv6 address without brackets, and in the Host header its colons would
    // run into the port.
    if (url.host().contains(QLatin1Char(':'))) host = "[" + host + "]";
    if (port != 443) host += ":" + QByteArray::number(port);
    QByteArray target = url.path(QUrl::FullyEncoded).toUtf8();
    if (target.isEmpty()) target = "/";
    QByteArray head = "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    for (const auto& [name, value] : request.headers) {
        // A CR or LF would end the header line early and turn the rest of the value into further
        // header lines.
        if ((name + value).find_first_of("\r\n") != std::string::npos) {
            return std::string("a request header holds a line break");  // never the value itself
        }
        head += QByteArray::fromStdString(name) + ": " + QByteArray::fromStdString(value) + "\r\n";
    }
    // Asks the service to close after its answer, which also ends a body that has no other end
    // marker.
    head += "Connection: close\r\n\r\n";
    return head;
}

// Verification against the system's roots, or against the given ones for this
// socket only; the process-wide configuration stays as it is.
void configure_tls(QSslSocket& socket, const std::string& trusted_roots_pem) {
    // This is a copy, so it takes effect only once set back on the socket, and that must happen
    // before the handshake starts.
    QSslConfiguration tls = socket.sslConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!trusted_roots_pem.empty()) {
        // Replaces the list of roots rather than adding to it.
        tls.setCaCertificates(
            QSslCertificate::fromData(QByteArray::fromStdString(trusted_roots_pem), QSsl::Pem));
    }
    socket.setSslConfiguration(tls);
}

// A single-shot precise timer: a coarse one may fire up to 5% early.
void make_precise(QTimer& timer, int seconds) {
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    // Zero or negative seconds become 1 s (1000 ms), since an interval of 0 would fire as soon as
    // the loop runs.
    timer.setInterval(std::max(1, seconds) * 1000);
}

}  // namespace

Answer get(const Request& request) {
    const QUrl url(QString::fromStdString(request.url), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        return malformed("not an https address: " + request.url);
    }
    auto built = request_head(url, request);
    if (auto* problem = std::get_if<std::string>(&built)) return malformed(std::move(*problem));
    const QByteArray head = std::get<QByteArray>(std::move(built));
    const quint16 port = static_cast<quint16>(url.port(443));

    // The calling thread may have no event loop of its own; this local one
    // serves the socket and the timers (it must exist before they start).
    QEventLoop loop;
    QSslSocket socket;
    configure_tls(socket, request.trusted_roots_pem);
    QTimer idle;
    QTimer deadline;
    make_precise(idle, request.idle_timeout_seconds);
    make_precise(deadline, request.deadline_seconds);

    Answer result = malformed({});
    AnswerReader reader;
    bool encrypted = false;
    bool finished = false;
    // The first outcome wins. Several signals can report the same end, such as an error followed
    // by disconnected, and the later ones must not overwrite the result.
    const auto finish = [&](const Answer& answer) {
        if (finished) return;
        finished = true;
        result = answer;
        loop.quit();
    };
    const auto take = [&](bool closed) {
        if (finished) return;
        const QByteArray bytes = socket.readAll();
        // `answer` refers to the reader's own answer, so it also shows what close() does on the
        // next line. The feed comes first because the last bytes may arrive together with the
        // close.
        const Answer& answer = reader.feed(std::string_view(bytes.constData(), bytes.size()));
        if (answer.state == Answer::State::Incomplete && closed) reader.close();
        if (answer.state != Answer::State::Incomplete) finish(answer);
        idle.start();
    };
    const auto restart_idle = [&] { idle.start(); };
    QObject::connect(&socket, &QSslSocket::connected, &loop, restart_idle);
    QObject::connect(&socket, &QSslSocket::encrypted, &loop, [&] {
        encrypted = true;
        idle.start();
        // Written only after the handshake and certificate check have succeeded, so the request
        // headers never go to an unverified peer.
        socket.write(head);
    });
    QObject::connect(&socket, &QIODevice::bytesWritten, &loop, restart_idle);
    QObject::connect(&socket, &QIODevice::readyRead, &loop, [&] { take(false); });
    QObject::connect(&socket, &QAbstractSocket::disconnected, &loop, [&] {
        // After encryption, take(true) always reaches an outcome, so the finish() below counts
        // only if the connection ended before the handshake was done.
        if (encrypted) take(true);
        finish(malformed("the connection closed before the service answered"));
    });
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, &loop,
                     [&](QAbstractSocket::SocketError error) {
                         // A close by the peer is a normal end for a body without a length, so the
                         // reader decides before the socket's error text is used.
                         if (error == QAbstractSocket::RemoteHostClosedError && encrypted)
                             take(true);
                         finish(malformed(socket.errorString().toStdString()));
                     });
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
        finish(malformed("no answer from the service within " +
                         std::to_string(request.idle_timeout_seconds) + " s"));
    });
    // Unlike the idle timer this one is never restarted, so it also ends an exchange that keeps
    // trickling bytes.
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        finish(malformed("the exchange did not end within " +
                         std::to_string(request.deadline_seconds) + " s"));
    });

    idle.start();
    deadline.start();
    socket.connectToHostEncrypted(url.host(), port);
    // Connecting may fail before the loop runs, and a quit() issued then has no effect on a later
    // exec(), which would wait on. User input is held back so that it is not handled in the middle
    // of this call.
    if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
    // abort() and the socket's destructor can emit signals; the handlers use locals that are
    // destroyed before the socket is.
    QObject::disconnect(&socket, nullptr, nullptr, nullptr);
    socket.abort();
    return result;
}

}  // namespace kelvara::https
