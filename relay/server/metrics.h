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
