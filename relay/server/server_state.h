#pragma once

#include "backends/upstream_client.h"
#include "relay_config.h"
#include "server/access_log.h"
#include "server/body_budget.h"
#include "server/connection_limits.h"
#include "server/descriptor_budget.h"
#include "server/metrics.h"
#include "server/rate_limiter.h"
#include "server/redis_rate_store.h"
#include "server/router.h"

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace relay {

// Everything the connections of one relay share.
struct ServerState {
    explicit ServerState(RelayConfig c);

    RelayConfig config;
    // Declared before the connection pools that count against it, so it outlives them.
    DescriptorBudget descriptors;
    // What a client connection takes of `descriptors` while it is open: its socket, and one
    // for the upstream or Redis connection it may open meanwhile.
    std::size_t descriptorsPerConnection = 1;
    Router router;
    RateLimiter localLimits;
    std::unique_ptr<RedisRateStore> sharedLimits;
    Metrics metrics;
    AccessLog accessLog;
    ConnectionLimits connections;
    BodyBudget bodies;
    UpstreamClient upstream;
    std::function<std::string()> backendMetrics; // the backends' own /metrics lines
    std::atomic<bool> stopping{false};

    // Per event loop, the connections waiting for their next request; touched only on that
    // loop's thread. Stopping closes them, while connections with a request in hand finish it.
    std::vector<std::list<std::function<void()>>> waiting;

    std::string metricsText();
};

} // namespace relay
