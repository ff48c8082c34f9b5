#pragma once

#include <cstdio>
#include <mutex>
#include <string>

namespace relay {

struct AccessRecord {
    std::string client;
    std::string method;
    std::string path;
    std::string service; // one of the protocol's names, "-" or "unknown"
    int status = 0;
    std::size_t bytesIn = 0;
    std::size_t bytesOut = 0;
    double seconds = 0;
    std::string rejection;
};

// One line per request. It never holds a body, a header value other than the service name, or a
// secret: only what an operator needs to see who used what and how it went.
class AccessLog {
public:
    // "-" for standard error, "off" for nothing, otherwise a file opened for appending.
    explicit AccessLog(const std::string &destination);
    ~AccessLog();
    AccessLog(const AccessLog &) = delete;
    AccessLog &operator=(const AccessLog &) = delete;

    bool isOpen() const { return file_ != nullptr || off_; }
    void write(const AccessRecord &record);

    static std::string format(const AccessRecord &record);

private:
    std::mutex mutex_;
    std::FILE *file_ = nullptr;
    bool ownsFile_ = false;
    bool off_ = false;
};

} // namespace relay
