/*
 * Serves HTTP/1.1 connections, plain or over TLS, one request after another. serveConnection holds
 * the connection's slot, does any TLS handshake and hands the stream to Session::run. run reads
 * each header under a deadline, builds a RequestRecord and passes it to serveRequest. That path
 * checks the header with admission, then either answers a page or, for the service endpoint,
 * admits the request, reads the body at a minimum pace and dispatches it through the router. The
 * Ending each step fills decides whether the connection stays open and whether unread input must
 * be drained before closing.
 */
#include "server/http_session.h"

#include "server/admission.h"
#include "server/client_watch.h"
#include "server/multipart_form.h"
#include "server/request_record.h"

#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace relay {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

namespace {

// Bytes of a refused body read and dropped so the connection can carry the next request; a
// longer body closes the connection instead.
constexpr std::uint64_t kDrainLimit = 64u * 1024 * 1024;

// Both overloads give the TCP layer, so the template sets deadlines and reaches the socket the
// same way with or without TLS.
beast::tcp_stream &lowest(beast::tcp_stream &s)
{
    return s;
}
beast::tcp_stream &lowest(beast::ssl_stream<beast::tcp_stream> &s)
{
    return beast::get_lowest_layer(s);
}

// Compares the Expect value to "100-continue", lowering only the client's letters because the
// literal is already lower case: "100-Continue" matches, while "100-continue, x" fails on its
// length.
bool expectsContinue(const http::request_header<> &req)
{
    const auto expect = req[http::field::expect];
    constexpr std::string_view go = "100-continue";
    return expect.size() == go.size() &&
           std::equal(expect.begin(), expect.end(), go.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == y;
           });
}

// The few header fields a backend may see.
ServiceRequest requestFields(const http::request_header<> &req)
{
    // An absent field becomes an empty string.
    ServiceRequest request;
    request.contentType = std::string(req[http::field::content_type]);
    request.voice = std::string(req["X-Voice-ID"]);
    request.region = std::string(req["X-Region"]);
    request.expressStyle = std::string(req["X-Express-Style"]);
    return request;
}

// One connection's requests in turn: reads each request, lets admission and the router decide
// and work, and writes the reply.
template <class Stream> class Session {
public:
    // Keeps a reference to the stream, which serveConnection owns and keeps alive for the whole of
    // run().
    Session(ServerState &state, Stream &stream, std::size_t loop, std::string peer)
        : s_(state), admission_(state), stream_(stream), loop_(loop), peer_(std::move(peer))
    {}

    net::awaitable<void> run();

private:
    using HeaderParser = http::request_parser<http::empty_body>;

    // complete is false on any read error, and timedOut tells a pace or deadline failure apart
    // from other errors. overLimit comes with complete true when the body was read to its end but
    // not kept.
    struct BodyRead {
        bool complete = false;
        bool overLimit = false;
        bool timedOut = false;
    };
    // How the connection goes on after a reply.
    struct Ending {
        bool close = false;
        bool bodyLeft = false; // the request's body was not read to its end
    };

    net::awaitable<ServiceReply> serveRequest(HeaderParser &parser, RequestRecord &record,
                                              Ending &ending);
    net::awaitable<ServiceReply> serveService(HeaderParser &parser, RequestRecord &record,
                                              Ending &ending);
    net::awaitable<ServiceReply> refuse(HeaderParser &parser, RequestRecord &record, Ending &ending,
                                        const Refusal &refusal);
    net::awaitable<void> drain(HeaderParser &parser, Ending &ending);
    net::awaitable<BodyRead> readBody(HeaderParser &parser, std::string *into, std::size_t limit);
    net::awaitable<bool> write(const ServiceReply &reply, bool close);
    net::awaitable<void> closeGently(bool unreadInput);
    RequestHead head(const HeaderParser &parser, const std::string &client) const;
    std::string clientAddress(const http::request_header<> &req) const;

    ServerState &s_;
    Admission admission_;
    Stream &stream_;
    std::size_t loop_;
    std::string peer_;
    // Kept across requests: bytes read beyond one request's end stay here and start the next
    // request.
    beast::flat_buffer buffer_;
};

// Believes X-Forwarded-For only when the connection itself comes from a configured proxy;
// otherwise, or when the field is absent, the peer's address is used.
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
    // On an all-space entry the first erase empties the string and npos + 1 wraps to 0, so this
    // erase does nothing and the peer's address is returned.
    last.erase(last.find_last_not_of(' ') + 1);
    return last.empty() ? peer_ : last;
}

template <class Stream>
RequestHead Session<Stream>::head(const HeaderParser &parser, const std::string &client) const
{
    // Collects what admission judges before the body. declaredLength keeps its default when no
    // Content-Length was given, and bodyFollows is true when the header parse alone did not finish
    // the message.
    const auto &req = parser.get();
    RequestHead head;
    head.client = client;
    head.contentEncoding = std::string(req[http::field::content_encoding]);
    if (const auto length = parser.content_length())
        head.declaredLength = *length;
    head.bodyFollows = !parser.is_done();
    for (const auto &field : req) {
        ++head.fieldCount;
        // Counts Content-Length fields and notes any comma-listed value, so admission can see a
        // repeated or listed length.
        if (field.name() == http::field::content_length) {
            ++head.lengthFields;
            head.listedLength =
                head.listedLength || field.value().find(',') != beast::string_view::npos;
        }
    }
    return head;
}

template <class Stream>
net::awaitable<typename Session<Stream>::BodyRead>
Session<Stream>::readBody(HeaderParser &header, std::string *into, std::size_t limit)
{
    BodyRead result;
    // Moving the header parser into a buffer_body parser keeps the parse state and reads the body
    // into caller buffers. A body over kDrainLimit ends in a parse error, which leaves complete
    // false.
    http::request_parser<http::buffer_body> parser(std::move(header));
    parser.body_limit(kDrainLimit);
    const auto length = parser.content_length();
    const std::uint64_t declared = length.value_or(0);
    // Reserves only when the declared length fits the limit, so a large claimed length allocates
    // nothing in advance.
    if (into && declared <= limit)
        into->reserve(declared);
    // The body must keep a pace: every stretch of `pace.window` brings `pace.minBytes` (or the
    // rest of a declared body), however large the body says it is.
    using Clock = std::chrono::steady_clock;
    const BodyPace pace = admission_.bodyPace();
    std::uint64_t received = 0, inWindow = 0;
    // With a declared length, a window needs at most what is still missing: minBytes 1000,
    // declared 3000 and 2500 received gives 500, and once everything has arrived it needs 0.
    // Without a length, every window needs minBytes.
    auto needed = [&] {
        return length ? std::min(pace.minBytes, declared - std::min(declared, received))
                      : pace.minBytes;
    };
    auto windowEnd = Clock::now() + pace.window;
    std::uint64_t windowNeeds = needed();
    char scratch[16 * 1024];
    while (!parser.is_done()) {
        // Checked as bytes arrive, so a client that trickles gets its 408. The stream's own
        // deadline, which closes the connection without a reply, is for a client that sends
        // nothing at all: a window after the current one ends.
        lowest(stream_).expires_at(windowEnd + pace.window);
        // The scratch array is offered afresh on each read; the parser lowers size by the bytes it
        // wrote, so n below is what this read produced.
        parser.get().body().data = scratch;
        parser.get().body().size = sizeof scratch;
        beast::error_code ec;
        co_await http::async_read_some(stream_, buffer_, parser,
                                       net::redirect_error(net::use_awaitable, ec));
        // need_buffer only means the scratch array is full, and the loop offers it again.
        if (ec == http::error::need_buffer)
            ec = {};
        if (ec) {
            result.timedOut = ec == beast::error::timeout;
            co_return result;
        }
        const std::size_t n = sizeof scratch - parser.get().body().size;
        // Closes every window that ended before this read: the first is judged on its bytes so far
        // and any further ended window on zero bytes. This read's bytes are added after the check,
        // so they count towards the window now open.
        for (const auto now = Clock::now(); now >= windowEnd; windowEnd += pace.window) {
            if (inWindow < windowNeeds) {
                result.timedOut = true;
                co_return result;
            }
            inWindow = 0;
            windowNeeds = needed();
        }
        inWindow += n;
        received += n;
        if (into) {
            if (into->size() + n > limit) {
                result.overLimit = true;
                // Swapping with an empty string frees the memory. Clearing `into` keeps reading
                // and dropping the rest, so the body ends cleanly and the connection can carry on.
                std::string().swap(*into);
                into = nullptr;
            } else {
                into->append(scratch, n);
            }
        }
    }
    // Lifts the deadline so the work that follows the body is not cut off by the stream's timer.
    lowest(stream_).expires_never();
    result.complete = true;
    co_return result;
}

// Reads and drops what is left of the request's body so the connection can go on.
template <class Stream>
net::awaitable<void> Session<Stream>::drain(HeaderParser &parser, Ending &ending)
{
    // Does nothing when the body has been read or there is none; otherwise reads it with nowhere
    // to keep it. A body that does not end cleanly closes the connection with input left unread.
    if (parser.is_done())
        co_return;
    const BodyRead drained = co_await readBody(parser, nullptr, 0);
    ending.bodyLeft = !drained.complete;
    ending.close = ending.close || !drained.complete;
}

// A refusal before the body is read: the body is dropped so the connection can go on, or the
// connection closes when the client waits for a go-ahead or the body is too long to drop.
template <class Stream>
net::awaitable<ServiceReply> Session<Stream>::refuse(HeaderParser &parser, RequestRecord &record,
                                                     Ending &ending, const Refusal &refusal)
{
    record.rejection = refusal.reason;
    // A client waiting for 100-continue is never sent it here, so its body may never come, and a
    // declared body over kDrainLimit would fail the read anyway. In both cases the connection
    // closes instead of reading.
    if (expectsContinue(parser.get()) || parser.content_length().value_or(0) > kDrainLimit) {
        ending.close = true;
        co_return refusal.reply;
    }
    co_await drain(parser, ending);
    co_return refusal.reply;
}

// A POST to the protocol's endpoint: admitted, read whole, then handed to the router.
template <class Stream>
net::awaitable<ServiceReply> Session<Stream>::serveService(HeaderParser &parser,
                                                           RequestRecord &record, Ending &ending)
{
    const auto &req = parser.get();
    const std::string name(req["X-API-Service"]);
    ServiceRoute *route = s_.router.service(name);
    if (!route) {
        // The name the client sent is never recorded: a missing one is recorded as "-" and any
        // other unknown one as "unknown".
        record.service = name.empty() ? "-" : "unknown";
        const Refusal unknown{s_.router.unknownService(), {}};
        co_return co_await refuse(parser, record, ending, unknown);
    }
    record.service = route->name;

    // Filled by beforeBody and handed to afterBody, so both checks work on the same admission.
    AdmissionTicket ticket;
    const RequestHead requestHead = head(parser, record.client);
    if (auto refusal = co_await admission_.beforeBody(*route, requestHead, ticket))
        co_return co_await refuse(parser, record, ending, *refusal);

    ServiceRequest request = requestFields(req);
    request.client = record.client;
    request.memory = &s_.bodies;
    // The go-ahead is sent only after admission, so a refused client never sends its body; a
    // failed write leaves the connection unusable.
    if (expectsContinue(req)) {
        http::response<http::empty_body> goAhead{http::status::continue_, 11};
        beast::error_code ec;
        co_await http::async_write(stream_, goAhead, net::redirect_error(net::use_awaitable, ec));
        if (ec) {
            ending.close = true;
            co_return statusError(400, "The request body could not be read.");
        }
    }
    // A finished parser here means no body, as with Content-Length 0, and request.body stays
    // empty.
    if (!parser.is_done()) {
        const BodyRead body = co_await readBody(parser, &request.body, route->maxBody);
        record.bytesIn = request.body.size();
        // Incomplete reads are checked first, and they close the connection. An over-limit body
        // was read to its end, so that refusal leaves the connection open.
        if (!body.complete) {
            ending.close = ending.bodyLeft = true;
            record.rejection = body.timedOut ? "body_timeout" : "";
            co_return body.timedOut ? statusError(408, "The request body did not arrive in time.")
                                    : statusError(400, "The request body could not be read.");
        }
        if (body.overLimit) {
            Refusal refusal = Admission::bodyTooLarge(*route);
            record.rejection = refusal.reason;
            co_return refusal.reply;
        }
    }

    // A prefix test, since rfind from position 0 matches only at the start. The raw body is freed
    // once its parts are parsed.
    if (request.contentType.rfind("multipart/form-data", 0) == 0) {
        if (!parseMultipartForm(request.contentType, request.body, request.parts))
            co_return errorReply(400, "invalid_request", "The form could not be read.");
        std::string().swap(request.body);
    }
    if (auto refusal = Admission::afterBody(*route, request, ticket)) {
        record.rejection = refusal->reason;
        co_return refusal->reply;
    }

    // A client that leaves meanwhile asks the work to stop (a recording's decoding ends early).
    ClientWatch watch(lowest(stream_).socket());
    request.stop = watch.token();
    ServiceReply reply = co_await s_.router.dispatch(*route, std::move(request), s_.upstream);
    if (!reply.rejection.empty())
        record.rejection = reply.rejection;
    co_return reply;
}

template <class Stream>
net::awaitable<ServiceReply> Session<Stream>::serveRequest(HeaderParser &parser,
                                                           RequestRecord &record, Ending &ending)
{
    // A header refusal does not read the body: when one follows, the connection closes and
    // closeGently drops whatever arrives.
    if (auto refusal = admission_.checkHeader(head(parser, record.client))) {
        record.rejection = refusal->reason;
        ending.close = ending.bodyLeft = !parser.is_done();
        co_return refusal->reply;
    }
    if (s_.router.isServiceEndpoint(record.method, record.path))
        co_return co_await serveService(parser, record, ending);
    // The page reply is made before the body is dropped; the body is never used.
    ServiceReply reply = s_.router.page(record.method, record.path);
    co_await drain(parser, ending);
    co_return reply;
}

template <class Stream>
net::awaitable<bool> Session<Stream>::write(const ServiceReply &reply, bool close)
{
    // Replies are always HTTP/1.1. Content-Type is set after the reply's own headers, so it
    // replaces any given there, and prepare_payload sets Content-Length from the body.
    http::response<http::string_body> res{static_cast<http::status>(reply.status), 11};
    for (const auto &[name, value] : reply.headers)
        res.set(name, value);
    res.set(http::field::content_type,
            reply.contentType.empty() ? "application/octet-stream" : reply.contentType);
    res.body() = reply.body;
    res.keep_alive(!close);
    res.prepare_payload();
    // A client that does not read its reply within 30 seconds ends the write with an error, and
    // the false result ends the session.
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
    // Sending FIN first lets the client read the reply to its end while the socket still receives.
    tcpStream.socket().shutdown(tcp::socket::shutdown_send, ec);
    if (unreadInput) {
        // Closing with unread input would reset the connection and could destroy the reply
        // before the client reads it: read and drop what still comes, briefly.
        tcpStream.expires_after(std::chrono::seconds(2));
        char scratch[4096];
        // Stops after 1 MiB, two seconds, end of input or any other error, whichever comes first.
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
    // The first request gets the header timeout; later ones get the keep-alive timeout for their
    // idle wait.
    bool first = true;
    while (!s_.stopping) {
        HeaderParser parser;
        parser.header_limit(static_cast<std::uint32_t>(s_.config.maxHeaderBytes));
        parser.body_limit(kDrainLimit);
        lowest(stream_).expires_after(std::chrono::seconds(
            first ? s_.config.headerTimeoutSeconds : s_.config.keepAliveTimeoutSeconds));
        beast::error_code ec;
        {
            // While the header read waits, a canceller sits in this loop's waiting list, so
            // whoever runs the list can cancel an idle connection. It is removed as soon as the
            // read returns.
            auto &waiting = s_.waiting[loop_];
            auto self = waiting.insert(waiting.end(), [this] { lowest(stream_).cancel(); });
            co_await http::async_read_header(stream_, buffer_, parser,
                                             net::redirect_error(net::use_awaitable, ec));
            waiting.erase(self);
        }
        lowest(stream_).expires_never();
        first = false;
        if (ec) {
            // Errors outside Beast's HTTP category (timeouts, cancellation, socket errors) and a
            // stream that ended before or within a header end the session silently. Other parse
            // errors get a 400, or 431 for an oversized header, before closing.
            if (ec.category() != http::make_error_code(http::error::end_of_stream).category() ||
                ec == http::error::end_of_stream || ec == http::error::partial_message)
                co_return; // gone, idle too long, or stopping
            RequestRecord record;
            record.client = peer_;
            record.method = "-";
            record.path = "-";
            const bool tooLarge = ec == http::error::header_limit;
            const ServiceReply reply =
                tooLarge ? statusError(431, "The request's header fields are too large.")
                         : statusError(400, "The request could not be parsed.");
            record.rejection = tooLarge ? "headers" : "";
            recordRequest(s_, record, reply);
            co_await write(reply, true);
            // The rest of the unparsed request is still unread, so it is drained before closing.
            co_await closeGently(true);
            co_return;
        }

        const auto &req = parser.get();
        RequestRecord record;
        record.client = clientAddress(req);
        record.method = std::string(req.method_string());
        const auto target = req.target();
        // The query is cut off, so "/v1/speak?x=1" is recorded as "/v1/speak".
        record.path = std::string(target.substr(0, target.find('?')));
        // Starts at the declared length; serveService replaces it with the bytes actually read.
        record.bytesIn = parser.content_length().value_or(0);
        Ending ending;
        // Rechecked after serving, since the server may begin stopping while a request is being
        // worked on.
        ending.close = !req.keep_alive() || s_.stopping;

        ServiceReply reply = co_await serveRequest(parser, record, ending);
        // Error replies without a type are sent as JSON.
        if (reply.contentType.empty() && reply.status >= 400)
            reply.contentType = "application/json";
        ending.close = ending.close || s_.stopping;
        recordRequest(s_, record, reply);
        // A reply with kClientGoneStatus is recorded but never written.
        if (reply.status == kClientGoneStatus) {
            lowest(stream_).close(); // nobody is there to read a reply
            co_return;
        }
        if (!co_await write(reply, ending.close))
            co_return;
        if (ending.close) {
            co_await closeGently(ending.bodyLeft);
            co_return;
        }
        // Bytes of a pipelined request keep the buffer; only an empty one is shrunk.
        if (buffer_.size() == 0)
            buffer_.shrink_to_fit(); // an idle connection holds no buffer
    }
}

// A client connection's place among the open connections and its descriptors, given back
// when the connection ends.
struct ConnectionSlot {
    // Takes nothing itself. Its destructor gives back the connection's place and descriptor count
    // on every path out of serveConnection, including early returns.
    ServerState &state;
    std::string peer;
    ~ConnectionSlot()
    {
        state.connections.close(peer);
        state.descriptors.give(state.descriptorsPerConnection);
    }
};

} // namespace

net::awaitable<void> serveConnection(ServerState &state, tcp::socket socket, std::size_t loop,
                                     std::string peer, net::ssl::context *tls)
{
    // Created first so it is released however the connection ends.
    ConnectionSlot slot{state, peer};
    beast::error_code ec;
    // Disables Nagle's algorithm so small replies go out at once; a failure is ignored.
    socket.set_option(tcp::no_delay(true), ec);
    if (!tls) {
        beast::tcp_stream stream(std::move(socket));
        Session<beast::tcp_stream> session(state, stream, loop, peer);
        co_await session.run();
        co_return;
    }
    beast::ssl_stream<beast::tcp_stream> stream(std::move(socket), *tls);
    // The TLS handshake must finish within the header timeout; a failed one ends the connection
    // without a session.
    beast::get_lowest_layer(stream).expires_after(
        std::chrono::seconds(state.config.headerTimeoutSeconds));
    co_await stream.async_handshake(net::ssl::stream_base::server,
                                    net::redirect_error(net::use_awaitable, ec));
    if (ec)
        co_return;
    Session<beast::ssl_stream<beast::tcp_stream>> session(state, stream, loop, peer);
    co_await session.run();
    // Gives the TLS close exchange two seconds, and its error is ignored.
    beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(2));
    co_await stream.async_shutdown(net::redirect_error(net::use_awaitable, ec));
}

} // namespace relay
