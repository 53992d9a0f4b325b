// The HTTPS GET of the trust lookup on its own: the request it refuses to
// send and what the answer reader tells about each answer. The exchange with
// a TLS service, and the table of framings read in every split, are in
// test_virustotal.cpp.

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <string>
#include <utility>
#include <vector>

#include "trust/https_get.hpp"

namespace {

using kelvara::https::Answer;
using State = Answer::State;

// A plain TCP listener on the loopback in place of the service: it tells
// whether the exchange connected at all.
struct Listener {
    QTcpServer server;
    Listener() { EXPECT_TRUE(server.listen(QHostAddress::LocalHost)); }
    std::string url() const {
        return "https://127.0.0.1:" + std::to_string(server.serverPort()) + "/api/v3/files/x";
    }
    bool reached() { return server.hasPendingConnections() || server.waitForNewConnection(200); }
};

kelvara::https::Request request_to(const Listener& listener,
                                   std::vector<std::pair<std::string, std::string>> headers) {
    kelvara::https::Request request;
    request.url = listener.url();
    request.headers = std::move(headers);
    request.idle_timeout_seconds = 1;
    request.deadline_seconds = 5;
    return request;
}

struct HeaderCase {
    const char* name;
    std::string header_name;
    std::string value;
    friend void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }
};

class RequestHeader : public ::testing::TestWithParam<HeaderCase> {};

// A line break in a header would let it end the header early and add lines
// of its own: such a request is never sent, and the failure does not repeat
// the value (a key, perhaps).
TEST_P(RequestHeader, WithALineBreakIsNotSent) {
    Listener listener;
    const Answer answer = kelvara::https::get(request_to(
        listener, {{"Accept", "application/json"}, {GetParam().header_name, GetParam().value}}));
    EXPECT_EQ(answer.state, State::Malformed);
    EXPECT_EQ(answer.problem, "a request header holds a line break");
    EXPECT_FALSE(listener.reached()) << "the request went out";
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, RequestHeader,
    ::testing::Values(HeaderCase{"crlf_in_the_value", "x-apikey", "key\r\nX-Extra: 1"},
                      HeaderCase{"cr_in_the_value", "x-apikey", "key\rX"},
                      HeaderCase{"lf_in_the_value", "x-apikey", "key\nX"},
                      HeaderCase{"lf_in_the_name", "x-api\nkey", "key"},
                      HeaderCase{"cr_at_the_end_of_the_name", "x-apikey\r", "key"}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// The same request without the break does go out (the listener sees it and
// never answers): the refusal above is the header's doing.
TEST(RequestHeader, WithoutALineBreakIsSent) {
    Listener listener;
    const Answer answer =
        kelvara::https::get(request_to(listener, {{"x-apikey", "key X-Extra: 1"}}));
    EXPECT_EQ(answer.state, State::Malformed);
    EXPECT_NE(answer.problem, "a request header holds a line break");
    EXPECT_TRUE(listener.reached());
}

TEST(HttpsAddress, OnlyAnHttpsAddressWithAHostIsAsked) {
    for (const char* url : {"http://127.0.0.1/x", "https:///x", "not an address", ""}) {
        kelvara::https::Request request;
        request.url = url;
        const Answer answer = kelvara::https::get(request);
        EXPECT_EQ(answer.state, State::Malformed) << url;
        EXPECT_EQ(answer.problem, std::string("not an https address: ") + url);
    }
}

// Each way an answer can be wrong says which, in the text the log shows.
struct ProblemCase {
    const char* name;
    std::string bytes;
    bool closed;
    std::string problem;
    friend void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }
};

class AnswerProblem : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(AnswerProblem, SaysWhatIsWrong) {
    const Answer answer = kelvara::https::read_answer(GetParam().bytes, GetParam().closed);
    EXPECT_EQ(answer.state, State::Malformed);
    EXPECT_EQ(answer.problem, GetParam().problem);
}

const std::string MALFORMED = "malformed answer from the service: ";
const std::string CHUNKED = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerProblem,
    ::testing::Values(
        ProblemCase{"not_http", "<html>", false, MALFORMED + "not an HTTP status line"},
        ProblemCase{"status_out_of_range", "HTTP/1.1 700 X\r\n\r\n", false,
                    MALFORMED + "not an HTTP status line"},
        ProblemCase{"header_without_a_name", "HTTP/1.1 200 OK\r\n: x\r\n\r\n", false,
                    MALFORMED + "bad header line"},
        ProblemCase{"length_not_a_number", "HTTP/1.1 200 OK\r\nContent-Length: 1x\r\n\r\n", false,
                    MALFORMED + "bad Content-Length"},
        ProblemCase{"chunk_size_not_hex", CHUNKED + "g\r\n", false, MALFORMED + "bad chunk size"},
        ProblemCase{"chunk_without_its_crlf", CHUNKED + "1\r\nxyz", false,
                    MALFORMED + "chunk not followed by CRLF"},
        ProblemCase{"chunk_larger_than_a_body", CHUNKED + "100001\r\n", false,
                    MALFORMED + "answer too large"},
        ProblemCase{"closed_inside_the_head", "HTTP/1.1 200 OK\r\n", true,
                    "the connection closed before the answer was complete"},
        ProblemCase{"closed_inside_the_body", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nab",
                    true, "the connection closed before the answer was complete"}),
    [](const ::testing::TestParamInfo<ProblemCase>& info) { return std::string(info.param.name); });

TEST(AnswerReader, BytesAfterACompleteAnswerChangeNothing) {
    kelvara::https::AnswerReader reader;
    EXPECT_EQ(reader.feed("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}").state, State::Complete);
    const Answer& after = reader.feed("HTTP/1.1 500 Oops\r\n\r\nmore");
    EXPECT_EQ(after.state, State::Complete);
    EXPECT_EQ(after.status, 200);
    EXPECT_EQ(after.body, "{}");
    EXPECT_EQ(reader.close().state, State::Complete);
}

TEST(AnswerReader, ANotModifiedAnswerHasNoBodyWhateverItsLength) {
    const Answer answer = kelvara::https::read_answer(
        "HTTP/1.1 304 Not Modified\r\nContent-Length: 10\r\n\r\n", false);
    EXPECT_EQ(answer.state, State::Complete);
    EXPECT_EQ(answer.status, 304);
    EXPECT_EQ(answer.body, "");
}

// Chunked framing only when "chunked" is the last coding; otherwise the body
// runs to the close, as it came.
TEST(AnswerReader, AnotherLastCodingRunsToTheClose) {
    const std::string head = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked, gzip\r\n\r\n";
    EXPECT_EQ(kelvara::https::read_answer(head + "1\r\nx\r\n", false).state, State::Incomplete);
    const Answer answer = kelvara::https::read_answer(head + "1\r\nx\r\n", true);
    EXPECT_EQ(answer.state, State::Complete);
    EXPECT_EQ(answer.body, "1\r\nx\r\n");
}

TEST(AnswerReader, HeaderNamesAnyCaseAndValuesTrimmed) {
    const Answer answer =
        kelvara::https::read_answer("HTTP/1.1 200 OK\r\nCONTENT-length:\t 2 \r\n\r\nokXX", false);
    EXPECT_EQ(answer.state, State::Complete) << answer.problem;
    EXPECT_EQ(answer.body, "ok");
}

}  // namespace
