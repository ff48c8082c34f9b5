/*
 * Runs blocking work on a fixed set of threads and shares them fairly among client addresses. run
 * queues a Job under its address and suspends the coroutine. turn_ lists the addresses with
 * waiting jobs in round-robin order, and next hands out the first queued job of the first address
 * running fewer than share_ jobs. A worker runs the job, and Job::finish posts the reply back to
 * the caller's loop. A deadline timer gives up on a job still queued after maxWait_ and resumes
 * the caller with an empty reply; each job's mutex and state let only one outcome through.
 */
#include "server/engine_pool.h"

#include <boost/asio/async_result.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <algorithm>

namespace relay {

namespace net = boost::asio;

struct EnginePool::Job {
    enum class State { Queued, Running, Done };
    std::function<ServiceReply()> work;
    std::string address;
    std::mutex mutex;
    State state = State::Queued;
    std::function<void(std::optional<ServiceReply>)> resume; // posts to the waiting loop
    std::optional<net::steady_timer> deadline;

    // Hands the outcome to the waiting coroutine, once.
    void finish(std::optional<ServiceReply> reply)
    {
        std::function<void(std::optional<ServiceReply>)> r;
        {
            std::lock_guard lock(mutex);
            if (state == State::Done)
                return;
            state = State::Done;
            r = std::move(resume);
        }
        r(std::move(reply));
    }
};

EnginePool::EnginePool(std::size_t threads, std::chrono::milliseconds maxWait)
    : maxWait_(maxWait), share_(std::max<std::size_t>(1, threads) > 1 ? threads - 1 : 1)
{
    for (std::size_t i = 0; i < std::max<std::size_t>(1, threads); ++i)
        threads_.emplace_back([this] { work(); });
}

EnginePool::~EnginePool()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (auto &t : threads_)
        t.join();
}

std::shared_ptr<EnginePool::Job> EnginePool::next()
{
    for (auto at = turn_.begin(); at != turn_.end();) {
        auto entry = addresses_.find(*at);
        // Every name in turn_ has an entry in addresses_, since run adds both together and both
        // are removed only once the waiting list is empty.
        Address &address = entry->second;
        if (address.running >= share_) {
            ++at;
            continue;
        }
        std::shared_ptr<Job> job;
        // Jobs that the deadline already marked Done are popped and dropped until a queued job is
        // found or the list runs out.
        while (!job && !address.waiting.empty()) {
            std::shared_ptr<Job> front = std::move(address.waiting.front());
            address.waiting.pop_front();
            std::lock_guard lock(front->mutex);
            if (front->state == Job::State::Queued) {
                front->state = Job::State::Running;
                job = std::move(front);
            } // otherwise its client stopped waiting: dropped
        }
        // The address goes to the end of the turn when it has more waiting, or leaves it.
        const std::string name = std::move(*at);
        // The address loses its place either way and rejoins at the back only while jobs still
        // wait, so after one job it stands behind every other waiting address.
        at = turn_.erase(at);
        if (!address.waiting.empty())
            turn_.push_back(name);
        if (job) {
            ++address.running;
            return job;
        }
        // An address whose jobs were all dropped and that runs nothing is forgotten, and the loop
        // moves on to the next one.
        if (address.running == 0)
            addresses_.erase(entry);
    }
    return nullptr;
}

void EnginePool::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        std::shared_ptr<Job> job;
        // The predicate runs under mutex_ on each wake; once stopping_ is set, threads still drain
        // the queued jobs before returning.
        ready_.wait(lock, [&] {
            job = next();
            return job || (stopping_ && turn_.empty());
        });
        if (!job)
            return; // stopping, and every waiting job has been handed out
        lock.unlock();
        std::optional<ServiceReply> reply;
        try {
            reply = job->work();
        } catch (const std::exception &) {
            // A thrown exception becomes a 500 reply, so the waiting coroutine is still resumed.
            reply = errorReply(500, "server_error", "The relay failed to handle the request.");
        }
        job->finish(std::move(reply));
        lock.lock();
        auto entry = addresses_.find(job->address);
        if (--entry->second.running == 0 && entry->second.waiting.empty())
            addresses_.erase(entry);
        // The address may be below its share again: threads waiting on it can go on.
        ready_.notify_all();
    }
}

net::awaitable<std::optional<ServiceReply>> EnginePool::run(std::function<ServiceReply()> work,
                                                            std::string address)
{
    auto executor = co_await net::this_coro::executor;
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    job->address = std::move(address);
    // The deadline starts when the job is made, and its handler gives up only on a job still
    // queued, so a job that has started running is not cut off.
    job->deadline.emplace(executor, maxWait_);

    auto initiate = [this, job, executor](auto handler) {
        // The completion handler is held in a shared_ptr so that the std::function stored in
        // resume can be copied.
        auto shared = std::make_shared<decltype(handler)>(std::move(handler));
        job->resume = [shared, executor, job](std::optional<ServiceReply> reply) {
            // Back on the loop: stop the deadline and resume the coroutine there.
            net::post(executor, [shared, job, reply = std::move(reply)]() mutable {
                job->deadline->cancel();
                (*shared)(std::move(reply));
            });
        };
        job->deadline->async_wait([job](const boost::system::error_code &ec) {
            if (ec)
                return;
            std::function<void(std::optional<ServiceReply>)> giveUp;
            {
                std::lock_guard lock(job->mutex);
                if (job->state != Job::State::Queued)
                    return; // running: it finishes on its own
                job->state = Job::State::Done;
                giveUp = std::move(job->resume);
            }
            giveUp(std::nullopt);
        });
        {
            std::lock_guard lock(mutex_);
            Address &waiting = addresses_[job->address];
            // An address joins turn_ only when its waiting list was empty, so it appears there at
            // most once.
            if (waiting.waiting.empty())
                turn_.push_back(job->address);
            waiting.waiting.push_back(job);
        }
        ready_.notify_one();
    };
    co_return co_await net::async_initiate<decltype(net::use_awaitable),
                                           void(std::optional<ServiceReply>)>(initiate,
                                                                              net::use_awaitable);
}

} // namespace relay
