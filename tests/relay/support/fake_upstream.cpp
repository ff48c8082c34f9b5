/*
 * A test HTTP server on loopback, built on cpp-httplib. The constructor binds a free port and runs
 * the accept loop on its own thread. Every POST is recorded and answered with whatever reply and
 * replyHeader last set, and the destructor stops and joins the thread. One mutex guards the
 * recorded requests and the reply settings, which the server thread reads and test code writes.
 */
#include "fake_upstream.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace relaytest {

std::string RecordedRequest::header(const std::string &name) const
{
    // Returns the first matching value found, or an empty string, so an absent header and an empty
    // one look the same.
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

FakeUpstream::FakeUpstream()
{
    auto handler = [this](const httplib::Request &req, httplib::Response &res) {
        // Multipart parts are copied out of req.files so tests can inspect each uploaded part.
        RecordedRequest r{req.method, req.path, req.headers, req.body, {}};
        for (const auto &[name, part] : req.files)
            r.parts.push_back(part);
        int status;
        std::string body, type;
        std::chrono::milliseconds delay;
        httplib::Headers headers;
        {
            // The request is recorded and the reply settings are copied in one locked step. The
            // delay is then slept outside the lock, so reply() and requests() do not wait on it.
            std::lock_guard lock(mutex_);
            requests_.push_back(std::move(r));
            status = status_;
            body = body_;
            type = contentType_;
            delay = delay_;
            headers = replyHeaders_;
        }
        if (delay.count() > 0)
            std::this_thread::sleep_for(delay);
        res.status = status;
        for (const auto &[name, value] : headers)
            res.set_header(name, value);
        res.set_content(body, type.c_str());
    };
    // Only POST is routed, and any path matches.
    server_.Post(".*", handler);
    // bind_to_any_port picks a free port and returns its number.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() is ignored until the accept loop runs, so wait for it.
    while (!server_.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeUpstream::~FakeUpstream()
{
    // stop ends listen_after_bind, which lets the thread be joined.
    server_.stop();
    thread_.join();
}

void FakeUpstream::reply(int status, std::string body, std::string contentType,
                         std::chrono::milliseconds delay)
{
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
    contentType_ = std::move(contentType);
    delay_ = delay;
}

void FakeUpstream::replyHeader(std::string name, std::string value)
{
    std::lock_guard lock(mutex_);
    // Headers accumulate: a second call with the same name adds another field rather than
    // replacing the first.
    replyHeaders_.emplace(std::move(name), std::move(value));
}

std::string FakeUpstream::url(const std::string &path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<RecordedRequest> FakeUpstream::requests()
{
    std::lock_guard lock(mutex_);
    // Returns a copy, so the caller's vector does not change as more requests arrive.
    return requests_;
}

int closedPort()
{
    // Bind to a free port, then close it: nothing listens there for the short life of a test.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

} // namespace relaytest
