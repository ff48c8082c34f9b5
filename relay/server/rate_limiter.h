#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace relay {

// Token buckets keyed by client address and service. The table is bounded: buckets that have
// refilled completely carry no information and are dropped first when a shard fills up.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    struct Decision {
        bool allowed = true;
        int retryAfterSeconds = 0;
    };

    // ratePerSecond == 0 disables limiting.
    RateLimiter(double ratePerSecond, double burst, std::size_t maxKeys = 200000);

    Decision take(const std::string &key, Clock::time_point now = Clock::now());
    std::size_t trackedKeys();

private:
    struct Bucket {
        double tokens;
        Clock::time_point last;
    };
    struct Shard {
        std::mutex mutex;
        std::unordered_map<std::string, Bucket> buckets;
    };
    static constexpr std::size_t kShards = 16;

    void prune(Shard &shard, Clock::time_point now);

    double rate_;
    double burst_;
    std::size_t maxKeysPerShard_;
    std::array<Shard, kShards> shards_;
};

} // namespace relay
