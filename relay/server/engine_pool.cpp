#include "server/engine_pool.h"

#include <boost/asio/async_result.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace relay {

namespace net = boost::asio;

struct EnginePool::Job {
    enum class State { Queued, Running, Done };
    std::function<ServiceReply()> work;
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

EnginePool::EnginePool(std::size_t threads, std::chrono::milliseconds maxWait) : maxWait_(maxWait)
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

void EnginePool::work()
{
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        {
            std::lock_guard lock(job->mutex);
            if (job->state != Job::State::Queued)
                continue; // its client stopped waiting
            job->state = Job::State::Running;
        }
        std::optional<ServiceReply> reply;
        try {
            reply = job->work();
        } catch (const std::exception &) {
            reply = errorReply(500, "server_error", "The relay failed to handle the request.");
        }
        job->finish(std::move(reply));
    }
}

net::awaitable<std::optional<ServiceReply>> EnginePool::run(std::function<ServiceReply()> work)
{
    auto executor = co_await net::this_coro::executor;
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    job->deadline.emplace(executor, maxWait_);

    auto initiate = [this, job, executor](auto handler) {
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
            queue_.push_back(job);
        }
        ready_.notify_one();
    };
    co_return co_await net::async_initiate<decltype(net::use_awaitable),
                                           void(std::optional<ServiceReply>)>(initiate,
                                                                              net::use_awaitable);
}

} // namespace relay
