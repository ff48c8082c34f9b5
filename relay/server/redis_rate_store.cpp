/*
 * Checks rate limits against buckets held in Redis. take formats one EVAL of kTakeScript with
 * hiredis, writes it over a pooled or new TCP connection, and reads until hiredis yields a whole
 * reply. Connect, write and reads all share one deadline. A connection goes back to the per-loop
 * idle pool after a good answer and is destroyed after any failure. up_, quietUntil_ and
 * fallbacks_ are atomics shared by every loop, so a failure seen on one loop makes all loops skip
 * Redis for the quiet period.
 */
#include "server/redis_rate_store.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <hiredis/hiredis.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace relay {

namespace net = boost::asio;
namespace beast = boost::beast;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

// One deadline covers connect, write and every read of a single check; name resolution is not
// bounded by it.
constexpr auto kAnswerTimeout = std::chrono::milliseconds(250);
constexpr auto kQuietAfterFailure = std::chrono::seconds(1);
constexpr std::size_t kIdlePerLoop = 32;

// KEYS[1] bucket; ARGV[1] tokens per second; ARGV[2] burst. Returns 0 when a token was taken,
// otherwise the seconds until one will be there.
constexpr const char *kTakeScript = R"lua(
local t = redis.call('TIME')
local now = tonumber(t[1]) + tonumber(t[2]) / 1000000
local rate = tonumber(ARGV[1])
local burst = tonumber(ARGV[2])
local b = redis.call('HMGET', KEYS[1], 'tokens', 'at')
local tokens = tonumber(b[1]) or burst
local at = tonumber(b[2]) or now
if now > at then tokens = math.min(burst, tokens + (now - at) * rate) end
local wait = 0
if tokens >= 1 then
  tokens = tokens - 1
else
  wait = math.max(1, math.ceil((1 - tokens) / rate))
end
redis.call('HSET', KEYS[1], 'tokens', tostring(tokens), 'at', tostring(math.max(now, at)))
redis.call('PEXPIRE', KEYS[1], math.ceil(burst / rate * 1000) + 1000)
return wait
)lua";

// Steady-clock nanoseconds, the unit quietUntil_ is stored in, so the value fits one atomic int64.
std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// Rate and burst reach the script as text. %.6g keeps six significant digits, so one third is sent
// as 0.333333.
std::string number(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

} // namespace

struct RedisRateStore::Connection {
    // Each connection owns a hiredis reader that keeps partial replies between reads; the
    // destructor frees it.
    explicit Connection(const net::any_io_executor &ex) : stream(ex), reader(redisReaderCreate()) {}
    ~Connection() { redisReaderFree(reader); }
    beast::tcp_stream stream;
    redisReader *reader;
};

RedisRateStore::RedisRateStore(std::string url, double ratePerSecond, double burst)
    : url_(std::move(url)), rate_(number(ratePerSecond)), burst_(number(std::max(1.0, burst))),
      idle_(kIdlePerLoop)
{
    std::string authority = url_.substr(url_.find("://") + 3);
    authority = authority.substr(0, authority.find('/'));
    const auto colon = authority.rfind(':');
    host_ = colon == std::string::npos ? authority : authority.substr(0, colon);
    port_ = colon == std::string::npos ? "6379" : authority.substr(colon + 1);
    if (host_.empty())
        host_ = "127.0.0.1";
}

RedisRateStore::~RedisRateStore() = default;

void RedisRateStore::clear()
{
    idle_.clear();
}

void RedisRateStore::countDescriptors(DescriptorBudget &budget)
{
    idle_.countAgainst(&budget);
}

bool RedisRateStore::dropIdle()
{
    return idle_.dropOne();
}

void RedisRateStore::markDown(const std::string &why)
{
    // Every failure pushes the quiet period forward. Only the change from up to down is logged,
    // because exchange returns the previous state.
    quietUntil_ = nowNs() + std::chrono::nanoseconds(kQuietAfterFailure).count();
    if (up_.exchange(false))
        std::fprintf(stderr,
                     "talvio-relay: rate-limit store %s unreachable (%s); each instance limits "
                     "on its own until it answers\n",
                     url_.c_str(), why.c_str());
}

void RedisRateStore::markUp()
{
    // Only the change from down to up is logged; later successes stay silent.
    if (!up_.exchange(true))
        std::fprintf(stderr, "talvio-relay: rate-limit store %s answers again; limits are shared\n",
                     url_.c_str());
}

net::awaitable<std::optional<RateLimiter::Decision>> RedisRateStore::take(const std::string &key)
{
    // During the quiet period the caller gets nullopt at once and limits locally, without touching
    // the network.
    if (nowNs() < quietUntil_.load()) {
        ++fallbacks_;
        co_return std::nullopt;
    }
    auto executor = co_await net::this_coro::executor;
    // Idle connections are looked up under this loop's key, so a coroutine takes back a connection
    // kept from the same loop.
    const std::string loop = eventLoopKey(executor);
    const auto deadline = Clock::now() + kAnswerTimeout;
    // fail marks Redis down, counts a fallback and yields nullopt. The connection in `c` is
    // destroyed when the coroutine returns and is never pooled.
    auto fail = [&](const std::string &why) {
        markDown(why);
        ++fallbacks_;
        return std::optional<RateLimiter::Decision>();
    };

    std::unique_ptr<Connection> c = idle_.take(loop);
    beast::error_code ec;
    // A new connection is made only when no idle one is kept for this loop.
    if (!c) {
        c = std::make_unique<Connection>(executor);
        tcp::resolver resolver(executor);
        auto endpoints = co_await resolver.async_resolve(
            host_, port_, net::redirect_error(net::use_awaitable, ec));
        if (ec)
            co_return fail(ec.message());
        c->stream.expires_at(deadline);
        co_await c->stream.async_connect(endpoints, net::redirect_error(net::use_awaitable, ec));
        if (ec)
            co_return fail(ec.message());
        c->stream.socket().set_option(tcp::no_delay(true));
    }

    // The fixed prefix keeps relay buckets under one namespace in Redis. The six arguments are
    // EVAL, the script, the key count 1, the key, the rate and the burst, each with an explicit
    // length.
    const std::string bucket = "talvio:rate:" + key;
    const char *argv[] = {"EVAL", kTakeScript, "1", bucket.c_str(), rate_.c_str(), burst_.c_str()};
    const std::size_t argl[] = {
        4, std::strlen(kTakeScript), 1, bucket.size(), rate_.size(), burst_.size()};
    char *command = nullptr;
    const int length = redisFormatCommandArgv(&command, 6, argv, argl);
    if (length < 0)
        co_return fail("out of memory");
    std::string request(command, static_cast<std::size_t>(length));
    redisFreeCommand(command);

    c->stream.expires_at(deadline);
    co_await net::async_write(c->stream, net::buffer(request),
                              net::redirect_error(net::use_awaitable, ec));
    if (ec)
        co_return fail(ec.message());

    redisReply *reply = nullptr;
    char buf[512];
    // Replies may arrive in pieces, so bytes are fed to the reader until it yields a whole reply.
    // Each read is given the same deadline again, so the total time stays bounded.
    while (!reply) {
        c->stream.expires_at(deadline);
        const std::size_t n = co_await c->stream.async_read_some(
            net::buffer(buf), net::redirect_error(net::use_awaitable, ec));
        if (ec)
            co_return fail(ec == beast::error::timeout ? "no answer in time" : ec.message());
        void *r = nullptr;
        if (redisReaderFeed(c->reader, buf, n) != REDIS_OK ||
            redisReaderGetReply(c->reader, &r) != REDIS_OK)
            co_return fail("unreadable answer");
        reply = static_cast<redisReply *>(r);
    }
    std::optional<RateLimiter::Decision> decision;
    // Only an integer counts as an answer: 0 allows, and any other value denies with that many
    // seconds to wait. An error reply passes Redis's own message to the log; any other type is
    // reported as unexpected.
    if (reply->type == REDIS_REPLY_INTEGER) {
        decision = RateLimiter::Decision{reply->integer == 0, static_cast<int>(reply->integer)};
    }
    const std::string error = reply->type == REDIS_REPLY_ERROR ? std::string(reply->str, reply->len)
                                                               : "unexpected answer";
    freeReplyObject(reply);
    if (!decision)
        co_return fail(error);
    markUp();
    // The connection returns to the pool only after a whole good reply, so a pooled socket holds
    // no half-read answer. Its timer is cleared first so the old deadline cannot fire while it
    // sits idle.
    c->stream.expires_never();
    idle_.keep(loop, std::move(c));
    co_return decision;
}

} // namespace relay
