#pragma once

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace relaytest {

// What a fake upstream received.
struct RecordedRequest {
    std::string method;
    std::string path;
    httplib::Headers headers;
    std::string body;
    std::vector<httplib::MultipartFormData> parts;

    std::string header(const std::string &name) const;
};

// A scripted upstream on a random loopback port: records every request and answers with the
// status, body and delay it was given.
class FakeUpstream {
public:
    FakeUpstream();
    ~FakeUpstream();

    void reply(int status, std::string body, std::string contentType = "application/json",
               std::chrono::milliseconds delay = std::chrono::milliseconds(0));

    // A header field sent with every reply from now on.
    void replyHeader(std::string name, std::string value);

    int port() const { return port_; }
    std::string url(const std::string &path = "/") const;
    std::vector<RecordedRequest> requests();

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
    int status_ = 200;
    std::string body_;
    std::string contentType_ = "application/json";
    std::chrono::milliseconds delay_{0};
    httplib::Headers replyHeaders_;
};

// A loopback port with nothing listening on it.
int closedPort();

} // namespace relaytest
