/*
 * Checks which relay URLs the app accepts and where it takes the URL from. checkRelayUrl takes
 * https on any host but plain http only on loopback (all of 127/8, ::1 and localhost in any case),
 * and when it refuses, it gives a one-line error. chooseRelayUrl prefers the flag, then the
 * environment value, then the built-in URL, and a bad value from a preferred source is refused
 * rather than passed over. resolveRelayUrl reads the TALVIO_RELAY_URL environment variable, and
 * the built-in URL itself must pass the check.
 */
#include "services/relayconventions.h"
#include "services/relayurl.h"

#include <QTest>

class TestRelayUrl : public QObject {
    Q_OBJECT
private slots:
    void loopbackRule_data();
    void loopbackRule();
    void precedence_data();
    void precedence();
    void environmentOverridesBuiltIn();
    void builtInUrlIsAccepted();
};

void TestRelayUrl::loopbackRule_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("https on a public host") << "https://relay.example.com/" << true;
    QTest::newRow("https on an address with a path") << "https://203.0.113.7:8443/v1/relay" << true;
    QTest::newRow("https on loopback") << "https://127.0.0.1/" << true;
    QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:8787/" << true;
    QTest::newRow("http elsewhere in 127/8") << "http://127.45.6.7/" << true;
    QTest::newRow("http on ::1") << "http://[::1]:8787/" << true;
    QTest::newRow("http on localhost") << "http://localhost:8787/" << true;
    QTest::newRow("http on LOCALHOST") << "http://LOCALHOST/" << true;
    QTest::newRow("upper-case scheme") << "HTTPS://relay.example.com/" << true;
    QTest::newRow("http on a public host") << "http://relay.example.com/" << false;
    QTest::newRow("http on a private address") << "http://192.168.1.20:8787/" << false;
    QTest::newRow("http on 128.0.0.1") << "http://128.0.0.1/" << false;
    QTest::newRow("http on ::2") << "http://[::2]/" << false;
    QTest::newRow("http on a name starting with localhost")
        << "http://localhost.example.com/" << false;
    QTest::newRow("http on a name starting with 127") << "http://127.0.0.1.example.com/" << false;
    QTest::newRow("other scheme on loopback") << "ftp://127.0.0.1/" << false;
    QTest::newRow("no scheme") << "relay.example.com" << false;
    QTest::newRow("no host") << "https://" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("does not parse") << "http://[::1" << false;
}

void TestRelayUrl::loopbackRule()
{
    QFETCH(QString, url);
    QFETCH(bool, accepted);

    QString error;
    // On acceptance the result equals QUrl parsed from the input and the error stays empty; on
    // refusal the error must be filled and fit on one line.
    const std::optional<QUrl> checked = checkRelayUrl(url, &error);
    QCOMPARE(checked.has_value(), accepted);
    if (accepted) {
        QVERIFY(error.isEmpty());
        QCOMPARE(*checked, QUrl(url));
    } else {
        QVERIFY(!error.isEmpty());
        QVERIFY2(!error.contains('\n'), "the refusal is one line");
    }
}

void TestRelayUrl::precedence_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("environment");
    // An empty expected value means the choice must be refused with an error.
    QTest::addColumn<QString>("expected"); // empty: refused

    const QString builtIn = "http://127.0.0.1:8787/";
    QTest::newRow("flag wins") << "https://flag.example/"
                               << "https://env.example/"
                               << "https://flag.example/";
    QTest::newRow("environment without flag") << ""
                                              << "https://env.example/"
                                              << "https://env.example/";
    QTest::newRow("built-in without either") << ""
                                             << "" << builtIn;
    // The flag is chosen first and then checked, so a bad flag fails even though a good
    // environment value is available.
    QTest::newRow("bad flag is refused, not skipped") << "http://flag.example/"
                                                      << "https://env.example/"
                                                      << "";
    QTest::newRow("bad environment is refused, not skipped") << ""
                                                             << "http://env.example/"
                                                             << "";
}

void TestRelayUrl::precedence()
{
    QFETCH(QString, flag);
    QFETCH(QString, environment);
    QFETCH(QString, expected);

    QString error;
    const std::optional<QUrl> chosen =
        chooseRelayUrl(flag, environment, "http://127.0.0.1:8787/", &error);
    if (expected.isEmpty()) {
        QVERIFY(!chosen);
        QVERIFY(!error.isEmpty());
    } else {
        QVERIFY2(chosen, qPrintable(error));
        QCOMPARE(*chosen, QUrl(expected));
    }
}

void TestRelayUrl::environmentOverridesBuiltIn()
{
    // The variable must be unset before the third call, or builtIn would still see the environment
    // value; the flag given while the variable is set still wins.
    qputenv("TALVIO_RELAY_URL", "https://from-environment.example/");
    const std::optional<QUrl> fromEnvironment = resolveRelayUrl({});
    const std::optional<QUrl> fromFlag = resolveRelayUrl("http://localhost:9/");
    qunsetenv("TALVIO_RELAY_URL");
    const std::optional<QUrl> builtIn = resolveRelayUrl({});

    QCOMPARE(fromEnvironment, QUrl("https://from-environment.example/"));
    QCOMPARE(fromFlag, QUrl("http://localhost:9/"));
    QCOMPARE(builtIn, QUrl(relay::builtInBaseUrl()));
}

void TestRelayUrl::builtInUrlIsAccepted()
{
    QString error;
    // The built-in default must pass the same check, or a start with neither flag nor environment
    // value would be refused.
    QVERIFY2(checkRelayUrl(relay::builtInBaseUrl(), &error), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestRelayUrl)
#include "test_relayurl.moc"
