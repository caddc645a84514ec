/*
 * A background thread owns a loopback listening socket and every client socket. It polls them in
 * rounds of at most 10 ms, cuts the bytes received into lines and answers each through Answer. The
 * test thread steers it only through shared state: Set swaps the behaviour under the mutex, and
 * Listen flips the atomic wanted_ that the thread acts on at its next round. The daemon keeps the
 * pointed position and frequency itself, so "p" and "f" return what "P" and "F" last set.
 */
#pragma once
// A rotator and radio daemon of the tests' own on a free port of 127.0.0.1, answering in Hamlib's
// Extended Response Protocol as rotctld and rigctld -m 1 do ("+P 10 20" -> "set_pos: 10 20",
// "RPRT 0"), that can be made to misbehave: refuse commands, read back a position of its choice
// or fail to, answer slowly or out of step, or go away and come back. It records every command
// line and counts the connections taken.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/hamlib_daemons.h"

namespace test_support {

class FakeDaemon {
public:
    struct Behaviour {
        int DelayMs = 0;              // before each reply
        std::string Refuse;           // commands that start with it are answered "RPRT -1"...
        int RefuseTimes = -1;         // ...this many times (-1: always)
        std::string Position;         // the read-back's values ("1e308 -1e308"); empty: where it was pointed
        bool ReadBackFails = false;   // "p" is answered "RPRT -6"
        bool OutOfStep = false;       // every reply names another command
    };

    // Listening at once unless `listening` is false (a daemon not there yet).
    explicit FakeDaemon(bool listening = true) : port_(FreePort()), wanted_(listening)
    {
        // The thread starts only after port_ and wanted_ are initialised, since Run reads both
        // from its first round.
        thread_ = std::thread([this] { Run(); });
        // The wait is bounded, so a port that never binds lets construction return anyway rather
        // than hang the test.
        WaitUntil(listening);
    }
    ~FakeDaemon()
    {
        // Run checks done_ once per round, so the join waits at most one poll timeout plus any
        // DelayMs sleep under way.
        done_ = true;
        thread_.join();
    }
    FakeDaemon(const FakeDaemon&) = delete;
    FakeDaemon& operator=(const FakeDaemon&) = delete;

    // The whole behaviour is replaced, including a fresh RefuseTimes count.
    void Set(const Behaviour& behaviour)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        behaviour_ = behaviour;
    }
    // Goes away (the port refuses connections, those open are closed), or comes back.
    void Listen(bool listening)
    {
        wanted_ = listening;
        WaitUntil(listening);
    }
    std::vector<std::string> Commands() const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return commands_;
    }
    int Connections() const { return connections_; }
    int Port() const { return port_; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    void WaitUntil(bool listening) const
    {
        // 500 rounds of 5 ms: about 2.5 s at most, after which the caller goes on whatever the
        // state.
        for (int i = 0; i < 500 && listening_ != listening; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    void Run()
    {
        int listener = -1;
        std::vector<std::pair<int, std::string>> clients;   // socket, bytes not yet a line
        // Clearing listening_ here is what Listen(false) waits to see.
        const auto closeAll = [&] {
            for (auto& c : clients) ::close(c.first);
            clients.clear();
            if (listener >= 0) ::close(listener);
            listener = -1;
            listening_ = false;
        };
        while (!done_) {
            // A failed bind is retried in every later round while the daemon is wanted.
            if (wanted_ && listener < 0) {
                listener = ::socket(AF_INET, SOCK_STREAM, 0);
                const int yes = 1;
                ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
                sockaddr_in a{};
                a.sin_family = AF_INET;
                a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                a.sin_port = htons(static_cast<std::uint16_t>(port_));
                if (::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(listener, 8) == 0) {
                    listening_ = true;
                } else {
                    ::close(listener);
                    listener = -1;
                }
            }
            if (!wanted_ && listening_) closeAll();
            std::vector<pollfd> polled;
            if (listener >= 0) polled.push_back({listener, POLLIN, 0});
            for (auto& c : clients) polled.push_back({c.first, POLLIN, 0});
            // The 10 ms timeout keeps the loop waking to notice wanted_ and done_. A timeout or an
            // error skips the round.
            if (::poll(polled.data(), polled.size(), 10) <= 0) continue;
            std::size_t i = 0;
            // When the listener exists it is polled first, so client entries begin at index 1. i
            // walks polled and c walks clients in step.
            if (listener >= 0 && (polled[i++].revents & POLLIN)) {
                const int s = ::accept(listener, nullptr, nullptr);
                if (s >= 0) {
                    clients.push_back({s, ""});
                    ++connections_;
                }
            }
            // A client accepted just above has no polled entry yet, so the loop stops before it
            // and it is read from the next round.
            for (std::size_t c = 0; i < polled.size(); ++i, ++c) {
                if (!(polled[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                char buffer[512];
                const ssize_t n = ::recv(clients[c].first, buffer, sizeof buffer, 0);
                // Zero bytes means the peer closed; a negative count is an error. Both end the
                // connection.
                bool quit = n <= 0;
                if (n > 0) clients[c].second.append(buffer, static_cast<std::size_t>(n));
                // Bytes after the last newline stay buffered until the rest of the line arrives.
                for (std::size_t end; !quit && (end = clients[c].second.find('\n')) != std::string::npos;) {
                    const std::string line = clients[c].second.substr(0, end);
                    clients[c].second.erase(0, end + 1);
                    // "q" gets no reply, and any lines still buffered behind it are dropped with
                    // the connection.
                    if (line == "q") {
                        quit = true;
                        break;
                    }
                    const std::string reply = Answer(line);
                    (void)::send(clients[c].first, reply.data(), reply.size(), MSG_NOSIGNAL);
                }
                // Closed sockets are only marked here, so that c stays aligned with polled. They
                // are erased after the loop, back to front.
                if (quit) {
                    ::close(clients[c].first);
                    clients[c].first = -1;
                }
            }
            for (std::size_t c = clients.size(); c-- > 0;)
                if (clients[c].first < 0) clients.erase(clients.begin() + static_cast<std::ptrdiff_t>(c));
        }
        closeAll();
    }

    std::string Answer(const std::string& line)
    {
        Behaviour b;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            commands_.push_back(line);
            b = behaviour_;
            // The local copy keeps Refuse only for an extended line with the refused prefix whose
            // count is not spent. With RefuseTimes 2, two matching lines get "RPRT -1" and the
            // third is answered normally. A count of -1 is never decremented.
            if (!b.Refuse.empty() && line.rfind("+" + b.Refuse, 0) == 0 && behaviour_.RefuseTimes != 0) {
                if (behaviour_.RefuseTimes > 0) --behaviour_.RefuseTimes;
            } else {
                b.Refuse.clear();
            }
        }
        // The sleep happens outside the lock, so Set and Commands are not held up by a slow reply.
        if (b.DelayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(b.DelayMs));
        const bool extended = !line.empty() && line[0] == '+';
        const std::string command = extended ? line.substr(1) : line;
        // The values are what follows the letter and its space: "P 10 20" gives "10 20".
        const std::string values = command.size() > 2 ? command.substr(2) : "";
        std::string name = "unknown", body;
        int code = 0;
        switch (command.empty() ? ' ' : command[0]) {
        case 'P':
            name = "set_pos";
            std::sscanf(values.c_str(), "%lf %lf", &azimuth_, &elevation_);
            break;
        case 'p': {
            name = "get_pos";
            char text[128];
            std::snprintf(text, sizeof text, "Azimuth: %f\nElevation: %f\n", azimuth_, elevation_);
            body = text;
            // The given position is split at its first space: "1e308 -1e308" becomes azimuth
            // "1e308" and elevation "-1e308".
            if (!b.Position.empty())
                body = "Azimuth: " + b.Position.substr(0, b.Position.find(' ')) +
                       "\nElevation: " + b.Position.substr(b.Position.find(' ') + 1) + "\n";
            if (b.ReadBackFails) code = -6;
            break;
        }
        case 'F':
            name = "set_freq";
            hz_ = values;
            break;
        case 'f':
            name = "get_freq";
            body = "Frequency: " + hz_ + "\n";
            break;
        case 'S': name = "stop"; break;
        default: code = -4;
        }
        if (!b.Refuse.empty()) code = -1;
        // Any error code drops the body, so a refused or failed "p" returns only the RPRT line.
        if (code != 0) body.clear();
        // Every name other than get_pos becomes get_pos, and get_pos becomes set_pos.
        if (b.OutOfStep) name = name == "get_pos" ? "set_pos" : "get_pos";
        // In the plain protocol, a successful command with a body gets the body alone. Everything
        // else gets only "RPRT n", e.g. "P 10 20" gets "RPRT 0".
        if (!extended) return code == 0 && !body.empty() ? body : "RPRT " + std::to_string(code) + "\n";
        return name + ":" + (values.empty() ? "" : " " + values) + "\n" + body + "RPRT " + std::to_string(code) + "\n";
    }

    const int port_;
    std::atomic<bool> wanted_;
    std::atomic<bool> listening_{false};
    std::atomic<bool> done_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    Behaviour behaviour_;
    std::vector<std::string> commands_;
    // Both start at 0, so a read-back before any "P" reports 0 and 0.
    double azimuth_ = 0, elevation_ = 0;   // the daemon's thread only
    std::string hz_ = "0";
    std::thread thread_;
};

}  // namespace test_support
