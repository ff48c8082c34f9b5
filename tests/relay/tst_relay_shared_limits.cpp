// Two relays behind HAProxy sharing their rate limits through Redis: a client gets its limit
// once, not once per instance; with Redis gone each relay keeps serving with its own limits.
#include "fake_upstream.h"
#include "relay_harness.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <nlohmann/json.hpp>

using namespace relaytest;

namespace {

QString findProgram(const QString &name)
{
    return QStandardPaths::findExecutable(name, {"/usr/bin", "/usr/sbin", "/usr/local/bin"});
}

// Status of a chat request from the client through `port`. No chat backend is configured: a
// request that passes the rate limit is answered 503 chat_not_configured, one that does not 429.
int chatStatus(int port)
{
    TestClient client(port);
    auto res = postService(client, "openai-gpt", chatBody("gpt-4", "hi"), "application/json");
    return res ? res->status : -1;
}

double metric(int port, const std::string &name)
{
    TestClient client(port);
    auto res = client.Get("/metrics");
    if (!res)
        return -1;
    const auto at = res->body.find("\n" + name + " ");
    return at == std::string::npos ? -1 : std::stod(res->body.substr(at + name.size() + 2));
}

} // namespace

class RelaySharedLimitsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        redisServer_ = findProgram("redis-server");
        haproxy_ = findProgram("haproxy");
        if (redisServer_.isEmpty() || haproxy_.isEmpty())
            QSKIP("redis-server or haproxy is not installed");
    }

    void twoInstancesBehindHaproxyEnforceOneLimit()
    {
        const int redisPort = closedPort();
        QProcess redis;
        redis.start(redisServer_, {"--port", QString::number(redisPort), "--bind", "127.0.0.1",
                                   "--save", "", "--appendonly", "no"});
        QVERIFY(redis.waitForStarted());
        auto stopRedis = qScopeGuard([&] {
            redis.kill();
            redis.waitForFinished();
        });
        QTRY_VERIFY_WITH_TIMEOUT(RawReachable(redisPort), 10000);

        auto config = RelayHarness::baseConfig();
        config.rateLimit = 0.01; // no refill to speak of during the test
        config.rateBurst = 5;
        config.rateLimitStore = "redis://127.0.0.1:" + std::to_string(redisPort);
        config.trustedProxies = {"127.0.0.1"};
        RelayHarness relayA(config);
        RelayHarness relayB(config);
        QVERIFY(relayA.started() && relayB.started());

        const int balancerPort = closedPort();
        QProcess balancer;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("TALVIO_LISTEN", QString("127.0.0.1:%1").arg(balancerPort));
        env.insert("TALVIO_RELAY_A", QString("127.0.0.1:%1").arg(relayA.port()));
        env.insert("TALVIO_RELAY_B", QString("127.0.0.1:%1").arg(relayB.port()));
        balancer.setProcessEnvironment(env);
        balancer.setProcessChannelMode(QProcess::ForwardedChannels);
        balancer.start(haproxy_, {"-db", "-f", TALVIO_RELAY_SOURCE_DIR "/deploy/haproxy.cfg"});
        QVERIFY(balancer.waitForStarted());
        auto stopBalancer = qScopeGuard([&] {
            balancer.kill();
            balancer.waitForFinished();
        });
        QTRY_VERIFY_WITH_TIMEOUT(TestClient(balancerPort).Get("/healthz"), 10000);

        int served = 0;
        int limited = 0;
        for (int i = 0; i < 12; ++i) {
            const int status = chatStatus(balancerPort);
            served += status == 503;
            limited += status == 429;
        }
        QCOMPARE(served, 5);
        QCOMPARE(limited, 7);
        // Both instances took part.
        QVERIFY(relayA.accessLog().find("service=openai-gpt") != std::string::npos);
        QVERIFY(relayB.accessLog().find("service=openai-gpt") != std::string::npos);
        QCOMPARE(metric(relayA.port(), "talvio_relay_rate_limit_store_up"), 1.0);

        // Redis goes away: each relay serves with its own bucket of 5, and says so.
        redis.kill();
        redis.waitForFinished();
        int servedWithout = 0;
        for (int i = 0; i < 8; ++i)
            servedWithout += chatStatus(relayA.port()) == 503;
        QCOMPARE(servedWithout, 5);
        QCOMPARE(metric(relayA.port(), "talvio_relay_rate_limit_store_up"), 0.0);
        QVERIFY(metric(relayA.port(), "talvio_relay_rate_limit_store_fallbacks_total") >= 8);
    }

private:
    static bool RawReachable(int port)
    {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
        ::close(fd);
        return ok;
    }

    QString redisServer_;
    QString haproxy_;
};

QTEST_GUILESS_MAIN(RelaySharedLimitsTest)
#include "tst_relay_shared_limits.moc"
