/*
 * Serves the hostile relay's replies from a QTcpServer that lives on the relay's own thread.
 * HostileRelay's constructor builds a HostileServer on that thread and blocks until it exists; the
 * server writes its port and counters back into the relay's atomics, which the test thread reads.
 * Each connection buffers bytes until one whole request has arrived. A GET is answered with the
 * pixel, and anything else gets the reply for the relay's single behaviour. The endless behaviours
 * refill the socket from bytesWritten until the client hangs up or the byte cap is reached.
 */
#include "support/hostilerelay.h"

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <zlib.h>

namespace {

// Size of one filler write; for endlessChunked it is also the chunk size, written in hex as
// "10000".
constexpr qint64 fillerChunk = 64 * 1024;
// Counted against m_bytesSent over all connections, so once it is reached no flood on any
// connection writes more.
constexpr qint64 endlessCap = qint64(2) << 30; // a safety stop for the relay itself
constexpr qint64 inflatedBombBytes = 256 * 1024 * 1024;

// A complete reply with status 200 and Content-Length taken from the body; for a body of {} the
// header reads "Content-Length: 2". extraHeaders must end in CRLF because the blank line follows
// at once.
QByteArray response(const QByteArray &body, const QByteArray &extraHeaders = {})
{
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
}

// {"text":" followed by inflatedBombBytes spaces and "}, gzip-compressed a piece at a time.
QByteArray gzipBomb()
{
    // Static, so the compression runs once per process and later calls return the same bytes.
    static const QByteArray compressed = [] {
        z_stream stream{};
        // Window bits of 16 + MAX_WBITS make zlib write a gzip wrapper rather than a raw zlib
        // stream.
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9,
                     Z_DEFAULT_STRATEGY);
        QByteArray out;
        QByteArray buffer(1024 * 1024, '\0');
        auto feed = [&](const QByteArray &input, int flush) {
            stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
            stream.avail_in = uInt(input.size());
            // A full output buffer means deflate may still hold output, so it runs again until
            // some space is left over.
            do {
                stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
                stream.avail_out = uInt(buffer.size());
                deflate(&stream, flush);
                out.append(buffer.constData(), buffer.size() - qsizetype(stream.avail_out));
            } while (stream.avail_out == 0);
        };
        feed("{\"text\":\"", Z_NO_FLUSH);
        const QByteArray spaces(4 * 1024 * 1024, ' ');
        // 256 MiB in 4 MiB pieces is 64 calls to feed, which keeps the uncompressed input small in
        // memory.
        for (qint64 done = 0; done < inflatedBombBytes; done += spaces.size())
            feed(spaces, Z_NO_FLUSH);
        // Z_FINISH flushes what is left and writes the gzip trailer.
        feed("\"}", Z_FINISH);
        deflateEnd(&stream);
        return out;
    }();
    return compressed;
}

// A one-pixel PNG: what a fetched image gets.
const QByteArray pixel = QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADU"
                                                "lEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");

} // namespace

class HostileServer : public QObject {
public:
    // Must be constructed on the relay's thread so the server and the sockets it creates belong to
    // that thread.
    explicit HostileServer(HostileRelay &relay) : m_relay(relay)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Takes every pending connection, since one newConnection signal can stand for
            // several.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
                connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                    m_buffers.remove(socket);
                    socket->deleteLater();
                });
            }
        });
        // Port 0 lets the system choose a free port; it is published through the atomic so the
        // test thread can build URLs.
        m_server.listen(QHostAddress::LocalHost, 0);
        m_relay.m_port = m_server.serverPort();
    }

    ~HostileServer() override
    {
        // The sockets go with the server; they must not call back into a half-destroyed relay.
        const QList<QTcpSocket *> sockets = m_server.findChildren<QTcpSocket *>();
        // findChildren also finds the trickle timers' parents here; deleting a socket deletes its
        // timer with it.
        for (QTcpSocket *socket : sockets) {
            socket->disconnect();
            delete socket;
        }
    }

private:
    // Handles at most one request per call, and only once its head and its whole Content-Length
    // body are in the buffer.
    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer.append(socket->readAll());
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        // Lower-cased so the Content-Length name and the method match in any case.
        const QByteArray head = buffer.left(headEnd).toLower();
        const qsizetype lengthAt = head.indexOf("content-length:");
        // The 15 skipped characters are "content-length:"; for "content-length: 12\r" the trimmed
        // remainder gives 12. No header means no body.
        const qint64 length =
            lengthAt < 0 ? 0
                         : head.mid(lengthAt + 15, head.indexOf('\r', lengthAt) - lengthAt - 15)
                               .trimmed()
                               .toLongLong();
        // Fewer body bytes than announced: wait for the next readyRead.
        if (buffer.size() - headEnd - 4 < length)
            return;
        // Drops the request just handled, so bytes after it stay for a later call.
        buffer.remove(0, headEnd + 4 + length);
        // Any GET counts as a fetch, whatever its path, and gets the pixel; every other method
        // counts as a post.
        if (head.startsWith("get ")) {
            ++m_relay.m_fetches;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                          QByteArray::number(pixel.size()) + "\r\n\r\n" + pixel);
            return;
        }
        ++m_relay.m_posts;
        answer(socket);
    }

    void answer(QTcpSocket *socket)
    {
        using B = HostileRelay::Behaviour;
        switch (m_relay.m_behaviour) {
        case B::soundNote:
            return send(socket, response(R"({"text":"a sound note"})"));
        case B::markupText: {
            // The image address is this relay's own, so a client that followed the markup would
            // show up in fetches().
            const QString text = HostileRelay::markupTranscript(m_relay.imageUrl());
            return send(socket, response(R"({"text":")" + jsonEscaped(text) + R"("})"));
        }
        case B::invalidUtf8:
            return send(socket, response("{\"text\":\"bad \xff\xfe\xc3\x28 bytes \xed\xa0\x80\"}"));
        case B::nestingBomb:
            // 100,000 opening brackets then as many closing ones: valid JSON nested 100,000 deep.
            return send(socket, response(QByteArray(100'000, '[') + QByteArray(100'000, ']')));
        case B::hugeText:
            return send(socket,
                        response("{\"text\":\"" + QByteArray(15 * 1024 * 1024, 'a') + "\"}"));
        case B::gzipBomb:
            return send(socket, response(gzipBomb(), "Content-Encoding: gzip\r\n"));
        case B::endlessChunked:
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                          "Transfer-Encoding: chunked\r\n\r\n");
            // Every chunk is the hex size line, 65536 spaces and its CRLF, so the framing stays
            // valid while it never ends.
            return flood(socket, QByteArray::number(fillerChunk, 16) + "\r\n" +
                                     QByteArray(fillerChunk, ' ') + "\r\n");
        case B::endlessClose:
            // With no length and Connection: close, the body runs until the connection closes; the
            // JSON string it opens is never closed.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                          "Connection: close\r\n\r\n{\"text\":\"");
            return flood(socket, QByteArray(fillerChunk, ' '));
        case B::endlessHeaders:
            socket->write("HTTP/1.1 200 OK\r\n");
            return flood(socket, "X-Filler: " + QByteArray(1000, 'h') + "\r\n");
        case B::trickle: {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                          "Content-Length: 1024\r\n\r\n{\"text\":\"");
            // Parented to the socket, so the timer stops and is deleted when the socket goes.
            auto *timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [this, socket] {
                socket->write("a");
                ++m_relay.m_bytesSent;
            });
            // Each tick writes one byte of the 1024 announced, so a full body would take over 200
            // seconds.
            timer->start(200);
            return;
        }
        }
    }

    void send(QTcpSocket *socket, const QByteArray &bytes)
    {
        socket->write(bytes);
        // Counts the whole reply, head included.
        m_relay.m_bytesSent += bytes.size();
    }

    // Writes piece after piece as fast as the client takes them, until it hangs up.
    void flood(QTcpSocket *socket, const QByteArray &piece)
    {
        auto more = [this, socket, piece] {
            // Keeps fewer than four pieces queued in the socket, so memory stays bounded while the
            // client reads slowly; it stops on disconnect or at the cap.
            while (socket->state() == QAbstractSocket::ConnectedState &&
                   socket->bytesToWrite() < 4 * piece.size() &&
                   m_relay.m_bytesSent.load() < endlessCap) {
                socket->write(piece);
                m_relay.m_bytesSent += piece.size();
            }
        };
        // Using the socket as context ends the refill when the socket is destroyed.
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        // The first batch is written at once; later batches follow each bytesWritten.
        more();
    }

    static QByteArray jsonEscaped(const QString &text)
    {
        QByteArray out;
        for (const QChar ch : text) {
            if (ch == u'"' || ch == u'\\')
                out += '\\' + QString(ch).toUtf8();
            else if (ch.unicode() < 0x20)
                out += "\\u" + QByteArray::number(ch.unicode(), 16).rightJustified(4, '0');
            else
                out += QString(ch).toUtf8();
        }
        return out;
    }

    HostileRelay &m_relay;
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

HostileRelay::HostileRelay(Behaviour behaviour) : m_behaviour(behaviour)
{
    if (behaviour == Behaviour::gzipBomb)
        gzipBomb(); // made before the clock of any request starts
    // The server is made on its thread, so that its sockets belong there.
    QObject context;
    context.moveToThread(&m_thread);
    m_thread.start();
    QObject *server = nullptr;
    QMetaObject::invokeMethod(
        &context, [this, &server] { server = new HostileServer(*this); },
        Qt::BlockingQueuedConnection);
    // Safe to read here because the blocking call has returned after the lambda set it.
    m_server = server;
    // Run on the worker thread to drop context's thread affinity, so the stack object can be
    // destroyed here when the constructor returns.
    QMetaObject::invokeMethod(
        &context, [&context] { context.moveToThread(nullptr); }, Qt::BlockingQueuedConnection);
}

HostileRelay::~HostileRelay()
{
    QObject *server = m_server;
    // The server is deleted on its own thread while the event loop still runs; the blocking call
    // needs that loop, so this must come before quit.
    QMetaObject::invokeMethod(
        server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

QUrl HostileRelay::url() const
{
    // The port is atomic because the server thread writes it.
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_port.load()));
}

QByteArray HostileRelay::imageUrl() const
{
    return "http://127.0.0.1:" + QByteArray::number(m_port.load()) + "/pixel.png";
}

// Both %1 placeholders take the image address. The string also carries an OSC title sequence, SGR
// colour codes and U+202E, a right-to-left override.
QString HostileRelay::markupTranscript(const QByteArray &imageUrl)
{
    return QStringLiteral("<img src=\"%1\"><b>bold</b> <a href=\"%1\">link</a> "
                          "\x1b]0;owned\x07\x1b[31mred\x1b[0m \u202Eevil")
        .arg(QString::fromUtf8(imageUrl));
}
