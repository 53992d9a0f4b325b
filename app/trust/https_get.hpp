#pragma once
// One HTTPS GET over a fresh TLS connection, for the trust lookup: no retry,
// no redirect, no keep-alive. The answer is read incrementally by a small
// HTTP/1.x reader (status line, headers, Content-Length, chunked or up to the
// close; interim 1xx answers skipped, eight at most) with bounds on the head,
// each chunk-size line, the body and all the bytes of the answer together. The exchange ends on an
// idle time-out, restarted by every step, and at a whole-exchange deadline that nothing restarts.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvara::https {

inline constexpr std::size_t MAX_HEAD_BYTES = 64 * 1024;
inline constexpr std::size_t MAX_LINE_BYTES = 1024;  // a chunk-size line, extensions included
// A file report of the scan service is tens of KB.
inline constexpr std::size_t MAX_BODY_BYTES = 1024 * 1024;
inline constexpr int MAX_INTERIM_ANSWERS = 8;
// Everything an answer may take on the wire: its heads and interim answers,
// the chunks' framing and the body.
inline constexpr std::size_t MAX_ANSWER_BYTES =
    2 * MAX_BODY_BYTES + (MAX_INTERIM_ANSWERS + 2) * MAX_HEAD_BYTES;

// An answer as far as it has been read: complete (status and body), incomplete
// (wait for more) or malformed, which the exchange also uses for a failure
// without an answer; `problem` says why.
struct Answer {
    enum class State { Incomplete, Complete, Malformed };
    State state = State::Incomplete;
    int status = 0;
    std::string body;
    std::string problem;
};

// Reads an answer as its bytes arrive, each byte once. The verdict does not
// depend on how the bytes are split.
class AnswerReader {
  public:
    const Answer& feed(std::string_view bytes);
    // The connection has ended: what has not completed by now is malformed.
    const Answer& close();

  private:
    enum class Phase { Head, Length, ChunkSize, ChunkData, ChunkEnd, Trailer, UntilClose, Done };
    void read();
    bool read_head();
    bool read_chunk_size();
    bool read_trailer();
    bool fail(std::string problem);
    bool done();
    // The end of a line starting at pos_, within `limit` bytes; npos while it
    // may still come, and the answer malformed once it cannot.
    std::size_t line_end(std::size_t limit, std::string_view terminator, const char* problem);

    Answer answer_;
    Phase phase_ = Phase::Head;
    std::string pending_;  // bytes received and not yet consumed
    std::size_t pos_ = 0;
    std::size_t scanned_ = 0;  // how far pending_ was searched for a line end
    std::size_t remaining_ = 0;
    std::size_t trailer_bytes_ = 0;
    std::size_t consumed_ = 0;  // bytes of the answer erased from pending_
    int interim_answers_ = 0;
};

// The answer to `bytes` as one piece, `closed` when the connection has ended.
[[nodiscard]] Answer read_answer(std::string_view bytes, bool closed);

struct Request {
    std::string url;  // https://host[:port]/path
    std::vector<std::pair<std::string, std::string>> headers;
    int idle_timeout_seconds = 15;
    int deadline_seconds = 60;
    // PEM root certificates trusted instead of the system's store; empty: the system's.
    std::string trusted_roots_pem;
};

// Blocks in a local event loop on the calling thread, which needs none of its
// own. Complete with the answer, or Malformed with the failure's text.
[[nodiscard]] Answer get(const Request& request);

}  // namespace kelvara::https
