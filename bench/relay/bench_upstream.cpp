// A stand-in for an OpenAI-compatible chat upstream that answers every POST with a fixed
// completion, optionally after a delay. Event-driven (a timer per delayed request, no thread), so
// it can hold 10,000 requests at once. Loopback only; used by the relay's load benchmarks.
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

namespace {

// Sent as the body of every response, whatever the request held; the request body is read in full
// and then ignored.
const std::string kCompletion =
    R"({"id":"bench","object":"chat.completion","created":1,"model":"bench","choices":[{"index":0,"message":{"role":"assistant","content":"Hello! How can I help you today?"},"finish_reason":"stop"}],"usage":{"prompt_tokens":9,"completion_tokens":9,"total_tokens":18}})";

// Answers one connection's requests in turn for as long as the client keeps it alive; a read
// error, including the peer closing, ends the coroutine and releases the socket.
net::awaitable<void> serve(tcp::socket socket, int delayMs)
{
    beast::tcp_stream stream(std::move(socket));
    // Kept across requests because a read may take in bytes past the end of one request, and they
    // must stay for the next read.
    beast::flat_buffer buffer;
    net::steady_timer timer(stream.get_executor());
    for (;;) {
        http::request<http::string_body> req;
        beast::error_code ec;
        co_await http::async_read(stream, buffer, req, net::redirect_error(net::use_awaitable, ec));
        if (ec)
            co_return;
        if (delayMs > 0) {
            timer.expires_after(std::chrono::milliseconds(delayMs));
            co_await timer.async_wait(net::redirect_error(net::use_awaitable, ec));
        }
        // Version 11 is HTTP/1.1; prepare_payload below sets Content-Length from the body.
        http::response<http::string_body> res{http::status::ok, 11};
        res.set(http::field::content_type, "application/json");
        res.body() = kCompletion;
        res.keep_alive(req.keep_alive());
        res.prepare_payload();
        co_await http::async_write(stream, res, net::redirect_error(net::use_awaitable, ec));
        // Stops after a failed write or once the client asked to close, so a keep-alive client
        // holds one long-lived coroutine.
        if (ec || !req.keep_alive())
            co_return;
    }
}

net::awaitable<void> acceptLoop(tcp::acceptor &acceptor, int delayMs)
{
    for (;;) {
        auto socket = co_await acceptor.async_accept(net::use_awaitable);
        // Disables Nagle's algorithm so each small response leaves at once instead of waiting to
        // merge with later data.
        socket.set_option(tcp::no_delay(true));
        // Detached, so the accept loop never waits on a connection; every connection coroutine
        // interleaves with the others on the same executor.
        net::co_spawn(acceptor.get_executor(), serve(std::move(socket), delayMs), net::detached);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: talvio-relay-bench-upstream PORT [DELAY_MS]\n");
        return 2;
    }
    const auto port = static_cast<unsigned short>(std::atoi(argv[1]));
    const int delayMs = argc > 2 ? std::atoi(argv[2]) : 0;
    // A concurrency hint of 1: one thread runs everything, which is why delays use timers and
    // never sleep.
    net::io_context io(1);
    tcp::acceptor acceptor(io);
    const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), port);
    acceptor.open(endpoint.protocol());
    // Lets a rerun bind the port while sockets from the previous run still linger.
    acceptor.set_option(net::socket_base::reuse_address(true));
    acceptor.bind(endpoint);
    // A backlog of 4096 lets a burst of new connections queue until the accept loop reaches them.
    acceptor.listen(4096);
    net::co_spawn(io, acceptLoop(acceptor, delayMs), net::detached);
    io.run();
    return 0;
}
