/*
 * Runs a loopback HTTP/1.1 server that reads each request's headers and body, counts the body
 * bytes, calls a callback and answers every request with the same fixed JSON reply. The
 * constructor binds and listens, then starts one thread that accepts connections and starts one
 * further thread per connection to run serve. The destructor shuts the listener down, which makes
 * accept fail and ends the accept thread.
 */
#include "discardingserver.h"

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

DiscardingServer::DiscardingServer(std::function<void()> onRequestReceived)
    : m_onRequestReceived(std::move(onRequestReceived))
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero-initialised, so sin_port is 0 and the kernel picks a free port at bind time.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address);
    ::listen(m_listener, 8);
    socklen_t length = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length);
    // getsockname reads back the port the kernel picked.
    m_port = ntohs(address.sin_port);
    m_acceptThread = std::thread([this] { acceptLoop(); });
}

DiscardingServer::~DiscardingServer()
{
    ::shutdown(m_listener, SHUT_RDWR);
    ::close(m_listener);
    m_acceptThread.join();
    for (std::thread &connection : m_connections)
        connection.detach(); // they end when the client closes its connections
}

void DiscardingServer::acceptLoop()
{
    for (;;) {
        // Fails once the destructor has shut down and closed the listener, which ends this loop
        // and lets the join in the destructor return.
        const int socket = ::accept(m_listener, nullptr, nullptr);
        if (socket < 0)
            return;
        m_connections.emplace_back([this, socket] { serve(socket); });
    }
}

void DiscardingServer::serve(int socket)
{
    // Content-Length 11 matches the body {"text":""}, which is exactly 11 bytes.
    static const std::string reply =
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 11\r\n\r\n"
        "{\"text\":\"\"}";
    std::string head;
    std::vector<char> buffer(256 * 1024);
    for (;;) {
        // Headers, then exactly Content-Length bytes of body.
        std::size_t headEnd;
        // Reads until the blank line that ends the headers; a read of 0 (peer closed) or an error
        // closes the socket and ends this connection's thread.
        while ((headEnd = head.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t n = ::read(socket, buffer.data(), buffer.size());
            if (n <= 0) {
                ::close(socket);
                return;
            }
            head.append(buffer.data(), static_cast<std::size_t>(n));
        }
        std::int64_t remaining = 0;
        // Leaving out the first letter matches both "Content-Length:" and "content-Length:"; +14
        // skips past the colon, and stoll skips the spaces before the number, so "Content-Length:
        // 11" gives 11. Without the header the body is taken as empty.
        const std::size_t length = head.find("ontent-Length:");
        if (length != std::string::npos && length < headEnd)
            remaining = std::stoll(head.substr(length + 14));
        // Bytes that arrived after the blank line in the same reads are already part of the body,
        // so they count toward m_bodyBytes and are subtracted from what is still to read.
        std::int64_t alreadyRead = static_cast<std::int64_t>(head.size() - headEnd - 4);
        remaining -= alreadyRead;
        m_bodyBytes += alreadyRead;
        head.clear();
        while (remaining > 0) {
            const ssize_t n = ::read(socket, buffer.data(), buffer.size());
            if (n <= 0) {
                ::close(socket);
                return;
            }
            remaining -= n;
            m_bodyBytes += n;
        }
        // The callback runs on this connection's thread, after the whole body has been read and
        // before the reply is written.
        m_onRequestReceived();
        ::write(socket, reply.data(), reply.size());
    }
}
