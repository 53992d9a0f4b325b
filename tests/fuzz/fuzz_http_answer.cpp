// Any bytes as the service's answer, cut into pieces at places the input
// chooses: the reader's verdict is the same as for the bytes in one piece, a
// complete answer is a final one (200 to 599) within the body bound, and a
// malformed one says why.
//
// Input: one byte of flags (bit 0: the connection closes at the end), four
// bytes that seed the cuts, then the answer's bytes.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "trust/https_get.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kelvara::https::Answer;
    if (size < 5) return 0;
    const bool closed = (data[0] & 1) != 0;
    std::uint32_t seed = static_cast<std::uint32_t>(data[1]) | data[2] << 8 | data[3] << 16 |
                         static_cast<std::uint32_t>(data[4]) << 24;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 5, size - 5);

    const Answer whole = kelvara::https::read_answer(bytes, closed);
    kelvara::https::AnswerReader reader;
    for (std::size_t from = 0; from < bytes.size();) {
        seed = seed * 1664525u + 1013904223u;
        const std::size_t piece = 1 + (seed >> 16) % 64;
        reader.feed(bytes.substr(from, piece));
        from += piece;
    }
    const Answer& pieces = closed ? reader.close() : reader.feed({});

    if (pieces.state != whole.state || pieces.status != whole.status || pieces.body != whole.body)
        std::abort();
    if (whole.state == Answer::State::Complete &&
        (whole.status < 200 || whole.status > 599 ||
         whole.body.size() > kelvara::https::MAX_BODY_BYTES))
        std::abort();
    if (whole.state == Answer::State::Malformed && whole.problem.empty()) std::abort();
    return 0;
}
