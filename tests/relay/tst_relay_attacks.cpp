// Requests shaped to exhaust the relay: many ranges, trickled or oversized headers, compressed or
// ambiguous bodies, long recordings, hostile names and text. Each must be refused or defused
// while everyone else keeps being served.
#include "fake_upstream.h"
#include "raw_connection.h"
#include "relay_harness.h"
#include "server/engine_pool.h"
#include "tone_wav.h"

#include <QtTest>
#include <nlohmann/json.hpp>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>

#include <future>
#include <memory>
#include <sndfile.h>
#include <sys/resource.h>

using namespace relaytest;
using nlohmann::json;

namespace {

// The completion the fake upstream returns; its "ok" content is what the half-close test looks
// for.
const char *kCompletion =
    R"({"id":"c1","object":"chat.completion","choices":[{"index":0,"message":{"role":"assistant","content":"ok"},"finish_reason":"stop"}]})";

relay::RelayConfig withChatUpstream(const FakeUpstream &upstream)
{
    auto c = RelayHarness::baseConfig();
    c.chatBackend = "openai";
    c.chatUrl = upstream.url("/v1/chat/completions");
    return c;
}

// extraHeaders must end in CRLF and comes before the Content-Length this function always adds, so
// a duplicate Content-Length passed in precedes the real one.
std::string chatRequest(const std::string &extraHeaders, const std::string &body)
{
    return "POST / HTTP/1.1\r\nHost: relay\r\nX-API-Service: openai-gpt\r\n"
           "Content-Type: application/json\r\n" +
           extraHeaders + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// PCM WAV, 16 kHz mono 16-bit, of the given length in seconds.
std::string wavOfSeconds(double seconds, bool noise = false)
{
    // 16000 frames per second of 2-byte mono samples; 1.5 s gives 48000 bytes, all zero unless
    // noise is asked for.
    std::string data(static_cast<std::size_t>(seconds * 16000) * 2, '\0');
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; noise && i < data.size(); ++i) {
        // A linear congruential generator from a fixed seed gives the same noise on every run;
        // each byte takes bits 16 to 23 of the state.
        seed = seed * 1103515245u + 12345u;
        data[i] = static_cast<char>(seed >> 16);
    }
    return pcmWav(data);
}

// contentType is an out parameter receiving the header value that names this form's boundary;
// filename is inserted verbatim between the quotes.
std::string multipartWithFile(const std::string &filename, const std::string &content,
                              std::string &contentType)
{
    const std::string b = "xyzBOUNDARYxyz";
    contentType = "multipart/form-data; boundary=" + b;
    return "--" + b + "\r\nContent-Disposition: form-data; name=\"model\"\r\n\r\nwhisper-1\r\n--" +
           b + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + filename +
           "\"\r\nContent-Type: audio/wav\r\n\r\n" + content + "\r\n--" + b + "--\r\n";
}

} // namespace

class RelayAttacksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Thousands of client sockets and the relay's own share one process here.
        rlimit limit{};
        // Raises the soft descriptor limit to the hard one; the results are not checked, so a low
        // hard limit would show up later as failed connections.
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }

    void rangesAreIgnored()
    {
        RelayHarness relay(RelayHarness::baseConfig());
        QVERIFY(relay.started());
        std::string ranges = "bytes=0-";
        // Builds "bytes=0-,0-100000,1-100001,..." with 2,000 extra ranges, over 20 KB of header
        // value.
        for (int i = 0; i < 2000; ++i)
            ranges += "," + std::to_string(i) + "-" + std::to_string(i + 100000);
        // 2,000 ranges do not fit the header budget at all: refused before any work.
        RawConnection many(relay.port());
        many.send("POST / HTTP/1.1\r\nHost: r\r\nX-API-Service: azure-text2speech\r\n"
                  "X-Voice-ID: en-US-JennyNeural\r\nRange: " +
                  ranges + "\r\nContent-Length: 5\r\n\r\nhello");
        // 431 is the header-too-large status; the 10 s read bound also covers a slow refusal.
        QCOMPARE(statusOf(many.readReply(10000)), 431);

        // Ranges that fit are ignored: one whole reply, never a multipart of copies.
        RawConnection some(relay.port());
        some.send("POST / HTTP/1.1\r\nHost: r\r\nX-API-Service: azure-text2speech\r\n"
                  "X-Voice-ID: en-US-JennyNeural\r\nRange: bytes=0-,0-,0-,0-,0-,0-,0-,0-\r\n"
                  "Content-Length: 5\r\n\r\nhello");
        const std::string reply = some.readReply(30000);
        QCOMPARE(statusOf(reply), 200);
        QVERIFY(reply.find("Content-Range") == std::string::npos);
        QVERIFY(reply.find("Content-Type: audio/mpeg") != std::string::npos);
        // One copy of the speech fits well under 200 KiB; a body repeated per range would not.
        QVERIFY(reply.size() < 200 * 1024);
    }

    void headerCountAndSizeAreCapped_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("valueBytes");
        QTest::addColumn<int>("status");
        // 90 headers pass and 101 fail, placing the count cap between 90 and 100; the last two
        // rows each break a limit on their own.
        QTest::newRow("90 small headers") << 90 << 10 << 200;
        QTest::newRow("101 small headers") << 101 << 10 << 431;
        QTest::newRow("4,000 tiny headers") << 4000 << 1 << 431;
        QTest::newRow("one 17 KiB header") << 1 << 17 * 1024 << 431;
    }
    void headerCountAndSizeAreCapped()
    {
        QFETCH(int, count);
        QFETCH(int, valueBytes);
        QFETCH(int, status);
        RelayHarness relay(RelayHarness::baseConfig());
        QVERIFY(relay.started());
        std::string request = "GET /healthz HTTP/1.1\r\nHost: r\r\n";
        for (int i = 0; i < count; ++i)
            request += "X-H" + std::to_string(i) + ": " + std::string(valueBytes, 'v') + "\r\n";
        RawConnection c(relay.port());
        c.send(request + "\r\n");
        const std::string reply = c.readReply(10000);
        QCOMPARE(statusOf(reply), status);
        if (status == 431)
            QVERIFY(reply.find("headers_too_large") != std::string::npos);
        // Whoever comes next is served.
        auto client = relay.client();
        // A fresh client checks the relay still serves after the refused connection.
        QCOMPARE(client.Get("/healthz")->status, 200);
    }

    void ambiguousOrCompressedBodiesAreRefused_data()
    {
        QTest::addColumn<QString>("headers");
        QTest::addColumn<int>("status");
        QTest::newRow("plain") << "" << 200;
        QTest::newRow("identity encoding") << "Content-Encoding: identity\r\n" << 200;
        QTest::newRow("gzip") << "Content-Encoding: gzip\r\n" << 415;
        QTest::newRow("deflate, br") << "Content-Encoding: deflate, br\r\n" << 415;
        // The placeholder becomes the body's real length, so both Content-Length headers agree and
        // the request is still refused.
        QTest::newRow("duplicate Content-Length") << "Content-Length: {length}\r\n" << 400;
    }
    void ambiguousOrCompressedBodiesAreRefused()
    {
        QFETCH(QString, headers);
        QFETCH(int, status);
        FakeUpstream upstream;
        upstream.reply(200, kCompletion);
        RelayHarness relay(withChatUpstream(upstream));
        QVERIFY(relay.started());
        const std::string body = chatBody("gpt-4", "hello there, relay");
        const std::string length = std::to_string(body.size());
        RawConnection c(relay.port());
        // QString::replace edits headers in place; rows without the placeholder pass through
        // unchanged.
        c.send(chatRequest(
            headers.replace("{length}", QString::fromStdString(length)).toStdString(), body));
        QCOMPARE(statusOf(c.readReply(10000)), status);
        // Only an accepted request reaches the upstream; refused ones send nothing there.
        QCOMPARE(upstream.requests().size(), size_t(status == 200 ? 1 : 0));

        RawConnection listed(relay.port());
        // One Content-Length header listing the same length twice, comma-separated, must also be
        // refused.
        listed.send("POST / HTTP/1.1\r\nHost: r\r\nX-API-Service: openai-gpt\r\n"
                    "Content-Length: " +
                    length + ", " + length + "\r\n\r\n" + body);
        QCOMPARE(statusOf(listed.readReply(10000)), 400);
    }

    // A client that half-closes after sending its whole request must still get the full reply and
    // then see the relay close its side.
    void halfClosedClientGetsItsReply()
    {
        FakeUpstream upstream;
        upstream.reply(200, kCompletion, "application/json", std::chrono::milliseconds(300));
        RelayHarness relay(withChatUpstream(upstream));
        QVERIFY(relay.started());
        RawConnection c(relay.port());
        c.send(chatRequest({}, chatBody("gpt-4", "hi")));
        c.shutdownWrite();
        const std::string reply = c.readReply(10000);
        QCOMPARE(statusOf(reply), 200);
        QVERIFY(reply.find("\"content\":\"ok\"") != std::string::npos);
        QVERIFY(c.closedByPeer(5000));
    }

    void tricklingConnectionsDoNotStopService()
    {
        auto config = RelayHarness::baseConfig();
        // With at most 100 per address, 2,000 of the 2,100 connections below are over the cap.
        config.maxConnectionsPerAddress = 100;
        config.headerTimeoutSeconds = 2;
        RelayHarness relay(config);
        QVERIFY(relay.started());
        // 2,100 connections from one address, each sending a byte of a request and then nothing.
        std::vector<std::unique_ptr<RawConnection>> tricklers;
        for (int i = 0; i < 2100; ++i) {
            // A source address of their own keeps the cap on these connections apart from the test
            // client below.
            auto c = std::make_unique<RawConnection>(relay.port(), "127.0.0.2");
            // connected() reports only the TCP handshake, so connections over the cap pass here
            // and are judged by closedByPeer below.
            QVERIFY(c->connected());
            c->send("G");
            tricklers.push_back(std::move(c));
        }
        // Another client is served meanwhile.
        TestClient client(relay.port());
        // A 5 s read timeout makes a starved relay fail the test instead of hanging it.
        client.set_read_timeout(5);
        auto res = client.Get("/healthz");
        QVERIFY(res);
        QCOMPARE(res->status, 200);
        // Those over the per-address cap were turned away at once; the others when their header
        // deadline passed.
        QVERIFY(tricklers.back()->closedByPeer(1000));
        QVERIFY(tricklers.front()->closedByPeer(5000));
        // None of them is left open (the one asking, and perhaps the one before it, are).
        auto openConnections = [&] {
            const std::string m = client.Get("/metrics")->body;
            const auto at = m.find("\ntalvio_relay_connections ");
            // 26 is the length of the key with its leading newline and trailing space, so the
            // number starts right after it; -1 when the metric is missing, which fails the check.
            return at == std::string::npos ? -1 : std::stoi(m.substr(at + 26));
        };
        // Retried for up to 10 s while the relay finishes closing the rejected and expired
        // sockets.
        QTRY_VERIFY_WITH_TIMEOUT(openConnections() >= 1 && openConnections() <= 2, 10000);
    }

    void slowUploadsAndIdleConnectionsTimeOut()
    {
        FakeUpstream upstream;
        upstream.reply(200, kCompletion);
        auto config = withChatUpstream(upstream);
        // Both timeouts at 1 s so each case resolves well within the waits below.
        config.bodyTimeoutSeconds = 1;
        config.keepAliveTimeoutSeconds = 1;
        RelayHarness relay(config);
        QVERIFY(relay.started());

        RawConnection slow(relay.port());
        // Declares 1000 bytes but sends only 9, so only the body deadline can end the connection.
        slow.send("POST / HTTP/1.1\r\nHost: r\r\nX-API-Service: openai-gpt\r\n"
                  "Content-Length: 1000\r\n\r\n{\"model\":");
        QVERIFY(slow.closedByPeer(5000));
        // A body that never completed is never forwarded.
        QVERIFY(upstream.requests().empty());

        RawConnection idle(relay.port());
        idle.send("GET /healthz HTTP/1.1\r\nHost: r\r\n\r\n");
        QCOMPARE(statusOf(idle.readReply(5000)), 200);
        // With keep-alive idle set to 1 s, the relay closes the served connection well within 4 s.
        QVERIFY(idle.closedByPeer(4000));
    }

    // Eight uploads from one address that declare 25 MiB and trickle a byte at a time: they hold
    // no transcription slot while their bodies arrive, only four of them are let in at all, and
    // those are cut off once they fall below the body's minimum pace. Transcription goes on for
    // everyone else meanwhile.
    void tricklingUploadsDoNotStopTranscription()
    {
        FakeUpstream upstream;
        upstream.reply(200, json{{"text", "hi"}}.dump());
        auto config = RelayHarness::baseConfig();
        config.sttBackend = "openai";
        config.sttUrl = upstream.url("/v1/audio/transcriptions");
        config.bodyTimeoutSeconds = 2; // at least 2 KiB every 2 s at the default 1 KiB/s
        RelayHarness relay(config);
        QVERIFY(relay.started());

        // Only the first boundary line of a declared 25 MiB body goes out here; the rest trickles
        // in a byte at a time below.
        const std::string header =
            "POST / HTTP/1.1\r\nHost: r\r\nX-API-Service: openai-whisper\r\n"
            "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: " +
            std::to_string(25 * 1024 * 1024) + "\r\n\r\n--b\r\n";
        std::vector<std::unique_ptr<RawConnection>> tricklers;
        for (int i = 0; i < 8; ++i) {
            tricklers.push_back(std::make_unique<RawConnection>(relay.port(), "127.0.0.2"));
            QVERIFY(tricklers.back()->send(header));
        }

        // Another client's recording is transcribed at once, again and again.
        for (int i = 0; i < 3; ++i) {
            auto client = relay.client();
            auto res = postTranscription(client, wavOfSeconds(1));
            QVERIFY(res);
            QCOMPARE(res->status, 200);
        }

        // The tricklers keep sending a byte now and then until the relay has let them all go.
        auto count = [&](const std::string &text) {
            const std::string log = relay.accessLog();
            int n = 0;
            // Counts occurrences in the whole log, restarting the search one byte after each
            // match.
            for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
                ++n;
            return n;
        };
        std::vector<bool> closed(tricklers.size(), false);
        QDeadlineTimer deadline(120000);
        while (std::count(closed.begin(), closed.end(), false) > 0 && !deadline.hasExpired()) {
            for (std::size_t i = 0; i < tricklers.size(); ++i) {
                if (!closed[i])
                    closed[i] = !tricklers[i]->send("x") || tricklers[i]->closedByPeer(100);
            }
        }
        // All eight must have been let go before the 120 s deadline ran out.
        QCOMPARE(std::count(closed.begin(), closed.end(), true), 8);
        // Four were over the address's share, four too slow.
        QCOMPARE(count("service=openai-whisper status=503"), 4);
        QCOMPARE(count("rejected=in_flight"), 4);
        QCOMPARE(count("service=openai-whisper status=408"), 4);
        // Only the three real transcriptions reached the upstream.
        QCOMPARE(upstream.requests().size(), size_t(3));
    }

    void bodiesShareOneMemoryBudget()
    {
        FakeUpstream upstream;
        upstream.reply(200, kCompletion);
        auto config = withChatUpstream(upstream);
        // A 100 KiB budget against bodies of about 60 KB: one in flight fits, two do not.
        config.bodyMemoryBudget = 100 * 1024;
        config.chatMaxMessageBytes = 64 * 1024;
        RelayHarness relay(config);
        QVERIFY(relay.started());
        const std::string body = chatBody("gpt-4", std::string(60000, 'a'));
        const std::string request = chatRequest({}, body);
        // The size of request line and headers, so the request can be split inside the body.
        const std::size_t headerSize = request.size() - body.size();

        // The first upload holds 60 KB of the 100 KB while it arrives.
        RawConnection first(relay.port());
        // Sends the headers and the first 1000 body bytes, holding back the rest so the first
        // upload stays in progress.
        first.send(request.substr(0, headerSize + 1000));
        // 200 ms for the relay to take in the first request's headers before the second arrives.
        QTest::qWait(200);
        RawConnection second(relay.port());
        second.send(request);
        const std::string refused = second.readReply(10000);
        QCOMPARE(statusOf(refused), 503);
        QVERIFY(refused.find("Retry-After: ") != std::string::npos);

        // Completing the first upload frees its share, so a third identical request fits again
        // afterwards.
        first.send(request.substr(headerSize + 1000));
        QCOMPARE(statusOf(first.readReply(10000)), 200);
        RawConnection third(relay.port());
        third.send(request);
        QCOMPARE(statusOf(third.readReply(10000)), 200);
    }

    // A recording's decoded audio is held beside its upload while it is transcribed, and counts
    // against the same memory: with room for the upload alone, a compressed recording is turned
    // away before it is decoded. Either way the memory is given back.
    void decodedAudioCountsAgainstTheMemoryBudget_data()
    {
        QTest::addColumn<int>("room"); // bytes of budget beyond the upload
        QTest::addColumn<int>("status");
        QTest::newRow("room for the decoded audio") << 1024 * 1024 << 200;
        QTest::newRow("room for the upload alone") << 1024 << 503;
    }
    void decodedAudioCountsAgainstTheMemoryBudget()
    {
        QFETCH(int, room);
        QFETCH(int, status);
        // 2 s at 192 kHz in IMA ADPCM: 190 KB uploaded, 64 KB once decoded to 16 kHz.
        const std::string audio = toneWav(192000, 1, SF_FORMAT_IMA_ADPCM, 2.0);
        QVERIFY(audio.size() > 150000);
        auto config = RelayHarness::baseConfig();
        // The budget is the upload's size plus the row's room: 1 MiB extra fits the decoded audio,
        // 1 KiB does not.
        config.bodyMemoryBudget = audio.size() + std::size_t(room);
        RelayHarness relay(config);
        QVERIFY(relay.started());
        auto client = relay.client();
        auto res = postTranscription(client, audio);
        QVERIFY(res);
        QCOMPARE(res->status, status);
        if (status == 503) {
            QVERIFY(res->has_header("Retry-After"));
            QVERIFY(relay.accessLog().find("status=503") != std::string::npos);
            QVERIFY(relay.accessLog().find("rejected=memory") != std::string::npos);
        }
        // The body-bytes metric must fall back to zero in both rows, showing upload and decoded
        // audio were released; retried for up to 30 s.
        QTRY_VERIFY_WITH_TIMEOUT(
            client.Get("/metrics")->body.find("\ntalvio_relay_body_bytes 0\n") != std::string::npos,
            30000);
    }

    void longRecordingsAreRefused_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("status");
        // The cap is 3 s: 2.9 s is forwarded and 3.5 s is refused with 413 before reaching the
        // upstream.
        QTest::newRow("1 s") << 1.0 << 200;
        QTest::newRow("just under the cap") << 2.9 << 200;
        QTest::newRow("over the cap") << 3.5 << 413;
    }
    void longRecordingsAreRefused()
    {
        QFETCH(double, seconds);
        QFETCH(int, status);
        FakeUpstream upstream;
        upstream.reply(200, json{{"text", "hi"}}.dump());
        auto config = RelayHarness::baseConfig();
        config.sttBackend = "openai";
        config.sttUrl = upstream.url("/v1/audio/transcriptions");
        config.sttMaxSeconds = 3;
        RelayHarness relay(config);
        QVERIFY(relay.started());
        auto client = relay.client();
        auto res = postTranscription(client, wavOfSeconds(seconds));
        QVERIFY(res);
        QCOMPARE(res->status, status);
        QCOMPARE(upstream.requests().size(), size_t(status == 200 ? 1 : 0));
        if (status == 413)
            QVERIFY(res->body.find("longer than 3 seconds") != std::string::npos);
    }

    // Exercises EnginePool directly on a private io_context, with no relay or sockets involved.
    void waitingForAnEngineHasADeadline()
    {
        boost::asio::io_context loop;
        relay::EnginePool pool(1, std::chrono::milliseconds(300));
        std::vector<int> statuses(3, 0);
        auto submit = [&](int index, int workMs) -> boost::asio::awaitable<void> {
            auto reply = co_await pool.run([workMs] {
                std::this_thread::sleep_for(std::chrono::milliseconds(workMs));
                return relay::jsonReply(200, "{}");
            });
            // A reply that tests false, as after a given-up wait, is recorded as -1.
            statuses[index] = reply ? reply->status : -1;
        };
        // One engine: the first job holds it for a second, the second gives up after 300 ms.
        boost::asio::co_spawn(loop, submit(0, 1000), boost::asio::detached);
        boost::asio::co_spawn(loop, submit(1, 10), boost::asio::detached);
        // run() returns once both coroutines finish; the first job completes its full second even
        // though the second gave up.
        loop.run();
        QCOMPARE(statuses[0], 200);
        QCOMPARE(statuses[1], -1);
        // Once free, the engine serves again.
        loop.restart();
        boost::asio::co_spawn(loop, submit(2, 10), boost::asio::detached);
        loop.run();
        QCOMPARE(statuses[2], 200);
    }

    void busyEnginesAnswer503WithRetryAfter()
    {
        // A minute of speech keeps the only recogniser busy for a while.
        QTemporaryDir dir;
        const QString longWav = dir.filePath("long.wav");
        QString text;
        for (int i = 0; i < 12; ++i)
            text += QStringLiteral("The quick brown fox jumps over the lazy dog near the river. ");
        // Synthesises the text with espeak-ng into a WAV file; a missing tool makes the exit code
        // nonzero and fails here.
        QCOMPARE(QProcess::execute("espeak-ng", {"-v", "en-us", "-w", longWav, text}), 0);
        QFile file(longWav);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray speech = file.readAll();

        auto config = RelayHarness::baseConfig();
        config.sttDecoders = 1;
        config.engineWaitSeconds = 1;
        // The recogniser's queue turns a newcomer away at once while anything is queued.
        config.sttMaxWaitSeconds = 0;
        RelayHarness relay(config);
        QVERIFY(relay.started());
        // The long recording runs on another thread so this one can watch the metrics and send the
        // second request.
        auto longOne = std::async(std::launch::async, [&] {
            auto client = relay.client();
            // Ten minutes, over the client's default 120 s, for the slow recognition to finish.
            client.set_read_timeout(600);
            auto res = postTranscription(client, speech.toStdString());
            return res ? res->status : -1;
        });
        // Until the long recording is queued at the recogniser (its upload may take a while on a
        // busy machine).
        auto queuedSeconds = [&] {
            auto metrics = relay.client();
            const auto res = metrics.Get("/metrics");
            const std::string key = "\ntalvio_relay_transcription_queued_audio_seconds ";
            const auto at = res ? res->body.find(key) : std::string::npos;
            // 0 when the request fails or the metric is missing, so the wait keeps retrying.
            return at == std::string::npos ? 0.0 : std::stod(res->body.substr(at + key.size()));
        };
        QTRY_VERIFY_WITH_TIMEOUT(queuedSeconds() > 0, 60000);
        auto client = relay.client();
        // While the long job is queued, a one-second recording is turned away with 503 instead of
        // waiting.
        auto res = postTranscription(client, wavOfSeconds(1));
        QVERIFY(res);
        QCOMPARE(res->status, 503);
        QVERIFY(!res->get_header_value("Retry-After").empty());
        // The long recording itself still finishes with 200.
        QCOMPARE(longOne.get(), 200);
    }

    // Checks that an upload's filename cannot add fields to the form sent upstream, and that
    // noncharacters and control characters are removed from speech text before it reaches the TTS
    // upstream.
    void uploadNameAndSpeechTextCannotInjectUpstream()
    {
        FakeUpstream stt;
        stt.reply(200, json{{"text", "hi"}}.dump());
        FakeUpstream azure;
        azure.reply(200, "ID3fakeaudio", "audio/mpeg");
        auto config = RelayHarness::baseConfig();
        config.sttBackend = "openai";
        config.sttUrl = stt.url("/v1/audio/transcriptions");
        config.ttsBackend = "azure";
        config.ttsUrl = azure.url("/{region}/cognitiveservices/v1");
        RelayHarness relay(config);
        QVERIFY(relay.started());
        auto client = relay.client();

        // The explicit length 16 is needed because the literal begins with zero bytes, which would
        // end a plain C-string construction at the first one.
        const std::string m4a("\0\0\0\x20"
                              "ftypM4A rest",
                              16);
        // Each filename given with the name the upstream must receive: an embedded quote and name
        // parameter are dropped, spaces and parentheses removed, and a bare ".." replaced by
        // "audio".
        const std::pair<std::string, std::string> names[] = {
            {"x.mp3\\\"; name=\\\"model", "x.mp3"},
            {"my song (1).m4a", "mysong1.m4a"},
            {"..", "audio"},
        };
        for (const auto &[given, sentName] : names) {
            std::string type;
            const std::string form = multipartWithFile(given, m4a, type);
            auto res = postService(client, "openai-whisper", form, type);
            QVERIFY(res);
            QCOMPARE(res->status, 200);
            // requests() is read after each post, so back() is the request just sent.
            auto sent = stt.requests();
            std::map<std::string, httplib::MultipartFormData> parts;
            for (const auto &p : sent.back().parts)
                parts[p.name] = p;
            // Exactly two parts with the model unchanged shows the filename could not smuggle in
            // another field.
            QCOMPARE(parts.size(), size_t(2));
            QCOMPARE(parts["model"].content, std::string("whisper-1"));
            QCOMPARE(parts["file"].filename, sentName);
        }

        // U+FFFE, U+FFFF, U+FDD0, U+10FFFF and a control character around plain words.
        const std::string text = "one \xEF\xBF\xBE two \xEF\xBF\xBF three \xEF\xB7\x90 four "
                                 "\xF4\x8F\xBF\xBF five \x01 six \xC3\xA9";
        QCOMPARE(postSpeech(client, text)->status, 200);
        // The speech text reaches the TTS upstream inside an SSML body.
        auto ssml = azure.requests().at(0).body;
        for (const char *bad :
             {"\xEF\xBF\xBE", "\xEF\xBF\xBF", "\xEF\xB7\x90", "\xF4\x8F\xBF\xBF", "\x01"})
            QVERIFY2(ssml.find(bad) == std::string::npos, ssml.c_str());
        QVERIFY(ssml.find("one") != std::string::npos);
        // The final two-byte character survives, and the text ends right at the closing express-as
        // tag.
        QVERIFY(ssml.find("six \xC3\xA9</mstts:express-as>") != std::string::npos);
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(RelayAttacksTest)
#include "tst_relay_attacks.moc"
