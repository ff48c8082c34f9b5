#include "app/embeddedrelay.h"
#include "services/relayconventions.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <cerrno>
#include <csignal>

namespace {

// Ports of this test's own; nothing else listens there.
const QUrl address(QStringLiteral("http://127.0.0.1:19011/"));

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
