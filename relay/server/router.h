#pragma once

#include "protocol/backend_interfaces.h"
#include "server/address_slots.h"
#include "server/admission.h"
#include "server/engine_pool.h"
#include "server/in_flight_limiter.h"

// Boost 1.74's awaitable.hpp uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio/awaitable.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace relay {

class UpstreamClient;

// One service of the protocol as the relay serves it: its handler, where the handler runs, and
// the limits admission applies to it.
struct ServiceRoute {
    std::string name; // the X-API-Service value
    std::unique_ptr<ServiceHandler> handler;
    InFlightLimiter inFlight;
    AddressSlots perAddress; // from admission to reply, the upload included
    std::size_t maxBody = 0;
    // Set for built-in engines: the handler runs there, off the event loops.
    std::unique_ptr<EnginePool> engines;
    // A check of the whole request before it is handled (a recording's length); empty for none.
    RequestCheck check;
};

// Where a request goes: a table from service name to route for POSTs to the protocol's endpoint,
// and a table of plain GET pages (health, capabilities, metrics) for everything else.
class Router {
public:
    explicit Router(std::string basePath) : basePath_(std::move(basePath)) {}

    void addService(std::unique_ptr<ServiceRoute> route);
    void addPage(const std::string &path, std::function<ServiceReply()> page);

    // True for a POST to the protocol's endpoint, which names its service in a header.
    bool isServiceEndpoint(std::string_view method, std::string_view path) const;
    // The route of a service name, or nothing for a name the relay does not serve.
    ServiceRoute *service(const std::string &name) const;
    // The answer to a request naming no known service.
    ServiceReply unknownService() const;
    // The answer to anything but a POST to the protocol's endpoint: a page, 405 or 404.
    ServiceReply page(std::string_view method, std::string_view path) const;
    const std::vector<std::unique_ptr<ServiceRoute>> &services() const { return services_; }

    // Hands a whole, admitted request to its service's handler (on the service's engine threads
    // when it has them), then makes the upstream call a forwarder asks for. A reply for a request
    // turned away on the way carries its reason in `rejection`.
    boost::asio::awaitable<ServiceReply> dispatch(ServiceRoute &route, ServiceRequest request,
                                                  UpstreamClient &upstream);

private:
    std::string basePath_;
    std::vector<std::unique_ptr<ServiceRoute>> services_;
    std::map<std::string, std::function<ServiceReply()>, std::less<>> pages_;
};

} // namespace relay
