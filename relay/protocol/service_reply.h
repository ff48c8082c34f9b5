#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace relay {

struct UpstreamCall; // backends/upstream_client.h
class BodyBudget;    // server/body_budget.h

// One field of a multipart/form-data upload.
struct FormPart {
    std::string name;
    std::string filename;
    std::string contentType;
    std::string content;
};

// What a backend sees of a client request: the body and the few headers the relay understands.
// Nothing else of the client's request (cookies, authorization, forwarding headers) reaches a
// backend, so nothing else can leak upstream.
struct ServiceRequest {
    std::string contentType;
    std::string body;            // raw body, empty for multipart uploads
    std::vector<FormPart> parts; // multipart fields in arrival order
    std::string voice;           // X-Voice-ID
    std::string region;          // X-Region
    std::string expressStyle;    // X-Express-Style
    // The client's address: the built-in engines share their time fairly between addresses.
    std::string client;
    // The memory budget the request's body was admitted under, for what its handling decodes.
    BodyBudget *memory = nullptr;
    // Requested when the client has gone away: work the relay does itself may stop early.
    std::stop_token stop;

    const FormPart *part(const std::string &name) const;
};

struct ServiceReply {
    int status = 200;
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Short machine-readable reason for rejections counted in the metrics ("" when none).
    std::string rejection;
    // Set by a forwarder: the reply is what this call makes of its upstream's answer.
    std::shared_ptr<UpstreamCall> upstream;
};

// The status of a request whose client went away before its reply: nothing is sent, the access
// log and the metrics count it (as nginx does).
constexpr int kClientGoneStatus = 499;

// Error replies share one JSON shape: {"error": {"message": ..., "type": ...}}.
ServiceReply errorReply(int status, const std::string &type, const std::string &message);
std::string errorBody(const std::string &type, const std::string &message);
ServiceReply jsonReply(int status, std::string body);
// An error whose type follows from its status ("invalid_request" for 400, "not_found" for 404...).
ServiceReply statusError(int status, const std::string &message);
// 503 with Retry-After (seconds) and the type "busy": the client may come back shortly.
ServiceReply busyReply(const std::string &message, const std::string &retryAfter);

} // namespace relay
