#pragma once

#include "backends/upstream_client.h"
#include "protocol/service_handlers.h"
#include "relay_config.h"
#include "server/access_log.h"
#include "server/body_budget.h"
#include "server/connection_limits.h"
#include "server/engine_pool.h"
#include "server/in_flight_limiter.h"
#include "server/metrics.h"
#include "server/rate_limiter.h"
#include "server/redis_rate_store.h"

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace relay {

// One service of the protocol as the server runs it.
struct ServedService {
    std::string name;
    std::unique_ptr<ServiceHandler> handler;
    InFlightLimiter inFlight;
    std::size_t maxBody;
    // Set for built-in engines: the handler runs there, off the event loops.
    std::unique_ptr<EnginePool> engines;
};

// Everything the connections of one relay share.
struct ServerState {
    explicit ServerState(RelayConfig c);

    RelayConfig config;
    std::vector<std::unique_ptr<ServedService>> services;
    RateLimiter localLimits;
    std::unique_ptr<RedisRateStore> sharedLimits;
    Metrics metrics;
    AccessLog accessLog;
    ConnectionLimits connections;
    BodyBudget bodies;
    UpstreamClient upstream;
    std::atomic<bool> stopping{false};

    // Per event loop, the connections waiting for their next request; touched only on that
    // loop's thread. Stopping closes them, while connections with a request in hand finish it.
    std::vector<std::list<std::function<void()>>> waiting;

    ServedService *service(const std::string &name);
    std::string metricsText();
};

} // namespace relay
