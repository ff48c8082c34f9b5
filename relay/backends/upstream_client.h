#pragma once

#include "backends/idle_connection_pool.h"
#include "protocol/service_reply.h"

// Boost 1.74's awaitable.hpp uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio/awaitable.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace boost::asio::ssl {
class context;
}

namespace relay {

struct UpstreamRequest {
    std::string url;
    std::vector<std::string> headers; // complete header lines, "Name: value"
    std::string body;
    int timeoutSeconds = 60;
    std::size_t maxReplyBytes = 32u * 1024 * 1024;
};

struct UpstreamResult {
    enum class Outcome { Ok, Unreachable, TimedOut, TooLarge, Failed };
    Outcome outcome = Outcome::Failed;
    long status = 0;
    std::string contentType;
    std::string retryAfter; // the upstream's Retry-After, as sent
    std::string body;
};

// What a forwarder asks of its upstream: the request, and what to make of the answer. A forwarder
// returns it inside its reply (ServiceReply::upstream) instead of waiting for the answer, so the
// server's event loop makes the call without holding a thread while the upstream thinks.
struct UpstreamCall {
    UpstreamRequest request;
    std::function<ServiceReply(UpstreamResult &&)> finish;
};

// A reply that is only complete once `request` has been answered and `finish` has turned the
// answer into the client's reply.
ServiceReply deferToUpstream(UpstreamRequest request,
                             std::function<ServiceReply(UpstreamResult &&)> finish);

// The client-facing reply for an upstream that failed or answered with an error status. The
// upstream's body never reaches the client: it may echo the request or name the account.
ServiceReply upstreamFailure(const UpstreamResult &result);

// The Retry-After seconds to give a client for an upstream that said it is busy: its own value when
// that is a number of seconds (at least 1, at most an hour), 5 otherwise.
std::string retryAfterSeconds(const std::string &upstreamValue);

// A speech request whose 2xx answer is relayed as MP3; any other outcome becomes
// upstreamFailure's reply.
ServiceReply relayUpstreamAudio(UpstreamRequest request);

// POSTs to upstreams over HTTP/1.1 (plain or TLS with the system's trusted certificates and host
// name checks) from the calling coroutine's event loop. Connections are kept alive and reused per
// event loop and upstream. Redirects are not followed and only http and https URLs are allowed,
// so a reply cannot steer the relay elsewhere.
class UpstreamClient {
public:
    UpstreamClient();
    ~UpstreamClient();
    UpstreamClient(const UpstreamClient &) = delete;
    UpstreamClient &operator=(const UpstreamClient &) = delete;

    boost::asio::awaitable<UpstreamResult> post(const UpstreamRequest &request);

    // Drops every idle connection (before the event loops go away).
    void clear();

    // Idle connections hold descriptors of `budget` (see IdleConnectionPool).
    void countDescriptors(DescriptorBudget &budget);
    // Closes one idle connection to free its descriptor; false when none is idle.
    bool dropIdle();

    struct Connection;

private:
    std::unique_ptr<boost::asio::ssl::context> tls_;
    IdleConnectionPool<Connection> idle_;
};

// Kept for the command's start-up sequence; the client needs no global set-up.
void initUpstreamClient();

} // namespace relay
