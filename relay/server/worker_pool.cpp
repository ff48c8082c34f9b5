/*
 * Runs tasks on detached threads created on demand: enqueue blocks its caller until a thread is
 * idle or fewer than maxThreads_ exist, then wakes an idle thread or starts a new one. The queue
 * and counters are guarded by mutex_; slotFree_ signals capacity, jobReady_ new work, and allDone_
 * the last thread's exit.
 */
#include "server/worker_pool.h"

#include <chrono>
#include <thread>

namespace relay {

WorkerPool::WorkerPool(std::size_t maxThreads, std::size_t keepIdle)
    : maxThreads_(maxThreads), keepIdle_(keepIdle)
{}

WorkerPool::~WorkerPool()
{
    shutdown();
}

void WorkerPool::enqueue(std::function<void()> fn)
{
    std::unique_lock lock(mutex_);
    // Every queued job must find a thread: wait until one is idle or another may start.
    slotFree_.wait(lock, [this] { return idle_ > jobs_.size() || threads_ < maxThreads_; });
    jobs_.push_back(std::move(fn));
    // Enough idle threads already wait for the queued jobs, so one is woken instead of starting
    // another.
    if (idle_ >= jobs_.size()) {
        jobReady_.notify_one();
        return;
    }
    ++threads_;
    std::thread([this] { work(); }).detach();
}

void WorkerPool::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!jobs_.empty()) {
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            job = nullptr; // release captured state before waiting
            lock.lock();
            continue;
        }
        // Once keepIdle_ threads are idle, a thread with no work exits instead of waiting; after
        // shutdown every thread exits once the queue is empty.
        if (stopping_ || idle_ >= keepIdle_)
            break;
        ++idle_;
        slotFree_.notify_one();
        const bool woke = jobReady_.wait_for(lock, std::chrono::seconds(30),
                                             [this] { return !jobs_.empty() || stopping_; });
        --idle_;
        // An idle thread that waited 30 seconds without work exits.
        if (!woke && jobs_.empty())
            break;
    }
    --threads_;
    slotFree_.notify_one();
    if (threads_ == 0)
        allDone_.notify_all();
}

void WorkerPool::shutdown()
{
    std::unique_lock lock(mutex_);
    stopping_ = true;
    jobReady_.notify_all();
    allDone_.wait(lock, [this] { return threads_ == 0; });
}

std::size_t WorkerPool::threads()
{
    std::lock_guard lock(mutex_);
    return threads_;
}

} // namespace relay
