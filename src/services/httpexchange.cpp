#include "services/httpexchange.h"

#include <QBuffer>
#include <QSslSocket>
#include <QTcpSocket>

namespace relay {
namespace {

constexpr qint64 uploadPiece = 64 * 1024;
constexpr qint64 uploadQueued = 256 * 1024; // written to the socket ahead of the network
constexpr qint64 chunkLineLimit = 1024;

bool accepts(StatusRule rule, int status)
{
    switch (rule) {
    case StatusRule::any:
        return true;
    case StatusRule::exactly200:
        return status == 200;
    case StatusRule::success2xx:
        return status >= 200 && status <= 299;
    }
    return false;
}

QString seconds(std::chrono::milliseconds duration)
{
    const double value = double(duration.count()) / 1000.0;
    return value >= 10 ? QString::number(qRound64(value)) : QString::number(value, 'f', 1);
}

QByteArray hostHeader(const QUrl &url, int defaultPort)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']'; // an IPv6 address
    if (url.port(defaultPort) != defaultPort)
        host += ':' + QByteArray::number(url.port());
    return host;
}

} // namespace

HttpExchange::HttpExchange(QByteArray verb, QNetworkRequest request, RequestBody body,
                           ReplyPolicy policy, Done done, QObject *parent)
    : QObject(parent), m_verb(std::move(verb)), m_request(std::move(request)),
      m_body(std::move(body)), m_policy(policy), m_done(std::move(done))
{}

HttpExchange::~HttpExchange()
{
    if (m_socket)
        m_socket->abort();
}

void HttpExchange::start()
{
    const QUrl url = m_request.url();
    const bool secure = url.scheme() == QLatin1String("https");
    if (!secure && url.scheme() != QLatin1String("http"))
        return fail(QStringLiteral("Protocol \"%1\" is unknown").arg(url.scheme()));

    if (m_request.transferTimeout() > 0) {
        m_idle.setSingleShot(true);
        m_idle.setInterval(m_request.transferTimeout());
        connect(&m_idle, &QTimer::timeout, this,
                [this] { fail(QStringLiteral("The request timed out."), true); });
        m_idle.start();
    }
    if (m_policy.deadline.count() > 0) {
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] {
            fail(QStringLiteral("The request timed out: no complete reply within %1 s.")
                     .arg(seconds(m_policy.deadline)),
                 true);
        });
        m_deadline.start(m_policy.deadline);
    }

    QSslSocket *ssl = secure ? new QSslSocket(this) : nullptr;
    m_socket = ssl ? ssl : new QTcpSocket(this);
    // What the socket takes from the kernel before this object reads it: the bound that holds
    // a fast relay back.
    m_socket->setReadBufferSize(socketBufferBytes);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpExchange::readAvailable);
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
        touch();
        writeMore();
    });
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        readAvailable();
        if (m_stage == Stage::body && m_contentLength < 0)
            return bodyComplete();
        fail(m_stage == Stage::head && m_pending.isEmpty()
                 ? QStringLiteral("The relay closed the connection without a reply.")
                 : QStringLiteral("The relay closed the connection before the reply was "
                                  "complete."));
    });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return; // handled as the disconnection it is
        fail(m_socket->errorString());
    });

    const int defaultPort = secure ? 443 : 80;
    if (ssl) {
        connect(ssl, &QSslSocket::encrypted, this, &HttpExchange::connected);
        ssl->connectToHostEncrypted(url.host(), quint16(url.port(defaultPort)));
    } else {
        connect(m_socket, &QTcpSocket::connected, this, &HttpExchange::connected);
        m_socket->connectToHost(url.host(), quint16(url.port(defaultPort)));
    }
}

void HttpExchange::connected()
{
    touch();
    if (m_body.isStreamed()) {
        auto device = std::make_unique<ConcatenatedFileDevice>(m_body);
        if (!device->open(QIODevice::ReadOnly))
            return fail(device->errorString());
        m_upload = std::move(device);
    } else {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(m_body.bytes);
        buffer->open(QIODevice::ReadOnly);
        m_upload = std::move(buffer);
    }

    const QUrl url = m_request.url();
    QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty())
        path = "/";
    if (url.hasQuery())
        path += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray head = m_verb + ' ' + path + " HTTP/1.1\r\nHost: " +
                      hostHeader(url, url.scheme() == QLatin1String("https") ? 443 : 80) + "\r\n";
    for (const QByteArray &name : m_request.rawHeaderList()) {
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0 ||
            name.compare("Connection", Qt::CaseInsensitive) == 0 ||
            name.compare("Host", Qt::CaseInsensitive) == 0)
            continue;
        head += name + ": " + m_request.rawHeader(name) + "\r\n";
    }
    if (m_verb != "GET" || m_upload->size() > 0)
        head += "Content-Length: " + QByteArray::number(m_upload->size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    m_socket->write(head);
    writeMore();
}

void HttpExchange::writeMore()
{
    if (!m_upload || m_stage == Stage::done)
        return;
    QByteArray piece;
    while (m_socket->bytesToWrite() < uploadQueued && !m_upload->atEnd()) {
        piece.resize(uploadPiece);
        const qint64 read = m_upload->read(piece.data(), piece.size());
        if (read <= 0)
            return fail(m_upload->errorString().isEmpty()
                            ? QStringLiteral("The recording could not be read.")
                            : m_upload->errorString());
        m_socket->write(piece.constData(), read);
        m_uploaded += read;
    }
}

void HttpExchange::touch()
{
    if (m_idle.interval() > 0 && m_stage != Stage::done)
        m_idle.start();
}

void HttpExchange::readAvailable()
{
    while (m_stage != Stage::done && m_socket->bytesAvailable() > 0) {
        const QByteArray data = m_socket->read(socketBufferBytes);
        if (data.isEmpty())
            return;
        touch();
        m_pending.append(data);

        while (m_stage != Stage::done) {
            if (m_stage == Stage::head) {
                const qsizetype end = m_pending.indexOf("\r\n\r\n");
                if (end < 0) {
                    if (m_pending.size() > headerLimit)
                        return fail(QStringLiteral("The reply's header section is longer than "
                                                   "%1 KiB.")
                                        .arg(headerLimit / 1024));
                    break;
                }
                const QByteArray head = m_pending.left(end);
                m_pending.remove(0, end + 4);
                if (!parseHead(head))
                    return;
            } else if (m_stage == Stage::body) {
                qint64 take = m_pending.size();
                if (m_contentLength >= 0)
                    take = std::min(take, m_contentLength - qint64(m_received.size()));
                if (take > 0 && !takeBody(m_pending.constData(), take))
                    return;
                m_pending.remove(0, take);
                if (m_contentLength >= 0 && m_received.size() == m_contentLength)
                    return bodyComplete();
                break;
            } else if (m_stage == Stage::chunkSize || m_stage == Stage::trailers) {
                const qsizetype end = m_pending.indexOf("\r\n");
                if (end < 0) {
                    if (m_pending.size() > chunkLineLimit)
                        return fail(QStringLiteral("The reply's chunk framing is broken."));
                    break;
                }
                const QByteArray line = m_pending.left(end);
                m_pending.remove(0, end + 2);
                if (m_stage == Stage::trailers) {
                    if (line.isEmpty())
                        return bodyComplete();
                    continue;
                }
                bool ok = false;
                const qint64 size = line.split(';').first().trimmed().toLongLong(&ok, 16);
                if (!ok || size < 0)
                    return fail(QStringLiteral("The reply's chunk framing is broken."));
                if (size == 0) {
                    m_stage = Stage::trailers;
                } else {
                    m_chunkLeft = size;
                    m_stage = Stage::chunkData;
                }
            } else if (m_stage == Stage::chunkData) {
                const qint64 take = std::min<qint64>(m_chunkLeft, m_pending.size());
                if (take == 0)
                    break;
                if (!takeBody(m_pending.constData(), take))
                    return;
                m_pending.remove(0, take);
                m_chunkLeft -= take;
                if (m_chunkLeft == 0)
                    m_stage = Stage::chunkEnd;
            } else if (m_stage == Stage::chunkEnd) {
                if (m_pending.size() < 2)
                    break;
                if (!m_pending.startsWith("\r\n"))
                    return fail(QStringLiteral("The reply's chunk framing is broken."));
                m_pending.remove(0, 2);
                m_stage = Stage::chunkSize;
            }
        }
    }
}

bool HttpExchange::parseHead(const QByteArray &head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
    bool ok = false;
    const int status = statusLine.size() >= 2 ? statusLine[1].toInt(&ok) : 0;
    if (!statusLine.first().startsWith("HTTP/1.") || !ok || status < 100 || status > 999) {
        fail(QStringLiteral("The reply is not HTTP."));
        return false;
    }
    if (status < 200)
        return true; // an interim answer: the real one follows

    m_status = status;
    bool chunked = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            m_contentLength = value.toLongLong(&ok);
            if (!ok || m_contentLength < 0) {
                fail(QStringLiteral("The reply's length is not a number."));
                return false;
            }
        } else if (name == "transfer-encoding" && value.toLower().contains("chunked")) {
            chunked = true;
        }
    }
    if (chunked)
        m_contentLength = -1;
    if (m_policy.maxBodyBytes > 0 && m_contentLength > m_policy.maxBodyBytes) {
        // Refused before any of the body is read.
        fail(QStringLiteral("The reply is larger than %1 MiB.")
                 .arg(m_policy.maxBodyBytes / (1024 * 1024)));
        return false;
    }
    if (m_verb == "HEAD" || status == 204 || status == 304 || m_contentLength == 0) {
        bodyComplete();
        return false;
    }
    m_stage = chunked ? Stage::chunkSize : Stage::body;
    return true;
}

bool HttpExchange::takeBody(const char *data, qint64 size)
{
    if (m_policy.maxBodyBytes > 0 && m_received.size() + size > m_policy.maxBodyBytes) {
        fail(QStringLiteral("The reply is larger than %1 MiB.")
                 .arg(m_policy.maxBodyBytes / (1024 * 1024)));
        return false;
    }
    m_received.append(data, size);
    return true;
}

void HttpExchange::bodyComplete()
{
    ReplyOutcome outcome;
    outcome.status = m_status;
    outcome.kind = accepts(m_policy.statusRule, m_status) ? ReplyOutcome::Kind::accepted
                                                          : ReplyOutcome::Kind::refused;
    outcome.body = std::move(m_received);
    finish(std::move(outcome));
}

void HttpExchange::fail(const QString &description, bool timedOut)
{
    ReplyOutcome outcome;
    outcome.status = m_status;
    outcome.description = description;
    outcome.timedOut = timedOut;
    finish(std::move(outcome));
}

void HttpExchange::finish(ReplyOutcome outcome)
{
    if (m_stage == Stage::done)
        return;
    m_stage = Stage::done;
    m_idle.stop();
    m_deadline.stop();
    m_received.clear();
    m_pending.clear();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
    // Never inside start: the caller has not finished its own step yet.
    QMetaObject::invokeMethod(
        this,
        [this, outcome = std::move(outcome)]() mutable {
            if (Done done = std::move(m_done))
                done(std::move(outcome));
        },
        Qt::QueuedConnection);
}

void HttpExchange::cancel()
{
    m_done = nullptr;
    if (m_stage == Stage::done)
        return;
    m_stage = Stage::done;
    m_idle.stop();
    m_deadline.stop();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

} // namespace relay
