#pragma once

#include "protocol/service_handlers.h"
#include "relay_config.h"

#include <memory>
#include <string>

namespace relay {

// The HTTP face of the relay: event loops (one per core by default) accept and serve connections;
// each POST is routed by X-API-Service to its service after the rate limit, the in-flight limit,
// the body limits and the memory budget; /healthz and /metrics are served alongside.
class RelayServer {
public:
    RelayServer(RelayConfig config, ServiceSet services);
    ~RelayServer();
    RelayServer(const RelayServer &) = delete;
    RelayServer &operator=(const RelayServer &) = delete;

    // Binds the listening socket; false with `error` set when it cannot.
    bool bind(std::string &error);
    int port() const;
    // Serves until stop(); returns once every request in flight has been answered.
    void run();
    // Stops accepting connections and closes idle ones. Safe to call from any thread, more than
    // once, and before run().
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace relay
