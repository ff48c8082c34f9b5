#pragma once

#include <string>

namespace relaytest {

// A TCP connection to a loopback port driven byte by byte, for requests an HTTP client library
// will not send: trickled headers, duplicate lengths, half-closed sockets.
class RawConnection {
public:
    // `from` picks the local loopback address (e.g. "127.0.0.2") to appear as another client.
    explicit RawConnection(int port, const char *from = nullptr);
    ~RawConnection();
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    bool connected() const { return fd_ >= 0; }
    bool send(const std::string &bytes);
    void shutdownWrite();
    // Everything received until the peer closes or `timeoutMs` passes.
    std::string readAll(int timeoutMs);
    // One HTTP reply's status line and headers plus as much body as its Content-Length says.
    std::string readReply(int timeoutMs);
    // True when the peer closed (or reset) the connection within `timeoutMs`.
    bool closedByPeer(int timeoutMs);

private:
    int fd_ = -1;
    std::string pending_;
};

// The status code of a raw reply, or 0.
int statusOf(const std::string &reply);

} // namespace relaytest
