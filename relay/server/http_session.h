#pragma once

#include "server/server_state.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <utility> // boost/asio/awaitable.hpp uses std::exchange without including it

#include <string>

namespace boost::asio::ssl {
class context;
}

namespace relay {

// Serves one client connection on the event loop `loop` until the client leaves, a deadline
// passes or the server stops: requests in turn (HTTP/1.1 keep-alive), over TLS when `tls` is set.
// The connection's slot in `state.connections` is released at the end.
boost::asio::awaitable<void> serveConnection(ServerState &state,
                                             boost::asio::ip::tcp::socket socket, std::size_t loop,
                                             std::string peer, boost::asio::ssl::context *tls);

} // namespace relay
