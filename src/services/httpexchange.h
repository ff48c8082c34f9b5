#pragma once

#include "services/relayreply.h"
#include "services/requestbody.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class QTcpSocket;

namespace relay {

// One HTTP/1.1 request and its reply on a connection of its own (closed afterwards), run on the
// network thread. The socket is read by this object, never ahead of it: the socket's buffer is
// bounded, so a relay that sends faster than the reply is read is held back by TCP, and every
// byte of the body is counted as it arrives whatever its framing (Content-Length, chunked or
// until close): the bytes go to Beast's response parser as they are read. The request is aborted as
// soon as the body passes the size bound, the header section passes headerLimit, the connection
// stays silent for the request's transfer timeout or the whole exchange passes the deadline.
//
// Sent: the request line, Host, the request's raw headers in their order, Content-Length (for
// a body) and "Connection: close"; no cookies, no Accept-Encoding (replies are taken as sent,
// never inflated), and redirects are answers like any other status.
class HttpExchange : public QObject {
public:
    using Done = std::function<void(ReplyOutcome)>;

    HttpExchange(QByteArray verb, QNetworkRequest request, RequestBody body, ReplyPolicy policy,
                 Done done, QObject *parent = nullptr);
    ~HttpExchange() override;

    void start();
    // Closes the connection; done is never called.
    void cancel();

    static constexpr qint64 headerLimit = 64 * 1024;
    static constexpr qint64 socketBufferBytes = 64 * 1024;

private:
    struct Reply; // Beast's response parser, kept out of this header

    void connected();
    void writeMore();
    void readAvailable();
    bool parse();
    void closed();
    void bodyComplete();
    void fail(const QString &description, bool timedOut = false);
    void finish(ReplyOutcome outcome);
    void touch();

    QByteArray m_verb;
    QNetworkRequest m_request;
    RequestBody m_body;
    ReplyPolicy m_policy;
    Done m_done;

    QTcpSocket *m_socket = nullptr;
    std::unique_ptr<QIODevice> m_upload;
    qint64 m_uploaded = 0;
    QTimer m_idle;
    QTimer m_deadline;

    bool m_finished = false;
    std::unique_ptr<Reply> m_reply;
    QByteArray m_pending; // bytes read but not yet taken by the parser (head, chunk lines)
    int m_status = 0;
};

} // namespace relay
