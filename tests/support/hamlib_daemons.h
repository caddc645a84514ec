#pragma once
// Hamlib's dummy rotator and radio daemons (rotctld -m 1, rigctld -m 1) on free ports of
// 127.0.0.1, for the tests of station control; each is stopped when its object goes.
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

// A port of 127.0.0.1 that nothing listens on at the moment.
inline int FreePort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &length) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

inline bool Accepts(int port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

// One daemon ("rotctld" or "rigctld") of the dummy model on a free port of 127.0.0.1.
class HamlibDaemon {
public:
    explicit HamlibDaemon(const std::string& program) : port_(FreePort())
    {
        const std::string path = "/usr/bin/" + program;
        if (::access(path.c_str(), X_OK) != 0 || port_ == 0) return;
        std::vector<std::string> words{path, "-m", "1", "-T", "127.0.0.1", "-t", std::to_string(port_)};
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        // Up to five seconds for it to listen.
        for (int i = 0; i < 100 && pid_ > 0; ++i) {
            if (Accepts(port_)) {
                running_ = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~HamlibDaemon()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    HamlibDaemon(const HamlibDaemon&) = delete;
    HamlibDaemon& operator=(const HamlibDaemon&) = delete;

    bool Running() const { return running_; }
    int Port() const { return port_; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    int port_ = 0;
    pid_t pid_ = -1;
    bool running_ = false;
};

}  // namespace test_support
