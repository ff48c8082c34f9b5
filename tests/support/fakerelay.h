#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>
#include <chrono>
#include <optional>

class QTcpSocket;

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// One request as it arrived on the wire.
struct RecordedRequest {
    QByteArray method;
    QByteArray path;
    HeaderList headers; // in arrival order, names in their original case
    QByteArray body;

    // The first header of that name, compared case-insensitively; empty when absent.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    QList<QByteArray> headerNames() const;
    QByteArray service() const { return header("X-API-Service"); }
};

// How the relay answers one request.
struct ScriptedReply {
    enum class Ending {
        complete,          // status, headers and the whole body; the connection stays open
        closeAfterBody,    // as complete, then the connection is closed
        holdAfterBody,     // as complete, then silence with the connection open
        dropWithoutAnswer, // the connection is closed before anything is written
        neverAnswer,       // nothing is written and the connection stays open
        endlessBody,       // status 200 with no Content-Length, then filler bytes until the
                           // client hangs up (or a gibibyte has gone)
    };

    int status = 200;
    HeaderList headers; // Content-Length is added unless announcedLength says otherwise
    QByteArray body;
    // Content-Length to announce instead of the body's size: larger than the body with
    // closeAfterBody makes a truncated reply, with holdAfterBody a stalled one.
    std::optional<qint64> announcedLength;
    std::chrono::milliseconds delay{0}; // silence before the answer starts
    Ending ending = Ending::complete;

    static ScriptedReply json(int status, const QByteArray &body);
    static ScriptedReply bytes(int status, const QByteArray &body,
                               const QByteArray &contentType = "application/octet-stream");
    static ScriptedReply dropped();
    static ScriptedReply silent();
    static ScriptedReply endless();
    // Announces body.size() + missing bytes, sends the body, then closes the connection.
    static ScriptedReply truncated(int status, const QByteArray &body, qint64 missing);
};

// A real HTTP/1.1 server on 127.0.0.1 at a random port, in the test's own thread. It records
// every request and answers each with the next scripted reply: first those queued for the
// request's X-API-Service, then those queued for any service, then the default reply.
// Request bodies must come with a Content-Length (Qt always sends one for a byte array).
class FakeRelay : public QObject {
    Q_OBJECT
public:
    explicit FakeRelay(QObject *parent = nullptr);
    ~FakeRelay() override;

    bool isListening() const { return m_server.isListening(); }
    QUrl url() const;

    void enqueue(const ScriptedReply &reply);
    void enqueue(const QByteArray &service, const ScriptedReply &reply);
    // Answers every request nothing is queued for. Until set: status 500, "no reply scripted".
    void setDefaultReply(const ScriptedReply &reply);

    const QList<RecordedRequest> &requests() const { return m_requests; }
    // Runs the event loop until that many requests have arrived in all.
    bool waitForRequests(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Bytes of the endless bodies written so far.
    qint64 endlessBytesSent() const { return m_endlessBytesSent; }

signals:
    void requestReceived(const RecordedRequest &request);

private:
    struct Connection {
        QByteArray buffer;
        bool answering = false;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    std::optional<RecordedRequest> takeRequest(Connection &connection);
    ScriptedReply nextReply(const QByteArray &service);
    void answer(QTcpSocket *socket, const ScriptedReply &reply);
    void streamFiller(QTcpSocket *socket);
    void finishAnswer(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QTcpSocket *, Connection> m_connections;
    QList<RecordedRequest> m_requests;
    QList<ScriptedReply> m_queue;
    QHash<QByteArray, QList<ScriptedReply>> m_serviceQueues;
    ScriptedReply m_defaultReply;
    qint64 m_endlessBytesSent = 0;
};
