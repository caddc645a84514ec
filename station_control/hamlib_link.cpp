/*
 * Connects lazily on the first exchange: the host is resolved and each address is tried with a
 * non-blocking socket under a deadline. An exchange then writes one extended command line and
 * reads until the ReplyReader yields a whole reply. Each broken path goes through Drop, which
 * closes the socket and empties the reader, so bytes left from a failed exchange cannot be taken
 * as the next reply. Close sends the quit command without waiting, then drops.
 */
#include "station_control/hamlib_link.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace station_control {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Clamps at 0 so a passed deadline makes poll return at once instead of passing a negative wait,
// which poll takes as waiting forever.
int MillisecondsLeft(SteadyClock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for the socket to become ready for `events` until the deadline.
bool WaitFor(int socket, short events, SteadyClock::time_point deadline)
{
    // Only EINTR is retried, with the time then left; a time-out (n == 0) or any other poll error
    // gives false. Error or hang-up events also count as ready and are left to the following call
    // to report.
    for (;;) {
        pollfd p{socket, events, 0};
        const int n = ::poll(&p, 1, MillisecondsLeft(deadline));
        if (n > 0) return true;
        if (n == 0 || errno != EINTR) return false;
    }
}

}  // namespace

HamlibLink::~HamlibLink()
{
    Drop();
}

void HamlibLink::Drop()
{
    // -1 is the "not connected" mark that Connected and Exchange test.
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
    reader_.Clear();
}

bool HamlibLink::Connect(std::string& error)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(endpoint_.Port);
    const int status = ::getaddrinfo(endpoint_.Host.c_str(), port.c_str(), &hints, &found);
    if (status != 0) {
        error = ::gai_strerror(status);
        return false;
    }
    // Each failing address overwrites this, so the reason returned is that of the last address
    // tried.
    error = "no address";
    for (addrinfo* a = found; a != nullptr; a = a->ai_next) {
        const int s = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (s < 0) {
            error = std::strerror(errno);
            continue;
        }
        // Each address gets a full time-out of its own: two addresses at 2000 ms may take about 4
        // s in all.
        const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs_);
        if (::connect(s, a->ai_addr, a->ai_addrlen) == 0 ||
            (errno == EINPROGRESS && WaitFor(s, POLLOUT, deadline))) {
            int soError = 0;
            socklen_t length = sizeof soError;
            // A non-blocking connect also turns writable when it fails; SO_ERROR tells whether it
            // really connected.
            if (::getsockopt(s, SOL_SOCKET, SO_ERROR, &soError, &length) == 0 && soError == 0) {
                socket_ = s;
                break;
            }
            error = std::strerror(soError);
        } else {
            // errno still EINPROGRESS here means the wait for writability ran out.
            error = errno == EINPROGRESS ? "no answer in time" : std::strerror(errno);
        }
        ::close(s);
    }
    ::freeaddrinfo(found);
    return socket_ >= 0;
}

Reply HamlibLink::Exchange(const std::string& command)
{
    Reply failed;
    failed.Broken = true;
    if (socket_ < 0 && !Connect(failed.Error)) return failed;
    // One deadline covers both sending the line and reading the whole reply.
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs_);
    const std::string line = ExtendedLine(command);
    std::size_t sent = 0;
    while (sent < line.size()) {
        if (!WaitFor(socket_, POLLOUT, deadline)) {
            failed.Error = "the daemon takes no command";
            Drop();
            return failed;
        }
        // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE;
        // EAGAIN and EINTR loop back to wait again.
        const ssize_t n = ::send(socket_, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            failed.Error = std::strerror(errno);
            Drop();
            return failed;
        }
        if (n > 0) sent += static_cast<std::size_t>(n);
    }
    for (;;) {
        // The reader is asked before waiting, so a reply already buffered is returned without
        // reading more; a broken one drops the link, a refusal keeps it.
        if (std::optional<Reply> reply = reader_.Take(command)) {
            if (reply->Broken) Drop();
            return *reply;
        }
        if (!WaitFor(socket_, POLLIN, deadline)) {
            failed.Error = "no reply in time";
            Drop();
            return failed;
        }
        char buffer[512];
        const ssize_t n = ::recv(socket_, buffer, sizeof buffer, 0);
        // recv returning 0 means the daemon closed its end.
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
            failed.Error = n == 0 ? "the daemon closed the connection" : std::strerror(errno);
            Drop();
            return failed;
        }
        if (n > 0) reader_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    }
}

void HamlibLink::Close()
{
    if (socket_ >= 0) {
        // MSG_DONTWAIT keeps Close from blocking; the result is ignored since the link is dropped
        // anyway.
        const std::string quit = std::string(kQuitCommand) + "\n";
        (void)::send(socket_, quit.data(), quit.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    Drop();
}

}  // namespace station_control
