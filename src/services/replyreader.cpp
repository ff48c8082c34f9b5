#include "services/replyreader.h"

#include <QNetworkReply>

namespace relay {
namespace {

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

// Qt reports some HTTP statuses (404, 500, ...) as reply errors too; those replies are still
// complete answers for the status rule to judge. Only these errors mean no complete reply.
bool isTransportError(QNetworkReply::NetworkError error)
{
    if (error == QNetworkReply::NoError)
        return false;
    if (error < QNetworkReply::ContentAccessDenied) // connection, network and proxy errors
        return true;
    return error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::ProtocolFailure;
}

QString seconds(std::chrono::milliseconds duration)
{
    const double value = double(duration.count()) / 1000.0;
    return value >= 10 ? QString::number(qRound64(value)) : QString::number(value, 'f', 1);
}

} // namespace

ReplyReader::ReplyReader(QNetworkReply *reply, const ReplyPolicy &policy, Done done)
    : m_reply(reply), m_policy(policy), m_done(std::move(done))
{
    m_reply->setParent(this);
    m_reply->setReadBufferSize(readBufferBytes);
    // The announced length is refused before any of the body is read; a body without one (or
    // longer than announced) as soon as it grows past the bound.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            refuseIfTooLarge(length.toLongLong());
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &ReplyReader::readAvailable);
    // What Qt has taken in for the reply, read or not: with chunked framing Qt's HTTP thread
    // reads ahead of the read buffer bound, and this is the earliest count of it.
    connect(m_reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64) { refuseIfTooLarge(received); });
    connect(m_reply, &QNetworkReply::finished, this, &ReplyReader::finish);
    if (m_policy.deadline.count() > 0) {
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] {
            m_pastDeadline = true;
            m_reply->abort();
        });
        m_deadline.start(m_policy.deadline);
    }
}

ReplyReader::~ReplyReader() = default;

void ReplyReader::cancel()
{
    m_done = nullptr;
    disconnect(m_reply, nullptr, this, nullptr);
    m_reply->abort();
}

void ReplyReader::refuseIfTooLarge(qint64 size)
{
    if (m_policy.maxBodyBytes > 0 && size > m_policy.maxBodyBytes && !m_tooLarge) {
        m_tooLarge = true;
        m_reply->abort();
    }
}

void ReplyReader::readAvailable()
{
    while (!m_tooLarge) {
        const qint64 available = m_reply->bytesAvailable();
        if (available <= 0)
            return;
        refuseIfTooLarge(m_body.size() + available);
        if (m_tooLarge)
            return;
        // Grown by doubling: appending piece after piece must not copy the body each time.
        if (m_body.capacity() < m_body.size() + available)
            m_body.reserve(std::max<qint64>(m_body.size() + available, 2 * m_body.capacity()));
        const qsizetype start = m_body.size();
        m_body.resize(start + available);
        const qint64 read = m_reply->read(m_body.data() + start, available);
        m_body.resize(start + std::max<qint64>(read, 0));
        if (read <= 0)
            return;
    }
}

void ReplyReader::finish()
{
    m_deadline.stop();
    if (!m_tooLarge && !m_pastDeadline)
        readAvailable();
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(outcome());
}

ReplyOutcome ReplyReader::outcome()
{
    ReplyOutcome outcome;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    outcome.status = status.isValid() ? status.toInt() : 0;
    const QNetworkReply::NetworkError error = m_reply->error();
    if (m_tooLarge) {
        outcome.description = QStringLiteral("The reply is larger than %1 MiB.")
                                  .arg(m_policy.maxBodyBytes / (1024 * 1024));
    } else if (m_pastDeadline) {
        outcome.description = QStringLiteral("The request timed out: no complete reply within "
                                             "%1 s.")
                                  .arg(seconds(m_policy.deadline));
        outcome.timedOut = true;
    } else if (error == QNetworkReply::OperationCanceledError) {
        // Only the idle transfer timeout cancels a reply that nobody cancelled.
        outcome.description = QStringLiteral("The request timed out.");
        outcome.timedOut = true;
    } else if (isTransportError(error) || !status.isValid()) {
        outcome.description = m_reply->errorString();
    } else if (accepts(m_policy.statusRule, outcome.status)) {
        outcome.kind = ReplyOutcome::Kind::accepted;
        outcome.body = std::move(m_body);
    } else {
        outcome.kind = ReplyOutcome::Kind::refused;
        outcome.body = std::move(m_body); // for the relay's own message
    }
    return outcome;
}

} // namespace relay
