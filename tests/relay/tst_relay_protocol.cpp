// Routing, reply shapes and the operational endpoints of talvio-relay with its default backends.
#include "raw_connection.h"
#include "relay_harness.h"
#include "server/metrics.h"

#include <QtTest>
#include <nlohmann/json.hpp>

using namespace relaytest;
using nlohmann::json;

namespace {

// Stricter than a plain type lookup: the reply must have an "error" object with a string "message"
// and a "type", so every rejection is also checked for its shape.
std::string errorType(const httplib::Result &res)
{
    json body = json::parse(res->body, nullptr, false);
    if (!body.is_object() || !body.contains("error") || !body["error"].is_object())
        return "<not an error object>";
    const json &e = body["error"];
    if (!e.contains("message") || !e["message"].is_string() || !e.contains("type"))
        return "<error without message or type>";
    return e["type"].get<std::string>();
}

} // namespace

class RelayProtocolTest : public QObject {
    Q_OBJECT

private slots:
    // One relay with the base configuration serves every test here that needs no other settings or
    // fresh counters; the others build their own harness.
    void initTestCase()
    {
        relay_ = std::make_unique<RelayHarness>(RelayHarness::baseConfig());
        QVERIFY2(relay_->started(), relay_->startError().c_str());
    }
    void cleanupTestCase() { relay_.reset(); }

    // Service names are matched case-sensitively. Any method other than POST on "/" is 405, and
    // any other path is 404 whatever the method or service.
    void routesOrRejects_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("service");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("type");
        QTest::newRow("no service header") << "POST"
                                           << "/"
                                           << "" << 400 << "unknown_service";
        QTest::newRow("unknown service") << "POST"
                                         << "/"
                                         << "openai-dalle" << 400 << "unknown_service";
        QTest::newRow("service name in other case") << "POST"
                                                    << "/"
                                                    << "OPENAI-GPT" << 400 << "unknown_service";
        QTest::newRow("GET on the endpoint") << "GET"
                                             << "/"
                                             << "openai-gpt" << 405 << "method_not_allowed";
        QTest::newRow("PUT on the endpoint") << "PUT"
                                             << "/"
                                             << "openai-gpt" << 405 << "method_not_allowed";
        QTest::newRow("DELETE on the endpoint") << "DELETE"
                                                << "/"
                                                << "openai-gpt" << 405 << "method_not_allowed";
        QTest::newRow("POST elsewhere") << "POST"
                                        << "/v1/chat"
                                        << "openai-gpt" << 404 << "not_found";
        QTest::newRow("GET elsewhere") << "GET"
                                       << "/admin"
                                       << "" << 404 << "not_found";
    }
    void routesOrRejects()
    {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, service);
        QFETCH(int, status);
        QFETCH(QString, type);
        auto client = relay_->client();
        httplib::Headers headers;
        if (!service.isEmpty())
            headers.emplace("X-API-Service", service.toStdString());
        const std::string p = path.toStdString();
        // Any method not handled above is sent as GET.
        auto send = [&] {
            if (method == "POST")
                return client.Post(p.c_str(), headers, "{}", "application/json");
            if (method == "PUT")
                return client.Put(p.c_str(), headers, "{}", "application/json");
            if (method == "DELETE")
                return client.Delete(p.c_str(), headers);
            return client.Get(p.c_str(), headers);
        };
        auto res = send();
        QVERIFY(res);
        QCOMPARE(res->status, status);
        QCOMPARE(QString::fromStdString(errorType(res)), type);
        // Every rejection here is answered as JSON.
        QCOMPARE(QString::fromStdString(res->get_header_value("Content-Type")),
                 QString("application/json"));
        if (status == 405)
            QCOMPARE(QString::fromStdString(res->get_header_value("Allow")), QString("POST"));
    }

    // The base configuration sets no chat URL, so chat answers 503, and the message names the
    // --chat-url option.
    void chatWithoutBackendSaysWhatToConfigure()
    {
        auto client = relay_->client();
        auto res = postService(client, "openai-gpt", chatBody("gpt-3.5-turbo", "Hello"),
                               "application/json");
        QVERIFY(res);
        QCOMPARE(res->status, 503);
        QCOMPARE(errorType(res), std::string("chat_not_configured"));
        QVERIFY(res->body.find("--chat-url") != std::string::npos);
    }

    void speechBodyWithoutContentTypeUpToLimit_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("contentType");
        QTest::newRow("one word") << 5 << "";
        QTest::newRow("8 KiB, no content type") << 8192 << "";
        // curl -d labels bodies form-urlencoded; the HTTP library refuses those over 8 KiB
        // unless the handler reads the body itself.
        QTest::newRow("8 KiB, form-urlencoded") << 8192 << "application/x-www-form-urlencoded";
        QTest::newRow("8 KiB, text/plain") << 8192 << "text/plain; charset=utf-8";
    }
    void speechBodyWithoutContentTypeUpToLimit()
    {
        QFETCH(int, bytes);
        QFETCH(QString, contentType);
        // Repeats "hello " until long enough, then trims to the exact size. For 8192 that is 1366
        // repeats (8196 bytes) cut to 8192.
        std::string text;
        while (text.size() < static_cast<std::size_t>(bytes))
            text += "hello ";
        text.resize(bytes);
        auto client = relay_->client();
        auto res = postService(client, "azure-text2speech", text, contentType.toStdString(),
                               {{"X-Voice-ID", "en-US-AriaNeural"},
                                {"X-Region", "eastus"},
                                {"X-Express-Style", "chat"}});
        QVERIFY(res);
        QCOMPARE(res->status, 200);
        QCOMPARE(res->get_header_value("Content-Type"), std::string("audio/mpeg"));
        // The reply is audio, and more than 1000 bytes of it, so speech was produced rather than
        // an error body returned.
        QVERIFY(res->body.size() > 1000);
    }

    void healthz()
    {
        auto client = relay_->client();
        auto res = client.Get("/healthz");
        QVERIFY(res);
        QCOMPARE(res->status, 200);
        QCOMPARE(json::parse(res->body).value("status", ""), std::string("ok"));
    }

    void metricsCountRequestsAndRejections()
    {
        auto client = relay_->client();
        // Each chat request gets 503 because no chat backend is configured, which gives the
        // openai-gpt series a 503 label.
        for (int i = 0; i < 3; ++i)
            postService(client, "openai-gpt", chatBody("gpt-4", "x"), "application/json");
        // An unknown voice is an allow-list rejection, so that counter must no longer read 0.
        postSpeech(client, "hi", "xx-XX-NobodyNeural");
        auto res = client.Get("/metrics");
        QVERIFY(res);
        QCOMPARE(res->status, 200);
        // rfind from position 0 is a starts-with test, so a charset suffix on the type is allowed.
        QVERIFY(res->get_header_value("Content-Type").rfind("text/plain", 0) == 0);
        const std::string &m = res->body;
        QVERIFY(m.find("# TYPE talvio_relay_requests_total counter") != std::string::npos);
        QVERIFY(m.find("talvio_relay_requests_total{service=\"openai-gpt\",status=\"503\"} ") !=
                std::string::npos);
        QVERIFY(m.find("talvio_relay_request_duration_seconds_bucket{service=\"openai-gpt\",le=\"+"
                       "Inf\"}") != std::string::npos);
        QVERIFY(m.find("talvio_relay_in_flight{service=\"openai-whisper\"} 0") !=
                std::string::npos);
        QVERIFY(m.find("talvio_relay_rejections_total{reason=\"allow_list\"} ") !=
                std::string::npos);
        QVERIFY(m.find("talvio_relay_rejections_total{reason=\"allow_list\"} 0") ==
                std::string::npos);
        // Every sample line is "name{labels} value" or "name value".
        std::istringstream lines(m);
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line[0] == '#')
                continue;
            // The value follows the last space, so spaces inside label values do not break the
            // check.
            const auto space = line.rfind(' ');
            QVERIFY2(space != std::string::npos, line.c_str());
            bool number = false;
            QString::fromStdString(line.substr(space + 1)).toDouble(&number);
            QVERIFY2(number, line.c_str());
        }
    }

    // Each reason a request is turned away for has its counter on /metrics, at 0 from the start
    // and counting once it happens.
    void everyRejectionReasonIsShown_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        // Builds a raw HTTP/1.1 POST whose Content-Length is the body size, so malformed or
        // stalled requests can be sent without the HTTP library's own checks.
        auto post = [](const std::string &headers, const std::string &body) {
            return QByteArray::fromStdString("POST / HTTP/1.1\r\nHost: relay\r\n" + headers +
                                             "Content-Length: " + std::to_string(body.size()) +
                                             "\r\n\r\n" + body);
        };
        const std::string chat = "X-API-Service: openai-gpt\r\nContent-Type: application/json\r\n";
        const std::string speech = "X-API-Service: azure-text2speech\r\nX-Region: eastus\r\n"
                                   "X-Express-Style: chat\r\nContent-Type: text/plain\r\n";
        const std::string form = "X-API-Service: openai-whisper\r\n"
                                 "Content-Type: multipart/form-data; boundary=b\r\n";
        std::string manyFields;
        // 120 extra header fields, so the request is refused with 431.
        for (int i = 0; i < 120; ++i)
            manyFields += "X-Field-" + std::to_string(i) + ": x\r\n";
        // 16000 * 2 * 3 = 96000 zero bytes, which the name counts as three seconds, one more than
        // the sttMaxSeconds of 2 set below.
        const std::string threeSeconds = pcmWav(std::string(16000 * 2 * 3, '\0'));
        QTest::newRow("headers") << "headers" << post(chat + manyFields, "{}") << 431;
        QTest::newRow("encoding") << "encoding" << post(chat + "Content-Encoding: gzip\r\n", "{}")
                                  << 415;
        QTest::newRow("allow_list")
            << "allow_list" << post(speech + "X-Voice-ID: xx-XX-NobodyNeural\r\n", "hi") << 400;
        // 9000 bytes is over the 8192-byte speech limit.
        QTest::newRow("body_size")
            << "body_size"
            << post(speech + "X-Voice-ID: en-US-JennyNeural\r\n", std::string(9000, 'a')) << 413;
        QTest::newRow("audio_length")
            << "audio_length"
            << post(form, "--b\r\nContent-Disposition: form-data; name=\"file\"; "
                          "filename=\"a.wav\"\r\n\r\n" +
                              threeSeconds + "\r\n--b--\r\n")
            << 413;
        // Over the relay's 256 KiB for bodies, turned away before it is read.
        QTest::newRow("memory") << "memory" << post(form, std::string(300 * 1024, 'a')) << 503;
        // The header, then a byte now and then: less than the 1 KiB a second asks.
        QByteArray stalled = post(chat, std::string(10000, 'a'));
        // Only the head is kept, still announcing 10000 bytes. The loop in the test then sends one
        // byte about every 100 ms, far below 1 KiB a second.
        stalled.chop(10000);
        QTest::newRow("body_timeout") << "body_timeout" << stalled << 408;
    }
    void everyRejectionReasonIsShown()
    {
        QFETCH(QString, reason);
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        auto config = RelayHarness::baseConfig();
        config.sttMaxSeconds = 2;
        config.bodyMemoryBudget = 256 * 1024;
        config.bodyTimeoutSeconds = 1;
        RelayHarness relay(config);
        QVERIFY(relay.started());
        auto client = relay.client();
        // The leading newline anchors the match to the start of a sample line, and the caller
        // appends the value and a newline, so "1" cannot match "10".
        auto counter = [](const std::string &r) {
            return "\ntalvio_relay_rejections_total{reason=\"" + r + "\"} ";
        };
        const std::string fresh = client.Get("/metrics")->body;
        // Every reason in kRejectionReasons must read 0 on a fresh relay, which is why this test
        // builds its own harness.
        for (const char *r : relay::Metrics::kRejectionReasons)
            QVERIFY2(fresh.find(counter(r) + "0\n") != std::string::npos, r);

        RawConnection connection(relay.port());
        QVERIFY(connection.send(request.toStdString()));
        // The stalled row waits only 100 ms before trickling bytes. Other rows wait up to 60 s for
        // a reply.
        std::string reply = connection.readReply(status == 408 ? 100 : 60000);
        // Sends one byte every 100 ms until a reply arrives or 60 s pass. This feeds the
        // body_timeout row slowly enough to trip the timeout.
        for (QDeadlineTimer deadline(60000); reply.empty() && !deadline.hasExpired();) {
            connection.send("a");
            reply = connection.readReply(100);
        }
        QCOMPARE(statusOf(reply), status);
        const std::string after = client.Get("/metrics")->body;
        QVERIFY2(after.find(counter(reason.toStdString()) + "1\n") != std::string::npos,
                 after.c_str());
        // The access log tags a refused request with its rejection reason.
        QVERIFY(relay.accessLog().find("rejected=" + reason.toStdString()) != std::string::npos);
    }

    void accessLogHasOneLinePerRequestWithoutContent()
    {
        RelayHarness relay(RelayHarness::baseConfig());
        QVERIFY(relay.started());
        auto client = relay.client();
        const std::string phrase = "the secret recipe is saffron";
        QCOMPARE(postSpeech(client, phrase)->status, 200);
        QCOMPARE(postService(client, "openai-gpt", chatBody("gpt-4", phrase), "application/json")
                     ->status,
                 503);
        QCOMPARE(client.Get("/healthz")->status, 200);
        relay.stop();
        const std::string log = relay.accessLog();
        // One line for each of the three requests, the health check included.
        QCOMPARE(std::count(log.begin(), log.end(), '\n'), 3);
        // Neither the whole phrase nor a word of it may appear: request bodies are not logged.
        QVERIFY(log.find(phrase) == std::string::npos);
        QVERIFY(log.find("saffron") == std::string::npos);
        // in= is the request body size in bytes, 28 for this phrase.
        QVERIFY(log.find("127.0.0.1 POST / service=azure-text2speech status=200 in=" +
                         std::to_string(phrase.size())) != std::string::npos);
        QVERIFY(log.find("service=openai-gpt status=503") != std::string::npos);
        // Requests with no service header are logged as service=-.
        QVERIFY(log.find("GET /healthz service=- status=200") != std::string::npos);
    }

private:
    // Shared harness, created in initTestCase and destroyed in cleanupTestCase.
    std::unique_ptr<RelayHarness> relay_;
};

QTEST_GUILESS_MAIN(RelayProtocolTest)
#include "tst_relay_protocol.moc"
