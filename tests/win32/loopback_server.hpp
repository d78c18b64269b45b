#pragma once

#include <winsock2.h>
#include <ws2tcpip.h>

#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A small HTTP server of a test's own on the loopback address: each request's path gets the
// whole response the test's responder makes (status line, headers and body). A responder may
// wait on the release event, which the server sets when it goes, to answer slower than a
// time-out. Tests never reach outside the machine.
namespace qelmora::testing {

inline const std::string kNotFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

class LoopbackServer {
public:
    using Responder = std::function<std::string(const std::string& path, HANDLE release)>;

    explicit LoopbackServer(Responder respond) : respond_(std::move(respond)) {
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
        Send(connection, respond_(path, release_));
        shutdown(connection, SD_SEND);
        closesocket(connection);
    }

    Responder respond_;
    SOCKET listener_ = INVALID_SOCKET;
    int port_ = 0;
    HANDLE release_ = nullptr;
    std::thread acceptor_;
    std::vector<std::thread> connections_;  // touched by the acceptor only until it has ended
};

}  // namespace qelmora::testing
