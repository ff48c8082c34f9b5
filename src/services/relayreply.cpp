#include "services/relayreply.h"

#include "services/relayconventions.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <memory>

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

QString mebibytes(qint64 bytes)
{
    return QString::number(bytes / (1024 * 1024));
}

struct Transfer {
    bool tooLarge = false;
};

} // namespace

Cancellables::~Cancellables()
{
    for (QNetworkReply *reply : std::as_const(m_replies)) {
        QObject::disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

void post(QNetworkAccessManager &network, const QNetworkRequest &request, const QByteArray &body,
          const ReplyPolicy &policy, Cancellables &cancellables,
          std::function<void(ReplyOutcome)> handler)
{
    QNetworkReply *reply = network.sendCustomRequest(request, QByteArrayLiteral("POST"), body);
    cancellables.m_replies.insert(reply);
    auto transfer = std::make_shared<Transfer>();
    const qint64 limit = policy.maxBodyBytes;

    auto abortIfTooLarge = [reply, transfer, limit](qint64 size) {
        if (limit > 0 && size > limit && !transfer->tooLarge) {
            transfer->tooLarge = true;
            reply->abort();
        }
    };
    // The announced length is refused before any of the body is read; a body without one (or
    // longer than announced) is refused as soon as it grows past the bound.
    QObject::connect(
        reply, &QNetworkReply::metaDataChanged, &cancellables, [reply, abortIfTooLarge] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid())
                abortIfTooLarge(length.toLongLong());
        });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &cancellables,
                     [abortIfTooLarge](qint64 received, qint64 total) {
                         abortIfTooLarge(std::max(received, total));
                     });
    QObject::connect(
        reply, &QNetworkReply::finished, &cancellables,
        [reply, transfer, limit, policy, &cancellables, handler = std::move(handler)] {
            cancellables.m_replies.remove(reply);
            reply->deleteLater();

            ReplyOutcome outcome;
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            outcome.status = status.isValid() ? status.toInt() : 0;
            const QNetworkReply::NetworkError error = reply->error();
            if (transfer->tooLarge) {
                outcome.description =
                    QStringLiteral("The reply is larger than %1 MiB.").arg(mebibytes(limit));
            } else if (error == QNetworkReply::OperationCanceledError) {
                // Only the transfer timeout cancels a reply whose client still lives.
                outcome.description = QStringLiteral("The request timed out.");
                outcome.timedOut = true;
            } else if (isTransportError(error) || !status.isValid()) {
                outcome.description = reply->errorString();
            } else if (accepts(policy.statusRule, outcome.status)) {
                outcome.kind = ReplyOutcome::Kind::accepted;
                outcome.body = reply->readAll();
            } else {
                outcome.kind = ReplyOutcome::Kind::refused;
                outcome.body = reply->read(textReplyLimit); // for the relay's own message
            }
            handler(std::move(outcome));
        });
}

} // namespace relay
