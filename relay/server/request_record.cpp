/*
 * Turns one finished request into one metrics sample and one access-log line, both timed from the
 * record's start up to the moment this runs.
 */
#include "server/request_record.h"

#include "server/server_state.h"

namespace relay {

void recordRequest(ServerState &state, const RequestRecord &request, const ServiceReply &reply)
{
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - request.start).count();
    // Names the relay does not serve, and "-", are counted under "other", so metric labels stay
    // limited to served names plus "other"; the access log below still gets request.service as it
    // was.
    const bool known = state.router.service(request.service) != nullptr;
    state.metrics.recordRequest(known ? request.service : "other", reply.status, seconds);
    // Only a request turned away adds to the rejection counts.
    if (!request.rejection.empty())
        state.metrics.recordRejection(request.rejection);
    AccessRecord r;
    r.client = request.client;
    r.method = request.method;
    r.path = request.path;
    r.service = request.service;
    r.status = reply.status;
    r.bytesIn = request.bytesIn;
    r.bytesOut = reply.body.size();
    r.seconds = seconds;
    r.rejection = request.rejection;
    state.accessLog.write(r);
}

} // namespace relay
