// The WinHTTP fetch against a small HTTP server of the test's own on the loopback address: a body
// within the cap, a 404, bodies above the cap with and without a length, an answer slower than
// the time-out, a closed port and a URL of another scheme.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/http_fetch.hpp"

namespace qelmora::platform {
namespace {

const std::string kSchedule = R"({"year": 2026, "days": [{"name": "元旦", "date": "2026-01-01", "isOffDay": true}]})";
constexpr std::size_t kCap = 64 * 1024;
const std::string kLarge(100000, ' ');

class LoopbackServer {
public:
    LoopbackServer() {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        release_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 8);
        int length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }

    ~LoopbackServer() {
        SetEvent(release_);
        closesocket(listener_);
        acceptor_.join();
        for (std::thread& connection : connections_) connection.join();
        CloseHandle(release_);
        WSACleanup();
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    void AcceptLoop() {
        while (true) {
            const SOCKET connection = accept(listener_, nullptr, nullptr);
            if (connection == INVALID_SOCKET) return;
            connections_.emplace_back([this, connection] { Serve(connection); });
        }
    }

    static void Send(SOCKET connection, const std::string& bytes) {
        for (std::size_t sent = 0; sent < bytes.size();) {
            const int chunk = send(connection, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
            if (chunk <= 0) return;
            sent += static_cast<std::size_t>(chunk);
        }
    }

    static std::string Answer(const std::string& body, bool withLength) {
        std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
        if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        return head + "\r\n" + body;
    }

    void Serve(SOCKET connection) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const int received = recv(connection, buffer, sizeof buffer, 0);
            if (received <= 0) break;
            request.append(buffer, static_cast<std::size_t>(received));
        }
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        if (path == "/good") {
            Send(connection, Answer(kSchedule, true));
        } else if (path == "/large") {
            Send(connection, Answer(kLarge, true));
        } else if (path == "/stream") {
            Send(connection, Answer(kLarge, false));
        } else if (path == "/slow") {
            WaitForSingleObject(release_, 20000);
            Send(connection, Answer(kSchedule, true));
        } else {
            Send(connection, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        }
        shutdown(connection, SD_SEND);
        closesocket(connection);
    }

    SOCKET listener_ = INVALID_SOCKET;
    int port_ = 0;
    HANDLE release_ = nullptr;
    std::thread acceptor_;
    std::vector<std::thread> connections_;  // touched by the acceptor only until it has ended
};

TEST(HttpFetchWin32, AnswersEachKindOfResponse) {
    LoopbackServer server;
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
        LoopbackServer server;  // a port that was free a moment ago and is closed again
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
