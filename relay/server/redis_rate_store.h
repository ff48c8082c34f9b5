#pragma once

#include "backends/idle_connection_pool.h"
#include "server/rate_limiter.h"

// Boost 1.74's awaitable.hpp uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio/awaitable.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace relay {

// Token buckets kept in Redis, so that every relay instance behind a balancer draws on the same
// bucket for a client. Each check is one EVAL of a small script that refills and takes a token
// atomically with the Redis server's clock. When Redis does not answer in time the caller is told
// nothing and limits locally (fail open); the first failure is logged, as is the recovery, and
// for a second after a failure Redis is not asked at all.
class RedisRateStore {
public:
    RedisRateStore(std::string url, double ratePerSecond, double burst);
    ~RedisRateStore();
    RedisRateStore(const RedisRateStore &) = delete;
    RedisRateStore &operator=(const RedisRateStore &) = delete;

    boost::asio::awaitable<std::optional<RateLimiter::Decision>> take(const std::string &key);

    bool up() const { return up_.load(); }
    // Checks answered with local limits because Redis could not be asked.
    std::uint64_t fallbacks() const { return fallbacks_.load(); }
    const std::string &url() const { return url_; }

    // Drops every idle connection (before the event loops go away).
    void clear();

    // Idle connections hold descriptors of `budget` (see IdleConnectionPool).
    void countDescriptors(DescriptorBudget &budget);
    // Closes one idle connection to free its descriptor; false when none is idle.
    bool dropIdle();

    struct Connection;

private:
    void markDown(const std::string &why);
    void markUp();

    std::string url_;
    std::string host_;
    std::string port_;
    std::string rate_;
    std::string burst_;
    std::atomic<bool> up_{true};
    std::atomic<std::uint64_t> fallbacks_{0};
    std::atomic<std::int64_t> quietUntil_{0}; // steady-clock ns before which Redis is not asked
    IdleConnectionPool<Connection> idle_;
};

} // namespace relay
