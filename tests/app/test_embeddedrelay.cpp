#include "app/embeddedrelay.h"
#include "app/windowrelay.h"
#include "core/chatservice.h"
#include "core/settingskeys.h"
#include "platform/filesettingsstore.h"
#include "services/relayconventions.h"
#include "support/fakerelay.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>

namespace {

// Ports of this test's own; nothing else listens there.
const QUrl address(QStringLiteral("http://127.0.0.1:19011/"));

// One chat request to the relay at base, as the app sends it; the HTTP status of the answer.
int askForChat(const QUrl &base)
{
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(base);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("X-API-Service", "openai-gpt");
    request.setTransferTimeout(10000);
    QNetworkReply *reply = network.post(
        request,
        QByteArray(R"({"model":"gpt-3.5-turbo","messages":[{"role":"user","content":"hi"}]})"));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    delete reply;
    return status;
}

bool processExists(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
}

} // namespace

class TestEmbeddedRelay : public QObject {
    Q_OBJECT
private slots:
    void startsAnswersAndLeavesNothingBehind()
    {
        QVERIFY(!EmbeddedRelay::answers(address, 500));
        qint64 pid = 0;
        {
            EmbeddedRelay relay(address);
            QVERIFY2(relay.ensureRunning(TALVIO_RELAY_BINARY), qPrintable(relay.error()));
            QVERIFY(relay.started());
            pid = relay.processId();
            QVERIFY(processExists(pid));
            QVERIFY(EmbeddedRelay::answers(address, 2000));

            // A second user of the same address finds it answering and starts nothing.
            EmbeddedRelay second(address);
            QVERIFY(second.ensureRunning(TALVIO_RELAY_BINARY));
            QVERIFY(!second.started());
            QCOMPARE(second.processId(), 0);
        }
        QVERIFY(!processExists(pid));
        QVERIFY(!EmbeddedRelay::answers(address, 500));
    }

    void failsWithOneLine_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << "/nonexistent/talvio-relay"
                                 << "Could not start";
        QTest::newRow("exits at once") << "/bin/false"
                                       << "Could not start the relay at";
    }
    void failsWithOneLine()
    {
        QFETCH(QString, program);
        QFETCH(QString, expected);
        EmbeddedRelay relay(QUrl(QStringLiteral("http://127.0.0.1:19012/")));
        QVERIFY(!relay.ensureRunning(program, 3000));
        QVERIFY(!relay.started());
        QVERIFY2(relay.error().startsWith(expected), qPrintable(relay.error()));
        QVERIFY(!relay.error().contains('\n'));
    }

    void onlyTheBuiltInLoopbackAddressIsStarted_data()
    {
        const QUrl builtIn(relay::builtInBaseUrl());
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("embedded");
        QUrl noSlash = builtIn.adjusted(QUrl::StripTrailingSlash);
        QUrl otherPort = builtIn;
        otherPort.setPort(builtIn.port(80) + 1);
        QUrl secure = builtIn;
        secure.setScheme("https");
        QTest::newRow("built-in") << builtIn << (builtIn.host() == "127.0.0.1");
        QTest::newRow("without slash") << noSlash << (builtIn.host() == "127.0.0.1");
        QTest::newRow("other port") << otherPort << false;
        QTest::newRow("https") << secure << false;
        QTest::newRow("remote") << QUrl("https://relay.example.com/") << false;
    }
    void onlyTheBuiltInLoopbackAddressIsStarted()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, embedded);
        QCOMPARE(EmbeddedRelay::isEmbeddedAddress(url), embedded);
    }

    // The chat settings reach the relay the window started: it is started again when they or
    // the key change, and a fake chat service sees the requests with the chosen model and key.
    void chatSettingsReachTheWindowsRelay()
    {
        FakeRelay upstream;
        QVERIFY(upstream.isListening());
        upstream.setDefaultReply(ScriptedReply::json(
            200, R"({"choices":[{"index":0,"message":{"role":"assistant","content":"ready"},)"
                 R"("finish_reason":"stop"}]})"));
        QTemporaryDir home;
        FileSettingsStore settings(home.filePath(QStringLiteral("settings")));
        const QString keyFile = home.filePath(QStringLiteral("support/chat-service.key"));
        const QUrl at(QStringLiteral("http://127.0.0.1:19013/"));
        WindowRelay relay(at, settings, keyFile);
        QSignalSpy ready(&relay, &WindowRelay::ready);
        relay.start(TALVIO_RELAY_BINARY);
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 20000);
        QCOMPARE(relay.relay().state(), EmbeddedRelay::State::running);
        // No chat service yet: the relay says so.
        QCOMPARE(askForChat(at), 503);
        QVERIFY(upstream.requests().isEmpty());

        const qint64 first = relay.relay().processId();
        QUrl chatUrl = upstream.url();
        chatUrl.setPath(QStringLiteral("/v1/chat/completions"));
        settings.setString(settingskeys::chatServiceUrl, chatUrl.toString());
        settings.setString(settingskeys::chatServiceModel, QStringLiteral("llama3.2"));
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 2, 20000);
        QVERIFY(relay.relay().processId() != first);
        QCOMPARE(askForChat(at), 200);
        QCOMPARE(upstream.requests().size(), 1);
        const QJsonObject sent = QJsonDocument::fromJson(upstream.requests()[0].body).object();
        QCOMPARE(sent.value("model").toString(), QStringLiteral("llama3.2"));
        QVERIFY(!upstream.requests()[0].hasHeader("Authorization"));

        // A key kept from the settings screen: the relay starts again and sends it.
        QVERIFY(chatservice::writeKey(keyFile, QStringLiteral("sk-local-key-0001"), nullptr));
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 3, 20000);
        QCOMPARE(askForChat(at), 200);
        QCOMPARE(upstream.requests().size(), 2);
        QCOMPARE(upstream.requests()[1].header("Authorization"),
                 QByteArray("Bearer sk-local-key-0001"));

        // A setting of no concern to the relay leaves it running as it is.
        const qint64 third = relay.relay().processId();
        settings.setBool(settingskeys::playSound, true);
        settings.setString(settingskeys::chatServiceModel, QStringLiteral("llama3.2"));
        QTest::qWait(800); // longer than the settling delay: a restart would have begun
        QCOMPARE(relay.relay().processId(), third);
        QCOMPARE(relay.relay().state(), EmbeddedRelay::State::running);
    }

    void findsTheRelayInTheBuildTree()
    {
        // build/tests/app/<test> and build/src/app/talvio are the same depth under the build
        // tree, so the app's lookup finds build/relay/talvio-relay from here too, PATH aside.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "/nonexistent");
        const QString found = EmbeddedRelay::findExecutable();
        qputenv("PATH", path);
        QCOMPARE(found, QFileInfo(TALVIO_RELAY_BINARY).canonicalFilePath());
    }
};

QTEST_GUILESS_MAIN(TestEmbeddedRelay)
#include "test_embeddedrelay.moc"
