// The relay connection runs on its own thread: a recording is sent while the main thread is
// busy, every outcome still reaches its caller on the main thread, and whatever the relay
// sends (without end, or a byte at a time) ends at the size bound or the total deadline.
#include "relaytestsupport.h"
#include "services/azuretexttospeechapi.h"
#include "services/openaigptapi.h"
#include "services/openaiwhisperapi.h"
#include "services/relaytransport.h"
#include "support/consolecapture.h"
#include "support/fakeplatform.h"
#include "support/hostilerelay.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QThread>
#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

// Points the request at the hostile relay's own URL, keeps the default per-transfer timeout and
// takes the total deadline from the caller, so hostileReplies can cut it to 1.5 s while the upload
// tests keep 20 s or the default.
RelayRequestSettings settingsFor(const HostileRelay &relay, std::chrono::milliseconds deadline)
{
    return RelayRequestSettings{relay.url().toString(), relay::defaultTransferTimeout, deadline};
}

// Only the length of the file counts: every byte is the same value, and the sizes used (6,000,000
// and 5,760,044 bytes) make uploads long enough that a send depending on the main thread would not
// finish.
QString writeFile(const QString &path, qint64 size)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray(size, '\x11'));
    return path;
}

// Compares the calling thread with the application object's thread; callbacks use it to record
// where an outcome was delivered.
bool onMainThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

class TestRelayTransport : public QObject {
    Q_OBJECT
private slots:
    // Clearing the capture before each test lets lines().last() refer only to output from the test
    // now running.
    void init() { m_console.clear(); }
    void networkRunsOffTheMainThread();
    void uploadProceedsWhileTheMainThreadIsBusy();
    void fullLengthUploadsOneAfterAnother();
    void outcomesArriveOnTheMainThread_data();
    void outcomesArriveOnTheMainThread();
    void hostileReplies_data();
    void hostileReplies();
    void refusedRecordings_data();
    void refusedRecordings();
    void destroyedTransportCallsNothing();

private:
    ConsoleCapture m_console;
};

void TestRelayTransport::networkRunsOffTheMainThread()
{
    RelayTransport transport;
    // The network thread is already running once the transport is constructed, and it is a thread
    // other than the application's.
    QVERIFY(transport.networkThread()->isRunning());
    QVERIFY(transport.networkThread() != QCoreApplication::instance()->thread());
}

void TestRelayTransport::uploadProceedsWhileTheMainThreadIsBusy()
{
    HostileRelay relay(HostileRelay::Behaviour::soundNote); // on a thread of its own
    FakePlatform platform;
    RelayTransport transport;
    OpenAIWhisperAPI client(transport, *platform.context().scripts,
                            settingsFor(relay, relay::defaultTotalDeadline));
    const QString path = writeFile(platform.root() + "/long.wav", 6 * 1000 * 1000);
    QStringList transcripts;
    client.transcribe(path, std::nullopt, [&](const QString &text) {
        QVERIFY(onMainThread());
        transcripts << text;
    });

    // The main thread turns no event loop here: the whole 6 MB body must still reach the relay
    // (it counts a request once its body is complete).
    QElapsedTimer busy;
    busy.start();
    // Sleeps instead of using QTRY so that the main thread processes no events; the loop ends when
    // the relay has counted the post or after 10 s, and an upload that needed the main thread
    // would leave posts() at 0.
    while (relay.posts() == 0 && busy.elapsed() < 10'000)
        QThread::msleep(5);
    QCOMPARE(relay.posts(), 1);
    // No events have run yet, so the transcript cannot have been delivered; QTRY_COMPARE then
    // turns the event loop and lets it arrive.
    QVERIFY(transcripts.isEmpty()); // the outcome waits for the main thread
    QTRY_COMPARE(transcripts, QStringList{"a sound note"});
}

void TestRelayTransport::fullLengthUploadsOneAfterAnother()
{
    // Three minutes of recording each (5.76 MB), the second sent as soon as the first is
    // answered, through the same transport: neither may stall behind the other.
    HostileRelay relay(HostileRelay::Behaviour::soundNote);
    FakePlatform platform;
    RelayTransport transport;
    OpenAIWhisperAPI client(transport, *platform.context().scripts, settingsFor(relay, 20s));
    const QString path = writeFile(platform.root() + "/three-minutes.wav", 5'760'044);
    QStringList transcripts;
    QStringList failures;
    // Held in a std::function so the success callback can call it again: each transcript starts
    // the next upload until three have arrived, and a failure ends the chain.
    std::function<void()> send = [&] {
        client.transcribe(
            path, std::nullopt,
            [&](const QString &text) {
                transcripts << text;
                if (transcripts.size() < 3)
                    send();
            },
            [&](const RelayFailure &failure) { failures << failure.description; });
    };
    send();
    // Waits up to 60 s for three transcripts, but stops early at the first failure so a stall is
    // reported by its description rather than as a timeout.
    QTRY_VERIFY_WITH_TIMEOUT(transcripts.size() == 3 || !failures.isEmpty(), 60'000);
    QCOMPARE(failures, QStringList());
    QCOMPARE(transcripts, QStringList({"a sound note", "a sound note", "a sound note"}));
    // Three posts for three transcripts shows no upload was sent twice.
    QCOMPARE(relay.posts(), 3);
}

void TestRelayTransport::outcomesArriveOnTheMainThread_data()
{
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("answered") << true;
    QTest::newRow("connection refused") << false;
}

void TestRelayTransport::outcomesArriveOnTheMainThread()
{
    QFETCH(bool, succeeds);

    FakeRelay relay;
    // One default reply with both "text" and "choices" members serves all three clients, whichever
    // request reaches the relay first.
    relay.setDefaultReply(ScriptedReply::json(200, R"({"text":"a","choices":[]})"));
    FakePlatform platform;
    RelayTransport transport;
    RelayRequestSettings settings = ::settingsFor(relay);
    if (!succeeds)
        settings.baseUrl = QStringLiteral("http://127.0.0.1:1/");
    OpenAIWhisperAPI whisper(transport, *platform.context().scripts, settings);
    OpenAIGPTAPI gpt(transport, settings);
    AzureTextToSpeechAPI speech(transport, *platform.context().folders, settings);

    QStringList threads;
    auto note = [&threads](const char *who) { threads << (onMainThread() ? "main" : who); };
    const QString path = writeFile(platform.root() + "/take.wav", 100);
    whisper.transcribe(
        path, std::nullopt, [&](const QString &) { note("whisper"); },
        [&](const RelayFailure &) { note("whisper"); });
    gpt.requestCompletion("Hi", GPTModel::gpt4, [&](const QString &) { note("gpt"); });
    speech.synthesize("v", "Hello", "chat", [&](const SynthesisResult &) { note("speech"); });
    // Even a refused connection reports later, never from inside the calls above.
    QVERIFY(threads.isEmpty()); // never inside the call

    QTRY_COMPARE(threads.size(), 3);
    settle();
    QCOMPARE(threads, QStringList({"main", "main", "main"}));
    // Once every outcome has arrived, the transport holds no request.
    QCOMPARE(transport.inFlight(), 0);
}

void TestRelayTransport::hostileReplies_data()
{
    QTest::addColumn<HostileRelay::Behaviour>("behaviour");
    QTest::addColumn<QString>("line");

    // Each behaviour is paired with the last console line it must produce; the GPT reply bound is
    // 16 MiB.
    QTest::newRow("endless chunked")
        << HostileRelay::Behaviour::endlessChunked << "Error: The reply is larger than 16 MiB.";
    // Qt does not inflate it here: the compressed bytes are refused as the JSON they are not.
    QTest::newRow("gzip bomb") << HostileRelay::Behaviour::gzipBomb
                               << "Error: The reply is not JSON: illegal value.";
    QTest::newRow("one byte every 200 ms")
        << HostileRelay::Behaviour::trickle
        << "Error: The request timed out: no complete reply within 1.5 s.";
}

void TestRelayTransport::hostileReplies()
{
    QFETCH(HostileRelay::Behaviour, behaviour);
    QFETCH(QString, line);

    HostileRelay relay(behaviour);
    RelayTransport transport;
    // With a 1500 ms total deadline, the trickle row (one byte every 200 ms) gets about seven
    // bytes before the deadline ends it.
    OpenAIGPTAPI gpt(transport, settingsFor(relay, 1500ms));
    QStringList replies;
    QElapsedTimer clock;
    clock.start();
    gpt.requestCompletion("Hi", GPTModel::gpt4, [&](const QString &text) { replies << text; });
    QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 1, 10'000);
    settle();

    // A failed completion reaches the caller as one empty text, with the reason printed to the
    // console.
    QCOMPARE(replies, QStringList{QString()});
    QCOMPARE(m_console.lines().last(), line);
    // Under 5 s although the wait allowed 10 s, so the deadline, not the test timeout, ended the
    // request.
    QVERIFY(clock.elapsed() < 5'000);
    // Cut off near the bound: Qt holds back the rest, so the relay gets little further.
    QVERIFY2(relay.bytesSent() < 64 * relay::mebibyte,
             qPrintable(QString::number(relay.bytesSent())));
}

void TestRelayTransport::refusedRecordings_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line");
    // One byte over relay::uploadLimit is enough to be refused.
    QTest::newRow("larger than the relay takes")
        << "large"
        << "Error reading audio data: The recording is larger than 25 MiB.";
    QTest::newRow("a FIFO") << "fifo"
                            << "Error reading audio data: Not a regular file.";
}

void TestRelayTransport::refusedRecordings()
{
    QFETCH(QString, kind);
    QFETCH(QString, line);

    FakeRelay relay;
    FakePlatform platform;
    RelayTransport transport;
    OpenAIWhisperAPI client(transport, *platform.context().scripts, ::settingsFor(relay));
    const QString path = platform.root() + "/take.wav";
    if (kind == "fifo") {
        // A named pipe that nothing writes to: reading it like a file would wait indefinitely, so
        // the refusal must come before any read.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // resize sets the length without writing the data, so the test does not have to write the
        // whole upload limit.
        QVERIFY(file.resize(relay::uploadLimit + 1)); // sparse: nothing is written
    }
    QStringList failures;
    client.transcribe(
        path, std::nullopt, [](const QString &) {},
        [&](const RelayFailure &failure) { failures << failure.description; });

    // The refusal line is checked straight after transcribe returns, before any event runs, while
    // the failure callback is only awaited afterwards.
    QCOMPARE(m_console.lines().last(), line);
    QTRY_COMPARE(failures.size(), 1);
    settle();
    QVERIFY(relay.requests().isEmpty());
}

void TestRelayTransport::destroyedTransportCallsNothing()
{
    FakeRelay relay;
    // A silent reply keeps the request open, so the transport is destroyed while it is still in
    // flight.
    relay.setDefaultReply(ScriptedReply::silent());
    int calls = 0;
    {
        RelayTransport transport;
        OpenAIGPTAPI gpt(transport, ::settingsFor(relay));
        gpt.requestCompletion("Hi", GPTModel::gpt4, [&calls](const QString &) { ++calls; });
        // Waiting until the relay has the request makes sure the inner scope ends with the request
        // already sent.
        QVERIFY(relay.waitForRequests(1));
    }
    settle();
    // Events run after the transport and client are gone, and the callback must not be called.
    QCOMPARE(calls, 0);
}

QTEST_GUILESS_MAIN(TestRelayTransport)
#include "test_relaytransport.moc"
