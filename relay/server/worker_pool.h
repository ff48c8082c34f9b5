#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace relay {

// The server's connection workers. The HTTP library serves one connection per task, blocking
// while an upstream answers, so a fixed small pool would queue every request behind a slow one.
// This pool grows a thread per connection up to `maxThreads`, keeps idle threads for reuse, and
// when all are busy makes the accepting thread wait, so excess clients wait in the kernel's
// listen backlog instead of an unbounded queue here.
class WorkerPool : public httplib::TaskQueue {
public:
    explicit WorkerPool(std::size_t maxThreads, std::size_t keepIdle = 16);
    ~WorkerPool() override;

    void enqueue(std::function<void()> fn) override;
    // Runs every task already handed over, then returns.
    void shutdown() override;

    std::size_t threads();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable jobReady_;
    std::condition_variable slotFree_;
    std::condition_variable allDone_;
    std::deque<std::function<void()>> jobs_;
    std::size_t maxThreads_;
    std::size_t keepIdle_;
    std::size_t threads_ = 0;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

} // namespace relay
