#pragma once

#include "protocol/service_reply.h"

// Boost 1.74's awaitable.hpp uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio/awaitable.hpp>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace relay {

// Threads for the built-in engines, apart from the event loops: decoding or synthesising on a
// loop would stall every connection it serves. A job that finds no free thread within `maxWait`
// is given up (nothing is returned) so its client can be told to come back, rather than waiting
// behind long recordings without end.
class EnginePool {
public:
    EnginePool(std::size_t threads, std::chrono::milliseconds maxWait);
    ~EnginePool();
    EnginePool(const EnginePool &) = delete;
    EnginePool &operator=(const EnginePool &) = delete;

    // Runs `job` on a pool thread and resumes the calling coroutine on its own loop with the
    // reply, or with nothing when no thread became free in time.
    boost::asio::awaitable<std::optional<ServiceReply>> run(std::function<ServiceReply()> job);

    struct Job;

private:
    void work();

    std::chrono::milliseconds maxWait_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

} // namespace relay
