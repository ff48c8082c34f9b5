/*
 * Opens a blocking IPv4 TCP socket to a loopback port, optionally from a chosen local address, and
 * offers sending, a write half-close and three timed ways of reading on it. readReply keeps any
 * bytes past the one reply it returns in pending_, and readAll starts from those leftovers, so the
 * two can be mixed on one connection without losing data. Each read loop recomputes the time left
 * to one fixed deadline before every poll, so the timeout bounds the whole call rather than each
 * recv. A failed socket, bind or connect leaves fd_ at -1, which connected() reports.
 */
#include "raw_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace relaytest {

RawConnection::RawConnection(int port, const char *from)
{
    // SOCK_CLOEXEC keeps the descriptor from being inherited by child processes the tests start.
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0)
        return;
    // Binding with sin_port left at zero fixes only the source address; the kernel still picks the
    // source port.
    if (from) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &local.sin_addr);
        // A failed bind closes the socket so the object reads as unconnected instead of connecting
        // from the default address.
        if (::bind(fd_, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    // The destination is always loopback; only the port is chosen by the caller.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

RawConnection::~RawConnection()
{
    // fd_ is -1 after any setup failure, so only a real descriptor is closed.
    if (fd_ >= 0)
        ::close(fd_);
}

bool RawConnection::send(const std::string &bytes)
{
    // send may take fewer bytes than asked, so the loop resumes from the count sent so far;
    // MSG_NOSIGNAL turns writing to a peer-closed socket into an error return reported as false
    // rather than a SIGPIPE.
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Sends FIN so the server sees the end of the request while this side can still read the reply.
void RawConnection::shutdownWrite()
{
    ::shutdown(fd_, SHUT_WR);
}

std::string RawConnection::readAll(int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string out = std::move(pending_);
    // A moved-from string is in an unspecified state, so it is cleared to leave pending_ empty for
    // the next call.
    pending_.clear();
    char buf[65536];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              end - std::chrono::steady_clock::now())
                              .count();
        pollfd p{fd_, POLLIN, 0};
        // The deadline passing or poll timing out or failing returns what was gathered, the same
        // as a clean close would.
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0)
            return out;
        const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n <= 0)
            return out;
        out.append(buf, static_cast<std::size_t>(n));
    }
}

std::string RawConnection::readReply(int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Works on pending_ in place so bytes belonging to a following reply stay buffered for the
    // next call.
    std::string &in = pending_;
    char buf[65536];
    for (;;) {
        const auto headerEnd = in.find("\r\n\r\n");
        if (headerEnd != std::string::npos) {
            std::size_t length = 0;
            // Content-Length counts only before the blank line and only in this exact spelling;
            // without it the reply is the headers alone. Example: header end at offset 100 and
            // length 5 needs 100 + 4 + 5 = 109 bytes buffered.
            const auto at = in.find("Content-Length: ");
            if (at != std::string::npos && at < headerEnd)
                length = std::stoul(in.substr(at + 16));
            if (in.size() >= headerEnd + 4 + length) {
                std::string reply = in.substr(0, headerEnd + 4 + length);
                in.erase(0, reply.size());
                return reply;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              end - std::chrono::steady_clock::now())
                              .count();
        pollfd p{fd_, POLLIN, 0};
        // An empty return on timeout or close leaves the partial reply in pending_, where a later
        // readAll picks it up.
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0)
            return {};
        const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n <= 0)
            return {};
        in.append(buf, static_cast<std::size_t>(n));
    }
}

// Reads and discards anything arriving until recv reports end of stream or an error (true) or the
// deadline passes with the socket still open (false).
bool RawConnection::closedByPeer(int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char buf[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              end - std::chrono::steady_clock::now())
                              .count();
        pollfd p{fd_, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0)
            return false;
        const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n <= 0)
            return true;
    }
}

int statusOf(const std::string &reply)
{
    // Only an HTTP/1.1 status line counts; the three characters at offset 9 are the code, and the
    // empty string from a timed-out read gives 0.
    if (reply.rfind("HTTP/1.1 ", 0) != 0 || reply.size() < 12)
        return 0;
    return std::stoi(reply.substr(9, 3));
}

} // namespace relaytest
