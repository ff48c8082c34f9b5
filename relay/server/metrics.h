#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace relay {

// Counters for /metrics in the Prometheus text format. Service labels are limited to the three
// protocol services plus "other", so clients cannot create label values.
class Metrics {
public:
    static constexpr std::array<double, 13> kBuckets = {0.005, 0.01, 0.025, 0.05, 0.1,  0.25, 0.5,
                                                        1.0,   2.5,  5.0,   10.0, 30.0, 60.0};
    // Every reason the relay turns a request or connection away for, each shown from the start
    // (at 0) so a dashboard sees a series before its first refusal.
    static constexpr std::array<const char *, 14> kRejectionReasons = {
        "rate_limit",   // the client's requests per second
        "in_flight",    // the service's or the address's places
        "queue",        // the recogniser's queue would keep a recording waiting too long
        "body_size",    // a body or text over its service's limit
        "allow_list",   // a voice, region, style or model the relay does not accept
        "headers",      // too many or too large header fields
        "encoding",     // a compressed body
        "memory",       // no room in the memory for bodies and decoded audio
        "body_timeout", // a body slower than the minimum rate
        "audio_length", // a recording over the longest accepted
        "engine_wait",  // no built-in engine free in time
        "client_gone",  // the client left before its reply
        "connections",  // a connection over the total or per-address cap
        "descriptors",  // new connections held at accept until open files are free again
    };

    void recordRequest(const std::string &service, int status, double seconds);
    void recordRejection(const std::string &reason);

    // `inFlight` holds (service, current requests) pairs read at render time.
    std::string render(const std::vector<std::pair<std::string, std::size_t>> &inFlight) const;

private:
    struct Histogram {
        std::array<std::uint64_t, kBuckets.size()> buckets{};
        std::uint64_t count = 0;
        double sum = 0;
    };

    mutable std::mutex mutex_;
    std::map<std::pair<std::string, int>, std::uint64_t> requests_;
    std::map<std::string, Histogram> latency_;
    std::map<std::string, std::uint64_t> rejections_;
};

} // namespace relay
