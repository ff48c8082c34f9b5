#pragma once

// Boost 1.74's awaitable.hpp uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio/ip/tcp.hpp>

#include <memory>
#include <stop_token>

namespace relay {

// Watches a client's connection while its request is being worked on and requests a stop when
// the client goes away (closes or resets the connection), so work done for nobody can end early.
// A client that only shuts down its sending side is taken as gone too: it cannot be told apart.
// The watch ends when the object goes; it runs on the socket's event loop and must be made and
// destroyed there.
class ClientWatch {
public:
    explicit ClientWatch(boost::asio::ip::tcp::socket &socket);
    ~ClientWatch();
    ClientWatch(const ClientWatch &) = delete;
    ClientWatch &operator=(const ClientWatch &) = delete;

    std::stop_token token() const;
    bool clientGone() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace relay
