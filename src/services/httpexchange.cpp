/*
 * Runs one HTTP/1.1 request over its own TCP or TLS socket and reports one ReplyOutcome. start
 * checks the scheme, arms the timers and connects. connected writes the request head, then
 * writeMore streams the body as the socket drains. Incoming bytes pass through readAvailable to
 * parse, a Boost.Beast parser, which ends in bodyComplete; closed handles bodies that end with the
 * connection, and every failure goes through fail. finish sets m_finished so only the first
 * outcome counts, and delivers it through a queued call that cancel can drop.
 */
#include "services/httpexchange.h"

#include <QBuffer>
#include <QSslSocket>
#include <QTcpSocket>

#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>

namespace relay {
namespace {

namespace beast = boost::beast;
namespace http = boost::beast::http;

// Each upload step reads at most 64 KiB from the body device.
constexpr qint64 uploadPiece = 64 * 1024;
// writeMore refills only while the queue is below this. With 250 KiB waiting, one more piece
// brings it to 314 KiB, so about 320 KiB at most is held, and bytesWritten resumes the refill.
constexpr qint64 uploadQueued = 256 * 1024; // written to the socket ahead of the network

// A reply body gathered straight into the QByteArray the outcome carries, so the body is never
// held twice.
struct ByteArrayBody {
    using value_type = QByteArray;

    // Implements Beast's body reader interface. Each buffer given to put is appended and reported
    // as fully taken, so no body bytes wait inside the parser.
    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields> &, value_type &body) : m_body(body)
        {}

        // The announced length is not reserved: the relay may announce more than it sends.
        void init(const boost::optional<std::uint64_t> &, beast::error_code &ec) { ec = {}; }

        template <class ConstBufferSequence>
        std::size_t put(const ConstBufferSequence &buffers, beast::error_code &ec)
        {
            ec = {};
            std::size_t taken = 0;
            for (const auto buffer : beast::buffers_range_ref(buffers)) {
                m_body.append(static_cast<const char *>(buffer.data()), qsizetype(buffer.size()));
                taken += buffer.size();
            }
            return taken;
        }

        void finish(beast::error_code &ec) { ec = {}; }

    private:
        value_type &m_body;
    };
};

// For 204, success2xx accepts and exactly200 refuses, and any accepts every status. A rule outside
// the enum is refused.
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

// Under ten seconds one decimal is kept, so 2500 ms gives "2.5". From ten up the value is rounded,
// so 90400 ms gives "90".
QString seconds(std::chrono::milliseconds duration)
{
    const double value = double(duration.count()) / 1000.0;
    return value >= 10 ? QString::number(qRound64(value)) : QString::number(value, 'f', 1);
}

// Builds the Host value. "::1" becomes "[::1]", and the port is added only when it differs from
// the scheme's default, so https on 8443 gives "host:8443" but on 443 just "host".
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

// One reply message: the parser counts the body against the size bound whatever the framing
// (announced length, each chunk's size, bytes until close), and bounds the header section.
struct HttpExchange::Reply {
    // A maxBodyBytes of zero or less leaves the body unbounded. skip tells the parser that a HEAD
    // reply has no body even when it announces a length.
    Reply(const ReplyPolicy &policy, bool headRequest)
    {
        parser.header_limit(std::uint32_t(headerLimit));
        parser.body_limit(policy.maxBodyBytes > 0
                              ? boost::optional<std::uint64_t>(std::uint64_t(policy.maxBodyBytes))
                              : boost::none);
        parser.skip(headRequest);
        // Eager only once the header is in (see parse()): Boost 1.74 drops an error found at
        // the end of the header (an announced length past the bound) when it goes straight on
        // to the body in the same call.
    }

    http::response_parser<ByteArrayBody> parser;
};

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
    // An unsupported scheme fails before anything is created. fail still delivers through a queued
    // call, so the caller hears of it only after start returns.
    if (!secure && url.scheme() != QLatin1String("http"))
        return fail(QStringLiteral("Protocol \"%1\" is unknown").arg(url.scheme()));

    // The idle timer uses the request's transfer timeout and is restarted by touch on every sign
    // of progress. The deadline comes from the policy, bounds the whole exchange and is never
    // restarted. Each timer is armed only when its value is above zero.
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

    m_reply = std::make_unique<Reply>(m_policy, m_verb == "HEAD");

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
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpExchange::closed);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return; // handled as the disconnection it is
        fail(m_socket->errorString());
    });

    const int defaultPort = secure ? 443 : 80;
    // Over https, connected waits for encrypted, so the request head is written only after the TLS
    // handshake.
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
    // A streamed body is read from its files through ConcatenatedFileDevice, opened here so that
    // an unreadable file fails before the head is sent. Any other body's bytes are wrapped in a
    // QBuffer.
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
    // The caller's Content-Length, Connection and Host headers are skipped because this code
    // writes its own, and a second copy would contradict them.
    for (const QByteArray &name : m_request.rawHeaderList()) {
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0 ||
            name.compare("Connection", Qt::CaseInsensitive) == 0 ||
            name.compare("Host", Qt::CaseInsensitive) == 0)
            continue;
        head += name + ": " + m_request.rawHeader(name) + "\r\n";
    }
    // Every verb except GET announces a length, even 0 for an empty POST. A GET announces one only
    // when it carries a body.
    if (m_verb != "GET" || m_upload->size() > 0)
        head += "Content-Length: " + QByteArray::number(m_upload->size()) + "\r\n";
    // Connection: close gives each exchange its own connection, which lets a body without a length
    // end when the relay closes.
    head += "Connection: close\r\n\r\n";
    m_socket->write(head);
    writeMore();
}

void HttpExchange::writeMore()
{
    if (!m_upload || m_finished)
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

// Restarts the idle countdown, but only when a transfer timeout was set and the exchange is still
// running.
void HttpExchange::touch()
{
    if (m_idle.interval() > 0 && !m_finished)
        m_idle.start();
}

void HttpExchange::readAvailable()
{
    // Reads at most socketBufferBytes per pass into m_pending and parses it. Stops when parse
    // reports that the reply finished or failed.
    while (!m_finished && m_socket->bytesAvailable() > 0) {
        const QByteArray data = m_socket->read(socketBufferBytes);
        if (data.isEmpty())
            return;
        touch();
        m_pending.append(data);
        if (!parse())
            return;
    }
}

bool HttpExchange::parse()
{
    while (!m_pending.isEmpty()) {
        auto &parser = m_reply->parser;
        beast::error_code ec;
        const std::size_t taken = parser.put(
            boost::asio::buffer(m_pending.constData(), std::size_t(m_pending.size())), ec);
        m_pending.remove(0, qsizetype(taken));
        // Only a final status, 200 or above, is kept, so a 100 Continue leaves m_status unchanged.
        if (parser.is_header_done() && parser.get().result_int() >= 200)
            m_status = int(parser.get().result_int());

        if (ec == http::error::need_more) {
            // Only a chunk line or the trailers wait here once the header is in (the body itself
            // is taken as it comes); the header section has the parser's own bound.
            if (parser.is_header_done() && m_pending.size() > headerLimit) {
                fail(QStringLiteral("The reply's chunk framing is broken."));
                return false;
            }
            return true;
        }
        if (ec) {
            if (ec == http::error::body_limit)
                fail(QStringLiteral("The reply is larger than %1 MiB.")
                         .arg(m_policy.maxBodyBytes / (1024 * 1024)));
            else if (ec == http::error::header_limit)
                fail(QStringLiteral("The reply's header section is longer than %1 KiB.")
                         .arg(headerLimit / 1024));
            else if (ec == http::error::bad_content_length)
                fail(QStringLiteral("The reply's length is not a number."));
            else if (parser.is_header_done())
                fail(QStringLiteral("The reply's chunk framing is broken."));
            else
                fail(QStringLiteral("The reply is not HTTP."));
            return false;
        }
        if (parser.is_header_done())
            parser.eager(true); // the body is taken as it comes, whatever its framing
        // A final reply ends reading, and returning false stops readAvailable's loop. After a 1xx
        // interim reply, a fresh parser takes the remaining bytes in this same loop, since the
        // final reply may already be in m_pending.
        if (parser.is_done()) {
            if (parser.get().result_int() >= 200) {
                bodyComplete();
                return false;
            }
            // An interim answer: the real one follows.
            m_reply = std::make_unique<Reply>(m_policy, m_verb == "HEAD");
        } else if (taken == 0) {
            // No bytes taken and no error: wait for more data rather than loop again.
            return true;
        }
    }
    return true;
}

void HttpExchange::closed()
{
    // Drains what arrived before the close, which may already complete the reply.
    readAvailable();
    if (m_finished)
        return;
    auto &parser = m_reply->parser;
    // Receiving nothing at all counts as no reply, not as a reply cut short.
    if (!parser.got_some() && m_pending.isEmpty())
        return fail(QStringLiteral("The relay closed the connection without a reply."));
    // The end of a body that runs until close; anything else was cut short.
    beast::error_code ec;
    // put_eof completes a body that ends with the connection. A body whose length or chunks still
    // lack bytes gives an error instead.
    parser.put_eof(ec);
    if (!ec && parser.is_done() && m_pending.isEmpty())
        return bodyComplete();
    fail(QStringLiteral("The relay closed the connection before the reply was complete."));
}

void HttpExchange::bodyComplete()
{
    ReplyOutcome outcome;
    outcome.status = m_status;
    outcome.kind = accepts(m_policy.statusRule, m_status) ? ReplyOutcome::Kind::accepted
                                                          : ReplyOutcome::Kind::refused;
    // Retry-After, when present, is converted by parseRetryAfter against the current UTC time.
    const auto retryAfter = m_reply->parser.get().find(http::field::retry_after);
    if (retryAfter != m_reply->parser.get().end())
        outcome.retryAfterSeconds = parseRetryAfter(
            QByteArray(retryAfter->value().data(), qsizetype(retryAfter->value().size())),
            QDateTime::currentDateTimeUtc());
    // The body is moved out of the parser, not copied.
    outcome.body = std::move(m_reply->parser.get().body());
    finish(std::move(outcome));
}

// Used for every failure. The outcome keeps the status of any final header already read, and
// timedOut marks the two timer failures.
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
    // Only the first outcome counts: a timer firing during a read, or a close after a failure,
    // finds m_finished already set.
    if (m_finished)
        return;
    m_finished = true;
    m_idle.stop();
    m_deadline.stop();
    m_reply.reset();
    m_pending.clear();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
    // Never inside start: the caller has not finished its own step yet.
    QMetaObject::invokeMethod(
        this,
        [this, outcome = std::move(outcome)]() mutable {
            // m_done is moved out so it runs at most once. Once cancel has cleared it, a queued
            // delivery does nothing.
            if (Done done = std::move(m_done))
                done(std::move(outcome));
        },
        Qt::QueuedConnection);
}

void HttpExchange::cancel()
{
    // m_done is cleared even when the exchange has already finished, which also silences an
    // outcome still waiting in the queue. No outcome is delivered after cancel.
    m_done = nullptr;
    if (m_finished)
        return;
    m_finished = true;
    m_idle.stop();
    m_deadline.stop();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

} // namespace relay
