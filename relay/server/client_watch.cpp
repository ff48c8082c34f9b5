#include "server/client_watch.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <poll.h>

#include <chrono>

namespace relay {

namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

// After input arrived that was not the end of the connection (a pipelined request), the
// connection is looked at this often instead.
constexpr auto kRecheck = std::chrono::milliseconds(250);

// True when the peer has closed or reset the connection, whatever input is still unread.
bool peerGone(int fd)
{
    pollfd p{fd, POLLRDHUP, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

} // namespace

struct ClientWatch::State {
    explicit State(tcp::socket &s) : socket(s), timer(s.get_executor()) {}
    tcp::socket &socket; // used only while `done` is false
    net::steady_timer timer;
    std::stop_source source;
    bool done = false;
};

namespace {

net::awaitable<void> watch(std::shared_ptr<ClientWatch::State> state)
{
    if (state->done)
        co_return; // the work ended before the watch began
    boost::system::error_code ec;
    co_await state->socket.async_wait(tcp::socket::wait_read,
                                      net::redirect_error(net::use_awaitable, ec));
    while (!state->done) {
        if (peerGone(state->socket.native_handle())) {
            state->source.request_stop();
            co_return;
        }
        state->timer.expires_after(kRecheck);
        co_await state->timer.async_wait(net::redirect_error(net::use_awaitable, ec));
    }
}

} // namespace

ClientWatch::ClientWatch(tcp::socket &socket) : state_(std::make_shared<State>(socket))
{
    net::co_spawn(socket.get_executor(), watch(state_), net::detached);
}

ClientWatch::~ClientWatch()
{
    state_->done = true;
    boost::system::error_code ec;
    state_->socket.cancel(ec);
    state_->timer.cancel();
}

std::stop_token ClientWatch::token() const
{
    return state_->source.get_token();
}

bool ClientWatch::clientGone() const
{
    return state_->source.stop_requested();
}

} // namespace relay
