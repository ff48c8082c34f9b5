/*
 * Builds and runs the relay's HTTP server. ServerState holds what every connection shares:
 * configuration, router, limiters, access log and descriptor accounting. RelayServer's constructor
 * registers the three services and the fixed pages and creates one single-threaded io_context per
 * loop. bind loads TLS, opens the listener and sizes the descriptor budget; run then starts the
 * accept loop on loop 0, which hands each accepted socket round-robin to a loop for
 * serveConnection. stop closes the acceptor, drops the work guards and runs each loop's registered
 * closers, so run returns once the loops drain.
 */
#include "server/relay_server.h"

#include "protocol/capabilities.h"
#include "protocol/service_handlers.h"
#include "server/http_session.h"
#include "server/open_file_limit.h"
#include "server/server_state.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <sstream>
#include <thread>

namespace relay {

namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

constexpr const char *kTranscription = "openai-whisper";
constexpr const char *kChat = "openai-gpt";
constexpr const char *kSpeech = "azure-text2speech";
// Added to the recording size limit so that multipart headers and boundaries around a recording of
// the full allowed size still fit.
constexpr std::size_t kMultipartOverhead = 16 * 1024;

// threads <= 0 means one loop per hardware thread; hardware_concurrency may report 0, hence the
// floor of 1.
std::size_t loopCount(const RelayConfig &c)
{
    if (c.threads > 0)
        return static_cast<std::size_t>(c.threads);
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

ServerState::ServerState(RelayConfig c)
    : config(std::move(c)), router(config.basePath),
      localLimits(config.rateLimit, config.rateBurst), accessLog(config.accessLog),
      connections(config.maxConnections, config.maxConnectionsPerAddress),
      bodies(config.bodyMemoryBudget)
{
    // The shared store is created only when one is named and limiting is on; with a rate of 0 the
    // local limiter is already off too.
    if (!config.rateLimitStore.empty() && config.rateLimit > 0)
        sharedLimits = std::make_unique<RedisRateStore>(config.rateLimitStore, config.rateLimit,
                                                        config.rateBurst);
    // Idle upstream and Redis connections are counted against the same descriptor budget that
    // accept draws from.
    upstream.countDescriptors(descriptors);
    if (sharedLimits)
        sharedLimits->countDescriptors(descriptors);
    const bool forwards = config.sttBackend != "builtin" || config.chatBackend != "none" ||
                          config.ttsBackend != "builtin";
    // A connection reserves two descriptors when it may open a second socket (to a forwarding
    // backend or to Redis) and one otherwise. Example: builtin speech-to-text and text-to-speech,
    // chat "none" and no store give 1.
    descriptorsPerConnection = forwards || sharedLimits ? 2 : 1;
}

std::string ServerState::metricsText()
{
    // In-flight counts per service are gathered here and rendered together with the other metrics.
    std::vector<std::pair<std::string, std::size_t>> inFlight;
    for (const auto &route : router.services())
        inFlight.emplace_back(route->name, route->inFlight.current());
    std::ostringstream out;
    out << metrics.render(inFlight);
    out << "# HELP talvio_relay_connections Client connections open now.\n"
           "# TYPE talvio_relay_connections gauge\n"
           "talvio_relay_connections "
        << connections.open()
        << "\n# HELP talvio_relay_body_bytes Request body bytes reserved now.\n"
           "# TYPE talvio_relay_body_bytes gauge\n"
           "talvio_relay_body_bytes "
        << bodies.used() << "\n";
    // backendMetrics comes from the ServiceSet in the constructor and may be empty; its text is
    // appended as is.
    if (backendMetrics)
        out << backendMetrics();
    // The store gauges appear only when a shared store exists.
    if (sharedLimits) {
        out << "# HELP talvio_relay_rate_limit_store_up 1 while the shared rate-limit store "
               "answers, 0 while each instance limits on its own.\n"
               "# TYPE talvio_relay_rate_limit_store_up gauge\n"
               "talvio_relay_rate_limit_store_up "
            << (sharedLimits->up() ? 1 : 0)
            << "\n# HELP talvio_relay_rate_limit_store_fallbacks_total Requests limited locally "
               "because the shared store could not be asked.\n"
               "# TYPE talvio_relay_rate_limit_store_fallbacks_total counter\n"
               "talvio_relay_rate_limit_store_fallbacks_total "
            << sharedLimits->fallbacks() << "\n";
    }
    return out.str();
}

struct RelayServer::Impl {
    explicit Impl(RelayConfig config) : state(std::move(config)) {}

    net::awaitable<void> acceptLoop();
    // Waits until a client connection's descriptors are free and takes them; false when the
    // listener closed meanwhile.
    net::awaitable<bool> takeDescriptors(net::steady_timer &pause);

    ServerState state;
    // One io_context per loop, each with concurrency hint 1. loops[0] also owns the acceptor and
    // runs the accept loop.
    std::vector<std::unique_ptr<net::io_context>> loops;
    // The guards keep each loop's run from returning while it is idle; stop resets them so the
    // loops end once their work is done.
    std::vector<net::executor_work_guard<net::io_context::executor_type>> guards;
    std::unique_ptr<net::ssl::context> tls;
    std::unique_ptr<tcp::acceptor> acceptor;
    int port = 0;
    // Makes stop act only once and keeps run from starting after stop.
    std::atomic<bool> stopRequested{false};
};

RelayServer::RelayServer(RelayConfig config, ServiceSet services)
    : impl_(std::make_unique<Impl>(std::move(config)))
{
    ServerState &state = impl_->state;
    const RelayConfig &c = state.config;
    state.backendMetrics = std::move(services.metrics);
    const auto wait = std::chrono::seconds(c.engineWaitSeconds);
    // Builds a route with its in-flight limit, per-address slots (perAddress defaults to 0), body
    // limit and request check. An engine pool is attached only when engineThreads > 0, and it
    // waits engineWaitSeconds.
    auto add = [&](const char *name, std::unique_ptr<ServiceHandler> handler,
                   std::size_t maxInFlight, std::size_t maxBody, std::size_t engineThreads,
                   std::size_t perAddress = 0, RequestCheck check = {}) {
        auto route = std::unique_ptr<ServiceRoute>(
            new ServiceRoute{name, std::move(handler), InFlightLimiter(maxInFlight),
                             AddressSlots(perAddress), maxBody, nullptr, std::move(check)});
        if (engineThreads > 0)
            route->engines = std::make_unique<EnginePool>(engineThreads, wait);
        state.router.addService(std::move(route));
    };
    // The built-in engines run on their own threads, off the network loops. The recogniser
    // shares its decoders between recordings and turns newcomers away itself when its queue is
    // full, so every transcription let in flight gets a thread to wait on it; speech gets one
    // thread per core.
    add(kTranscription, std::move(services.transcription), c.sttMaxInFlight,
        c.sttMaxBody + kMultipartOverhead,
        c.sttBackend == "builtin"
            ? std::max(c.sttMaxInFlight, static_cast<std::size_t>(c.sttDecoders))
            : 0,
        c.sttMaxInFlightPerAddress, recordingLengthCheck(c.sttMaxSeconds));
    add(kChat, std::move(services.chat), c.chatMaxInFlight, c.chatMaxBody, 0);
    // Speech gets at least 2 threads, even when hardware_concurrency reports 0 or 1.
    add(kSpeech, std::move(services.speech), c.ttsMaxInFlight, c.ttsMaxText,
        c.ttsBackend == "builtin" ? std::max(2u, std::thread::hardware_concurrency()) : 0);

    state.router.addPage("/healthz", [] { return jsonReply(200, "{\"status\":\"ok\"}"); });
    state.router.addPage("/capabilities",
                         [&c] { return jsonReply(200, capabilitiesDocument(c).dump()); });
    state.router.addPage("/metrics", [&state] {
        ServiceReply reply;
        reply.contentType = "text/plain; version=0.0.4";
        reply.body = state.metricsText();
        return reply;
    });

    for (std::size_t i = 0; i < loopCount(c); ++i) {
        impl_->loops.push_back(std::make_unique<net::io_context>(1));
        impl_->guards.push_back(net::make_work_guard(*impl_->loops.back()));
    }
    // One list of closers per loop, indexed like `loops`; stop runs list i on loop i.
    impl_->state.waiting.resize(impl_->loops.size());
}

RelayServer::~RelayServer()
{
    stop();
    // Idle upstream and Redis connections belong to the loops: close them first.
    impl_->state.upstream.clear();
    if (impl_->state.sharedLimits)
        impl_->state.sharedLimits->clear();
    impl_->acceptor.reset();
}

int RelayServer::port() const
{
    return impl_->port;
}

bool RelayServer::bind(std::string &error)
{
    const RelayConfig &c = impl_->state.config;
    // TLS is set up only when a certificate is configured. The option flags refuse SSLv2, SSLv3,
    // TLS 1.0 and TLS 1.1, and any load error becomes one message without detail.
    if (!c.tlsCert.empty()) {
        try {
            impl_->tls = std::make_unique<net::ssl::context>(net::ssl::context::tls_server);
            impl_->tls->set_options(net::ssl::context::default_workarounds |
                                    net::ssl::context::no_sslv2 | net::ssl::context::no_sslv3 |
                                    net::ssl::context::no_tlsv1 | net::ssl::context::no_tlsv1_1);
            impl_->tls->use_certificate_chain_file(c.tlsCert);
            impl_->tls->use_private_key_file(c.tlsKey, net::ssl::context::pem);
        } catch (const std::exception &) {
            error = "the TLS certificate or key could not be loaded";
            return false;
        }
    }
    // The access log was opened in ServerState's constructor; bind only reports whether that
    // failed.
    if (!impl_->state.accessLog.isOpen()) {
        error = "cannot open the access log " + c.accessLog;
        return false;
    }
    try {
        // Resolution is passive with a numeric port, and only the first endpoint is used. The
        // resolver and acceptor belong to loop 0, where the accept loop also runs.
        tcp::resolver resolver(*impl_->loops[0]);
        auto endpoints = resolver.resolve(c.host, std::to_string(c.port),
                                          tcp::resolver::passive | tcp::resolver::numeric_service);
        const tcp::endpoint endpoint = endpoints.begin()->endpoint();
        auto acceptor = std::make_unique<tcp::acceptor>(*impl_->loops[0]);
        acceptor->open(endpoint.protocol());
        acceptor->set_option(net::socket_base::reuse_address(true));
        acceptor->bind(endpoint);
        // The 4096 backlog lets clients wait in the kernel queue while takeDescriptors holds
        // accept.
        acceptor->listen(4096);
        // When the configured port is 0, this reads back the port the system chose.
        impl_->port = acceptor->local_endpoint().port();
        impl_->acceptor = std::move(acceptor);
    } catch (const std::exception &) {
        error = "cannot listen on " + c.host + ":" + std::to_string(c.port);
        return false;
    }
    // Everything the relay holds for good is open now (models, logs, the listener, the loops):
    // what is left under the limit, but a few spare, is for connections.
    impl_->state.descriptors.setCapacity(descriptorsLeftForConnections());
    return true;
}

net::awaitable<bool> RelayServer::Impl::takeDescriptors(net::steady_timer &pause)
{
    const std::size_t needed = state.descriptorsPerConnection;
    bool counted = false;
    // Loops until the budget grants descriptorsPerConnection. An idle upstream connection is
    // closed first, then an idle Redis connection; only when neither is left does it wait 10 ms
    // and try again.
    while (!state.descriptors.tryTake(needed)) {
        // Idle kept-alive connections give way to a client that waits.
        if (state.upstream.dropIdle() || (state.sharedLimits && state.sharedLimits->dropIdle()))
            continue;
        // The rejection is counted once per waiting client, not once per retry.
        if (!counted) {
            state.metrics.recordRejection("descriptors");
            counted = true;
        }
        // Held at accept: the kernel keeps the next clients in the listen queue until a
        // connection ends and gives its descriptors back.
        boost::system::error_code ec;
        pause.expires_after(std::chrono::milliseconds(10));
        co_await pause.async_wait(net::redirect_error(net::use_awaitable, ec));
        // Returns false when stop closed the acceptor during the pause; the timer's own error is
        // ignored.
        if (!acceptor || !acceptor->is_open())
            co_return false;
    }
    co_return true;
}

net::awaitable<void> RelayServer::Impl::acceptLoop()
{
    // `next` spreads accepted sockets round-robin: with 4 loops, connections go to loops 0, 1, 2,
    // 3, 0 and so on.
    std::size_t next = 0;
    net::steady_timer pause(*loops[0]);
    while (acceptor && acceptor->is_open()) {
        // Descriptors are reserved before accepting, so a socket is taken from the kernel only
        // when there is room to serve it.
        if (!co_await takeDescriptors(pause))
            break;
        const std::size_t loop = next++ % loops.size();
        // The socket is created on the chosen loop so its I/O runs there, even though it is
        // accepted from loop 0.
        tcp::socket socket(*loops[loop]);
        boost::system::error_code ec;
        co_await acceptor->async_accept(socket, net::redirect_error(net::use_awaitable, ec));
        if (ec) {
            // Every path that does not hand the socket on gives its reservation back.
            state.descriptors.give(state.descriptorsPerConnection);
            if (ec == net::error::operation_aborted || !acceptor->is_open())
                break;
            // Out of descriptors or similar: give the system a moment instead of spinning.
            pause.expires_after(std::chrono::milliseconds(50));
            co_await pause.async_wait(net::redirect_error(net::use_awaitable, ec));
            continue;
        }
        std::string peer = socket.remote_endpoint(ec).address().to_string();
        // A peer whose address cannot be read, or that is over the total or per-address connection
        // limit, is closed at once and counted as a rejection.
        if (ec || !state.connections.tryOpen(peer)) {
            state.metrics.recordRejection("connections");
            socket.close(ec);
            state.descriptors.give(state.descriptorsPerConnection);
            continue;
        }
        // Spawned detached on the socket's own loop, so the accept loop goes straight back to
        // accepting.
        net::co_spawn(*loops[loop],
                      serveConnection(state, std::move(socket), loop, peer, tls.get()),
                      net::detached);
    }
}

void RelayServer::run()
{
    // Nothing runs before a successful bind or after stop.
    if (impl_->stopRequested || !impl_->acceptor)
        return;
    net::co_spawn(*impl_->loops[0], impl_->acceptLoop(), net::detached);
    std::vector<std::thread> threads;
    // Loops 1 to n-1 run on new threads and loop 0 on the calling thread, which also carries the
    // accept loop; run returns when all of them have finished.
    for (std::size_t i = 1; i < impl_->loops.size(); ++i)
        threads.emplace_back([this, i] { impl_->loops[i]->run(); });
    impl_->loops[0]->run();
    for (auto &t : threads)
        t.join();
}

void RelayServer::stop()
{
    // Only the first call acts; any later call returns at once.
    if (impl_->stopRequested.exchange(true))
        return;
    impl_->state.stopping = true;
    // The acceptor is closed on loop 0, its own loop, rather than from the calling thread.
    // Dropping the guards lets each loop's run return once no work remains.
    net::post(*impl_->loops[0], [impl = impl_.get()] {
        boost::system::error_code ec;
        if (impl->acceptor)
            impl->acceptor->close(ec);
        for (auto &guard : impl->guards)
            guard.reset();
    });
    for (std::size_t i = 0; i < impl_->loops.size(); ++i) {
        // Each loop runs its own closers list on its own thread.
        net::post(*impl_->loops[i], [impl = impl_.get(), i] {
            // Cancelling removes the entries as their coroutines resume: iterate over a copy.
            auto closers = impl->state.waiting[i];
            for (auto &close : closers)
                close();
        });
    }
}

} // namespace relay
