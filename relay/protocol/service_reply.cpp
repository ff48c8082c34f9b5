/*
 * Builds the relay's JSON replies: error bodies that all have one shape, error types picked from
 * the HTTP status, and a 503 busy reply that carries Retry-After. It also finds a multipart field
 * by its name.
 */
#include "protocol/service_reply.h"

#include <nlohmann/json.hpp>

namespace relay {

namespace {

// Statuses not listed fall back by class: 500 or 502 give "server_error", while 401 or 403 give
// plain "error".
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

} // namespace

// When the client sent a field name twice, the first part with that name is returned; nullptr when
// none matches.
const FormPart *ServiceRequest::part(const std::string &name) const
{
    for (const auto &p : parts) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

std::string errorBody(const std::string &type, const std::string &message)
{
    nlohmann::json j = {{"error", {{"message", message}, {"type", type}}}};
    // The output is compact and keeps non-ASCII text as UTF-8. Invalid UTF-8 in the message is
    // replaced with U+FFFD instead of throwing.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

ServiceReply errorReply(int status, const std::string &type, const std::string &message)
{
    return jsonReply(status, errorBody(type, message));
}

ServiceReply jsonReply(int status, std::string body)
{
    ServiceReply r;
    r.status = status;
    r.contentType = "application/json";
    r.body = std::move(body);
    return r;
}

} // namespace relay

namespace relay {

ServiceReply statusError(int status, const std::string &message)
{
    return errorReply(status, errorTypeFor(status), message);
}

ServiceReply busyReply(const std::string &message, const std::string &retryAfter)
{
    ServiceReply reply = errorReply(503, "busy", message);
    reply.headers.emplace_back("Retry-After", retryAfter);
    return reply;
}

} // namespace relay
