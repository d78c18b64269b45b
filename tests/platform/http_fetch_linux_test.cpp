// The Qt Network fetch against a small HTTP server of the test's own on the loopback address, on
// the calling thread of a program without a Qt application (the terminal calendar) and on a worker
// thread of a program that has one (the desktop program's update).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/http_fetch.hpp"

namespace qelmora::platform {
namespace {

const std::string kSchedule = R"({"year": 2026, "days": []})";
constexpr std::size_t kCap = 64 * 1024;
const std::string kLarge(100000, ' ');

class LoopbackServer {
public:
    LoopbackServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 8);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }

    ~LoopbackServer() {
        stopping_ = true;
        acceptor_.join();
        for (std::thread& connection : connections_) connection.join();
        close(listener_);
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    // Polls in short steps, so that the server notices the end of the test.
    bool Readable(int socket) const {
        pollfd watched{socket, POLLIN, 0};
        while (!stopping_) {
            if (poll(&watched, 1, 50) > 0) return true;
        }
        return false;
    }

    void AcceptLoop() {
        while (Readable(listener_)) {
            const int connection = accept(listener_, nullptr, nullptr);
            if (connection >= 0) connections_.emplace_back([this, connection] { Serve(connection); });
        }
    }

    static void Send(int connection, const std::string& bytes) {
        for (std::size_t sent = 0; sent < bytes.size();) {
            const ssize_t chunk = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (chunk <= 0) return;
            sent += static_cast<std::size_t>(chunk);
        }
    }

    static std::string Answer(const std::string& body, bool withLength) {
        std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
        if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        return head + "\r\n" + body;
    }

    void Serve(int connection) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos && Readable(connection)) {
            const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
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
            pollfd never{-1, 0, 0};
            while (!stopping_) poll(&never, 0, 50);  // answers nothing until the test ends
        } else {
            Send(connection, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        }
        shutdown(connection, SHUT_WR);
        close(connection);
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::vector<std::thread> connections_;  // touched by the acceptor only until it has ended
};

struct Row {
    std::string path;
    FetchOutcome outcome;
    int status;
};

const std::vector<Row> kRows{
    {"/good", FetchOutcome::Fetched, 200},
    {"/missing", FetchOutcome::HttpError, 404},
    {"/large", FetchOutcome::TooLarge, 0},
    {"/stream", FetchOutcome::TooLarge, 0},
    {"/slow", FetchOutcome::TimedOut, 0},
};

void ExpectEachRow(const LoopbackServer& server) {
    for (const Row& row : kRows) {
        const FetchResult result = HttpGet(server.Url(row.path), {kCap, std::chrono::milliseconds(1500)});
        EXPECT_EQ(result.outcome, row.outcome) << row.path << ": " << result.reason;
        if (row.status != 0) {
            EXPECT_EQ(result.status, row.status) << row.path;
        }
        EXPECT_EQ(result.body, row.outcome == FetchOutcome::Fetched ? kSchedule : "") << row.path;
    }
}

TEST(HttpFetchLinux, AnswersEachKindOfResponseWithoutAQtApplication) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    LoopbackServer server;
    ExpectEachRow(server);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);  // the one made for the call is gone
}

TEST(HttpFetchLinux, AnswersOnAWorkerThreadOfAQtApplication) {
    int argc = 1;
    char name[] = "http_fetch_test";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    LoopbackServer server;
    std::async(std::launch::async, [&server] { ExpectEachRow(server); }).get();
}

TEST(HttpFetchLinux, AClosedPortFailsWithTheSystemsReason) {
    std::string url;
    {
        LoopbackServer server;  // a port that was free a moment ago and is closed again
        url = server.Url("/good");
    }
    const FetchResult result = HttpGet(url, {kCap, std::chrono::milliseconds(5000)});
    EXPECT_EQ(result.outcome, FetchOutcome::Failed);
    EXPECT_FALSE(result.reason.empty());
}

TEST(HttpFetchLinux, OnlyHttpAndHttpsUrlsAreFetched) {
    for (const std::string url : {"ftp://127.0.0.1/2026.json", "file:///etc/passwd", "127.0.0.1/2026.json", "http://",
                                  "http://user@127.0.0.1/x", "http://127.0.0.1/a b"}) {
        EXPECT_EQ(HttpGet(url, {}).outcome, FetchOutcome::UnsupportedUrl) << url;
    }
}

}  // namespace
}  // namespace qelmora::platform
