// The relay's protections: body limits, rate limits, the in-flight cap and the allow-lists that
// keep it from being an open proxy.
#include "fake_upstream.h"
#include "relay_harness.h"

#include <QtTest>
#include <nlohmann/json.hpp>

#include <future>

using namespace relaytest;
using nlohmann::json;

namespace {

std::string errorType(const httplib::Result &res)
{
    // Parses without exceptions, so a malformed or non-JSON body becomes a discarded value that is
    // not an object and yields the placeholder string; QCOMPARE then shows a readable mismatch
    // instead of the test aborting. The result is dereferenced, so callers verify it first.
    json body = json::parse(res->body, nullptr, false);
    if (!body.is_object() || !body.contains("error"))
        return "<not an error object>";
    // A missing "type" key gives "<no type>", which also fails the comparison with a readable
    // value.
    return body["error"].value("type", "<no type>");
}

// Base configuration with the OpenAI chat backend pointed at the fake upstream, for tests whose
// chat requests must be able to reach an upstream.
relay::RelayConfig withChatUpstream(const FakeUpstream &upstream)
{
    auto c = RelayHarness::baseConfig();
    c.chatBackend = "openai";
    c.chatUrl = upstream.url("/v1/chat/completions");
    return c;
}

// A minimal non-streaming chat completion, so that chat requests that pass every check get a 200.
const char *kCompletion =
    R"({"id":"c1","object":"chat.completion","choices":[{"index":0,"message":{"role":"assistant","content":"ok"},"finish_reason":"stop"}]})";

} // namespace

class RelayProtectionsTest : public QObject {
    Q_OBJECT

private slots:
    // The speech rows sit on either side of 8192 bytes. Chunked rows send no Content-Length, so
    // the limit must also hold while the body is streamed in. The transcription row is 25 * 1024 *
    // 1024 + 1 = 26214401 bytes in the file part alone.
    void bodyOverServiceLimitIs413_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<int>("status");
        QTest::newRow("speech at 8 KiB") << "azure-text2speech" << 8192 << false << 200;
        QTest::newRow("speech 8 KiB + 1") << "azure-text2speech" << 8193 << false << 413;
        QTest::newRow("speech 8 KiB + 1, chunked") << "azure-text2speech" << 8193 << true << 413;
        QTest::newRow("chat 64 KiB + 1") << "openai-gpt" << 65537 << false << 413;
        QTest::newRow("chat 64 KiB + 1, chunked") << "openai-gpt" << 65537 << true << 413;
        QTest::newRow("transcription 25 MiB + 1")
            << "openai-whisper" << 25 * 1024 * 1024 + 1 << false << 413;
    }
    void bodyOverServiceLimitIs413()
    {
        QFETCH(QString, service);
        QFETCH(int, bytes);
        QFETCH(bool, chunked);
        QFETCH(int, status);
        // The upstream is ready for the chat rows, but a 413 row must never reach it; this is
        // checked below.
        FakeUpstream upstream;
        upstream.reply(200, kCompletion);
        RelayHarness relay(withChatUpstream(upstream));
        QVERIFY2(relay.started(), relay.startError().c_str());
        auto client = relay.client();

        // Speech rows send exactly `bytes` raw bytes as text/plain; the two other services rebuild
        // the body below.
        std::string body(bytes, 'a');
        std::string type = "text/plain";
        if (service == "openai-whisper") {
            // A form whose file part alone is over the limit.
            const std::string b = "xyzBOUNDARYxyz";
            body = "--" + b +
                   "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.wav\"\r\n\r\n" +
                   std::string(bytes, 'a') + "\r\n--" + b + "--\r\n";
            type = "multipart/form-data; boundary=" + b;
        } else if (service == "openai-gpt") {
            // The chat body wraps `bytes` of message content in JSON, so the whole body is larger
            // than 65537 bytes.
            body = chatBody("gpt-4", std::string(bytes, 'a'));
            type = "application/json";
        }
        // The voice header goes on every row so the at-limit speech row is not refused by the
        // voice allow-list; size alone decides the status.
        httplib::Headers headers = {{"X-API-Service", service.toStdString()},
                                    {"X-Voice-ID", "en-US-JennyNeural"}};
        auto send = [&] {
            if (!chunked)
                return client.Post("/", headers, body, type.c_str());
            return client.Post(
                "/", headers,
                [&](size_t offset, httplib::DataSink &sink) {
                    // Writes at most 4096 bytes per call and closes the stream after the last
                    // piece. For 8193 bytes the pieces are 4096, 4096 and 1, and done() follows
                    // the third write.
                    const size_t n = std::min<size_t>(4096, body.size() - offset);
                    sink.write(body.data() + offset, n);
                    if (offset + n == body.size())
                        sink.done();
                    return true;
                },
                type.c_str());
        };
        auto res = send();
        QVERIFY(res);
        QCOMPARE(res->status, status);
        // A 413 reply must carry the payload_too_large type and must not have forwarded anything
        // upstream.
        if (status == 413) {
            QCOMPARE(errorType(res), std::string("payload_too_large"));
            QVERIFY(upstream.requests().empty());
            // The connection stays usable: the rejected body was consumed, not parsed as a request.
            auto next = client.Get("/healthz");
            QVERIFY(next);
            QCOMPARE(next->status, 200);
        }
    }

    void rateLimitAnswers429WithRetryAfter()
    {
        auto config = RelayHarness::baseConfig();
        // At 0.2 tokens a second, a spent token takes five seconds to return, which bounds
        // Retry-After to 1..5 below.
        config.rateLimit = 0.2; // one token every five seconds
        config.rateBurst = 2;
        RelayHarness relay(config);
        QVERIFY(relay.started());
        auto client = relay.client();
        // A burst of 2 lets the first two speech requests through and refuses the third.
        QCOMPARE(postSpeech(client, "one")->status, 200);
        QCOMPARE(postSpeech(client, "two")->status, 200);
        auto limited = postSpeech(client, "three");
        QVERIFY(limited);
        QCOMPARE(limited->status, 429);
        QCOMPARE(errorType(limited), std::string("rate_limited"));
        const int retryAfter = std::stoi(limited->get_header_value("Retry-After"));
        QVERIFY2(retryAfter >= 1 && retryAfter <= 5,
                 limited->get_header_value("Retry-After").c_str());
        // Buckets are per service: the client's chat requests are not held back by its speech.
        QCOMPARE(
            postService(client, "openai-gpt", chatBody("gpt-4", "hi"), "application/json")->status,
            503);
        // The counter is exactly 1: only the third speech request was rate limited.
        auto metrics = client.Get("/metrics")->body;
        QVERIFY(metrics.find("talvio_relay_rejections_total{reason=\"rate_limit\"} 1") !=
                std::string::npos);
    }

    void trustedProxyForwardedAddressIsTheRateLimitKey()
    {
        auto config = RelayHarness::baseConfig();
        // At 0.01 tokens a second, a spent bucket needs 100 seconds to refill, so it stays empty
        // for the rest of the test. A burst of 1 means any repeat from the same address is
        // refused.
        config.rateLimit = 0.01;
        config.rateBurst = 1;
        config.trustedProxies = {"127.0.0.1"};
        RelayHarness relay(config);
        QVERIFY(relay.started());
        auto client = relay.client();
        auto as = [&](const std::string &forwarded) {
            return postService(
                       client, "azure-text2speech", "hi", {},
                       {{"X-Voice-ID", "en-US-JennyNeural"}, {"X-Forwarded-For", forwarded}})
                ->status;
        };
        // Two forwarded addresses get two buckets, so .7 and .8 both pass and the second .7 is
        // refused.
        QCOMPARE(as("203.0.113.7"), 200);
        QCOMPARE(as("203.0.113.8"), 200);
        QCOMPARE(as("203.0.113.7"), 429);
        // A client cannot dodge the limit by prepending addresses: the proxy's entry is last.
        QCOMPARE(as("198.51.100.1, 203.0.113.7"), 429);
        // The access log records the forwarded address rather than the loopback peer.
        QVERIFY(relay.accessLog().find(" 203.0.113.8 POST") != std::string::npos);
    }

    void saturatedServiceAnswers503AtOnce()
    {
        FakeUpstream upstream;
        // The upstream holds each reply for 1.5 s, so the two requests below keep both chat slots
        // busy while the third is sent.
        upstream.reply(200, kCompletion, "application/json", std::chrono::milliseconds(1500));
        auto config = withChatUpstream(upstream);
        config.chatMaxInFlight = 2;
        RelayHarness relay(config);
        QVERIFY(relay.started());
        auto send = [&] {
            // Each thread makes its own client so the two requests run concurrently.
            auto client = relay.client();
            auto res =
                postService(client, "openai-gpt", chatBody("gpt-4", "slow"), "application/json");
            return res ? res->status : -1;
        };
        auto first = std::async(std::launch::async, send);
        auto second = std::async(std::launch::async, send);
        // Waits until both requests have reached the upstream, so both slots are taken before the
        // third request; without this wait the third could win a slot.
        QTRY_COMPARE_WITH_TIMEOUT(upstream.requests().size(), size_t(2), 5000);

        auto client = relay.client();
        QElapsedTimer timer;
        timer.start();
        auto third =
            postService(client, "openai-gpt", chatBody("gpt-4", "one more"), "application/json");
        QVERIFY(third);
        QCOMPARE(third->status, 503);
        // Under 1000 ms is well below the upstream's 1500 ms hold, so the reply cannot have waited
        // for a slot to free up.
        QVERIFY2(timer.elapsed() < 1000, "a saturated service must answer at once, not queue");
        QCOMPARE(third->get_header_value("Retry-After"), std::string("1"));
        QCOMPARE(errorType(third), std::string("busy"));
        // Other services keep their own capacity.
        QCOMPARE(postSpeech(client, "still here")->status, 200);

        // get() waits for the slow requests. The upstream count staying at 2 shows the refused
        // request was never forwarded.
        QCOMPARE(first.get(), 200);
        QCOMPARE(second.get(), 200);
        QCOMPARE(upstream.requests().size(), size_t(2));
        // Once both slow requests finish, their slots are free again and chat is accepted.
        QCOMPARE(postService(client, "openai-gpt", chatBody("gpt-4", "after"), "application/json")
                     ->status,
                 200);
    }

    // An empty type marks a row the relay must accept. Every other row names the error type for a
    // 400. Voices are matched case-sensitively, and markup in a voice or style is refused, not
    // escaped.
    void headersOutsideAllowListsAre400_data()
    {
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("type");
        QTest::newRow("catalogue voice") << "ko-KR-SoonBokNeural"
                                         << "eastus"
                                         << "chat"
                                         << "";
        QTest::newRow("female fallback") << "en-US-AriaNeural"
                                         << "eastus"
                                         << "chat"
                                         << "";
        QTest::newRow("unknown voice") << "en-US-GuyNeural"
                                       << "eastus"
                                       << "chat"
                                       << "invalid_voice";
        QTest::newRow("voice in other case") << "en-us-jennyneural"
                                             << "eastus"
                                             << "chat"
                                             << "invalid_voice";
        QTest::newRow("voice with markup") << "en-US-JennyNeural\"><voice name=\"x"
                                           << "eastus"
                                           << "chat"
                                           << "invalid_voice";
        QTest::newRow("missing voice") << ""
                                       << "eastus"
                                       << "chat"
                                       << "invalid_voice";
        QTest::newRow("region not configured") << "en-US-JennyNeural"
                                               << "westus"
                                               << "chat"
                                               << "invalid_region";
        // The region is put into the {region} placeholder of the upstream URL, so a value
        // containing a host or query characters is refused.
        QTest::newRow("region naming a host") << "en-US-JennyNeural"
                                              << "evil.example.com/x?"
                                              << "chat"
                                              << "invalid_region";
        QTest::newRow("unknown style") << "en-US-JennyNeural"
                                       << "eastus"
                                       << "sarcastic"
                                       << "invalid_style";
        QTest::newRow("style with markup") << "en-US-JennyNeural"
                                           << "eastus"
                                           << "chat\"/><x y=\""
                                           << "invalid_style";
    }
    void headersOutsideAllowListsAre400()
    {
        QFETCH(QString, voice);
        QFETCH(QString, region);
        QFETCH(QString, style);
        QFETCH(QString, type);
        FakeUpstream azure;
        azure.reply(200, "ID3fakeaudio", "audio/mpeg");
        auto config = RelayHarness::baseConfig();
        config.ttsBackend = "azure";
        config.ttsUrl = azure.url("/{region}/cognitiveservices/v1");
        RelayHarness relay(config);
        QVERIFY(relay.started());
        auto client = relay.client();
        httplib::Headers headers = {{"X-Region", region.toStdString()},
                                    {"X-Express-Style", style.toStdString()}};
        // The "missing voice" row sends no X-Voice-ID header at all.
        if (!voice.isEmpty())
            headers.emplace("X-Voice-ID", voice.toStdString());
        auto res = postService(client, "azure-text2speech", "Hello", {}, headers);
        QVERIFY(res);
        // Accepted rows must reach the Azure upstream exactly once.
        if (type.isEmpty()) {
            QCOMPARE(res->status, 200);
            QCOMPARE(azure.requests().size(), size_t(1));
            return;
        }
        QCOMPARE(res->status, 400);
        QCOMPARE(QString::fromStdString(errorType(res)), type);
        // Rejected rows are answered before any upstream request is made.
        QVERIFY(azure.requests().empty());
    }

    void chatModelOutsideAllowListIs400()
    {
        FakeUpstream upstream;
        upstream.reply(200, kCompletion);
        RelayHarness relay(withChatUpstream(upstream));
        QVERIFY(relay.started());
        auto client = relay.client();
        // Covers an unlisted variant, another vendor's model, the listed name in other case, and
        // an empty model; each gives invalid_model.
        for (const char *model : {"gpt-4-32k", "llama3", "GPT-4", ""}) {
            auto res = postService(client, "openai-gpt", chatBody(model, "hi"), "application/json");
            QVERIFY(res);
            QCOMPARE(res->status, 400);
            QCOMPARE(errorType(res), std::string("invalid_model"));
        }
        // None of the refused models were forwarded. The listed gpt-3.5-turbo then goes through to
        // show the check is not refusing everything.
        QVERIFY(upstream.requests().empty());
        QCOMPARE(
            postService(client, "openai-gpt", chatBody("gpt-3.5-turbo", "hi"), "application/json")
                ->status,
            200);
    }
};

QTEST_GUILESS_MAIN(RelayProtectionsTest)
#include "tst_relay_protections.moc"
