#pragma once

#include "protocol/service_handlers.h"
#include "relay_config.h"
#include "server/access_log.h"
#include "server/in_flight_limiter.h"
#include "server/metrics.h"
#include "server/rate_limiter.h"

#include <atomic>
#include <memory>
#include <string>

namespace httplib {
class ContentReader;
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace relay {

// The HTTP face of the relay: routes each POST by X-API-Service to its service, applies the rate
// limit, the in-flight limit and the body limits, and serves /healthz and /metrics.
class RelayServer {
public:
    RelayServer(RelayConfig config, ServiceSet services);
    ~RelayServer();
    RelayServer(const RelayServer &) = delete;
    RelayServer &operator=(const RelayServer &) = delete;

    // Binds the listening socket; false with `error` set when it cannot.
    bool bind(std::string &error);
    int port() const { return port_; }
    // Serves until stop(); returns once every request in flight has been answered.
    void run();
    // Stops accepting connections. Safe to call from any thread, and more than once.
    void stop();

private:
    struct Service;
    class Routes;

    Service *serviceNamed(const std::string &name);
    std::string clientAddress(const httplib::Request &req) const;
    void handlePost(const httplib::Request &req, httplib::Response &res,
                    const httplib::ContentReader &reader);
    void logRequest(const httplib::Request &req, const httplib::Response &res);
    void setupRoutes();

    RelayConfig config_;
    std::unique_ptr<Service> transcription_;
    std::unique_ptr<Service> chat_;
    std::unique_ptr<Service> speech_;
    std::unique_ptr<httplib::Server> http_;
    RateLimiter rateLimiter_;
    Metrics metrics_;
    AccessLog accessLog_;
    int port_ = 0;
    int listenSocket_ = -1;
    std::atomic<bool> running_{false};
    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> finished_{false};
};

} // namespace relay
