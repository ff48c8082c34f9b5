/*
 * Keeps the service and page tables and turns each request into a reply. service() finds a POST's
 * route by name, page() answers everything else, and dispatch() runs an admitted request's
 * handler, on its engine pool when it has one, then completes any upstream call that the handler's
 * reply asks for.
 */
#include "server/router.h"

#include "backends/upstream_client.h"

namespace relay {

namespace net = boost::asio;

void Router::addService(std::unique_ptr<ServiceRoute> route)
{
    services_.push_back(std::move(route));
}

void Router::addPage(const std::string &path, std::function<ServiceReply()> page)
{
    // A later page at the same path replaces the earlier one.
    pages_[path] = std::move(page);
}

bool Router::isServiceEndpoint(std::string_view method, std::string_view path) const
{
    return method == "POST" && path == basePath_;
}

ServiceRoute *Router::service(const std::string &name) const
{
    for (const auto &route : services_) {
        // Linear search in the order routes were added; if two routes shared a name, the first
        // would win.
        if (route->name == name)
            return route.get();
    }
    return nullptr;
}

ServiceReply Router::unknownService() const
{
    std::string names;
    for (std::size_t i = 0; i < services_.size(); ++i) {
        // With routes a, b and c this builds "a, b or c"; with one route just "a"; with none the
        // list is empty.
        if (i > 0)
            names += i + 1 == services_.size() ? " or " : ", ";
        names += services_[i]->name;
    }
    return errorReply(400, "unknown_service", "X-API-Service must be " + names + ".");
}

ServiceReply Router::page(std::string_view method, std::string_view path) const
{
    if (method == "GET") {
        if (auto it = pages_.find(path); it != pages_.end())
            return it->second();
    }
    // Any method but POST to the protocol's path lands here, GET included when no page is
    // registered there, and gets a 405 naming POST.
    if (path == basePath_) {
        ServiceReply reply = errorReply(405, "method_not_allowed", "Use POST.");
        reply.headers.emplace_back("Allow", "POST");
        return reply;
    }
    return statusError(404, "No such endpoint.");
}

net::awaitable<ServiceReply> Router::dispatch(ServiceRoute &route, ServiceRequest request,
                                              UpstreamClient &upstream)
{
    ServiceReply reply;
    if (route.engines) {
        auto handler = route.handler.get();
        // An empty result means no engine took the job; it is answered by busyReply and marked as
        // an engine_wait rejection.
        auto done = co_await route.engines->run(
            [handler, &request] { return handler->handle(request); }, request.client);
        if (!done) {
            reply = busyReply("Every built-in engine is busy; try again shortly.", "5");
            reply.rejection = "engine_wait";
            co_return reply;
        }
        reply = std::move(*done);
    } else {
        // Without engines the handler runs inline on the event loop; a std::exception becomes a
        // 500 instead of leaving the coroutine.
        try {
            reply = route.handler->handle(request);
        } catch (const std::exception &) {
            reply = errorReply(500, "server_error", "The relay failed to handle the request.");
        }
    }
    // The body is no longer needed while an upstream thinks.
    request = ServiceRequest{};
    if (reply.upstream) {
        // The call is held apart from reply, because reply is reassigned from call->finish below.
        auto call = reply.upstream;
        UpstreamResult result = co_await upstream.post(call->request);
        // The upstream request body is dropped once the post has returned, before finish builds
        // the final reply.
        call->request.body.clear();
        try {
            reply = call->finish(std::move(result));
        } catch (const std::exception &) {
            reply = errorReply(502, "upstream_error", "The upstream reply was not understood.");
        }
    }
    co_return reply;
}

} // namespace relay
