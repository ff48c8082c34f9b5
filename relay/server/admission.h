#pragma once

#include "protocol/service_reply.h"
#include "server/address_slots.h"
#include "server/body_budget.h"
#include "server/in_flight_limiter.h"

// Boost 1.74's awaitable.hpp uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio/awaitable.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace relay {

struct RelayConfig;
struct ServerState;
struct ServiceRoute;

// A request turned away: the reply, and the reason counted in the metrics and written to the
// access log ("" when the refusal is not counted).
struct Refusal {
    ServiceReply reply;
    std::string reason;
};

// A check of a whole request before its service handles it.
using RequestCheck = std::function<std::optional<Refusal>(const ServiceRequest &)>;

// What admission needs of a request's header.
struct RequestHead {
    std::string client;
    std::string contentEncoding;
    std::optional<std::uint64_t> declaredLength; // Content-Length, when given
    bool bodyFollows = false;                    // a body is still to be read
    std::size_t fieldCount = 0;
    std::size_t lengthFields = 0; // Content-Length fields
    bool listedLength = false;    // a Content-Length holding a list ("5, 5")
};

// What an admitted request holds until it is answered: one of its address's places at the
// service, its share of the memory for bodies and, once its body is whole, a place among the
// service's requests in flight. Released when it goes.
struct AdmissionTicket {
    std::optional<AddressSlots::Slot> address;
    std::optional<BodyBudget::Reservation> memory;
    std::optional<InFlightLimiter::Slot> slot;
};

// How fast a body must arrive: at least `minBytes` in every stretch of `window`.
struct BodyPace {
    std::chrono::seconds window;
    std::uint64_t minBytes = 0;
};

// The limits, budgets and deadlines a request passes before its service sees it: header size,
// per-client rate, encodings, body size, requests per address, the memory for bodies, the pace a
// body must keep, requests in flight per service (taken only once the body is whole, so slow
// uploads cannot hold them), and each service's own check of the whole request.
class Admission {
public:
    explicit Admission(ServerState &state) : s_(state) {}

    // The header on its own: too many fields (431) or more than one Content-Length (400).
    std::optional<Refusal> checkHeader(const RequestHead &head) const;

    // Before the body is read: the client's rate, the encoding, the declared size, a place for
    // its address and room for the body. On success `ticket` holds what was taken.
    boost::asio::awaitable<std::optional<Refusal>>
    beforeBody(ServiceRoute &route, const RequestHead &head, AdmissionTicket &ticket);

    // How fast a body must arrive.
    BodyPace bodyPace() const;

    // The refusal of a body that grew past its service's limit while it was read.
    static Refusal bodyTooLarge(const ServiceRoute &route);

    // The whole request, before it is handled: a place in flight, then its service's own check.
    static std::optional<Refusal> afterBody(ServiceRoute &route, const ServiceRequest &request,
                                            AdmissionTicket &ticket);

private:
    ServerState &s_;
};

// Transcription: a WAV recording longer than `maxSeconds` is refused (413) before it reaches an
// engine.
RequestCheck recordingLengthCheck(int maxSeconds);

} // namespace relay
