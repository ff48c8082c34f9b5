#include "services/relayfailure.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace relay {

QString relayMessageIn(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return {};
    const QJsonValue error = document.object().value(QLatin1String("error"));
    if (error.isString())
        return error.toString().trimmed();
    return error.toObject().value(QLatin1String("message")).toString().trimmed();
}

RelayFailure failureOf(const ReplyOutcome &outcome, const QString &decodeError)
{
    RelayFailure failure;
    failure.status = outcome.status;
    failure.description = outcome.description;
    switch (outcome.kind) {
    case ReplyOutcome::Kind::failed:
        failure.kind =
            outcome.timedOut ? RelayFailure::Kind::timedOut : RelayFailure::Kind::unreachable;
        break;
    case ReplyOutcome::Kind::refused:
        failure.kind = RelayFailure::Kind::errorStatus;
        failure.relayMessage = relayMessageIn(outcome.body);
        if (failure.description.isEmpty())
            failure.description = QStringLiteral("Bad server response.");
        break;
    case ReplyOutcome::Kind::accepted:
        // An accepted answer that could not be read: an error status when the service takes
        // any status (the relay's refusal), otherwise a body of the wrong form.
        failure.kind = outcome.status >= 400 ? RelayFailure::Kind::errorStatus
                                             : RelayFailure::Kind::unreadableReply;
        failure.relayMessage = relayMessageIn(outcome.body);
        failure.description = decodeError;
        break;
    }
    return failure;
}

} // namespace relay
