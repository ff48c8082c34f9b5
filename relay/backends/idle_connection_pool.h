#pragma once

// Boost 1.74's awaitable.hpp uses std::exchange without including <utility>.
#include <utility>

#include "server/descriptor_budget.h"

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
//
// With a descriptor budget, a waiting connection holds one of its descriptors: a connection in use
// is counted with the client connection it serves, and is kept when it is done only while the
// budget has a descriptor to spare for it.
template <class Connection> class IdleConnectionPool {
public:
    explicit IdleConnectionPool(std::size_t perKey) : perKey_(perKey) {}
    ~IdleConnectionPool() { clear(); }
    IdleConnectionPool(const IdleConnectionPool &) = delete;
    IdleConnectionPool &operator=(const IdleConnectionPool &) = delete;

    // Counts the waiting connections against `budget` from now on (before any is kept).
    void countAgainst(DescriptorBudget *budget) { budget_ = budget; }

    // A waiting connection for `key`, or nothing.
    std::unique_ptr<Connection> take(const std::string &key)
    {
        std::lock_guard lock(mutex_);
        auto it = idle_.find(key);
        if (it == idle_.end())
            return nullptr;
        auto connection = std::move(it->second);
        idle_.erase(it);
        if (budget_)
            budget_->give(1);
        return connection;
    }

    // Keeps `connection` for the next request to `key`, or closes it when enough wait already or
    // no descriptor is to spare.
    void keep(const std::string &key, std::unique_ptr<Connection> connection)
    {
        std::lock_guard lock(mutex_);
        if (idle_.count(key) >= perKey_ || (budget_ && !budget_->tryTake(1)))
            return;
        idle_.emplace(key, std::move(connection));
    }

    // Closes one waiting connection, whichever, to free its descriptor. False when none waits.
    bool dropOne()
    {
        std::unique_ptr<Connection> dropped;
        {
            std::lock_guard lock(mutex_);
            if (idle_.empty())
                return false;
            dropped = std::move(idle_.begin()->second);
            idle_.erase(idle_.begin());
        }
        dropped.reset();
        if (budget_)
            budget_->give(1);
        return true;
    }

    // Closes every waiting connection (before the event loops go away).
    void clear()
    {
        std::lock_guard lock(mutex_);
        if (budget_)
            budget_->give(idle_.size());
        idle_.clear();
    }

    std::size_t size() const
    {
        std::lock_guard lock(mutex_);
        return idle_.size();
    }

private:
    std::size_t perKey_;
    DescriptorBudget *budget_ = nullptr;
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
