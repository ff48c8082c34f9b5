#pragma once

#include "protocol/service_reply.h"

#include <cstddef>
#include <string>
#include <vector>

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
    std::string body;
};

// POSTs to an upstream with libcurl. Each thread keeps one handle, so connections to the same
// upstream are reused across requests served by that thread. Redirects are not followed and only
// http and https are allowed, so a reply cannot steer the relay elsewhere.
UpstreamResult postUpstream(const UpstreamRequest &request);

// The client-facing reply for an upstream that failed or answered with an error status. The
// upstream's body never reaches the client: it may echo the request or name the account.
ServiceReply upstreamFailure(const UpstreamResult &result);

// POSTs a speech request and relays the audio of a 2xx answer as MP3; any other outcome becomes
// upstreamFailure's reply.
ServiceReply relayUpstreamAudio(const UpstreamRequest &request);

// Call once before any thread uses postUpstream.
void initUpstreamClient();

} // namespace relay
