/*
 * Sends HTTP/1.1 POSTs to upstreams from a coroutine and reduces each answer to an UpstreamResult.
 * It also holds the helpers forwarders use to defer such calls and to turn failures into client
 * replies. post parses the URL, then either takes an idle connection keyed by event loop and
 * upstream or opens one (resolve, connect, TLS handshake). It then runs exchange on that
 * connection and puts it back into the idle pool when the upstream keeps it alive. Forwarders wrap
 * a request and a finish function with deferToUpstream, and the finish functions here pass
 * failures to upstreamFailure.
 */
#include "backends/upstream_client.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <chrono>
#include <optional>

namespace relay {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t kIdlePerUpstream = 64;

struct ParsedUrl {
    bool tls = false;
    std::string host;
    std::string port;
    std::string target;
};

std::optional<ParsedUrl> parseUrl(const std::string &url)
{
    ParsedUrl u;
    std::string rest;
    if (url.rfind("http://", 0) == 0) {
        rest = url.substr(7);
    } else if (url.rfind("https://", 0) == 0) {
        u.tls = true;
        rest = url.substr(8);
    } else {
        return std::nullopt;
    }
    const auto slash = rest.find_first_of("/?");
    std::string authority = rest.substr(0, slash);
    u.target = slash == std::string::npos ? "/" : rest.substr(slash);
    if (u.target.front() == '?')
        u.target.insert(0, "/");
    if (authority.find('@') != std::string::npos || authority.empty())
        return std::nullopt;
    // Brackets mark an IPv6 literal, whose colons must not be taken as the port separator. Without
    // brackets, the last colon splits host from port.
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string::npos)
            return std::nullopt;
        u.host = authority.substr(1, close - 1);
        if (close + 1 < authority.size() && authority[close + 1] == ':')
            u.port = authority.substr(close + 2);
    } else if (const auto colon = authority.rfind(':'); colon != std::string::npos) {
        u.host = authority.substr(0, colon);
        u.port = authority.substr(colon + 1);
    } else {
        u.host = authority;
    }
    if (u.port.empty())
        u.port = u.tls ? "443" : "80";
    if (u.host.empty())
        return std::nullopt;
    return u;
}

} // namespace

// One kept-alive connection to an upstream, plain or TLS, bound to the event loop that opened it.
struct UpstreamClient::Connection {
    // Exactly one of plain and tls is set, according to the URL's scheme when post opens the
    // connection.
    std::optional<beast::tcp_stream> plain;
    std::optional<beast::ssl_stream<beast::tcp_stream>> tls;
    beast::flat_buffer buffer;
    net::any_io_executor executor;

    beast::tcp_stream &lowest() { return plain ? *plain : beast::get_lowest_layer(*tls); }
};

namespace {

using Connection = UpstreamClient::Connection;

enum class Stage { Connect, Exchange };

// Filled in by exchange so post can decide whether to retry; gotAnyReply records whether any reply
// byte arrived.
struct Exchange {
    beast::error_code error;
    Stage stage = Stage::Connect;
    bool sentAll = false;
    bool gotAnyReply = false;
};

// Writes the request and reads one response on an already connected stream, both against the
// caller's overall deadline. On an error it sets state.error and leaves result unchanged, except
// that a body over maxReplyBytes marks TooLarge with the status read so far. On success it fills
// in result and reports the upstream's keep-alive.
template <class Stream>
net::awaitable<void> exchange(Stream &stream, Connection &c, const ParsedUrl &url,
                              const UpstreamRequest &request, Clock::time_point deadline,
                              UpstreamResult &result, bool &keepAlive, Exchange &state)
{
    http::request<http::string_body> req{http::verb::post, url.target, 11};
    // The port goes into Host only when it differs from the scheme's default: "h:8080", but plain
    // "h" for https on 443.
    const bool defaultPort = url.port == (url.tls ? "443" : "80");
    req.set(http::field::host, defaultPort ? url.host : url.host + ":" + url.port);
    req.set(http::field::user_agent, "talvio-relay/0.1");
    // Header lines without a colon are skipped, leading spaces of each value are trimmed, and
    // req.set replaces any earlier field with the same name.
    for (const auto &line : request.headers) {
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        req.set(line.substr(0, colon), value);
    }
    req.body() = request.body;
    req.keep_alive(true);
    req.prepare_payload();

    c.lowest().expires_at(deadline);
    beast::error_code writeError;
    co_await http::async_write(stream, req, net::redirect_error(net::use_awaitable, writeError));
    if (writeError) {
        state.error = writeError;
        co_return;
    }
    state.sentAll = true;

    http::response_parser<http::string_body> parser;
    // The header block is limited to 64 KiB. Exceeding the body limit yields
    // http::error::body_limit, which is reported as TooLarge.
    parser.header_limit(64 * 1024);
    parser.body_limit(request.maxReplyBytes);
    c.lowest().expires_at(deadline);
    beast::error_code readError;
    const std::size_t read = co_await http::async_read(
        stream, c.buffer, parser, net::redirect_error(net::use_awaitable, readError));
    // post retries a reused connection only when it failed before any reply byte arrived.
    state.gotAnyReply = read > 0 || parser.got_some();
    if (readError) {
        state.error = readError;
        if (readError == http::error::body_limit) {
            result.outcome = UpstreamResult::Outcome::TooLarge;
            result.status = parser.get().result_int();
        }
        co_return;
    }
    auto &res = parser.get();
    result.outcome = UpstreamResult::Outcome::Ok;
    result.status = res.result_int();
    result.contentType = std::string(res[http::field::content_type]);
    result.retryAfter = std::string(res[http::field::retry_after]);
    result.body = std::move(res.body());
    keepAlive = res.keep_alive();
}

} // namespace

// The TLS context verifies peers against the system's default trust paths; the host name is
// checked per connection in post.
UpstreamClient::UpstreamClient()
    : tls_(std::make_unique<net::ssl::context>(net::ssl::context::tls_client)),
      idle_(kIdlePerUpstream)
{
    tls_->set_default_verify_paths();
    tls_->set_verify_mode(net::ssl::verify_peer);
}

UpstreamClient::~UpstreamClient() = default;

void UpstreamClient::clear()
{
    idle_.clear();
}

void UpstreamClient::countDescriptors(DescriptorBudget &budget)
{
    idle_.countAgainst(&budget);
}

bool UpstreamClient::dropIdle()
{
    return idle_.dropOne();
}

// Returns Unreachable for a bad URL or a failed resolve, connect, SNI or handshake, and TimedOut
// once the overall deadline has passed. It returns TooLarge for an oversized body and Failed for
// any other exchange error.
net::awaitable<UpstreamResult> UpstreamClient::post(const UpstreamRequest &request)
{
    UpstreamResult result;
    const auto url = parseUrl(request.url);
    if (!url) {
        result.outcome = UpstreamResult::Outcome::Unreachable;
        co_return result;
    }
    // One deadline covers connect, handshake, write and read for the whole call, including a
    // retry.
    const auto deadline = Clock::now() + std::chrono::seconds(request.timeoutSeconds);
    auto executor = co_await net::this_coro::executor;
    // Connections belong to one event loop: the key names the loop as well as the upstream.
    const std::string key =
        eventLoopKey(executor) + (url->tls ? "|s|" : "|p|") + url->host + "|" + url->port;

    // A kept-alive connection may have been closed by the upstream meanwhile: a reused one that
    // fails before any reply byte is retried once on a fresh connection.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Only the first attempt may take an idle connection, and the retry always opens a fresh
        // one, so at most one pooled connection is tried.
        std::unique_ptr<Connection> c = attempt == 0 ? idle_.take(key) : nullptr;
        const bool reused = c != nullptr;
        if (!c) {
            c = std::make_unique<Connection>();
            c->executor = executor;
            tcp::resolver resolver(executor);
            beast::error_code resolveError;
            auto endpoints = co_await resolver.async_resolve(
                url->host, url->port, net::redirect_error(net::use_awaitable, resolveError));
            if (resolveError) {
                result.outcome = UpstreamResult::Outcome::Unreachable;
                co_return result;
            }
            if (url->tls)
                c->tls.emplace(executor, *tls_);
            else
                c->plain.emplace(executor);
            // Connect and handshake get at most 10 s, or less when the overall deadline is nearer;
            // with 4 s left, the limit is 4 s.
            const auto connectDeadline =
                std::min(deadline, Clock::now() + std::chrono::seconds(10));
            c->lowest().expires_at(connectDeadline);
            beast::error_code connectError;
            co_await c->lowest().async_connect(
                endpoints, net::redirect_error(net::use_awaitable, connectError));
            if (connectError) {
                // A timeout counts as TimedOut only when the overall deadline has also passed. A
                // connect that hits the 10 s cap with time still left is reported as Unreachable.
                result.outcome = connectError == beast::error::timeout && Clock::now() >= deadline
                                     ? UpstreamResult::Outcome::TimedOut
                                     : UpstreamResult::Outcome::Unreachable;
                co_return result;
            }
            c->lowest().socket().set_option(tcp::no_delay(true));
            if (url->tls) {
                // The host name is sent as SNI, and the verify callback checks the certificate
                // against that same name in addition to chain verification.
                if (!SSL_set_tlsext_host_name(c->tls->native_handle(), url->host.c_str())) {
                    result.outcome = UpstreamResult::Outcome::Unreachable;
                    co_return result;
                }
                c->tls->set_verify_callback(net::ssl::host_name_verification(url->host));
                c->lowest().expires_at(connectDeadline);
                beast::error_code handshakeError;
                co_await c->tls->async_handshake(
                    net::ssl::stream_base::client,
                    net::redirect_error(net::use_awaitable, handshakeError));
                if (handshakeError) {
                    result.outcome = UpstreamResult::Outcome::Unreachable;
                    co_return result;
                }
            }
        }

        bool keepAlive = false;
        Exchange state;
        state.stage = Stage::Exchange;
        if (c->tls)
            co_await exchange(*c->tls, *c, *url, request, deadline, result, keepAlive, state);
        else
            co_await exchange(*c->plain, *c, *url, request, deadline, result, keepAlive, state);

        if (!state.error) {
            if (keepAlive) {
                // The deadline is cleared before the connection goes into the pool, so the next
                // request sets its own.
                c->lowest().expires_never();
                idle_.keep(key, std::move(c));
            }
            co_return result;
        }
        // A retry happens only for a reused connection that failed before any reply byte and not
        // by timeout. A fresh connection, a partial reply or a timeout ends the call, and the
        // failed connection is destroyed with c.
        if (reused && !state.gotAnyReply && state.error != beast::error::timeout)
            continue;
        // TooLarge keeps the outcome and status that exchange set, instead of becoming Failed.
        if (result.outcome == UpstreamResult::Outcome::TooLarge)
            co_return result;
        result.outcome = state.error == beast::error::timeout ? UpstreamResult::Outcome::TimedOut
                                                              : UpstreamResult::Outcome::Failed;
        co_return result;
    }
    co_return result;
}

void initUpstreamClient() {}

// "120" gives "120", "0" gives "1", "7200" gives "3600", and a date or an empty value gives "5".
// The 9-digit cap keeps stol within range.
std::string retryAfterSeconds(const std::string &upstreamValue)
{
    // Only a plain number of seconds is passed on (an HTTP date would need the upstream's clock),
    // from a second to an hour.
    constexpr long kDefault = 5, kLongest = 3600;
    long seconds = kDefault;
    if (!upstreamValue.empty() && upstreamValue.size() <= 9 &&
        std::all_of(upstreamValue.begin(), upstreamValue.end(),
                    [](char c) { return c >= '0' && c <= '9'; }))
        seconds = std::clamp(std::stol(upstreamValue), 1L, kLongest);
    return std::to_string(seconds);
}

// Sets only reply.upstream; the server makes the call and builds the actual reply with finish.
ServiceReply deferToUpstream(UpstreamRequest request,
                             std::function<ServiceReply(UpstreamResult &&)> finish)
{
    ServiceReply reply;
    reply.upstream =
        std::make_shared<UpstreamCall>(UpstreamCall{std::move(request), std::move(finish)});
    return reply;
}

ServiceReply relayUpstreamAudio(UpstreamRequest request)
{
    return deferToUpstream(std::move(request), [](UpstreamResult &&result) {
        if (result.outcome != UpstreamResult::Outcome::Ok || result.status < 200 ||
            result.status > 299)
            return upstreamFailure(result);
        ServiceReply reply;
        reply.status = 200;
        reply.contentType = "audio/mpeg";
        reply.body = std::move(result.body);
        return reply;
    });
}

ServiceReply upstreamFailure(const UpstreamResult &result)
{
    using O = UpstreamResult::Outcome;
    switch (result.outcome) {
    case O::TimedOut:
        return errorReply(504, "upstream_timeout", "The upstream service did not answer in time.");
    case O::Unreachable:
        return errorReply(502, "upstream_unreachable",
                          "The upstream service could not be reached.");
    case O::TooLarge:
        return errorReply(502, "upstream_error", "The upstream reply was too large.");
    case O::Failed:
        return errorReply(502, "upstream_error", "The upstream connection failed.");
    case O::Ok:
        break;
    }
    // 429 and 503 become a 503 with Retry-After. 401 and 403 get their own message, and any other
    // status, including a 2xx that a finish step rejected, is named by its number in a 502.
    if (result.status == 429 || result.status == 503) {
        ServiceReply reply =
            errorReply(503, "upstream_busy",
                       "The upstream service is busy or rate limiting; try again later.");
        reply.headers.emplace_back("Retry-After", retryAfterSeconds(result.retryAfter));
        return reply;
    }
    if (result.status == 401 || result.status == 403)
        return errorReply(502, "upstream_error",
                          "The upstream service refused the relay's credentials.");
    return errorReply(502, "upstream_error",
                      "The upstream service answered with status " + std::to_string(result.status) +
                          ".");
}

} // namespace relay
