/*
 * Serves HTTP/1.1 on a loopback port picked by the system and answers each request with a scripted
 * reply. Bytes are collected per connection, parsed into RecordedRequests and recorded. The reply
 * comes from that service's queue, then the shared queue, then the default. A reply can be
 * delayed, dropped, left unanswered, streamed without end or cut short. Each connection answers
 * one request at a time; a request that arrives behind it waits in the buffer until finishAnswer
 * restarts parsing.
 */
#include "support/fakerelay.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {

// With 64 KiB chunks and at most four chunks queued, the socket holds at most 256 KiB of unsent
// filler.
constexpr qint64 fillerChunk = 64 * 1024;
// One GiB in total, which is 16384 filler chunks before the relay closes the stream.
constexpr qint64 endlessCap = qint64(1) << 30;

QByteArray reasonPhrase(int status)
{
    // Only the listed codes get their standard phrase; any other status still yields a well-formed
    // status line with a generic word.
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 300:
        return "Multiple Choices";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    // The first header with a case-insensitive name match wins; an absent header yields an empty
    // array, indistinguishable from an empty value, which is why hasHeader exists.
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray &name) const
{
    return std::any_of(headers.cbegin(), headers.cend(), [&name](const auto &header) {
        return header.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

QList<QByteArray> RecordedRequest::headerNames() const
{
    QList<QByteArray> names;
    // Names keep their arrival order and spelling, and duplicates are kept.
    for (const auto &header : headers)
        names << header.first;
    return names;
}

ScriptedReply ScriptedReply::json(int status, const QByteArray &body)
{
    return bytes(status, body, "application/json");
}

ScriptedReply ScriptedReply::bytes(int status, const QByteArray &body,
                                   const QByteArray &contentType)
{
    ScriptedReply reply;
    reply.status = status;
    reply.body = body;
    // An empty body gets no Content-Type, so for example a 204 reply carries no headers besides
    // the Content-Length added when answering.
    if (!body.isEmpty())
        reply.headers << qMakePair(QByteArray("Content-Type"), contentType);
    return reply;
}

ScriptedReply ScriptedReply::dropped()
{
    ScriptedReply reply;
    reply.ending = Ending::dropWithoutAnswer;
    return reply;
}

ScriptedReply ScriptedReply::silent()
{
    ScriptedReply reply;
    reply.ending = Ending::neverAnswer;
    return reply;
}

ScriptedReply ScriptedReply::endless()
{
    ScriptedReply reply;
    reply.ending = Ending::endlessBody;
    return reply;
}

ScriptedReply ScriptedReply::truncated(int status, const QByteArray &body, qint64 missing)
{
    ScriptedReply reply = json(status, body);
    // For example, a 10-byte body with missing 5 announces Content-Length 15, then the connection
    // closes after 10 bytes, leaving the client short.
    reply.announcedLength = body.size() + missing;
    reply.ending = Ending::closeAfterBody;
    return reply;
}

FakeRelay::FakeRelay(QObject *parent) : QObject(parent)
{
    // Unscripted requests get a 500 so they surface as failures.
    m_defaultReply = ScriptedReply::bytes(500, "no reply scripted", "text/plain");
    connect(&m_server, &QTcpServer::newConnection, this, &FakeRelay::onNewConnection);
    // Port 0 lets the system choose a free port; url() reads the chosen one back.
    m_server.listen(QHostAddress::LocalHost, 0);
}

FakeRelay::~FakeRelay()
{
    // The sockets are children of the server; stop them from calling back while it goes.
    for (QTcpSocket *socket : m_connections.keys())
        socket->disconnect(this);
}

QUrl FakeRelay::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()));
}

void FakeRelay::enqueue(const ScriptedReply &reply)
{
    m_queue << reply;
}

void FakeRelay::enqueue(const QByteArray &service, const ScriptedReply &reply)
{
    m_serviceQueues[service] << reply;
}

void FakeRelay::setDefaultReply(const ScriptedReply &reply)
{
    m_defaultReply = reply;
}

bool FakeRelay::waitForRequests(int count, std::chrono::milliseconds timeout)
{
    // Runs the event loop until enough requests have been recorded since the relay was built;
    // returns false if the timeout passes first.
    return QTest::qWaitFor([this, count] { return m_requests.size() >= count; },
                           static_cast<int>(timeout.count()));
}

void FakeRelay::onNewConnection()
{
    // Drains every pending connection, since one signal can stand for several.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_connections.insert(socket, Connection{});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_connections.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeRelay::onReadyRead(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    // Bytes are kept even while a reply is pending, so a pipelined request is not lost.
    it->buffer.append(socket->readAll());
    if (it->answering)
        return;
    std::optional<RecordedRequest> request = takeRequest(*it);
    if (!request)
        return;
    // Setting answering before scheduling stops later readyRead calls from starting a second
    // answer on this connection.
    it->answering = true;
    m_requests << *request;
    // The reply is chosen when the request arrives, not when the delay ends, so queued replies
    // follow arrival order.
    const ScriptedReply reply = nextReply(request->service());
    emit requestReceived(*request);
    // The socket is the timer's context, so if the connection is deleted during the delay the
    // answer is never sent.
    QTimer::singleShot(reply.delay, socket, [this, socket, reply] { answer(socket, reply); });
}

std::optional<RecordedRequest> FakeRelay::takeRequest(Connection &connection)
{
    // The head ends at the first blank line; until it arrives the buffer is left intact and parsed
    // again on the next read.
    const qsizetype headEnd = connection.buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    // Splitting on LF and trimming also strips the CR, so "POST /a HTTP/1.1" gives method "POST"
    // and path "/a".
    const QList<QByteArray> lines = connection.buffer.left(headEnd).split('\n');
    RecordedRequest request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        // Lines with no colon, or starting with one, are skipped.
        if (colon > 0)
            request.headers << qMakePair(line.left(colon), line.mid(colon + 1).trimmed());
    }
    const qsizetype bodyStart = headEnd + 4;
    // A missing or unparsable Content-Length reads as 0, giving an empty body.
    const qint64 length = request.header("Content-Length").toLongLong();
    // For example, with the head ending at 100 the body starts at 104, and Content-Length 20 needs
    // at least 124 buffered bytes.
    if (connection.buffer.size() - bodyStart < length)
        return std::nullopt;
    request.body = connection.buffer.mid(bodyStart, length);
    // Only this request's bytes are removed, so any following request stays buffered for
    // finishAnswer.
    connection.buffer.remove(0, bodyStart + length);
    return request;
}

ScriptedReply FakeRelay::nextReply(const QByteArray &service)
{
    auto serviceQueue = m_serviceQueues.find(service);
    if (serviceQueue != m_serviceQueues.end() && !serviceQueue->isEmpty())
        return serviceQueue->takeFirst();
    if (!m_queue.isEmpty())
        return m_queue.takeFirst();
    // The default is returned, not taken, so it serves every request that finds both queues empty.
    return m_defaultReply;
}

void FakeRelay::answer(QTcpSocket *socket, const ScriptedReply &reply)
{
    using Ending = ScriptedReply::Ending;
    if (reply.ending == Ending::dropWithoutAnswer) {
        // Aborting resets the connection at once, so the client sees an error without any
        // response.
        socket->abort();
        return;
    }
    // The connection stays open with nothing written, so the client waits until its own timeout
    // fires.
    if (reply.ending == Ending::neverAnswer)
        return;

    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    for (const auto &[name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    if (reply.ending == Ending::endlessBody) {
        // With no Content-Length the body ends only when the connection closes.
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        // Each write that drains triggers another top-up, so the stream keeps flowing without
        // buffering it all.
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { streamFiller(socket); });
        streamFiller(socket);
        return;
    }
    // A truncated reply announces more than it sends; otherwise the length is the real body size.
    head +=
        "Content-Length: " + QByteArray::number(reply.announcedLength.value_or(reply.body.size())) +
        "\r\n\r\n";
    socket->write(head + reply.body);
    // disconnectFromHost waits until queued bytes are written, so the partial body is still
    // delivered before the close.
    if (reply.ending == Ending::closeAfterBody)
        socket->disconnectFromHost();
    else if (reply.ending == Ending::complete)
        finishAnswer(socket);
}

void FakeRelay::streamFiller(QTcpSocket *socket)
{
    // Keeps a little ahead of the client instead of buffering the whole stream.
    while (socket->state() == QAbstractSocket::ConnectedState &&
           socket->bytesToWrite() < 4 * fillerChunk && m_endlessBytesSent < endlessCap) {
        socket->write(QByteArray(fillerChunk, 'x'));
        m_endlessBytesSent += fillerChunk;
    }
    // The byte counter belongs to the relay, so the cap counts filler from every endless reply.
    if (m_endlessBytesSent >= endlessCap)
        socket->disconnectFromHost();
}

void FakeRelay::finishAnswer(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    it->answering = false;
    // A request that arrived on this connection while the last one was answered.
    if (!it->buffer.isEmpty())
        QMetaObject::invokeMethod(
            this, [this, socket] { onReadyRead(socket); }, Qt::QueuedConnection);
}
