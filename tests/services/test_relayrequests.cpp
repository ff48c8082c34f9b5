/*
 * Checks what the transcription, chat and speech clients put on the wire when they talk to one
 * fake relay. It covers method, path and application headers in order, forbidden headers, the
 * 60-second default transfer timeout, that cookies are neither kept nor sent, that redirects are
 * not followed, and that replies are scripted per service. Clients builds all three clients on one
 * RelayTransport with a FakePlatform context. clients_data feeds two of the tests.
 */
#include "relaytestsupport.h"
#include "services/azuretexttospeechapi.h"
#include "services/openaigptapi.h"
#include "services/openaiwhisperapi.h"
#include "services/relaytransport.h"
#include "support/consolecapture.h"
#include "support/fakeplatform.h"

#include <QFile>
#include <QTest>

// What every client puts on the wire, as the relay sees it.
//
// Qt's HTTP layer adds its own transport headers to every request: Host, Content-Length,
// Connection (keep-alive), Accept-Encoding (it decompresses replies itself), Accept-Language
// and User-Agent. They say nothing about the service, so the header checks here leave them
// out and compare everything else, in order.
namespace {

const QList<QByteArray> qtTransportHeaders{
    "Host", "Content-Length", "Connection", "Accept-Encoding", "Accept-Language", "User-Agent"};

// Keeps the recorded order, so comparing against the expected list also checks order. Names are
// matched case-insensitively.
QList<QByteArray> applicationHeaders(const RecordedRequest &request)
{
    QList<QByteArray> names;
    for (const QByteArray &name : request.headerNames()) {
        const bool transport = std::any_of(
            qtTransportHeaders.cbegin(), qtTransportHeaders.cend(),
            [&name](const QByteArray &t) { return t.compare(name, Qt::CaseInsensitive) == 0; });
        if (!transport)
            names << name;
    }
    return names;
}

// The three clients against one relay, each started by name.
class Clients {
public:
    // platform and network are declared before the clients, so they already exist when whisper
    // takes scripts and speech takes folders from the platform context. A small file whose bytes
    // begin "RIFF" is written as the audio to upload.
    explicit Clients(const RelayRequestSettings &settings)
        : whisper(network, *platform.context().scripts, settings), gpt(network, settings),
          speech(network, *platform.context().folders, settings)
    {
        audioPath = platform.root() + "/take.wav";
        QFile audio(audioPath);
        audio.open(QIODevice::WriteOnly);
        audio.write("RIFF....WAVE");
    }

    // Any name other than "whisper" or "gpt" sends a speech request. Every callback discards its
    // result.
    void send(const QString &client)
    {
        if (client == "whisper")
            whisper.transcribe(audioPath, std::nullopt, [](const QString &) {});
        else if (client == "gpt")
            gpt.requestCompletion("Hi", GPTModel::gpt4, [](const QString &) {});
        else
            speech.synthesize("en-US-AriaNeural", "Hello", "chat", [](const SynthesisResult &) {});
    }

    FakePlatform platform;
    RelayTransport network;
    OpenAIWhisperAPI whisper;
    OpenAIGPTAPI gpt;
    AzureTextToSpeechAPI speech;
    QString audioPath;
};

} // namespace

class TestRelayRequests : public QObject {
    Q_OBJECT
private slots:
    void headersInOrder_data();
    void headersInOrder();
    void defaultTransferTimeoutIsSixtySeconds_data();
    void defaultTransferTimeoutIsSixtySeconds();
    void cookiesAreNeitherKeptNorSent();
    void redirectsAreNotFollowed();
    void repliesScriptedPerService();

private:
    void clients_data();
    ConsoleCapture m_console;
};

void TestRelayRequests::clients_data()
{
    QTest::addColumn<QString>("client");
    QTest::addColumn<QList<QByteArray>>("headers");
    QTest::addColumn<QList<QByteArray>>("values");

    QTest::newRow("transcription")
        << "whisper" << QList<QByteArray>{"X-API-Service", "Content-Type"}
        << QList<QByteArray>{"openai-whisper", "multipart/form-data; boundary=Boundary-"};
    QTest::newRow("chat") << "gpt" << QList<QByteArray>{"Content-Type", "X-API-Service"}
                          << QList<QByteArray>{"application/json", "openai-gpt"};
    QTest::newRow("speech") << "speech"
                            << QList<QByteArray>{"X-API-Service", "X-Voice-ID", "X-Region",
                                                 "X-Express-Style"}
                            << QList<QByteArray>{"azure-text2speech", "en-US-AriaNeural", "eastus",
                                                 "chat"};
}

void TestRelayRequests::headersInOrder_data()
{
    clients_data();
}

void TestRelayRequests::headersInOrder()
{
    QFETCH(QString, client);
    QFETCH(QList<QByteArray>, headers);
    QFETCH(QList<QByteArray>, values);

    FakeRelay relay;
    Clients clients(settingsFor(relay));
    clients.send(client);
    QVERIFY(relay.waitForRequests(1));

    const RecordedRequest request = relay.requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/"));
    QCOMPARE(applicationHeaders(request), headers);
    for (qsizetype i = 0; i < headers.size(); ++i)
        QVERIFY2(request.header(headers.at(i)).startsWith(values.at(i)),
                 request.header(headers.at(i)).constData());
    // No credentials, no Accept and no cookies may reach the relay from any client.
    for (const char *forbidden : {"Authorization", "Accept", "Cookie"})
        QVERIFY2(!request.hasHeader(forbidden), forbidden);
    if (client == "speech")
        QVERIFY2(!request.hasHeader("Content-Type"), request.header("Content-Type").constData());
}

void TestRelayRequests::defaultTransferTimeoutIsSixtySeconds_data()
{
    clients_data();
}

void TestRelayRequests::defaultTransferTimeoutIsSixtySeconds()
{
    QFETCH(QString, client);

    FakeRelay relay;
    relay.setDefaultReply(ScriptedReply::json(200, "{}"));
    Clients clients(settingsFor(relay));
    QList<QNetworkRequest> sent;
    // finished reports each request as sent, so its transferTimeout can be read back.
    connect(&clients.network, &RelayTransport::finished, this,
            [&sent](const QNetworkRequest &request) { sent << request; });
    clients.send(client);
    QTRY_COMPARE(sent.size(), 1);

    QCOMPARE(sent.first().transferTimeout(), 60'000);
}

void TestRelayRequests::cookiesAreNeitherKeptNorSent()
{
    FakeRelay relay;
    ScriptedReply withCookie = ScriptedReply::json(200, R"({"text":"a"})");
    // Every reply sets a cookie. The first request finishes and settle() lets the cookie be
    // processed, so a stored cookie would show up on the two later requests.
    withCookie.headers << qMakePair(QByteArray("Set-Cookie"), QByteArray("session=1; Path=/"));
    relay.setDefaultReply(withCookie);
    Clients clients(settingsFor(relay));

    clients.send("whisper");
    QVERIFY(relay.waitForRequests(1));
    settle();
    clients.send("gpt");
    clients.send("speech");
    QVERIFY(relay.waitForRequests(3));

    for (const RecordedRequest &request : relay.requests())
        QVERIFY(!request.hasHeader("Cookie"));
}

void TestRelayRequests::redirectsAreNotFollowed()
{
    FakeRelay relay;
    // The 302 points back at the same relay with "elsewhere" appended. Only one recorded request
    // means it was not followed, and the client reports invalidResponse.
    ScriptedReply redirect = ScriptedReply::bytes(302, {});
    redirect.headers << qMakePair(QByteArray("Location"), relay.url().toEncoded() + "elsewhere");
    relay.enqueue(redirect);
    Clients clients(settingsFor(relay));

    std::optional<SynthesisResult> result;
    clients.speech.synthesize("v", "text", "chat",
                              [&result](const SynthesisResult &r) { result = r; });
    QTRY_VERIFY(result.has_value());
    settle();

    QCOMPARE(relay.requests().size(), 1);
    QVERIFY(!result->isSuccess());
    QVERIFY(std::get<AzureAPIError>(result->error()) == AzureAPIError::invalidResponse);
}

void TestRelayRequests::repliesScriptedPerService()
{
    FakeRelay relay;
    // Replies are queued by service name. Whisper sends first but its reply is queued second, so
    // each client still gets the reply meant for it.
    relay.enqueue("openai-gpt",
                  ScriptedReply::json(200, R"({"choices":[{"index":0,"finish_reason":"stop",
                                            "message":{"role":"assistant","content":"chat"}}]})"));
    relay.enqueue("openai-whisper", ScriptedReply::json(200, R"({"text":"spoken"})"));
    Clients clients(settingsFor(relay));

    QString transcript;
    QString reply;
    clients.whisper.transcribe(clients.audioPath, std::nullopt,
                               [&transcript](const QString &text) { transcript = text; });
    clients.gpt.requestCompletion("Hi", GPTModel::gpt4,
                                  [&reply](const QString &text) { reply = text; });

    QTRY_COMPARE(transcript, QString("spoken"));
    QTRY_COMPARE(reply, QString("chat"));
}

QTEST_GUILESS_MAIN(TestRelayRequests)
#include "test_relayrequests.moc"
