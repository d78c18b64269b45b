// The WinHTTP fetch against a small HTTP server of the test's own on the loopback address: a body
// within the cap, a 404, bodies above the cap with and without a length, an answer slower than
// the time-out, a closed port and a URL of another scheme.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loopback_server.hpp"
#include "platform/http_fetch.hpp"

namespace qelmora::platform {
namespace {

const std::string kSchedule = R"({"year": 2026, "days": [{"name": "元旦", "date": "2026-01-01", "isOffDay": true}]})";
constexpr std::size_t kCap = 64 * 1024;
const std::string kLarge(100000, ' ');

// The answers of the test's server, by path; /slow waits until the server is released.
std::string Answer(const std::string& body, bool withLength) {
    std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
    if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return head + "\r\n" + body;
}

std::string Respond(const std::string& path, HANDLE release) {
    if (path == "/good") return Answer(kSchedule, true);
    if (path == "/large") return Answer(kLarge, true);
    if (path == "/stream") return Answer(kLarge, false);
    if (path == "/slow") {
        WaitForSingleObject(release, 20000);
        return Answer(kSchedule, true);
    }
    return testing::kNotFound;
}

TEST(HttpFetchWin32, AnswersEachKindOfResponse) {
    testing::LoopbackServer server(Respond);
    struct Row {
        std::string path;
        FetchOutcome outcome;
        int status;
    };
    const std::vector<Row> rows{
        {"/good", FetchOutcome::Fetched, 200},
        {"/missing", FetchOutcome::HttpError, 404},
        {"/large", FetchOutcome::TooLarge, 200},
        {"/stream", FetchOutcome::TooLarge, 200},
        {"/slow", FetchOutcome::TimedOut, 0},
    };
    for (const Row& row : rows) {
        const FetchResult result = HttpGet(server.Url(row.path), {kCap, std::chrono::milliseconds(1500)});
        EXPECT_EQ(result.outcome, row.outcome) << row.path << ": " << result.reason;
        if (row.status != 0) {
            EXPECT_EQ(result.status, row.status) << row.path;
        }
        EXPECT_EQ(result.body, row.outcome == FetchOutcome::Fetched ? kSchedule : "") << row.path;
    }
}

TEST(HttpFetchWin32, AClosedPortFailsWithTheSystemsReason) {
    int port = 0;
    {
        testing::LoopbackServer server(Respond);  // a port that was free a moment ago and is closed again
        port = std::stoi(server.Url("").substr(std::string("http://127.0.0.1:").size()));
    }
    const FetchResult result =
        HttpGet("http://127.0.0.1:" + std::to_string(port) + "/good", {kCap, std::chrono::milliseconds(5000)});
    EXPECT_EQ(result.outcome, FetchOutcome::Failed);
    EXPECT_FALSE(result.reason.empty());
}

TEST(HttpFetchWin32, OnlyHttpAndHttpsUrlsAreFetched) {
    for (const std::string url : {"ftp://127.0.0.1/2026.json", "file:///C:/2026.json", "127.0.0.1/2026.json",
                                  "http://", "http://user@127.0.0.1/x"}) {
        EXPECT_EQ(HttpGet(url, {}).outcome, FetchOutcome::UnsupportedUrl) << url;
    }
}

}  // namespace
}  // namespace qelmora::platform
