#pragma once

// Boost 1.74's awaitable.hpp uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/execution/context.hpp>
#include <boost/asio/query.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace relay {

// Kept-alive outgoing connections waiting for their next request, by key. A connection belongs to
// the event loop that opened it, so a key always names the loop (eventLoopKey) as well as what
// the connection leads to. At most `perKey` connections wait under one key; one more is closed.
// `Connection` may be incomplete where the pool is declared; it must be complete where the pool's
// functions and destructor are used.
template <class Connection> class IdleConnectionPool {
public:
    explicit IdleConnectionPool(std::size_t perKey) : perKey_(perKey) {}
    IdleConnectionPool(const IdleConnectionPool &) = delete;
    IdleConnectionPool &operator=(const IdleConnectionPool &) = delete;

    // A waiting connection for `key`, or nothing.
    std::unique_ptr<Connection> take(const std::string &key)
    {
        std::lock_guard lock(mutex_);
        auto it = idle_.find(key);
        if (it == idle_.end())
            return nullptr;
        auto connection = std::move(it->second);
        idle_.erase(it);
        return connection;
    }

    // Keeps `connection` for the next request to `key`, or closes it when enough wait already.
    void keep(const std::string &key, std::unique_ptr<Connection> connection)
    {
        std::lock_guard lock(mutex_);
        if (idle_.count(key) < perKey_)
            idle_.emplace(key, std::move(connection));
    }

    // Closes every waiting connection (before the event loops go away).
    void clear()
    {
        std::lock_guard lock(mutex_);
        idle_.clear();
    }

    std::size_t size() const
    {
        std::lock_guard lock(mutex_);
        return idle_.size();
    }

private:
    std::size_t perKey_;
    mutable std::mutex mutex_;
    std::multimap<std::string, std::unique_ptr<Connection>> idle_;
};

// Names the event loop an executor runs on, for the keys of an IdleConnectionPool.
inline std::string eventLoopKey(const boost::asio::any_io_executor &executor)
{
    return std::to_string(reinterpret_cast<std::uintptr_t>(
        &boost::asio::query(executor, boost::asio::execution::context)));
}

} // namespace relay
