// The built-in engines' threads shared between client addresses: one address with a pile of long
// jobs does not make another address's short job wait for them.
#include "raw_connection.h"
#include "relay_harness.h"
#include "server/engine_pool.h"

#include <QtTest>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

using namespace relaytest;

namespace {

// A gauge or counter of /metrics, or -1 when it is not there.
double metric(RelayHarness &relay, const std::string &name)
{
    auto client = relay.client();
    auto res = client.Get("/metrics");
    if (!res)
        return -1;
    const auto at = res->body.find("\n" + name + " ");
    return at == std::string::npos ? -1 : std::stod(res->body.substr(at + name.size() + 2));
}

// Jobs that hold their thread until the test lets them go, and what ran at once.
class HeldJobs {
public:
    relay::ServiceReply hold(const std::string &address)
    {
        std::unique_lock lock(mutex_);
        const std::size_t now = ++running_[address];
        peak_[address] = std::max(peak_[address], now);
        changed_.notify_all();
        changed_.wait(lock, [&] { return released_; });
        --running_[address];
        ++done_[address];
        changed_.notify_all();
        return relay::jsonReply(200, "{}");
    }
    relay::ServiceReply quick(const std::string &address)
    {
        std::lock_guard lock(mutex_);
        ++done_[address];
        changed_.notify_all();
        return relay::jsonReply(200, "{}");
    }
    void release()
    {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    // Waits (a generous while, for a loaded machine) until `address` has finished `count` jobs.
    bool waitDone(const std::string &address, std::size_t count)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::minutes(1),
                                 [&] { return done_[address] >= count; });
    }
    std::size_t done(const std::string &address)
    {
        std::lock_guard lock(mutex_);
        return done_[address];
    }
    std::size_t peak(const std::string &address)
    {
        std::lock_guard lock(mutex_);
        return peak_[address];
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, std::size_t> running_, peak_, done_;
    bool released_ = false;
};

// About 2,800 characters of English: seconds of synthesis and encoding for the built-in speech.
std::string longText()
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "The quick brown fox jumps over the lazy dog near the river bank. ";
    return text;
}

std::string speechRequest(const std::string &text)
{
    return "POST / HTTP/1.1\r\nHost: relay\r\nX-API-Service: azure-text2speech\r\n"
           "X-Voice-ID: en-US-JennyNeural\r\nX-Region: eastus\r\nX-Express-Style: chat\r\n"
           "Content-Type: text/plain\r\nContent-Length: " +
           std::to_string(text.size()) + "\r\n\r\n" + text;
}

} // namespace

class RelayFairnessTest : public QObject {
    Q_OBJECT

private slots:
    // One address queues more held jobs than there are threads; another address's job, queued
    // after all of them, runs while they are still held, and the first address never holds more
    // than its share of the threads.
    void engineThreadsAreSharedBetweenAddresses_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("flood");
        QTest::newRow("2 threads, 6 jobs") << 2 << 6;
        QTest::newRow("4 threads, 10 jobs") << 4 << 10;
    }
    void engineThreadsAreSharedBetweenAddresses()
    {
        QFETCH(int, threads);
        QFETCH(int, flood);
        // The pool's threads, the loop its callers wait on, and the held jobs, wound up in this
        // order whichever check fails.
        struct Engines {
            HeldJobs jobs;
            boost::asio::io_context loop;
            boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard{
                loop.get_executor()};
            std::thread runner{[this] { loop.run(); }};
            std::unique_ptr<relay::EnginePool> pool;
            ~Engines()
            {
                jobs.release();
                pool.reset(); // joins the threads once every job is handed out
                guard.reset();
                runner.join();
            }
        } engines;
        HeldJobs &jobs = engines.jobs;
        engines.pool =
            std::make_unique<relay::EnginePool>(std::size_t(threads), std::chrono::minutes(5));

        std::mutex mutex;
        std::vector<int> statuses;
        auto submit = [&](std::function<relay::ServiceReply()> work,
                          std::string address) -> boost::asio::awaitable<void> {
            auto reply = co_await engines.pool->run(std::move(work), std::move(address));
            std::lock_guard lock(mutex);
            statuses.push_back(reply ? reply->status : -1);
        };
        // Spawned in this order on one loop, so the flood is queued before the newcomer.
        for (int i = 0; i < flood; ++i)
            boost::asio::co_spawn(engines.loop,
                                  submit([&] { return jobs.hold("flood"); }, "10.0.0.1"),
                                  boost::asio::detached);
        boost::asio::co_spawn(engines.loop, submit([&] { return jobs.quick("other"); }, "10.0.0.2"),
                              boost::asio::detached);

        QVERIFY(jobs.waitDone("other", 1));
        QTRY_COMPARE_WITH_TIMEOUT(jobs.peak("flood"), std::size_t(threads - 1), 60000);
        QCOMPARE(jobs.done("flood"), std::size_t(0));

        jobs.release();
        QVERIFY(jobs.waitDone("flood", std::size_t(flood)));
        QCOMPARE(jobs.peak("flood"), std::size_t(threads - 1));
        QCOMPARE(engines.pool->sharePerAddress(), std::size_t(threads - 1));
        QTRY_COMPARE_WITH_TIMEOUT(statuses.size(), std::size_t(flood) + 1, 60000);
        QCOMPARE(statuses, std::vector<int>(std::size_t(flood) + 1, 200));
    }

    // Through the relay: one address sends several long speech requests, then another address
    // a short one, which is answered while most of the long ones are still being worked on.
    void shortSpeechIsNotQueuedBehindAnotherAddress()
    {
        RelayHarness relay(RelayHarness::baseConfig());
        QVERIFY(relay.started());
        constexpr int kFlood = 6;
        const std::string inFlight = "talvio_relay_in_flight{service=\"azure-text2speech\"}";
        const std::string answered =
            "talvio_relay_requests_total{service=\"azure-text2speech\",status=\"200\"}";

        std::vector<std::unique_ptr<RawConnection>> flood;
        for (int i = 0; i < kFlood; ++i) {
            flood.push_back(std::make_unique<RawConnection>(relay.port(), "127.0.0.2"));
            QVERIFY(flood.back()->send(speechRequest(longText())));
        }
        QTRY_COMPARE_WITH_TIMEOUT(metric(relay, inFlight), double(kFlood), 60000);

        QElapsedTimer clock;
        clock.start();
        auto client = relay.client();
        auto res = postSpeech(client, "Hi.");
        const qint64 ms = clock.elapsed();
        QVERIFY(res);
        QCOMPARE(res->status, 200);
        const double floodAnswered = std::max(0.0, metric(relay, answered) - 1);
        qInfo("short request answered after %lld ms, %d of %d long requests answered before it",
              static_cast<long long>(ms), int(floodAnswered), kFlood);
        // A long request takes seconds and the short one waits for none of them; allow for two
        // finishing while it goes through a loaded machine.
        QVERIFY2(floodAnswered <= 2, QByteArray::number(floodAnswered));

        for (auto &c : flood)
            QCOMPARE(statusOf(c->readReply(300000)), 200);
    }
};

QTEST_GUILESS_MAIN(RelayFairnessTest)
#include "tst_relay_fairness.moc"
