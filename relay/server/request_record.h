#pragma once

#include "protocol/service_reply.h"

#include <chrono>
#include <cstddef>
#include <string>

namespace relay {

struct ServerState;

// What the access log and the metrics need of one request, filled in as it is served.
struct RequestRecord {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::string method;
    std::string path;
    std::string client;
    std::string service = "-"; // a served service's name, "-" when none was named, or "unknown"
    std::string rejection;
    std::size_t bytesIn = 0;
};

// Writes the request's access log line and counts it in the metrics.
void recordRequest(ServerState &state, const RequestRecord &request, const ServiceReply &reply);

} // namespace relay
