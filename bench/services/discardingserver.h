#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

// A plain HTTP/1.1 server on 127.0.0.1 running on its own threads, so that receiving a request
// costs the main thread nothing: it reads each request body, throws it away, calls
// onRequestReceived (from its own thread) and answers with a fixed small JSON body.
class DiscardingServer {
public:
    explicit DiscardingServer(std::function<void()> onRequestReceived);
    ~DiscardingServer();

    int port() const { return m_port; }
    std::int64_t bodyBytesReceived() const { return m_bodyBytes.load(); }

private:
    void acceptLoop();
    void serve(int socket);

    std::function<void()> m_onRequestReceived;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<std::int64_t> m_bodyBytes{0};
    std::thread m_acceptThread;
    std::vector<std::thread> m_connections;
};
