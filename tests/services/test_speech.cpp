/*
 * Drives AzureTextToSpeechAPI against a scripted FakeRelay through a RelayTransport, with files
 * written into a FakePlatform's temporary folder. Each test scripts one or more replies, calls
 * synthesize and waits on the event loop for the callback's SynthesisResult. A 2xx status saves
 * the body as a new uppercase-UUID .mp3 file, while any other status gives invalidResponse and
 * writes nothing. Transport failures, an unparsable URL and an unwritable folder each map to their
 * own error type, and two requests in flight finish independently.
 */
#include "relaytestsupport.h"
#include "services/azuretexttospeechapi.h"
#include "services/relaytransport.h"
#include "support/consolecapture.h"
#include "support/fakeplatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The client field is declared last, so relay, platform and network are already constructed when
// its initializer reads them; putting client earlier would pass it unconstructed objects.
class Fixture {
public:
    // The default timeout is used unless a test shortens it; transportFailures passes 300 ms so
    // silent replies end quickly.
    explicit Fixture(std::chrono::milliseconds timeout = relay::defaultTransferTimeout)
        : client(network, *platform.context().folders, settingsFor(relay, timeout))
    {}

    // The callback appends through a reference, so the list must outlive the request.
    void synthesize(QList<SynthesisResult> &results, const QString &text = "Hello")
    {
        client.synthesize("en-US-AriaNeural", text, "chat",
                          [&results](const SynthesisResult &result) { results << result; });
    }

    FakeRelay relay;
    FakePlatform platform;
    RelayTransport network;
    AzureTextToSpeechAPI client;
};

// Checks again after settle() so a second delivery for the same call fails the test.
void expectOneResult(const QList<SynthesisResult> &results)
{
    QTRY_COMPARE(results.size(), 1);
    settle();
    QCOMPARE(results.size(), 1);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A marker instead of empty bytes, so a missing file never matches an empty expected body such
    // as the "200 empty" row.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestSpeech : public QObject {
    Q_OBJECT
private slots:
    void statusRule_data();
    void statusRule();
    void bodyIsThePlainText_data();
    void bodyIsThePlainText();
    void everyCallWritesANewFile();
    void invalidUrlBeforeReturning();
    void transportFailures_data();
    void transportFailures();
    void unwritableFolder();
    void twoRequestsInFlight();

private:
    ConsoleCapture m_console;
};

void TestSpeech::statusRule_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("accepted");

    // Binary bytes including a NUL; the explicit length of 14 keeps the NUL from ending the array.
    const QByteArray audio("ID3\x04\x00\xff\xfb\x90\x00audio", 14);
    QTest::newRow("200 with audio") << 200 << audio << true;
    QTest::newRow("200 empty") << 200 << QByteArray() << true;
    QTest::newRow("204 empty") << 204 << QByteArray() << true;
    // 299 is accepted and 300 refused, so success is exactly the range 200 to 299.
    QTest::newRow("299") << 299 << audio << true;
    QTest::newRow("300") << 300 << audio << false;
    QTest::newRow("400") << 400 << QByteArray(R"({"error":"bad voice"})") << false;
    QTest::newRow("500") << 500 << audio << false;
}

void TestSpeech::statusRule()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, accepted);

    Fixture fixture;
    fixture.relay.enqueue(ScriptedReply::bytes(status, body, "audio/mpeg"));
    QList<SynthesisResult> results;
    fixture.synthesize(results);
    expectOneResult(results);

    const SynthesisResult &result = results.first();
    QCOMPARE(result.isSuccess(), accepted);
    if (accepted) {
        const QFileInfo file(result.filePath());
        // The file lands in the platform's temporary folder, named as an uppercase UUID with a
        // .mp3 suffix, and holds the reply body unchanged.
        QCOMPARE(file.absolutePath(), QDir(fixture.platform.temporaryFolder()).absolutePath());
        QVERIFY2(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}"
                                    "\\.mp3$")
                     .match(file.fileName())
                     .hasMatch(),
                 qPrintable(file.fileName()));
        QCOMPARE(readFile(result.filePath()), body);
    } else {
        QVERIFY(std::holds_alternative<AzureAPIError>(result.error()));
        QVERIFY(std::get<AzureAPIError>(result.error()) == AzureAPIError::invalidResponse);
        // A refused status leaves the temporary folder empty.
        QVERIFY(QDir(fixture.platform.temporaryFolder()).isEmpty());
    }
    QVERIFY(m_console.lines().isEmpty()); // the client prints nothing itself
}

void TestSpeech::bodyIsThePlainText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "Hello there.";
    QTest::newRow("markup-like and non-Latin")
        << QString::fromUtf8("<speak>Grüße & 你好 \"quoted\"</speak>\n");
    QTest::newRow("empty") << "";
}

void TestSpeech::bodyIsThePlainText()
{
    QFETCH(QString, text);

    Fixture fixture;
    fixture.relay.enqueue(ScriptedReply::bytes(200, "mp3"));
    QList<SynthesisResult> results;
    fixture.synthesize(results, text);
    expectOneResult(results);

    // The request body is the text's UTF-8 bytes unchanged: markup, quotes, the newline and the
    // empty row are not escaped or wrapped.
    QCOMPARE(fixture.relay.requests().first().body, text.toUtf8());
    QVERIFY(results.first().isSuccess());
}

void TestSpeech::everyCallWritesANewFile()
{
    Fixture fixture;
    // Identical audio twice still yields two distinct files, and each request carries the X-Region
    // header eastus.
    fixture.relay.setDefaultReply(ScriptedReply::bytes(200, "same audio"));
    QList<SynthesisResult> results;
    fixture.synthesize(results);
    fixture.synthesize(results);
    QTRY_COMPARE(results.size(), 2);

    QVERIFY(results.at(0).isSuccess() && results.at(1).isSuccess());
    QVERIFY(results.at(0).filePath() != results.at(1).filePath());
    QCOMPARE(QDir(fixture.platform.temporaryFolder()).entryList(QDir::Files).size(), 2);
    for (const RecordedRequest &request : fixture.relay.requests())
        QCOMPARE(request.header("X-Region"), QByteArray("eastus"));
}

void TestSpeech::invalidUrlBeforeReturning()
{
    FakeRelay relay;
    FakePlatform platform;
    RelayTransport network;
    AzureTextToSpeechAPI client(network, *platform.context().folders,
                                RelayRequestSettings{"http://[::1", relay::defaultTransferTimeout});
    QList<SynthesisResult> results;
    client.synthesize("v", "text", "chat", [&](const SynthesisResult &r) { results << r; });

    QCOMPARE(results.size(), 1);
    QVERIFY(std::get<AzureAPIError>(results.first().error()) == AzureAPIError::invalidURL);
    settle();
    QCOMPARE(results.size(), 1);
    QVERIFY(relay.requests().isEmpty());
}

void TestSpeech::transportFailures_data()
{
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<QString>("description"); // empty: any

    // The reply announces 64 MiB + 1 bytes but sends only three and then holds the connection, so
    // only the announced length can trigger the bound.
    ScriptedReply huge = ScriptedReply::bytes(200, "ID3");
    huge.announcedLength = 64 * relay::mebibyte + 1;
    huge.ending = ScriptedReply::Ending::holdAfterBody;

    QTest::newRow("connection dropped") << ScriptedReply::dropped() << QString();
    QTest::newRow("closed mid-body")
        << ScriptedReply::truncated(200, "ID3 partial", 1000) << QString();
    QTest::newRow("announced past 64 MiB") << huge << "The reply is larger than 64 MiB.";
    QTest::newRow("streamed past 64 MiB")
        << ScriptedReply::endless() << "The reply is larger than 64 MiB.";
    QTest::newRow("silence past the timeout")
        << ScriptedReply::silent() << "The request timed out.";
}

void TestSpeech::transportFailures()
{
    QFETCH(ScriptedReply, reply);
    QFETCH(QString, description);

    Fixture fixture(300ms);
    fixture.relay.setDefaultReply(reply);
    QList<SynthesisResult> results;
    fixture.synthesize(results);
    // The 10 s wait leaves room for the 300 ms timeout and the 64 MiB bound.
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 10'000);
    settle();

    QCOMPARE(results.size(), 1);
    const auto *error = std::get_if<TransportError>(&results.first().error());
    QVERIFY(error);
    QVERIFY(!error->description.isEmpty());
    if (!description.isEmpty())
        QCOMPARE(error->description, description);
    QVERIFY(QDir(fixture.platform.temporaryFolder()).isEmpty());
    // The endless reply was cut near the bound, well before 128 MiB were sent.
    QVERIFY(fixture.relay.endlessBytesSent() < 128 * relay::mebibyte);
}

void TestSpeech::unwritableFolder()
{
    FakeRelay relay;
    relay.enqueue(ScriptedReply::bytes(200, "audio"));
    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The temporary folder would have to live inside a regular file.
    DirectoryFolders folders(dir.filePath("docs"), dir.filePath("support"),
                             dir.filePath("file/tmp"));
    RelayTransport network;
    AzureTextToSpeechAPI client(network, folders, settingsFor(relay));
    QList<SynthesisResult> results;
    client.synthesize("v", "text", "chat", [&](const SynthesisResult &r) { results << r; });
    expectOneResult(results);

    const auto *error = std::get_if<FileWriteError>(&results.first().error());
    QVERIFY(error);
    QVERIFY(!error->description.isEmpty());
    QCOMPARE(describe(results.first().error()), error->description);
}

void TestSpeech::twoRequestsInFlight()
{
    Fixture fixture;
    ScriptedReply slow = ScriptedReply::bytes(200, "slow audio");
    slow.delay = 300ms;
    fixture.relay.enqueue(slow);
    fixture.relay.enqueue(ScriptedReply::bytes(400, {}));
    QList<SynthesisResult> first;
    QList<SynthesisResult> second;
    fixture.synthesize(first, "one");
    // Waiting for the first request makes the delayed reply go to "one"; "two" gets the 400 and
    // reports first while "one" is still pending, then "one" succeeds with its own audio.
    QVERIFY(fixture.relay.waitForRequests(1));
    fixture.synthesize(second, "two");

    QTRY_COMPARE(second.size(), 1);
    QCOMPARE(first.size(), 0);
    QTRY_COMPARE(first.size(), 1);
    QVERIFY(!second.first().isSuccess());
    QVERIFY(first.first().isSuccess());
    QCOMPARE(readFile(first.first().filePath()), QByteArray("slow audio"));
}

QTEST_GUILESS_MAIN(TestSpeech)
#include "test_speech.moc"
