#include "backends/backend_factory.h"
#include "backends/upstream_client.h"
#include "relay_config.h"
#include "server/open_file_limit.h"
#include "server/relay_server.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <pthread.h>
#include <thread>

namespace {

// Waits for SIGTERM or SIGINT on its own thread and asks the server to stop: it stops accepting
// connections and run() returns once the requests in flight are answered.
std::thread watchForStopSignals(relay::RelayServer &server, const sigset_t &signals)
{
    return std::thread([&server, signals] {
        int signal = 0;
        sigwait(&signals, &signal);
        std::fprintf(stderr, "talvio-relay: stopping (finishing requests in flight)\n");
        server.stop();
    });
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    relay::ParseResult parsed = relay::parseArguments(args);
    if (!parsed.config) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.output;
        return parsed.exitCode;
    }
    const relay::RelayConfig &config = *parsed.config;
    if (const std::string warning = relay::raiseOpenFileLimit(config); !warning.empty())
        std::cerr << "talvio-relay: " << warning << "\n";

    // Block the stop signals in every thread; the watcher takes them with sigwait.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    relay::initUpstreamClient();
    std::string error;
    relay::ServiceSet services = relay::makeServices(config, error);
    if (!error.empty()) {
        std::cerr << "talvio-relay: " << error << "\n";
        return 1;
    }
    relay::RelayServer server(config, std::move(services));
    if (!server.bind(error)) {
        std::cerr << "talvio-relay: " << error << "\n";
        return 1;
    }
    std::fprintf(
        stderr,
        "talvio-relay: listening on %s://%s:%d%s (speech to text: %s, chat: %s, speech: %s)\n",
        config.tlsCert.empty() ? "http" : "https", config.host.c_str(), server.port(),
        config.basePath.c_str(), config.sttBackend.c_str(), config.chatBackend.c_str(),
        config.ttsBackend.c_str());
    std::thread watcher = watchForStopSignals(server, signals);
    server.run();
    // run() can also end without a signal (e.g. the socket failed): wake the watcher to exit.
    pthread_kill(watcher.native_handle(), SIGTERM);
    watcher.join();
    std::fprintf(stderr, "talvio-relay: stopped\n");
    return 0;
}
