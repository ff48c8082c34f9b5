#include "server/relay_server.h"

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <thread>

#include "protocol/capabilities.h"
#include "server/worker_pool.h"

namespace relay {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char *kTranscription = "openai-whisper";
constexpr const char *kChat = "openai-gpt";
constexpr const char *kSpeech = "azure-text2speech";
constexpr std::size_t kMultipartOverhead = 16 * 1024;

// What the access log and metrics need of the request being served on this thread. The HTTP
// library serves a request start to finish on one thread, from pre-routing to its logger.
struct RequestContext {
    Clock::time_point start = Clock::now();
    std::string service = "-";
    std::string rejection;
};
thread_local RequestContext currentRequest;

std::string regexEscape(const std::string &text)
{
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

const char *errorTypeFor(int status)
{
    switch (status) {
    case 400:
        return "invalid_request";
    case 404:
        return "not_found";
    case 405:
        return "method_not_allowed";
    case 413:
        return "payload_too_large";
    case 414:
        return "uri_too_long";
    case 415:
        return "unsupported_media_type";
    case 429:
        return "rate_limited";
    case 503:
        return "unavailable";
    default:
        return status >= 500 ? "server_error" : "error";
    }
}

void writeReply(httplib::Response &res, const ServiceReply &reply)
{
    res.status = reply.status;
    for (const auto &[name, value] : reply.headers)
        res.set_header(name, value);
    res.set_content(reply.body, reply.contentType.empty() ? "application/octet-stream"
                                                          : reply.contentType.c_str());
}

} // namespace

struct RelayServer::Service {
    std::string name;
    std::unique_ptr<ServiceHandler> handler;
    InFlightLimiter inFlight;
    std::size_t maxBody;
};

RelayServer::RelayServer(RelayConfig config, ServiceSet services)
    : config_(std::move(config)),
      transcription_(new Service{kTranscription, std::move(services.transcription),
                                 InFlightLimiter(config_.sttMaxInFlight),
                                 config_.sttMaxBody + kMultipartOverhead}),
      chat_(new Service{kChat, std::move(services.chat), InFlightLimiter(config_.chatMaxInFlight),
                        config_.chatMaxBody}),
      speech_(new Service{kSpeech, std::move(services.speech),
                          InFlightLimiter(config_.ttsMaxInFlight), config_.ttsMaxText}),
      rateLimiter_(config_.rateLimit, config_.rateBurst), accessLog_(config_.accessLog)
{
    if (!config_.tlsCert.empty())
        http_ =
            std::make_unique<httplib::SSLServer>(config_.tlsCert.c_str(), config_.tlsKey.c_str());
    else
        http_ = std::make_unique<httplib::Server>();
    setupRoutes();
}

RelayServer::~RelayServer() = default;

RelayServer::Service *RelayServer::serviceNamed(const std::string &name)
{
    for (Service *s : {transcription_.get(), chat_.get(), speech_.get()}) {
        if (s->name == name)
            return s;
    }
    return nullptr;
}

std::string RelayServer::clientAddress(const httplib::Request &req) const
{
    const auto &proxies = config_.trustedProxies;
    if (std::find(proxies.begin(), proxies.end(), req.remote_addr) == proxies.end() ||
        !req.has_header("X-Forwarded-For"))
        return req.remote_addr;
    // The proxy appends the address it saw; anything before it is the client's own claim.
    std::string chain = req.get_header_value("X-Forwarded-For");
    auto comma = chain.rfind(',');
    std::string last = comma == std::string::npos ? chain : chain.substr(comma + 1);
    last.erase(0, last.find_first_not_of(' '));
    last.erase(last.find_last_not_of(' ') + 1);
    return last.empty() ? req.remote_addr : last;
}

namespace {

// Reads the body into `request`, keeping at most `limit` bytes. Bytes past the limit are read
// and dropped rather than left on the connection, which would otherwise be parsed as the next
// request. Returns false when the body could not be read at all.
bool readBody(const httplib::Request &req, const httplib::ContentReader &reader, std::size_t limit,
              ServiceRequest &request, bool &overLimit)
{
    std::size_t kept = 0;
    auto keep = [&](std::string &into, const char *data, std::size_t n) {
        if (kept + n > limit) {
            overLimit = true;
            return true;
        }
        into.append(data, n);
        kept += n;
        return true;
    };
    if (req.is_multipart_form_data()) {
        return reader(
            [&](const httplib::MultipartFormData &header) {
                request.parts.push_back({header.name, header.filename, header.content_type, {}});
                return true;
            },
            [&](const char *data, std::size_t n) {
                return keep(request.parts.back().content, data, n);
            });
    }
    return reader([&](const char *data, std::size_t n) { return keep(request.body, data, n); });
}

void drainBody(const httplib::Request &req, const httplib::ContentReader &reader)
{
    ServiceRequest ignored;
    bool overLimit = false;
    readBody(req, reader, 0, ignored, overLimit);
}

} // namespace

void RelayServer::handlePost(const httplib::Request &req, httplib::Response &res,
                             const httplib::ContentReader &reader)
{
    bool bodyRead = false;
    auto reject = [&](ServiceReply reply, const std::string &reason) {
        if (!reason.empty()) {
            currentRequest.rejection = reason;
            metrics_.recordRejection(reason);
        }
        if (!bodyRead)
            drainBody(req, reader);
        writeReply(res, reply);
    };

    const std::string serviceName = req.get_header_value("X-API-Service");
    Service *service = serviceNamed(serviceName);
    if (!service) {
        currentRequest.service = serviceName.empty() ? "-" : "unknown";
        return reject(errorReply(400, "unknown_service",
                                 "X-API-Service must be openai-whisper, openai-gpt or "
                                 "azure-text2speech."),
                      {});
    }
    currentRequest.service = service->name;

    auto decision = rateLimiter_.take(clientAddress(req) + '|' + service->name);
    if (!decision.allowed) {
        ServiceReply reply = errorReply(429, "rate_limited", "Too many requests; slow down.");
        reply.headers.emplace_back("Retry-After", std::to_string(decision.retryAfterSeconds));
        return reject(reply, "rate_limit");
    }

    const ServiceReply tooLarge =
        errorReply(413, "payload_too_large",
                   "The request body exceeds the limit of " + std::to_string(service->maxBody) +
                       " bytes for this service.");
    if (req.has_header("Content-Length") &&
        req.get_header_value<uint64_t>("Content-Length") > service->maxBody)
        return reject(tooLarge, "body_size");

    InFlightLimiter::Slot slot(service->inFlight);
    if (!slot.held()) {
        ServiceReply reply = errorReply(503, "busy",
                                        "The relay is at capacity for this service; "
                                        "try again shortly.");
        reply.headers.emplace_back("Retry-After", "1");
        return reject(reply, "in_flight");
    }

    ServiceRequest request;
    request.contentType = req.get_header_value("Content-Type");
    request.voice = req.get_header_value("X-Voice-ID");
    request.region = req.get_header_value("X-Region");
    request.expressStyle = req.get_header_value("X-Express-Style");
    bool overLimit = false;
    bodyRead = true;
    if (!readBody(req, reader, service->maxBody, request, overLimit)) {
        // A body over the server-wide limit has been skipped by the library; anything else is
        // a broken upload.
        if (res.status == 413 || overLimit)
            return reject(tooLarge, "body_size");
        return reject(errorReply(400, "invalid_request", "The request body could not be read."),
                      {});
    }
    if (overLimit)
        return reject(tooLarge, "body_size");

    ServiceReply reply;
    try {
        reply = service->handler->handle(request);
    } catch (const std::exception &) {
        reply = errorReply(500, "server_error", "The relay failed to handle the request.");
    }
    if (!reply.rejection.empty()) {
        currentRequest.rejection = reply.rejection;
        metrics_.recordRejection(reply.rejection);
    }
    writeReply(res, reply);
}

void RelayServer::logRequest(const httplib::Request &req, const httplib::Response &res)
{
    const double seconds =
        std::chrono::duration<double>(Clock::now() - currentRequest.start).count();
    const std::string &service = currentRequest.service;
    const bool known = serviceNamed(service) != nullptr;
    metrics_.recordRequest(known ? service : "other", res.status, seconds);

    AccessRecord record;
    record.client = clientAddress(req);
    record.method = req.method;
    record.path = req.path;
    record.service = service;
    record.status = res.status;
    record.bytesIn = req.has_header("Content-Length")
                         ? req.get_header_value<uint64_t>("Content-Length")
                         : req.body.size();
    record.bytesOut = res.body.size();
    record.seconds = seconds;
    record.rejection = currentRequest.rejection;
    accessLog_.write(record);
    currentRequest = RequestContext{};
}

void RelayServer::setupRoutes()
{
    auto &http = *http_;
    http.new_task_queue = [this] { return new WorkerPool(config_.maxConnections); };
    http.set_tcp_nodelay(true);
    http.set_keep_alive_max_count(100000);
    http.set_keep_alive_timeout(5);
    http.set_read_timeout(30);
    http.set_write_timeout(30);
    http.set_payload_max_length(
        std::max({transcription_->maxBody, chat_->maxBody, speech_->maxBody}));
    http.set_socket_options([this](int sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket_ = sock;
    });

    const std::string base = regexEscape(config_.basePath);
    http.set_pre_routing_handler([](const httplib::Request &, httplib::Response &) {
        currentRequest = RequestContext{};
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // The body is read by the handler, after the checks that need none of it.
    http.Post(base, [this](const httplib::Request &req, httplib::Response &res,
                           const httplib::ContentReader &reader) { handlePost(req, res, reader); });

    auto notAllowed = [](const httplib::Request &, httplib::Response &res) {
        writeReply(res, errorReply(405, "method_not_allowed", "Use POST."));
        res.set_header("Allow", "POST");
    };
    if (config_.basePath != "/healthz" && config_.basePath != "/metrics") {
        http.Get(base, notAllowed);
        http.Put(base, notAllowed);
        http.Patch(base, notAllowed);
        http.Delete(base, notAllowed);
        http.Options(base, notAllowed);
    }

    http.Get("/healthz", [](const httplib::Request &, httplib::Response &res) {
        res.set_content("{\"status\":\"ok\"}", "application/json");
    });
    http.Get("/capabilities", [this](const httplib::Request &, httplib::Response &res) {
        res.set_content(capabilitiesDocument(config_).dump(), "application/json");
    });
    http.Get("/metrics", [this](const httplib::Request &, httplib::Response &res) {
        std::vector<std::pair<std::string, std::size_t>> inFlight;
        for (Service *s : {transcription_.get(), chat_.get(), speech_.get()})
            inFlight.emplace_back(s->name, s->inFlight.current());
        res.set_content(metrics_.render(inFlight), "text/plain; version=0.0.4");
    });

    http.set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request &, httplib::Response &res) {
            if (!res.body.empty())
                return httplib::Server::HandlerResponse::Unhandled;
            const int status = res.status;
            std::string message = status == 404   ? "No such endpoint."
                                  : status == 413 ? "The request body is too large."
                                  : status == 400 ? "The request could not be parsed."
                                                  : "The request failed.";
            res.set_content(errorBody(errorTypeFor(status), message), "application/json");
            return httplib::Server::HandlerResponse::Handled;
        }));
    http.set_logger([this](const httplib::Request &req, const httplib::Response &res) {
        logRequest(req, res);
    });
}

bool RelayServer::bind(std::string &error)
{
    if (!http_->is_valid()) {
        error = "the TLS certificate or key could not be loaded";
        return false;
    }
    if (config_.port == 0) {
        port_ = http_->bind_to_any_port(config_.host);
    } else {
        port_ = http_->bind_to_port(config_.host, config_.port) ? config_.port : -1;
    }
    if (port_ <= 0) {
        error = "cannot listen on " + config_.host + ":" + std::to_string(config_.port);
        return false;
    }
    // The library listens with a tiny backlog; a burst of new clients would see SYN retries.
    if (listenSocket_ >= 0)
        ::listen(listenSocket_, 4096);
    return true;
}

void RelayServer::run()
{
    running_ = true;
    if (!stopRequested_)
        http_->listen_after_bind();
    finished_ = true;
}

void RelayServer::stop()
{
    stopRequested_ = true;
    // The library ignores stop() until its accept loop has begun.
    while (running_ && !finished_ && !http_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    http_->stop();
}

} // namespace relay
