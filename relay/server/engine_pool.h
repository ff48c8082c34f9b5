#pragma once

#include "protocol/service_reply.h"

// Boost 1.74's awaitable.hpp uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio/awaitable.hpp>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace relay {

// Threads for the built-in engines, apart from the event loops: decoding or synthesising on a
// loop would stall every connection it serves. A job that finds no free thread within `maxWait`
// is given up (nothing is returned) so its client can be told to come back, rather than waiting
// behind long recordings without end.
//
// The threads are shared fairly between client addresses: a free thread takes the next waiting
// job of the next address in turn (so one address's pile of jobs does not delay another's
// single one by more than one job per address), and no address runs more than its share of the
// threads at once: all but one, so a newcomer finds a thread as soon as any job ends.
class EnginePool {
public:
    EnginePool(std::size_t threads, std::chrono::milliseconds maxWait);
    ~EnginePool();
    EnginePool(const EnginePool &) = delete;
    EnginePool &operator=(const EnginePool &) = delete;

    // Runs `job` on a pool thread for the client at `address` and resumes the calling coroutine
    // on its own loop with the reply, or with nothing when no thread became free in time.
    boost::asio::awaitable<std::optional<ServiceReply>> run(std::function<ServiceReply()> job,
                                                            std::string address = {});

    // The most threads one address may hold at once.
    std::size_t sharePerAddress() const { return share_; }

    struct Job;

private:
    // One client address's jobs waiting for a thread, and how many of its jobs run now.
    struct Address {
        std::deque<std::shared_ptr<Job>> waiting;
        std::size_t running = 0;
    };

    void work();
    // The next job to start, taken off its queue, or nothing while every address with waiting
    // jobs is at its share. With mutex_ held.
    std::shared_ptr<Job> next();

    std::chrono::milliseconds maxWait_;
    std::size_t share_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::map<std::string, Address> addresses_; // addresses with jobs waiting or running
    std::deque<std::string> turn_;             // addresses with jobs waiting, in turn order
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

} // namespace relay
