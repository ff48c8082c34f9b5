#include "server/http_session.h"

#include "protocol/capabilities.h"

#include "server/multipart_form.h"
#include "server/wav_duration.h"

#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <chrono>

namespace relay {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

// Bytes of a refused body read and dropped so the connection can carry the next request; a
// longer body closes the connection instead.
constexpr std::uint64_t kDrainLimit = 64u * 1024 * 1024;
// The body deadline grows by a second for every this many declared bytes.
constexpr std::uint64_t kBytesPerExtraSecond = 32 * 1024;

const char *errorTypeFor(int status)
{
    switch (status) {
    case 400:
        return "invalid_request";
    case 404:
        return "not_found";
    case 405:
        return "method_not_allowed";
    case 408:
        return "request_timeout";
    case 413:
        return "payload_too_large";
    case 415:
        return "unsupported_media_type";
    case 429:
        return "rate_limited";
    case 431:
        return "headers_too_large";
    case 503:
        return "unavailable";
    default:
        return status >= 500 ? "server_error" : "error";
    }
}

ServiceReply plainError(int status, const std::string &message)
{
    return errorReply(status, errorTypeFor(status), message);
}

ServiceReply busy(const std::string &message, const std::string &retryAfter)
{
    ServiceReply reply = errorReply(503, "busy", message);
    reply.headers.emplace_back("Retry-After", retryAfter);
    return reply;
}

bool iequals(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// What the access log and metrics need of one request.
struct Exchange {
    Clock::time_point start = Clock::now();
    std::string method;
    std::string path;
    std::string client;
    std::string service = "-";
    std::string rejection;
    std::size_t bytesIn = 0;
};

beast::tcp_stream &lowest(beast::tcp_stream &s)
{
    return s;
}
beast::tcp_stream &lowest(beast::ssl_stream<beast::tcp_stream> &s)
{
    return beast::get_lowest_layer(s);
}

template <class Stream> class Session {
public:
    Session(ServerState &state, Stream &stream, std::size_t loop, std::string peer)
        : s_(state), stream_(stream), loop_(loop), peer_(std::move(peer))
    {}

    net::awaitable<void> run();

private:
    using HeaderParser = http::request_parser<http::empty_body>;

    struct BodyRead {
        bool complete = false;
        bool overLimit = false;
        bool timedOut = false;
    };

    net::awaitable<BodyRead> readBody(HeaderParser &parser, std::string *into, std::size_t limit);
    net::awaitable<ServiceReply> handlePost(HeaderParser &parser, Exchange &exchange,
                                            bool &bodyLeft, bool &close);
    net::awaitable<bool> write(const ServiceReply &reply, bool close, bool headOnly = false);
    net::awaitable<void> closeGently(bool unreadInput);
    std::string clientAddress(const http::request_header<> &req) const;
    void record(const Exchange &exchange, const ServiceReply &reply);

    ServerState &s_;
    Stream &stream_;
    std::size_t loop_;
    std::string peer_;
    beast::flat_buffer buffer_;
};

template <class Stream>
std::string Session<Stream>::clientAddress(const http::request_header<> &req) const
{
    const auto &proxies = s_.config.trustedProxies;
    const auto forwarded = req.find("X-Forwarded-For");
    if (std::find(proxies.begin(), proxies.end(), peer_) == proxies.end() || forwarded == req.end())
        return peer_;
    // The proxy appends the address it saw; anything before it is the client's own claim.
    std::string chain(forwarded->value());
    auto comma = chain.rfind(',');
    std::string last = comma == std::string::npos ? chain : chain.substr(comma + 1);
    last.erase(0, last.find_first_not_of(' '));
    last.erase(last.find_last_not_of(' ') + 1);
    return last.empty() ? peer_ : last;
}

template <class Stream>
void Session<Stream>::record(const Exchange &exchange, const ServiceReply &reply)
{
    const double seconds = std::chrono::duration<double>(Clock::now() - exchange.start).count();
    const bool known = s_.service(exchange.service) != nullptr;
    s_.metrics.recordRequest(known ? exchange.service : "other", reply.status, seconds);
    if (!exchange.rejection.empty())
        s_.metrics.recordRejection(exchange.rejection);
    AccessRecord r;
    r.client = exchange.client;
    r.method = exchange.method;
    r.path = exchange.path;
    r.service = exchange.service;
    r.status = reply.status;
    r.bytesIn = exchange.bytesIn;
    r.bytesOut = reply.body.size();
    r.seconds = seconds;
    r.rejection = exchange.rejection;
    s_.accessLog.write(r);
}

template <class Stream>
net::awaitable<typename Session<Stream>::BodyRead>
Session<Stream>::readBody(HeaderParser &header, std::string *into, std::size_t limit)
{
    BodyRead result;
    http::request_parser<http::buffer_body> parser(std::move(header));
    parser.body_limit(kDrainLimit);
    const std::uint64_t declared = parser.content_length().value_or(0);
    lowest(stream_).expires_after(std::chrono::seconds(s_.config.bodyTimeoutSeconds) +
                                  std::chrono::seconds(declared / kBytesPerExtraSecond));
    if (into && declared <= limit)
        into->reserve(declared);
    char scratch[16 * 1024];
    while (!parser.is_done()) {
        parser.get().body().data = scratch;
        parser.get().body().size = sizeof scratch;
        beast::error_code ec;
        co_await http::async_read_some(stream_, buffer_, parser,
                                       net::redirect_error(net::use_awaitable, ec));
        if (ec == http::error::need_buffer)
            ec = {};
        if (ec) {
            result.timedOut = ec == beast::error::timeout;
            co_return result;
        }
        const std::size_t n = sizeof scratch - parser.get().body().size;
        if (into) {
            if (into->size() + n > limit) {
                result.overLimit = true;
                std::string().swap(*into);
                into = nullptr;
            } else {
                into->append(scratch, n);
            }
        }
    }
    lowest(stream_).expires_never();
    result.complete = true;
    co_return result;
}

template <class Stream>
net::awaitable<ServiceReply> Session<Stream>::handlePost(HeaderParser &parser, Exchange &exchange,
                                                         bool &bodyLeft, bool &close)
{
    const auto &req = parser.get();
    const bool expectsContinue = iequals(req[http::field::expect], "100-continue");
    // A refusal before the body is read: the body is dropped so the connection can go on, or
    // the connection closes when the client waits for a go-ahead or the body is too long.
    auto refuse = [&](ServiceReply reply,
                      const std::string &reason) -> net::awaitable<ServiceReply> {
        exchange.rejection = reason;
        if (expectsContinue || parser.content_length().value_or(0) > kDrainLimit) {
            close = true;
            co_return reply;
        }
        const BodyRead drained = co_await readBody(parser, nullptr, 0);
        bodyLeft = !drained.complete;
        close = close || !drained.complete;
        co_return reply;
    };

    ServedService *service = s_.service(std::string(req["X-API-Service"]));
    if (!service) {
        exchange.service = req["X-API-Service"].empty() ? "-" : "unknown";
        co_return co_await refuse(errorReply(400, "unknown_service",
                                             "X-API-Service must be openai-whisper, openai-gpt "
                                             "or azure-text2speech."),
                                  {});
    }
    exchange.service = service->name;

    const std::string key = exchange.client + '|' + service->name;
    std::optional<RateLimiter::Decision> decision;
    if (s_.sharedLimits)
        decision = co_await s_.sharedLimits->take(key);
    if (!decision)
        decision = s_.localLimits.take(key);
    if (!decision->allowed) {
        ServiceReply reply = errorReply(429, "rate_limited", "Too many requests; slow down.");
        reply.headers.emplace_back("Retry-After", std::to_string(decision->retryAfterSeconds));
        co_return co_await refuse(reply, "rate_limit");
    }

    // Compressed bodies are refused: a small upload could expand without bound.
    const auto encoding = req[http::field::content_encoding];
    if (!encoding.empty() && !iequals(encoding, "identity"))
        co_return co_await refuse(
            errorReply(415, "unsupported_media_type",
                       "Compressed request bodies are not accepted; send the body as is."),
            "encoding");

    const ServiceReply tooLarge =
        errorReply(413, "payload_too_large",
                   "The request body exceeds the limit of " + std::to_string(service->maxBody) +
                       " bytes for this service.");
    const std::uint64_t declared = parser.content_length().value_or(0);
    if (declared > service->maxBody)
        co_return co_await refuse(tooLarge, "body_size");

    InFlightLimiter::Slot slot(service->inFlight);
    if (!slot.held())
        co_return co_await refuse(busy("The relay is at capacity for this service; try again "
                                       "shortly.",
                                       "1"),
                                  "in_flight");

    const bool chunked = !parser.content_length() && !parser.is_done();
    BodyBudget::Reservation memory(s_.bodies, chunked ? service->maxBody : declared);
    if (!memory.held())
        co_return co_await refuse(busy("The relay is receiving too many uploads at once; try "
                                       "again shortly.",
                                       "2"),
                                  "memory");

    ServiceRequest request;
    request.contentType = std::string(req[http::field::content_type]);
    request.voice = std::string(req["X-Voice-ID"]);
    request.region = std::string(req["X-Region"]);
    request.expressStyle = std::string(req["X-Express-Style"]);

    if (expectsContinue) {
        http::response<http::empty_body> goAhead{http::status::continue_, 11};
        beast::error_code ec;
        co_await http::async_write(stream_, goAhead, net::redirect_error(net::use_awaitable, ec));
        if (ec) {
            close = true;
            co_return plainError(400, "The request body could not be read.");
        }
    }
    if (!parser.is_done()) {
        const BodyRead body = co_await readBody(parser, &request.body, service->maxBody);
        exchange.bytesIn = request.body.size();
        if (!body.complete) {
            close = true;
            bodyLeft = true;
            co_return body.timedOut ? plainError(408, "The request body did not arrive in time.")
                                    : plainError(400, "The request body could not be read.");
        }
        if (body.overLimit) {
            exchange.rejection = "body_size";
            co_return tooLarge;
        }
    }

    if (request.contentType.rfind("multipart/form-data", 0) == 0) {
        if (!parseMultipartForm(request.contentType, request.body, request.parts))
            co_return errorReply(400, "invalid_request", "The form could not be read.");
        std::string().swap(request.body);
    }

    if (service->name == "openai-whisper") {
        const FormPart *file = request.part("file");
        const auto seconds = file ? wavSeconds(file->content) : std::nullopt;
        if (seconds && *seconds > s_.config.sttMaxSeconds) {
            exchange.rejection = "audio_length";
            co_return errorReply(413, "payload_too_large",
                                 "The recording is longer than " +
                                     std::to_string(s_.config.sttMaxSeconds) + " seconds.");
        }
    }

    ServiceReply reply;
    if (service->engines) {
        auto handler = service->handler.get();
        auto done = co_await service->engines->run(
            [handler, &request] { return handler->handle(request); });
        if (!done) {
            exchange.rejection = "engine_wait";
            co_return busy("Every built-in engine is busy; try again shortly.", "5");
        }
        reply = std::move(*done);
    } else {
        try {
            reply = service->handler->handle(request);
        } catch (const std::exception &) {
            reply = errorReply(500, "server_error", "The relay failed to handle the request.");
        }
    }
    // The body is no longer needed while an upstream thinks.
    request = ServiceRequest{};
    if (reply.upstream) {
        auto call = reply.upstream;
        UpstreamResult result = co_await s_.upstream.post(call->request);
        call->request.body.clear();
        try {
            reply = call->finish(std::move(result));
        } catch (const std::exception &) {
            reply = errorReply(502, "upstream_error", "The upstream reply was not understood.");
        }
    }
    if (!reply.rejection.empty())
        exchange.rejection = reply.rejection;
    co_return reply;
}

template <class Stream>
net::awaitable<bool> Session<Stream>::write(const ServiceReply &reply, bool close, bool headOnly)
{
    http::response<http::string_body> res{static_cast<http::status>(reply.status), 11};
    for (const auto &[name, value] : reply.headers)
        res.set(name, value);
    res.set(http::field::content_type,
            reply.contentType.empty() ? "application/octet-stream" : reply.contentType);
    res.body() = reply.body;
    res.keep_alive(!close);
    res.prepare_payload();
    (void)headOnly;
    lowest(stream_).expires_after(std::chrono::seconds(30));
    beast::error_code ec;
    co_await http::async_write(stream_, res, net::redirect_error(net::use_awaitable, ec));
    lowest(stream_).expires_never();
    co_return !ec;
}

template <class Stream> net::awaitable<void> Session<Stream>::closeGently(bool unreadInput)
{
    beast::error_code ec;
    auto &tcpStream = lowest(stream_);
    tcpStream.socket().shutdown(tcp::socket::shutdown_send, ec);
    if (unreadInput) {
        // Closing with unread input would reset the connection and could destroy the reply
        // before the client reads it: read and drop what still comes, briefly.
        tcpStream.expires_after(std::chrono::seconds(2));
        char scratch[4096];
        for (std::size_t total = 0; total < 1024 * 1024;) {
            const std::size_t n = co_await tcpStream.async_read_some(
                net::buffer(scratch), net::redirect_error(net::use_awaitable, ec));
            if (ec)
                break;
            total += n;
        }
    }
    tcpStream.close();
}

template <class Stream> net::awaitable<void> Session<Stream>::run()
{
    bool first = true;
    while (!s_.stopping) {
        HeaderParser parser;
        parser.header_limit(static_cast<std::uint32_t>(s_.config.maxHeaderBytes));
        parser.body_limit(kDrainLimit);
        lowest(stream_).expires_after(std::chrono::seconds(
            first ? s_.config.headerTimeoutSeconds : s_.config.keepAliveTimeoutSeconds));
        beast::error_code ec;
        {
            auto &waiting = s_.waiting[loop_];
            auto self = waiting.insert(waiting.end(), [this] { lowest(stream_).cancel(); });
            co_await http::async_read_header(stream_, buffer_, parser,
                                             net::redirect_error(net::use_awaitable, ec));
            waiting.erase(self);
        }
        lowest(stream_).expires_never();
        first = false;
        if (ec) {
            if (ec.category() != http::make_error_code(http::error::end_of_stream).category() ||
                ec == http::error::end_of_stream || ec == http::error::partial_message)
                co_return; // gone, idle too long, or stopping
            Exchange exchange;
            exchange.client = peer_;
            exchange.method = "-";
            exchange.path = "-";
            ServiceReply reply = ec == http::error::header_limit
                                     ? plainError(431, "The request's header fields are too large.")
                                     : plainError(400, "The request could not be parsed.");
            exchange.rejection = ec == http::error::header_limit ? "headers" : "";
            record(exchange, reply);
            co_await write(reply, true);
            co_await closeGently(true);
            co_return;
        }

        const auto &req = parser.get();
        Exchange exchange;
        exchange.client = clientAddress(req);
        exchange.method = std::string(req.method_string());
        const auto target = req.target();
        exchange.path = std::string(target.substr(0, target.find('?')));
        exchange.bytesIn = parser.content_length().value_or(0);
        bool close = !req.keep_alive() || s_.stopping;
        bool bodyLeft = false;
        ServiceReply reply;

        std::size_t fields = 0;
        std::size_t lengths = 0;
        bool listedLength = false;
        for (const auto &field : req) {
            ++fields;
            if (field.name() == http::field::content_length) {
                ++lengths;
                listedLength = listedLength || field.value().find(',') != beast::string_view::npos;
            }
        }

        if (fields > s_.config.maxHeaders) {
            exchange.rejection = "headers";
            reply = plainError(431, "The request has too many header fields.");
            close = bodyLeft = !parser.is_done();
        } else if (lengths > 1 || listedLength) {
            // Two lengths are a request smuggling attempt or a broken client: either way the
            // body's end is unknown.
            reply = plainError(400, "The request has more than one Content-Length.");
            close = bodyLeft = !parser.is_done();
        } else if (exchange.path == s_.config.basePath && req.method() == http::verb::post) {
            reply = co_await handlePost(parser, exchange, bodyLeft, close);
        } else {
            // Routes other than the app's endpoint.
            if (req.method() == http::verb::get && exchange.path == "/healthz") {
                reply = jsonReply(200, "{\"status\":\"ok\"}");
            } else if (req.method() == http::verb::get && exchange.path == "/capabilities") {
                reply = jsonReply(200, capabilitiesDocument(s_.config).dump());
            } else if (req.method() == http::verb::get && exchange.path == "/metrics") {
                reply.status = 200;
                reply.contentType = "text/plain; version=0.0.4";
                reply.body = s_.metricsText();
            } else if (exchange.path == s_.config.basePath) {
                reply = errorReply(405, "method_not_allowed", "Use POST.");
                reply.headers.emplace_back("Allow", "POST");
            } else {
                reply = plainError(404, "No such endpoint.");
            }
            if (!parser.is_done()) {
                const BodyRead drained = co_await readBody(parser, nullptr, 0);
                bodyLeft = !drained.complete;
                close = close || !drained.complete;
            }
        }

        if (reply.contentType.empty() && reply.status >= 400)
            reply.contentType = "application/json";
        close = close || s_.stopping;
        record(exchange, reply);
        if (!co_await write(reply, close))
            co_return;
        if (close) {
            co_await closeGently(bodyLeft);
            co_return;
        }
        if (buffer_.size() == 0)
            buffer_.shrink_to_fit(); // an idle connection holds no buffer
    }
}

struct ConnectionSlot {
    ServerState &state;
    std::string peer;
    ~ConnectionSlot() { state.connections.close(peer); }
};

} // namespace

net::awaitable<void> serveConnection(ServerState &state, tcp::socket socket, std::size_t loop,
                                     std::string peer, net::ssl::context *tls)
{
    ConnectionSlot slot{state, peer};
    beast::error_code ec;
    socket.set_option(tcp::no_delay(true), ec);
    if (!tls) {
        beast::tcp_stream stream(std::move(socket));
        Session<beast::tcp_stream> session(state, stream, loop, peer);
        co_await session.run();
        co_return;
    }
    beast::ssl_stream<beast::tcp_stream> stream(std::move(socket), *tls);
    beast::get_lowest_layer(stream).expires_after(
        std::chrono::seconds(state.config.headerTimeoutSeconds));
    co_await stream.async_handshake(net::ssl::stream_base::server,
                                    net::redirect_error(net::use_awaitable, ec));
    if (ec)
        co_return;
    Session<beast::ssl_stream<beast::tcp_stream>> session(state, stream, loop, peer);
    co_await session.run();
    beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(2));
    co_await stream.async_shutdown(net::redirect_error(net::use_awaitable, ec));
}

} // namespace relay
