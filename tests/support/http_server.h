#pragma once
// A small HTTP/1.0 server on 127.0.0.1 for the tests of the element updates: it serves fixed
// answers by path on a free port, counts the requests, keeps the last User-Agent, holds answers
// back when told, and stops when it goes out of scope. Each connection is answered and closed;
// reads and waits are bounded. An answer may come without a length (ended by the close) or break
// off after some bytes.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace test_support {

class HttpServer {
public:
    struct Answer {
        int Status = 200;
        std::string Body;
        std::string Location;   // a redirect's target
        bool NoLength = false;  // no Content-Length: the close ends the body
        long SentBytes = -1;    // >= 0: only so many bytes of the body are sent before the close
    };

    HttpServer()
    {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (socket_ < 0) throw std::runtime_error("no socket");
        const int yes = 1;
        ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(socket_, 8) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("the test server cannot listen");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~HttpServer()
    {
        stop_ = true;
        thread_.join();
        ::close(socket_);
    }
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    void Set(const std::string& path, Answer answer)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        answers_[path] = std::move(answer);
    }
    // While held, a request is counted and its answer waits until the hold ends.
    void Hold(bool held) { held_ = held; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Requests() const { return requests_; }
    std::string LastUserAgent() const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return userAgent_;
    }

private:
    void Serve()
    {
        while (!stop_) {
            pollfd waiting{socket_, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const int client = ::accept(socket_, nullptr, nullptr);
            if (client < 0) continue;
            Respond(client);
            ::close(client);
        }
    }

    // Reads the request head (at most 16 KB, at most 5 s) and answers it.
    void Respond(int client)
    {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, 5000) <= 0) return;
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        ++requests_;
        while (held_ && !stop_) ::poll(nullptr, 0, 10);
        const std::size_t pathStart = request.find(' ') + 1;
        const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
        HttpServer::Answer answer{404, "not here\n", {}};
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            const std::size_t agent = request.find("User-Agent: ");
            if (agent != std::string::npos) userAgent_ = request.substr(agent + 12, request.find("\r\n", agent) - agent - 12);
            const auto found = answers_.find(path);
            if (found != answers_.end()) answer = found->second;
        }
        std::string head = "HTTP/1.0 " + std::to_string(answer.Status) + " Answer\r\n";
        if (!answer.NoLength) head += "Content-Length: " + std::to_string(answer.Body.size()) + "\r\n";
        head += "Connection: close\r\n";
        if (!answer.Location.empty()) head += "Location: " + answer.Location + "\r\n";
        if (answer.SentBytes >= 0 && static_cast<std::size_t>(answer.SentBytes) < answer.Body.size())
            answer.Body.resize(static_cast<std::size_t>(answer.SentBytes));
        const std::string all = head + "\r\n" + answer.Body;
        std::size_t sent = 0;
        while (sent < all.size()) {
            const ssize_t n = ::send(client, all.data() + sent, all.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    int socket_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> held_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::map<std::string, HttpServer::Answer> answers_;
    std::string userAgent_;
    std::thread thread_;
};

}  // namespace test_support
