/*
 * Implements RateLimiter's token buckets. Each key is hashed into one of kShards shards, each with
 * its own mutex and map, so calls that land on different shards do not contend. take creates a
 * full bucket for a new key, refills it by the time elapsed, and either takes a token or reports
 * how long to wait. prune runs only when a new key arrives at a full shard.
 */
#include "server/rate_limiter.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace relay {

// A burst below 1 is raised to 1, so a fresh bucket can grant at least one request. The key cap is
// split evenly across shards, with at least one key per shard.
RateLimiter::RateLimiter(double ratePerSecond, double burst, std::size_t maxKeys)
    : rate_(ratePerSecond), burst_(std::max(1.0, burst)),
      maxKeysPerShard_(std::max<std::size_t>(1, maxKeys / kShards))
{}

RateLimiter::Decision RateLimiter::take(const std::string &key, Clock::time_point now)
{
    if (rate_ <= 0)
        return {};
    Shard &shard = shards_[std::hash<std::string>{}(key) % kShards];
    std::lock_guard lock(shard.mutex);
    auto it = shard.buckets.find(key);
    if (it == shard.buckets.end()) {
        if (shard.buckets.size() >= maxKeysPerShard_)
            prune(shard, now);
        it = shard.buckets.emplace(key, Bucket{burst_, now}).first;
    }
    Bucket &b = it->second;
    const double elapsed = std::chrono::duration<double>(now - b.last).count();
    if (elapsed > 0) {
        b.tokens = std::min(burst_, b.tokens + elapsed * rate_);
        b.last = now;
    }
    if (b.tokens >= 1.0) {
        b.tokens -= 1.0;
        return {};
    }
    // Example: rate 0.5 with 0.2 tokens left gives ceil(0.8 / 0.5) = 2 seconds. The wait reported
    // is never below 1.
    const int wait = static_cast<int>(std::ceil((1.0 - b.tokens) / rate_));
    return {false, std::max(1, wait)};
}

void RateLimiter::prune(Shard &shard, Clock::time_point now)
{
    // burst / rate is the time an empty bucket takes to refill. A bucket idle that long is full,
    // the same as a new one, so dropping it loses nothing.
    const double refill = burst_ / rate_;
    std::erase_if(shard.buckets, [&](const auto &entry) {
        return std::chrono::duration<double>(now - entry.second.last).count() >= refill;
    });
    // Still full of active clients: forget them rather than grow without bound. This briefly
    // gives those clients a fresh bucket, which errs towards serving.
    if (shard.buckets.size() >= maxKeysPerShard_)
        shard.buckets.clear();
}

std::size_t RateLimiter::trackedKeys()
{
    std::size_t n = 0;
    for (auto &s : shards_) {
        std::lock_guard lock(s.mutex);
        n += s.buckets.size();
    }
    return n;
}

} // namespace relay
