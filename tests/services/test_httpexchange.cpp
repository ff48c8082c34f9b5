// How an exchange reads what the relay sends back: each framing (announced length, chunked,
// until close) delivered in pieces cut mid-line, interim answers, replies without a body, and
// every way a reply can be malformed, cut short or too large.
#include "services/httpexchange.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;
using Kind = relay::ReplyOutcome::Kind;

namespace {

// One mebibyte is 1048576 bytes, so Content-Length 1048577 and chunk size hex 100001 (also
// 1048577) are each one byte past the limit.
constexpr qint64 bound = 1024 * 1024;

// Answers one request with the given pieces, a short pause between them, then closes the
// connection or keeps it open.
class ScriptedServer : public QObject {
public:
    // Listens on a loopback port the system picks, and starts answering only once the request's
    // header section has ended with a blank line.
    ScriptedServer(QList<QByteArray> pieces, bool closeAfter)
        : m_pieces(std::move(pieces)), m_closeAfter(closeAfter)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_socket = m_server.nextPendingConnection();
            connect(m_socket, &QTcpSocket::readyRead, this, [this] {
                m_request += m_socket->readAll();
                // m_answering ensures the script is started only once, even if more request bytes
                // arrive later.
                if (!m_answering && m_request.contains("\r\n\r\n")) {
                    m_answering = true;
                    sendNext();
                }
            });
        });
    }

    quint16 port() const { return m_server.serverPort(); }

private:
    // Writes one piece, then calls itself again 30 ms later, so the pieces reach the exchange at
    // separate times and lines are split mid-way. With no pieces left it either closes or leaves
    // the connection open; an empty script with closeAfter closes at once.
    void sendNext()
    {
        if (!m_socket)
            return;
        if (m_pieces.isEmpty()) {
            if (m_closeAfter)
                m_socket->disconnectFromHost();
            return;
        }
        m_socket->write(m_pieces.takeFirst());
        m_socket->flush();
        QTimer::singleShot(30ms, this, [this] { sendNext(); });
    }

    QTcpServer m_server;
    // A QPointer becomes null if the socket is destroyed, which makes a later sendNext return
    // early.
    QPointer<QTcpSocket> m_socket;
    QList<QByteArray> m_pieces;
    bool m_closeAfter = false;
    bool m_answering = false;
    QByteArray m_request;
};

} // namespace

class TestHttpExchange : public QObject {
    Q_OBJECT
private slots:
    void replies_data();
    void replies();
};

// The status is 0 in the rows whose header section is rejected or never completes. It is the
// parsed code once the headers were accepted.
void TestHttpExchange::replies_data()
{
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<bool>("closeAfter");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("description");

    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    const QString cutShort =
        QStringLiteral("The relay closed the connection before the reply was complete.");
    const QString broken = QStringLiteral("The reply's chunk framing is broken.");
    const QString notHttp = QStringLiteral("The reply is not HTTP.");

    // Complete by their framing while the connection stays open.
    QTest::newRow("length, cut mid-header and mid-body")
        << QByteArray("GET") << QList<QByteArray>{ok + "Content-Le", "ngth: 5\r\n\r\nhel", "lo"}
        << false << Kind::accepted << 200 << QByteArray("hello") << QString();
    // The pieces join to 4;name=value CRLF hell, then 1 CRLF o, then 0 and a trailer. The
    // extension and the X-T trailer are skipped, leaving "hello".
    QTest::newRow("chunked, lines cut, an extension and a trailer")
        << QByteArray("GET")
        << QList<QByteArray>{chunked + "4;name=v", "alue\r\nhel", "l\r\n1\r",
                             "\no\r\n0\r\nX-T: t\r\n", "\r\n"}
        << false << Kind::accepted << 200 << QByteArray("hello") << QString();
    // The 100 Continue answer is skipped and the final 200 is what gets read.
    QTest::newRow("interim answer first")
        << QByteArray("GET")
        << QList<QByteArray>{"HTTP/1.1 100 Continue\r\n\r\n", ok + "Content-Length: 2\r\n\r\nok"}
        << false << Kind::accepted << 200 << QByteArray("ok") << QString();
    // A HEAD reply has no body, so the announced 100 bytes are not awaited.
    QTest::newRow("HEAD with an announced length")
        << QByteArray("HEAD") << QList<QByteArray>{ok + "Content-Length: 100\r\n\r\n"} << false
        << Kind::accepted << 200 << QByteArray() << QString();
    // A 204 carries no body whatever length it announces.
    QTest::newRow("204 with a length")
        << QByteArray("GET")
        << QList<QByteArray>{"HTTP/1.1 204 No Content\r\n"
                             "Content-Length: 9\r\n\r\n"}
        << false << Kind::accepted << 204 << QByteArray() << QString();
    // Under success2xx a 503 is refused, but its body is still delivered.
    QTest::newRow("refused status keeps its body")
        << QByteArray("GET")
        << QList<QByteArray>{"HTTP/1.1 503 Busy\r\nContent-Length: 4\r\n\r\nbusy"} << false
        << Kind::refused << 503 << QByteArray("busy") << QString();
    // With neither a length nor chunking, the body runs until the server closes.
    QTest::newRow("until close") << QByteArray("GET") << QList<QByteArray>{ok + "\r\nhel", "lo"}
                                 << true << Kind::accepted << 200 << QByteArray("hello")
                                 << QString();

    // Too large, known before the bytes arrive.
    QTest::newRow("length announced past the bound")
        << QByteArray("GET") << QList<QByteArray>{ok + "Content-Length: 1048577\r\n\r\nID3"}
        << false << Kind::failed << 200 << QByteArray()
        << QStringLiteral("The reply is larger than 1 MiB.");
    QTest::newRow("chunk announced past the bound")
        << QByteArray("GET") << QList<QByteArray>{chunked + "100001\r\n"} << false << Kind::failed
        << 200 << QByteArray() << QStringLiteral("The reply is larger than 1 MiB.");
    // No blank line ever comes, so the header limit ends the exchange.
    QTest::newRow("header section past 64 KiB")
        << QByteArray("GET") << QList<QByteArray>{ok + "X-Pad: " + QByteArray(70 * 1024, 'a')}
        << false << Kind::failed << 0 << QByteArray()
        << QStringLiteral("The reply's header section is longer than 64 KiB.");

    // Malformed.
    QTest::newRow("not HTTP") << QByteArray("GET")
                              << QList<QByteArray>{"SSH-2.0-OpenSSH_9.2\r\n\r\n"} << false
                              << Kind::failed << 0 << QByteArray() << notHttp;
    // Announcing both a length and chunked framing is reported as not HTTP.
    QTest::newRow("length and chunked together")
        << QByteArray("GET")
        << QList<QByteArray>{ok + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n"
                                  "2\r\nok\r\n0\r\n\r\n"}
        << false << Kind::failed << 0 << QByteArray() << notHttp;
    QTest::newRow("length not a number")
        << QByteArray("GET") << QList<QByteArray>{ok + "Content-Length: 5x\r\n\r\nhello"} << false
        << Kind::failed << 0 << QByteArray()
        << QStringLiteral("The reply's length is not a number.");
    QTest::newRow("chunk size not hex")
        << QByteArray("GET") << QList<QByteArray>{chunked + "zz\r\nok\r\n0\r\n\r\n"} << false
        << Kind::failed << 200 << QByteArray() << broken;
    // After 2 data bytes the exchange expects CRLF, and "XX" breaks the framing.
    QTest::newRow("chunk longer than its size")
        << QByteArray("GET") << QList<QByteArray>{chunked + "2\r\nokXX\r\n0\r\n\r\n"} << false
        << Kind::failed << 200 << QByteArray() << broken;
    // A chunk-size line of over 70 KiB with no line end counts as broken framing.
    QTest::newRow("chunk line without end")
        << QByteArray("GET") << QList<QByteArray>{chunked + "2;" + QByteArray(70 * 1024, 'a')}
        << false << Kind::failed << 200 << QByteArray() << broken;

    // Cut short.
    QTest::newRow("closed without a byte")
        << QByteArray("GET") << QList<QByteArray>{} << true << Kind::failed << 0 << QByteArray()
        << QStringLiteral("The relay closed the connection without a reply.");
    QTest::newRow("closed mid-header") << QByteArray("GET") << QList<QByteArray>{ok + "Content-"}
                                       << true << Kind::failed << 0 << QByteArray() << cutShort;
    QTest::newRow("closed mid-body")
        << QByteArray("GET") << QList<QByteArray>{ok + "Content-Length: 10\r\n\r\nhel"} << true
        << Kind::failed << 200 << QByteArray() << cutShort;
    // The terminating zero-size chunk never arrives before the close.
    QTest::newRow("closed before the last chunk")
        << QByteArray("GET") << QList<QByteArray>{chunked + "2\r\nok\r\n"} << true << Kind::failed
        << 200 << QByteArray() << cutShort;
}

void TestHttpExchange::replies()
{
    QFETCH(QByteArray, verb);
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(bool, closeAfter);
    QFETCH(Kind, kind);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, description);

    ScriptedServer server(pieces, closeAfter);
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/v1/x").arg(server.port())));
    request.setTransferTimeout(10000);
    relay::ReplyPolicy policy;
    policy.statusRule = relay::StatusRule::success2xx;
    // Sets the one-mebibyte limit used by the too-large rows.
    policy.maxBodyBytes = bound;

    std::optional<relay::ReplyOutcome> outcome;
    // Sends an empty in-memory body; the callback stores the single outcome for the checks below.
    relay::HttpExchange exchange(verb, request, relay::RequestBody::inMemory({}), policy,
                                 [&](relay::ReplyOutcome result) { outcome = std::move(result); });
    exchange.start();
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 10000);

    // Description is compared first, so a failing row shows the exchange's own explanation.
    QCOMPARE(outcome->description, description);
    QCOMPARE(outcome->kind, kind);
    QCOMPARE(outcome->status, status);
    QCOMPARE(outcome->body, body);
    QVERIFY(!outcome->timedOut);
}

QTEST_GUILESS_MAIN(TestHttpExchange)
#include "test_httpexchange.moc"
