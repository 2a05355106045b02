#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace vekt {

/// An HTTP server on 127.0.0.1 at a free port that answers one GET with a fixed response, or, with an empty
/// response, holds the connection open without answering until it is destroyed.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string response_) : response(std::move(response_)) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(listener, 1) == 0 &&
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port = ntohs(address.sin_port);
        }
        worker = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        stopping = true;
        worker.join();
        close(listener);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    /// What the client sent, once the server has answered.
    std::string Request() const { return answered ? request : std::string(); }

    /// A port on 127.0.0.1 that nothing listens on.
    static int UnusedPort() {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(probe, reinterpret_cast<sockaddr*>(&address), length);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        close(probe);
        return ntohs(address.sin_port);
    }

private:
    // Waits for the socket in short slices so that destruction is never held up.
    bool WaitReadable(int fd) const {
        pollfd entry{fd, POLLIN, 0};
        while (!stopping) {
            if (poll(&entry, 1, 20) > 0) return true;
        }
        return false;
    }

    void Serve() {
        if (!WaitReadable(listener)) return;
        const int client = accept(listener, nullptr, nullptr);
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(client)) {
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        if (response.empty()) {
            while (WaitReadable(client) && recv(client, buffer, sizeof buffer, 0) > 0) {
            }
        } else {
            send(client, response.data(), response.size(), MSG_NOSIGNAL);
            answered = true;
        }
        close(client);
    }

    const std::string response;
    std::string request;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::atomic<bool> answered{false};
    std::thread worker;
};

}  // namespace vekt
