/*
 * Drives OpenAIWhisperAPI against a scripted FakeRelay: the exact multipart body it streams, a
 * fresh boundary per request, the console lines it prints and how each reply becomes a transcript
 * or a RelayFailure. Fixture wires relay, platform, transport and client together, and Outcome
 * gathers both callbacks of one transcribe call. Each test writes a recording, calls transcribe,
 * then waits on the event loop and compares the outcome. Further tests cover reply size and
 * timeout limits, unreadable paths, two requests in flight, script conversion by preferred locale
 * and a client destroyed with a request pending.
 */
#include "relaytestsupport.h"
#include "services/openaiwhisperapi.h"
#include "services/relaytransport.h"
#include "support/consolecapture.h"
#include "support/fakeplatform.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// What reached the caller of one transcribe call.
struct Outcome {
    // Transcripts and failure descriptions are kept apart so a test can tell which callback ran
    // and how often.
    QStringList transcripts;
    QStringList failures;
    // The whole RelayFailure is kept for the checks on kind, status and wait.
    QList<RelayFailure> relayFailures;
    // The sum of both lists, so tests can demand exactly one callback of either kind.
    int calls() const { return int(transcripts.size() + failures.size()); }
};

class Fixture {
public:
    // client is declared after relay, platform and network, so they exist before its initializer
    // uses them.
    explicit Fixture(std::chrono::milliseconds timeout = relay::defaultTransferTimeout)
        : client(network, *platform.context().scripts, settingsFor(relay, timeout))
    {}

    // Writes under the platform root and returns the path; the default name means repeated calls
    // reuse take.wav.
    QString writeAudio(const QByteArray &bytes, const QString &name = "take.wav")
    {
        const QString path = platform.root() + '/' + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    // The callbacks append through a reference, so the Outcome must outlive the request.
    void transcribe(const QString &path, Outcome &outcome,
                    std::optional<Language> language = std::nullopt)
    {
        client.transcribe(
            path, language, [&outcome](const QString &text) { outcome.transcripts << text; },
            [&outcome](const RelayFailure &failure) {
                outcome.failures << failure.description;
                outcome.relayFailures << failure;
            });
    }

    FakeRelay relay;
    FakePlatform platform;
    RelayTransport network;
    OpenAIWhisperAPI client;
};

// Returns empty bytes when Content-Type lacks the multipart prefix, which makes the boundary
// checks that follow fail.
QByteArray boundaryOf(const RecordedRequest &request)
{
    const QByteArray contentType = request.header("Content-Type");
    const QByteArray prefix = "multipart/form-data; boundary=";
    return contentType.startsWith(prefix) ? contentType.mid(prefix.size()) : QByteArray();
}

} // namespace

class TestWhisper : public QObject {
    Q_OBJECT
private slots:
    void init() { m_console.clear(); }
    void multipartBytes_data();
    void multipartBytes();
    void boundaryDiffersPerRequest();
    void printsAudioUrl();
    void replies_data();
    void replies();
    void transportFailures_data();
    void transportFailures();
    void unreadableFile_data();
    void unreadableFile();
    void twoRequestsInFlight();
    void transcriptIsScriptConverted_data();
    void transcriptIsScriptConverted();
    void destroyedClientCallsNothing();
    void errorReplies_data();
    void errorReplies();

private:
    ConsoleCapture m_console;
};

void TestWhisper::multipartBytes_data()
{
    QTest::addColumn<QByteArray>("audio");
    QTest::addColumn<std::optional<Language>>("language");
    QTest::addColumn<QByteArray>("expected"); // "{B}" stands for the boundary

    // The recording includes a NUL, CR LF and "--B" bytes; the length 13 keeps the NUL, and since
    // the expected body copies the bytes unchanged, the client must not alter or split on them.
    const QByteArray audio("RIFF\x00\x01\r\n--B\xff", 13);
    // The parts come in a fixed order (model, then language if given, then the file last), and the
    // file part always says audio.m4a and audio/x-m4a whatever the recording's name.
    const QByteArray model = "--{B}\r\n"
                             "Content-Disposition: form-data; name=\"model\"\r\n\r\n"
                             "whisper-1\r\n"
                             "--{B}\r\n";
    const QByteArray fileHead =
        "Content-Disposition: form-data; name=\"file\"; filename=\"audio.m4a\"\r\n"
        "Content-Type: audio/x-m4a\r\n\r\n";
    const QByteArray end = "\r\n--{B}--\r\n";

    QTest::newRow("no language") << audio << std::optional<Language>()
                                 << model + fileHead + audio + end;
    QTest::newRow("Japanese") << audio << std::optional<Language>(Language::Japanese)
                              << model +
                                     "Content-Disposition: form-data; name=\"language\"\r\n\r\n"
                                     "ja\r\n"
                                     "--{B}\r\n" +
                                     fileHead + audio + end;
    // An empty recording still gets a file part, with nothing between its head and the closing
    // boundary.
    QTest::newRow("empty file") << QByteArray() << std::optional<Language>()
                                << model + fileHead + end;
    // Streamed from the file in many pieces: every byte in its place, none twice.
    QByteArray long_(3'000'000, Qt::Uninitialized);
    for (qsizetype i = 0; i < long_.size(); ++i)
        long_[i] = char((i * 7919) >> 3);
    QTest::newRow("3 MB recording")
        << long_ << std::optional<Language>() << model + fileHead + long_ + end;
}

void TestWhisper::multipartBytes()
{
    QFETCH(QByteArray, audio);
    QFETCH(std::optional<Language>, language);
    QFETCH(QByteArray, expected);

    Fixture fixture;
    Outcome outcome;
    fixture.transcribe(fixture.writeAudio(audio), outcome, language);
    QVERIFY(fixture.relay.waitForRequests(1));

    const RecordedRequest &request = fixture.relay.requests().first();
    const QByteArray boundary = boundaryOf(request);
    // The boundary is "Boundary-" followed by an uppercase version-4 UUID: the third group starts
    // with 4 and the fourth with 8, 9, A or B.
    QVERIFY2(QRegularExpression("^Boundary-[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-"
                                "[0-9A-F]{12}$")
                 .match(QString::fromLatin1(boundary))
                 .hasMatch(),
             boundary.constData());
    // replace fills every {B} placeholder with the real boundary, and the body is then compared
    // byte for byte.
    QCOMPARE(request.body, expected.replace("{B}", boundary));
}

void TestWhisper::boundaryDiffersPerRequest()
{
    Fixture fixture;
    Outcome first;
    Outcome second;
    const QString path = fixture.writeAudio("audio");
    fixture.transcribe(path, first);
    fixture.transcribe(path, second);
    QVERIFY(fixture.relay.waitForRequests(2));

    const QByteArray a = boundaryOf(fixture.relay.requests().at(0));
    const QByteArray b = boundaryOf(fixture.relay.requests().at(1));
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    QVERIFY(a != b);
    // The second body opens with its own boundary, not the first request's.
    QVERIFY(fixture.relay.requests().at(1).body.startsWith("--" + b + "\r\n"));
}

void TestWhisper::printsAudioUrl()
{
    Fixture fixture;
    Outcome outcome;
    const QString path = fixture.writeAudio("audio", "take-1.wav");
    QVERIFY(path.startsWith('/'));
    fixture.transcribe(path, outcome);

    QCOMPARE(m_console.lines().last(), "Audio URL: file://" + path);
}

void TestWhisper::errorReplies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("retryAfter"); // empty: no header
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QString>("described");
    // With -1 for both bounds, retryAfterSeconds must be exactly -1, meaning no wait was given or
    // it did not parse.
    QTest::addColumn<int>("leastWait"); // -1: none given
    QTest::addColumn<int>("mostWait");

    const QByteArray busyWords = R"({"error":{"message":"engine busy"}})";
    QTest::newRow("busy, seconds to wait")
        << 503 << busyWords << QByteArray("7") << true << "engine busy" << 7 << 7;
    QTest::newRow("busy, no wait given, no words")
        << 503 << QByteArray() << QByteArray() << true << "The relay is busy." << -1 << -1;
    // An HTTP-style date one minute ahead ("GMT" in place of "+0000"); the row accepts 50 to 60
    // seconds to allow for time passing before the reply is read.
    const QByteArray inAMinute = QDateTime::currentDateTimeUtc()
                                     .addSecs(60)
                                     .toString(Qt::RFC2822Date)
                                     .replace("+0000", "GMT")
                                     .toLatin1();
    QTest::newRow("busy, a date to wait for")
        << 503 << busyWords << inAMinute << true << "busy" << 50 << 60;
    QTest::newRow("busy, a wait that does not parse")
        << 503 << busyWords << QByteArray("soon") << true << "busy" << -1 << -1;
    QTest::newRow("error page without words")
        << 502 << QByteArray("<html>Bad gateway</html>") << QByteArray() << false
        << "The relay answered 502 (Bad Gateway)." << -1 << -1;
    QTest::newRow("relay's own words")
        << 400 << QByteArray(R"({"error":{"message":"Invalid file."}})") << QByteArray() << false
        << "Invalid file." << -1 << -1;
    QTest::newRow("words as a plain string") << 413 << QByteArray(R"({"error":"too large"})")
                                             << QByteArray() << false << "too large" << -1 << -1;
}

// An error reply is described by the relay's words or by its status, never by what its body
// lacks; 503 is busy, with the wait the relay asked for.
void TestWhisper::errorReplies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, retryAfter);
    QFETCH(bool, busy);
    QFETCH(QString, described);
    QFETCH(int, leastWait);
    QFETCH(int, mostWait);

    Fixture fixture;
    ScriptedReply reply = ScriptedReply::bytes(status, body, "application/json");
    if (!retryAfter.isEmpty())
        reply.headers << qMakePair(QByteArray("Retry-After"), retryAfter);
    fixture.relay.enqueue(reply);
    Outcome outcome;
    fixture.transcribe(fixture.writeAudio("audio"), outcome);
    QTRY_COMPARE(outcome.calls(), 1);

    QCOMPARE(outcome.relayFailures.size(), 1);
    const RelayFailure &failure = outcome.relayFailures.first();
    // Only 503 is busy and counts as a network failure; other statuses are errorStatus and do not.
    QCOMPARE(failure.kind, busy ? RelayFailure::Kind::busy : RelayFailure::Kind::errorStatus);
    QCOMPARE(failure.isNetwork(), busy);
    QCOMPARE(failure.status, status);
    QVERIFY2(failure.description.contains(described), qPrintable(failure.description));
    QVERIFY2(!failure.description.contains("member"), qPrintable(failure.description));
    QVERIFY(failure.retryAfterSeconds >= leastWait && failure.retryAfterSeconds <= mostWait);
    QCOMPARE(m_console.lines().last(), "Error: " + failure.description);
}

void TestWhisper::replies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("transcript"); // null: failure expected

    // A string "text" member is a transcript whatever the status, 404 and 500 included, and it is
    // passed on untrimmed; a non-string text, an array, non-JSON, an empty body or an error object
    // is a failure.
    QTest::newRow("text") << 200 << QByteArray(R"({"text":"Hello there."})") << "Hello there.";
    QTest::newRow("error status with a text")
        << 500 << QByteArray(R"({"text":"still taken"})") << "still taken";
    QTest::newRow("status 404 with a text") << 404 << QByteArray(R"({"text":"x"})") << "x";
    QTest::newRow("empty text") << 200 << QByteArray(R"({"text":""})") << "";
    QTest::newRow("other members, untrimmed")
        << 200 << QByteArray(R"({"language":"en","text":"  spaced \n","duration":1.5})")
        << "  spaced \n";
    QTest::newRow("provider error object")
        << 400 << QByteArray(R"({"error":{"message":"Invalid file format."}})") << QString();
    QTest::newRow("text is a number") << 200 << QByteArray(R"({"text":5})") << QString();
    QTest::newRow("text is null") << 200 << QByteArray(R"({"text":null})") << QString();
    QTest::newRow("array") << 200 << QByteArray(R"([{"text":"a"}])") << QString();
    QTest::newRow("not JSON") << 200 << QByteArray("<html>Bad gateway</html>") << QString();
    QTest::newRow("empty body") << 200 << QByteArray() << QString();
}

void TestWhisper::replies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, transcript);

    Fixture fixture;
    fixture.relay.enqueue(ScriptedReply::json(status, body));
    Outcome outcome;
    fixture.transcribe(fixture.writeAudio("audio"), outcome);
    QTRY_COMPARE(outcome.calls(), 1);
    settle();

    // The count is checked again after settle(), so a second callback arriving then fails the
    // test.
    QCOMPARE(outcome.calls(), 1);
    if (transcript.isNull()) {
        QCOMPARE(outcome.failures.size(), 1);
        // A failure is printed as "Error: " followed by the same description the callback
        // received.
        QCOMPARE(m_console.lines().last(), "Error: " + outcome.failures.first());
    } else {
        QCOMPARE(outcome.transcripts, QStringList{transcript});
        QVERIFY(!m_console.anyStartsWith("Error"));
    }
}

void TestWhisper::transportFailures_data()
{
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<QString>("description"); // empty: any

    ScriptedReply huge = ScriptedReply::json(200, R"({"text":"a"})");
    // 17 MiB is announced against the 16 MiB bound, and the connection is then held, so only the
    // announced length can trip it.
    huge.announcedLength = 17 * relay::mebibyte;
    huge.ending = ScriptedReply::Ending::holdAfterBody;
    ScriptedReply stalled = ScriptedReply::json(200, R"({"text":"a"})");
    // The body {"text":"a"} is 12 bytes but 40 are announced, so the reply stalls mid-body until
    // the timeout.
    stalled.announcedLength = 40;
    stalled.ending = ScriptedReply::Ending::holdAfterBody;

    QTest::newRow("connection dropped") << ScriptedReply::dropped() << QString();
    QTest::newRow("closed mid-body")
        << ScriptedReply::truncated(200, R"({"text":"cut)", 100) << QString();
    QTest::newRow("announced past 16 MiB") << huge << "The reply is larger than 16 MiB.";
    QTest::newRow("streamed past 16 MiB")
        << ScriptedReply::endless() << "The reply is larger than 16 MiB.";
    QTest::newRow("silence past the timeout")
        << ScriptedReply::silent() << "The request timed out.";
    QTest::newRow("silence mid-body") << stalled << "The request timed out.";
}

void TestWhisper::transportFailures()
{
    QFETCH(ScriptedReply, reply);
    QFETCH(QString, description);

    // A 300 ms transfer timeout makes both silence rows end quickly.
    Fixture fixture(300ms);
    fixture.relay.setDefaultReply(reply);
    Outcome outcome;
    fixture.transcribe(fixture.writeAudio("audio"), outcome);
    QTRY_COMPARE(outcome.calls(), 1);
    settle();

    QCOMPARE(outcome.calls(), 1);
    QCOMPARE(outcome.failures.size(), 1);
    if (!description.isEmpty())
        QCOMPARE(outcome.failures.first(), description);
    QCOMPARE(m_console.lines().last(), "Error: " + outcome.failures.first());
    // The endless body was cut off near the bound, not read to its end.
    QVERIFY(fixture.relay.endlessBytesSent() < 64 * relay::mebibyte);
}

void TestWhisper::unreadableFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << "missing.wav";
    // "." names the platform root folder itself, a path that exists but is not a file.
    QTest::newRow("a folder") << ".";
}

void TestWhisper::unreadableFile()
{
    QFETCH(QString, name);

    Fixture fixture;
    Outcome outcome;
    fixture.transcribe(fixture.platform.root() + '/' + name, outcome);

    // The read error is printed while transcribe runs, but the failure callback only arrives
    // later, and no Audio URL line is printed for a recording that could not be read.
    QCOMPARE(outcome.calls(), 0); // never inside transcribe
    QVERIFY(m_console.lines().last().startsWith("Error reading audio data: "));
    QVERIFY(m_console.lines().last().size() > QString("Error reading audio data: ").size());
    QTRY_COMPARE(outcome.failures.size(), 1);
    settle();
    QCOMPARE(outcome.calls(), 1);
    QVERIFY(fixture.relay.requests().isEmpty());
    QVERIFY(!m_console.anyStartsWith("Audio URL: "));
}

void TestWhisper::twoRequestsInFlight()
{
    Fixture fixture;
    ScriptedReply slow = ScriptedReply::json(200, R"({"text":"first"})");
    slow.delay = 300ms;
    fixture.relay.enqueue(slow);
    fixture.relay.enqueue(ScriptedReply::json(200, R"({"text":"second"})"));
    QStringList order;
    Outcome first;
    Outcome second;
    const QString path = fixture.writeAudio("audio");
    fixture.client.transcribe(path, std::nullopt, [&](const QString &text) {
        first.transcripts << text;
        order << "first caller";
    });
    // Waiting for the first request makes the delayed reply go to the first caller; the second
    // caller is then answered first, so requests are not queued behind one another.
    QVERIFY(fixture.relay.waitForRequests(1));
    fixture.client.transcribe(path, std::nullopt, [&](const QString &text) {
        second.transcripts << text;
        order << "second caller";
    });

    QTRY_COMPARE(order.size(), 2);
    QCOMPARE(first.transcripts, QStringList{"first"});
    QCOMPARE(second.transcripts, QStringList{"second"});
    QCOMPARE(order, (QStringList{"second caller", "first caller"}));
}

void TestWhisper::transcriptIsScriptConverted_data()
{
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<QString>("expected");

    // The same sentence in traditional and in simplified characters; the preferred locale decides
    // which form the caller gets.
    const QString traditional = QString::fromUtf8("我們說話時，這個應用會記錄筆記。");
    const QString simplified = QString::fromUtf8("我们说话时，这个应用会记录笔记。");
    // English and zh-Hans readers get simplified characters, a zh-Hant reader keeps traditional,
    // and text without such characters passes unchanged.
    QTest::newRow("English reader gets simplified") << "en-Latn-US" << traditional << simplified;
    QTest::newRow("simplified reader gets simplified") << "zh-Hans-CN" << traditional << simplified;
    QTest::newRow("traditional reader keeps traditional")
        << "zh-Hant-TW" << traditional << traditional;
    QTest::newRow("other text unchanged") << "en-Latn-US"
                                          << "Hello."
                                          << "Hello.";
}

void TestWhisper::transcriptIsScriptConverted()
{
    QFETCH(QString, preferred);
    QFETCH(QString, transcript);
    QFETCH(QString, expected);

    Fixture fixture;
    // The preferred locale is set before the request is made.
    fixture.platform.locale.preferred = {preferred};
    fixture.relay.enqueue(ScriptedReply::json(
        200, QJsonDocument(QJsonObject{{"text", transcript}}).toJson(QJsonDocument::Compact)));
    Outcome outcome;
    fixture.transcribe(fixture.writeAudio("audio"), outcome);

    QTRY_COMPARE(outcome.transcripts, QStringList{expected});
}

void TestWhisper::destroyedClientCallsNothing()
{
    FakeRelay relay;
    relay.setDefaultReply(ScriptedReply::silent());
    FakePlatform platform;
    RelayTransport network;
    Outcome outcome;
    {
        // The client lives only in the inner scope, with a 200 ms timeout, and the silent relay
        // keeps its request open.
        OpenAIWhisperAPI client(network, *platform.context().scripts, settingsFor(relay, 200ms));
        QFile file(platform.root() + "/a.wav");
        file.open(QIODevice::WriteOnly);
        file.write("a");
        file.close();
        client.transcribe(
            file.fileName(), std::nullopt, [&](const QString &t) { outcome.transcripts << t; },
            [&](const RelayFailure &e) { outcome.failures << e.description; });
        QVERIFY(relay.waitForRequests(1));
    }
    // settle(400) runs past the 200 ms timeout, so a timeout still tied to the destroyed client
    // would have produced a callback or an Error line.
    settle(400); // past the transfer timeout

    QCOMPARE(outcome.calls(), 0);
    QVERIFY(!m_console.anyStartsWith("Error"));
}

QTEST_GUILESS_MAIN(TestWhisper)
#include "test_whisper.moc"
