// talvio-relay as a program: its command line and a graceful stop on SIGTERM.
#include "fake_upstream.h"
#include "relay_harness.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>
#include <future>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

using namespace relaytest;

namespace {

// Starts the relay binary and returns the port it reports once it listens (0 on failure).
// `said` receives what it wrote on standard error until then.
int startRelay(QProcess &process, const QStringList &args, QString *said = nullptr)
{
    // The caller's arguments follow the forced listen address, so they can add flags but the port
    // is always asked as 0 on loopback; the system then picks a free port, and the relay reports
    // which one on standard error.
    process.setProgram(TALVIO_RELAY_BINARY);
    process.setArguments(QStringList{"--listen", "127.0.0.1:0"} + args);
    // Standard error is read on its own, because the port is searched for only there, and standard
    // output must not mix into that text.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start();
    // A binary that does not start within 5 s gives 0, the same answer as a relay that exits or
    // never reports listening, so callers test only for a port above 0.
    if (!process.waitForStarted(5000))
        return 0;
    QRegularExpression listening("listening on http://127\\.0\\.0\\.1:(\\d+)/");
    QString err;
    QElapsedTimer timer;
    timer.start();
    // Polls in 200 ms steps for up to 20 s and adds each read to err, so a line split over two
    // reads still matches on the whole text gathered so far.
    while (timer.elapsed() < 20000) {
        process.waitForReadyRead(200);
        err += QString::fromUtf8(process.readAllStandardError());
        auto m = listening.match(err);
        // Updated before the match is checked, so `said` holds everything read so far on every
        // return path, including output written just before the relay exits.
        if (said)
            *said = err;
        if (m.hasMatch())
            return m.captured(1).toInt();
        // A relay that quits without printing the line fails at once instead of waiting out the 20
        // s.
        if (process.state() == QProcess::NotRunning)
            return 0;
    }
    return 0;
}

} // namespace

// Each slot starts the relay binary as a separate process and judges it only from outside: exit
// code, standard error, /proc limits, HTTP answers and signals.
class RelayProcessTest : public QObject {
    Q_OBJECT

private slots:
    // Help goes to standard output with exit code 0, and every flag, key variable, endpoint and
    // the stop signal must appear; a missing item is named in the failure message.
    void helpDocumentsFlagsAndVariables()
    {
        QProcess p;
        p.start(TALVIO_RELAY_BINARY, {"--help"});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        const QString help = QString::fromUtf8(p.readAllStandardOutput());
        for (const char *item : {"--listen",
                                 "--base-path",
                                 "--stt",
                                 "--stt-url",
                                 "--chat",
                                 "--chat-url",
                                 "--chat-model",
                                 "--tts",
                                 "--tts-url",
                                 "--tts-voice",
                                 "--regions",
                                 "--rate-limit",
                                 "--rate-burst",
                                 "--chat-max-in-flight",
                                 "--stt-max-body",
                                 "--tls-cert",
                                 "--tls-key",
                                 "--trusted-proxy",
                                 "--access-log",
                                 "--upstream-timeout",
                                 "TALVIO_RELAY_STT_KEY",
                                 "TALVIO_RELAY_CHAT_KEY",
                                 "TALVIO_RELAY_TTS_KEY",
                                 "/healthz",
                                 "/metrics",
                                 "SIGTERM"})
            QVERIFY2(help.contains(item), item);
    }

    // Each row is a command line the relay must reject with exit code 2 and a message containing
    // the given text; both key spellings, separate value and "=value", are refused.
    void refusesBadCommandLines_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("key on the command line")
            << QStringList{"--chat-key", "sk-live-123456"} << "never taken from the command line";
        QTest::newRow("key with equals")
            << QStringList{"--tts-key=sk-live-123456"} << "never taken from the command line";
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << "unknown option";
        QTest::newRow("openai chat without URL") << QStringList{"--chat", "openai"} << "--chat-url";
        QTest::newRow("bad listen address") << QStringList{"--listen", "localhost"} << "--listen";
        QTest::newRow("unknown backend") << QStringList{"--tts", "polly"} << "--tts";
    }
    void refusesBadCommandLines()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QProcess p;
        p.start(TALVIO_RELAY_BINARY, args);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 2);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(err.contains(message), qPrintable(err));
        // Checked on every row, not only the key rows, so no error path repeats the secret value.
        QVERIFY(!err.contains("sk-live-123456"));
    }

    // An API key crosses the network in clear only when the operator says so.
    void keysGoToPlainHttpOnlyOnThisMachine_data()
    {
        QTest::addColumn<QStringList>("args");
        // keyVariable empty means no key variable is set at all, which tests that plain http
        // without a key is allowed.
        QTest::addColumn<QString>("keyVariable"); // empty: no key
        QTest::addColumn<bool>("starts");
        const QString chat = "TALVIO_RELAY_CHAT_KEY";
        auto chatAt = [](const QString &url) {
            return QStringList{"--chat", "openai", "--chat-url", url};
        };
        // Plain http to another address, by IP or by host name, is refused when a key would go
        // there, unless --allow-insecure-upstream is given; https and the three loopback spellings
        // start.
        QTest::newRow("plain http elsewhere")
            << chatAt("http://192.0.2.10/v1/chat/completions") << chat << false;
        QTest::newRow("plain http to a host name")
            << chatAt("http://llm.example.com:8080/v1/chat/completions") << chat << false;
        QTest::newRow("plain http elsewhere, allowed")
            << chatAt("http://192.0.2.10/v1/chat/completions") +
                   QStringList{"--allow-insecure-upstream"}
            << chat << true;
        QTest::newRow("plain http elsewhere, no key")
            << chatAt("http://192.0.2.10/v1/chat/completions") << QString() << true;
        QTest::newRow("https elsewhere")
            << chatAt("https://192.0.2.10/v1/chat/completions") << chat << true;
        QTest::newRow("loopback") << chatAt("http://127.0.0.1:11434/v1/chat/completions") << chat
                                  << true;
        QTest::newRow("IPv6 loopback")
            << chatAt("http://[::1]:11434/v1/chat/completions") << chat << true;
        QTest::newRow("localhost")
            << chatAt("http://localhost:11434/v1/chat/completions") << chat << true;
        // The same rule covers speech and transcription keys, not only chat; the {region} template
        // URL is refused over plain http too.
        QTest::newRow("azure speech over plain http")
            << QStringList{"--tts", "azure", "--tts-url", "http://{region}.tts.example/v1"}
            << "TALVIO_RELAY_TTS_KEY" << false;
        QTest::newRow("transcription over plain http")
            << QStringList{"--stt-url", "http://192.0.2.10/v1/audio/transcriptions"}
            << "TALVIO_RELAY_STT_KEY" << false;
    }
    void keysGoToPlainHttpOnlyOnThisMachine()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, keyVariable);
        QFETCH(bool, starts);
        QProcess p;
        // The child gets the test's own environment plus at most the one key variable, so only
        // that key is present for the row.
        auto env = QProcessEnvironment::systemEnvironment();
        if (!keyVariable.isEmpty())
            env.insert(keyVariable, "sk-live-123456");
        p.setProcessEnvironment(env);
        // No built-in recogniser to load: transcription goes to an upstream.
        QStringList all = QStringList{"--stt", "openai"} + args;
        // Rows that name their own transcription URL keep it; the others get a loopback URL, which
        // the rule allows, so only the row's upstream decides the outcome.
        if (!args.contains("--stt-url"))
            all += QStringList{"--stt-url", "http://127.0.0.1:9/v1/audio/transcriptions"};
        // A row that should start only needs the listening line; terminate sends SIGTERM and the
        // relay must then exit within 10 s.
        if (starts) {
            QVERIFY(startRelay(p, all) > 0);
            p.terminate();
            QVERIFY(p.waitForFinished(10000));
            return;
        }
        // A refused row must exit nonzero, not necessarily with 2, and its message must name the
        // flag that would allow the upstream.
        p.start(TALVIO_RELAY_BINARY, all);
        QVERIFY(p.waitForFinished(10000));
        QVERIFY(p.exitCode() != 0);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(err.contains("--allow-insecure-upstream"), qPrintable(err));
        QVERIFY(!err.contains("sk-live-123456"));
    }

    // Started with the soft limit on open files a service manager or shell usually gives (1024),
    // or any other below the hard limit, the relay raises it to the hard limit, and says so when
    // that is less than its connections need.
    void raisesItsOpenFileLimit_data()
    {
        // soft and hard are set on the child before it runs; expected is the soft limit the relay
        // must end up with; warns is whether it prints the open-files warning.
        QTest::addColumn<int>("soft");
        QTest::addColumn<int>("hard");
        QTest::addColumn<int>("maxConnections");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("warns");
        // At 10,000 connections a hard limit of 20,000 still draws the warning, while at 5,000 it
        // does not, so the relay's need is more than one descriptor per connection.
        QTest::newRow("10,000 connections, hard limit 20,000")
            << 1024 << 20000 << 10000 << 20000 << true;
        QTest::newRow("5,000 connections, hard limit 20,000")
            << 1024 << 20000 << 5000 << 20000 << false;
        QTest::newRow("hard limit 4,096") << 1024 << 4096 << 5000 << 4096 << true;
        // A soft limit of 15,000 already covers 5,000 connections, yet it is still raised to
        // 20,000: the relay raises to the hard limit whenever it is below it.
        QTest::newRow("soft limit already above the need")
            << 15000 << 20000 << 5000 << 20000 << false;
    }
    void raisesItsOpenFileLimit()
    {
        QFETCH(int, soft);
        QFETCH(int, hard);
        QFETCH(int, maxConnections);
        QFETCH(int, expected);
        QFETCH(bool, warns);
        rlimit own{};
        getrlimit(RLIMIT_NOFILE, &own);
        // Without root the child cannot set a hard limit above the test's own, so the modifier's
        // setrlimit would fail and the row would measure nothing.
        if (own.rlim_max < rlim_t(hard) && geteuid() != 0)
            QSKIP("the hard limit on open files here is lower than this case needs");
        QProcess relayProcess;
        // The modifier runs in the child after fork and before exec, so the limits apply to the
        // relay alone, not to the test process.
        relayProcess.setChildProcessModifier([soft, hard] {
            const rlimit limit{rlim_t(soft), rlim_t(hard)};
            setrlimit(RLIMIT_NOFILE, &limit);
        });
        QString err;
        const int port =
            startRelay(relayProcess, {"--max-connections", QString::number(maxConnections)}, &err);
        QVERIFY(port > 0);
        // The Linux limits table lists soft then hard per resource; the soft column must be the
        // expected value and the hard one unchanged.
        QFile limits(QStringLiteral("/proc/%1/limits").arg(relayProcess.processId()));
        QVERIFY(limits.open(QIODevice::ReadOnly));
        const QString table = QString::fromUtf8(limits.readAll());
        const auto row = QRegularExpression("Max open files +(\\d+) +(\\d+)").match(table);
        QVERIFY2(row.hasMatch(), qPrintable(table));
        QCOMPARE(row.captured(1).toInt(), expected);
        QCOMPARE(row.captured(2).toInt(), hard);
        relayProcess.terminate();
        QVERIFY(relayProcess.waitForFinished(30000));
        // err holds only what was written before the listening line, so the warning must come out
        // before the relay starts listening.
        QCOMPARE(err.contains("open files"), warns);
        if (warns)
            QVERIFY2(err.contains(QString::number(expected)), qPrintable(err));
    }

    // Under a limit on open files far below what its connections could take, many clients at
    // once, each needing a second descriptor for the upstream: the relay takes only as many
    // connections as it has descriptors for and holds the rest at accept, so every request is
    // answered by the upstream (never 502 for a connect that found no descriptor) and none is
    // lost.
    void moreClientsThanOpenFilesAreHeldAtAccept()
    {
        FakeUpstream upstream;
        // The 200 ms delay keeps each upstream exchange open long enough for the 90 clients to
        // overlap.
        upstream.reply(
            200,
            R"({"choices":[{"index":0,"message":{"role":"assistant","content":"done"},"finish_reason":"stop"}]})",
            "application/json", std::chrono::milliseconds(200));
        QProcess relayProcess;
        // 90 clients each needing a client and an upstream descriptor would take about 180, far
        // more than 96, so the relay must hold some back.
        constexpr int kOpenFiles = 96, kClients = 90;
        relayProcess.setChildProcessModifier([] {
            const rlimit limit{rlim_t(kOpenFiles), rlim_t(kOpenFiles)};
            setrlimit(RLIMIT_NOFILE, &limit);
        });
        const QString url = QString::fromStdString(upstream.url("/v1"));
        // Chat and transcription both go to the fake upstream, so no built-in recogniser is
        // loaded; the test expects every request to reach the upstream, so rate limiting must turn
        // none away.
        const int port = startRelay(relayProcess, {"--chat", "openai", "--chat-url", url + "/chat",
                                                   "--stt", "openai", "--stt-url", url + "/stt",
                                                   "--rate-limit", "0", "--threads", "2"});
        QVERIFY(port > 0);

        // Every client opens its connection first, so that all of them are there at once.
        std::vector<std::future<int>> answers;
        for (int i = 0; i < kClients; ++i) {
            // launch::async gives each client its own thread at once; a missing response counts as
            // -1.
            answers.push_back(std::async(std::launch::async, [port] {
                TestClient client(port);
                auto res =
                    postService(client, "openai-gpt", chatBody("gpt-4", "hi"), "application/json");
                return res ? res->status : -1;
            }));
        }
        // Counts answers per status; on failure the message reads like "88x200 2x502 ".
        std::map<int, int> statuses;
        for (auto &answer : answers)
            ++statuses[answer.get()];
        QString seen;
        for (const auto &[status, n] : statuses)
            seen += QStringLiteral("%1x%2 ").arg(n).arg(status);
        QVERIFY2(statuses[200] == kClients, qPrintable(seen));
        // Exactly one upstream request per client: none lost and none sent twice.
        QCOMPARE(upstream.requests().size(), std::size_t(kClients));

        // It did have to hold clients back, and it serves on afterwards.
        TestClient client(port);
        // The descriptors rejection counter above zero proves clients really were held at accept,
        // and the answer itself shows the relay still serves afterwards.
        auto metrics = client.Get("/metrics");
        QVERIFY(metrics);
        const auto held =
            QRegularExpression("talvio_relay_rejections_total\\{reason=\"descriptors\"\\} (\\d+)")
                .match(QString::fromStdString(metrics->body));
        QVERIFY2(held.hasMatch() && held.captured(1).toInt() > 0, metrics->body.c_str());
        relayProcess.terminate();
        QVERIFY(relayProcess.waitForFinished(30000));
    }

    void sigtermFinishesRequestsInFlightAndRefusesNewOnes()
    {
        FakeUpstream upstream;
        // The 1.5 s delay keeps the chat request in flight while SIGTERM arrives.
        upstream.reply(
            200,
            R"({"choices":[{"index":0,"message":{"role":"assistant","content":"done"},"finish_reason":"stop"}]})",
            "application/json", std::chrono::milliseconds(1500));
        QProcess relayProcess;
        const int port = startRelay(relayProcess,
                                    {"--chat", "openai", "--chat-url",
                                     QString::fromStdString(upstream.url("/v1/chat/completions"))});
        QVERIFY(port > 0);

        auto inFlight = std::async(std::launch::async, [port] {
            TestClient client(port);
            auto res =
                postService(client, "openai-gpt", chatBody("gpt-4", "hi"), "application/json");
            return res ? res->status : -1;
        });
        // Waits until the upstream has the request, so the signal lands while it is in flight
        // rather than before the relay received it.
        QTRY_COMPARE_WITH_TIMEOUT(upstream.requests().size(), size_t(1), 10000);

        ::kill(static_cast<pid_t>(relayProcess.processId()), SIGTERM);
        // After 300 ms the listening socket must be closed: a new connection within the 2 s
        // connect timeout gets no response at all.
        QTest::qWait(300);
        httplib::Client late("127.0.0.1", port);
        late.set_connection_timeout(2);
        auto refused = late.Get("/healthz");
        QVERIFY2(!refused, "a stopping relay must not accept new connections");

        // The request that was in flight still ends with 200, and only then does the relay exit
        // normally with code 0.
        QCOMPARE(inFlight.get(), 200);
        QVERIFY(relayProcess.waitForFinished(10000));
        QCOMPARE(relayProcess.exitStatus(), QProcess::NormalExit);
        QCOMPARE(relayProcess.exitCode(), 0);
    }

    void sigtermAsSoonAsListeningStops()
    {
        // The stop request can arrive before the accept loop runs; it must not be lost.
        for (int i = 0; i < 3; ++i) {
            QProcess relayProcess;
            // Repeated three times because the race between the signal and the accept loop depends
            // on timing; --chat none leaves no upstream to set up.
            QVERIFY(startRelay(relayProcess, {"--chat", "none"}) > 0);
            ::kill(static_cast<pid_t>(relayProcess.processId()), SIGTERM);
            QVERIFY(relayProcess.waitForFinished(10000));
            QCOMPARE(relayProcess.exitStatus(), QProcess::NormalExit);
            QCOMPARE(relayProcess.exitCode(), 0);
        }
    }

    void defaultsServeTheAppWithoutConfiguration()
    {
        // Same defaults as a bare `talvio-relay`, on a free port: both built-in engines answer.
        QProcess relayProcess;
        // No extra arguments, so startRelay's loopback port 0 is the only option given.
        const int port = startRelay(relayProcess, {});
        QVERIFY(port > 0);
        TestClient client(port);
        // Built-in speech answers 200 with MP3, and a 415 from transcription, rather than a failed
        // request, shows the second built-in engine answers as well.
        auto speech = postSpeech(client, "Hello from the relay");
        QVERIFY(speech);
        QCOMPARE(speech->status, 200);
        auto text = postTranscription(client, speech->body); // MP3 is not what the recogniser takes
        QVERIFY(text);
        QCOMPARE(text->status, 415);
        ::kill(static_cast<pid_t>(relayProcess.processId()), SIGTERM);
        QVERIFY(relayProcess.waitForFinished(10000));
        QCOMPARE(relayProcess.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(RelayProcessTest)
#include "tst_relay_process.moc"
