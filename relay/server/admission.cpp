/*
 * Runs a request's admission in three stages: checkHeader on the parsed header, beforeBody before
 * the body is read, and afterBody once the body is whole. Each stage returns either a Refusal
 * holding the reply and the reason to log, or nothing to let the request go on. Whatever a stage
 * takes (an address slot, a body reservation, an in-flight slot) is stored in the AdmissionTicket
 * and released when the ticket goes, including when a later stage refuses.
 */
#include "server/admission.h"

#include "server/router.h"
#include "server/server_state.h"
#include "server/wav_duration.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace relay {

namespace net = boost::asio;

namespace {

bool iequals(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::optional<Refusal> Admission::checkHeader(const RequestHead &head) const
{
    if (head.fieldCount > s_.config.maxHeaders)
        return Refusal{statusError(431, "The request has too many header fields."), "headers"};
    // Two lengths are a request smuggling attempt or a broken client: either way the body's end
    // is unknown.
    if (head.lengthFields > 1 || head.listedLength)
        return Refusal{statusError(400, "The request has more than one Content-Length."), {}};
    return std::nullopt;
}

net::awaitable<std::optional<Refusal>>
Admission::beforeBody(ServiceRoute &route, const RequestHead &head, AdmissionTicket &ticket)
{
    // The limiter key joins the client and the service name with '|', so one client's traffic at
    // one service does not use up its allowance at another.
    const std::string key = head.client + '|' + route.name;
    std::optional<RateLimiter::Decision> decision;
    if (s_.sharedLimits)
        decision = co_await s_.sharedLimits->take(key);
    // The shared store is asked first; when it gives no decision, for example because none is
    // configured, the per-instance limiter decides.
    if (!decision)
        decision = s_.localLimits.take(key);
    if (!decision->allowed) {
        ServiceReply reply = errorReply(429, "rate_limited", "Too many requests; slow down.");
        reply.headers.emplace_back("Retry-After", std::to_string(decision->retryAfterSeconds));
        co_return Refusal{std::move(reply), "rate_limit"};
    }

    // Compressed bodies are refused: a small upload could expand without bound.
    if (!head.contentEncoding.empty() && !iequals(head.contentEncoding, "identity"))
        co_return Refusal{
            errorReply(415, "unsupported_media_type",
                       "Compressed request bodies are not accepted; send the body as is."),
            "encoding"};

    // A missing Content-Length counts as 0 here; a body without a declared length is measured
    // against maxBody while it is read.
    const std::uint64_t declared = head.declaredLength.value_or(0);
    if (declared > route.maxBody)
        co_return bodyTooLarge(route);

    // The address slot is taken before the body memory, so an address already at its cap reserves
    // no memory.
    ticket.address.emplace(route.perAddress, head.client);
    if (!ticket.address->held())
        co_return Refusal{busyReply("This address has as many requests at this service as it "
                                    "may have at once; try again when one is answered.",
                                    "1"),
                          "in_flight"};

    // Without a declared length the worst case, maxBody, is reserved: a declared 1000-byte body
    // reserves 1000 bytes, while a chunked one reserves the whole limit.
    const bool chunked = !head.declaredLength && head.bodyFollows;
    ticket.memory.emplace(s_.bodies, chunked ? route.maxBody : declared);
    if (!ticket.memory->held())
        co_return Refusal{busyReply("The relay is receiving too many uploads at once; try "
                                    "again shortly.",
                                    "2"),
                          "memory"};
    co_return std::nullopt;
}

BodyPace Admission::bodyPace() const
{
    const auto window = std::chrono::seconds(s_.config.bodyTimeoutSeconds);
    // Turns the rate into bytes per window: with the defaults of 30 seconds and 1024 bytes/s, a
    // body must bring 30720 bytes in every 30-second stretch.
    return {window, static_cast<std::uint64_t>(s_.config.bodyMinRate) *
                        static_cast<std::uint64_t>(window.count())};
}

Refusal Admission::bodyTooLarge(const ServiceRoute &route)
{
    return Refusal{errorReply(413, "payload_too_large",
                              "The request body exceeds the limit of " +
                                  std::to_string(route.maxBody) + " bytes for this service."),
                   "body_size"};
}

std::optional<Refusal> Admission::afterBody(ServiceRoute &route, const ServiceRequest &request,
                                            AdmissionTicket &ticket)
{
    ticket.slot.emplace(route.inFlight);
    if (!ticket.slot->held())
        return Refusal{
            busyReply("The relay is at capacity for this service; try again shortly.", "1"),
            "in_flight"};
    return route.check ? route.check(request) : std::nullopt;
}

RequestCheck recordingLengthCheck(int maxSeconds)
{
    return [maxSeconds](const ServiceRequest &request) -> std::optional<Refusal> {
        const FormPart *file = request.part("file");
        const auto seconds = file ? wavSeconds(file->content) : std::nullopt;
        // A missing file part, or one for which wavSeconds gives no length, passes. Only a length
        // above maxSeconds is refused: with 200, a 200-second recording passes and a 201-second
        // one does not.
        if (!seconds || *seconds <= maxSeconds)
            return std::nullopt;
        return Refusal{
            errorReply(413, "payload_too_large",
                       "The recording is longer than " + std::to_string(maxSeconds) + " seconds."),
            "audio_length"};
    };
}

} // namespace relay
