#include "backends/upstream_client.h"

#include <curl/curl.h>

#include <memory>

namespace relay {

namespace {

struct ReplySink {
    std::string *body;
    std::size_t limit;
    bool overflow = false;
};

size_t writeBody(char *data, size_t size, size_t count, void *userdata)
{
    auto *sink = static_cast<ReplySink *>(userdata);
    const size_t n = size * count;
    if (sink->body->size() + n > sink->limit) {
        sink->overflow = true;
        return 0; // aborts the transfer
    }
    sink->body->append(data, n);
    return n;
}

struct HandleDeleter {
    void operator()(CURL *h) const { curl_easy_cleanup(h); }
};

CURL *threadHandle()
{
    thread_local std::unique_ptr<CURL, HandleDeleter> handle(curl_easy_init());
    return handle.get();
}

struct HeaderListDeleter {
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

} // namespace

void initUpstreamClient()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

UpstreamResult postUpstream(const UpstreamRequest &request)
{
    UpstreamResult result;
    CURL *curl = threadHandle();
    if (!curl)
        return result;
    curl_easy_reset(curl);

    std::unique_ptr<curl_slist, HeaderListDeleter> headers;
    curl_slist *list = nullptr;
    for (const auto &line : request.headers)
        list = curl_slist_append(list, line.c_str());
    // No "Expect: 100-continue" round trip, and no default Accept header of curl's own.
    list = curl_slist_append(list, "Expect:");
    list = curl_slist_append(list, "Accept:");
    headers.reset(list);

    ReplySink sink{&result.body, request.maxReplyBytes};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "talvio-relay/0.1");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    if (char *type = nullptr;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        result.contentType = type;

    switch (code) {
    case CURLE_OK:
        result.outcome = UpstreamResult::Outcome::Ok;
        break;
    case CURLE_OPERATION_TIMEDOUT:
        result.outcome = UpstreamResult::Outcome::TimedOut;
        break;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_SSL_CONNECT_ERROR:
        result.outcome = UpstreamResult::Outcome::Unreachable;
        break;
    case CURLE_WRITE_ERROR:
        result.outcome =
            sink.overflow ? UpstreamResult::Outcome::TooLarge : UpstreamResult::Outcome::Failed;
        break;
    default:
        result.outcome = UpstreamResult::Outcome::Failed;
        break;
    }
    // Reset so the handle holds no reference to this call's header list or body.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, nullptr);
    return result;
}

ServiceReply relayUpstreamAudio(const UpstreamRequest &request)
{
    UpstreamResult result = postUpstream(request);
    if (result.outcome != UpstreamResult::Outcome::Ok || result.status < 200 || result.status > 299)
        return upstreamFailure(result);
    ServiceReply reply;
    reply.status = 200;
    reply.contentType = "audio/mpeg";
    reply.body = std::move(result.body);
    return reply;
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
    if (result.status == 429)
        return errorReply(503, "upstream_busy",
                          "The upstream service is rate limiting; try again later.");
    if (result.status == 401 || result.status == 403)
        return errorReply(502, "upstream_error",
                          "The upstream service refused the relay's credentials.");
    return errorReply(502, "upstream_error",
                      "The upstream service answered with status " + std::to_string(result.status) +
                          ".");
}

} // namespace relay
