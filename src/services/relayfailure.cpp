/*
 * Turns a ReplyOutcome into a RelayFailure, the kind and one console line that a person can act
 * on. failureOf first copies the status and description, then sorts the outcome by its kind. Any
 * status of 400 or more, whether the status rule refused or accepted it, goes to
 * describeErrorStatus. That function treats 503 as busy with its Retry-After and describes other
 * statuses through statusDescription. relayMessageIn pulls the relay's own words from a JSON error
 * body, and they are appended to the description when present.
 */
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
    // An error that is neither a string nor an object becomes an empty object here, so an absent,
    // numeric or array error, or a non-string message, gives empty text, as does a body that is
    // not a JSON object.
    return error.toObject().value(QLatin1String("message")).toString().trimmed();
}

QString statusDescription(int status)
{
    const char *reason = nullptr;
    switch (status) {
    case 400:
        reason = "Bad Request";
        break;
    case 401:
        reason = "Unauthorized";
        break;
    case 403:
        reason = "Forbidden";
        break;
    case 404:
        reason = "Not Found";
        break;
    case 408:
        reason = "Request Timeout";
        break;
    case 413:
        reason = "Content Too Large";
        break;
    case 415:
        reason = "Unsupported Media Type";
        break;
    case 422:
        reason = "Unprocessable Content";
        break;
    case 429:
        reason = "Too Many Requests";
        break;
    case 500:
        reason = "Internal Server Error";
        break;
    case 502:
        reason = "Bad Gateway";
        break;
    case 503:
        reason = "Service Unavailable";
        break;
    case 504:
        reason = "Gateway Timeout";
        break;
    default:
        break;
    }
    // For example, 502 gives "The relay answered 502 (Bad Gateway)." and an unlisted 418 gives
    // "The relay answered 418.".
    return reason ? QStringLiteral("The relay answered %1 (%2).")
                        .arg(status)
                        .arg(QLatin1String(reason))
                  : QStringLiteral("The relay answered %1.").arg(status);
}

namespace {
constexpr int busyStatus = 503;

// An error status, whichever rule let it through: described by the relay's words or the status.
void describeErrorStatus(RelayFailure &failure, const ReplyOutcome &outcome)
{
    // A 503 reaching here from either the refused or the accepted branch becomes busy.
    failure.kind =
        outcome.status == busyStatus ? RelayFailure::Kind::busy : RelayFailure::Kind::errorStatus;
    failure.relayMessage = relayMessageIn(outcome.body);
    if (failure.kind == RelayFailure::Kind::busy) {
        failure.retryAfterSeconds = outcome.retryAfterSeconds;
        // With a Retry-After of 30 this reads "The relay is busy; it asks to try again in 30 s.";
        // -1, meaning none was sent or it did not parse, drops the wait, and 0 is shown as "0 s".
        failure.description =
            failure.retryAfterSeconds >= 0
                ? QStringLiteral("The relay is busy; it asks to try again in %1 s.")
                      .arg(failure.retryAfterSeconds)
                : QStringLiteral("The relay is busy.");
    } else {
        failure.description = statusDescription(outcome.status);
    }
    // For example, a 422 whose body is {"error":"missing field"} ends as "The relay answered 422
    // (Unprocessable Content). missing field".
    if (!failure.relayMessage.isEmpty())
        failure.description += QStringLiteral(" ") + failure.relayMessage;
}
} // namespace

RelayFailure failureOf(const ReplyOutcome &outcome, const QString &decodeError)
{
    RelayFailure failure;
    failure.status = outcome.status;
    // It is kept as is for failed outcomes, and for a refused status below 400 only when it is not
    // empty; error statuses and accepted bodies replace it.
    failure.description = outcome.description;
    switch (outcome.kind) {
    case ReplyOutcome::Kind::failed:
        // A reply that began (its status arrived) and then went wrong came from a relay that
        // was reached: too large, or cut short.
        failure.kind = outcome.timedOut      ? RelayFailure::Kind::timedOut
                       : outcome.status != 0 ? RelayFailure::Kind::unreadableReply
                                             : RelayFailure::Kind::unreachable;
        break;
    case ReplyOutcome::Kind::refused:
        // A refused status below 400, such as 204 under exactly200, is still errorStatus, but it
        // gets no statusDescription line.
        if (outcome.status >= 400) {
            describeErrorStatus(failure, outcome);
            break;
        }
        failure.kind = RelayFailure::Kind::errorStatus;
        failure.relayMessage = relayMessageIn(outcome.body);
        if (failure.description.isEmpty())
            failure.description = QStringLiteral("Bad server response.");
        break;
    case ReplyOutcome::Kind::accepted:
        // An accepted answer that could not be read: an error status when the service takes
        // any status (the relay's refusal), otherwise a body of the wrong form.
        if (outcome.status >= 400) {
            describeErrorStatus(failure, outcome);
            break;
        }
        // A status below 400 reaches here, and the caller's decodeError becomes the whole
        // description.
        failure.kind = RelayFailure::Kind::unreadableReply;
        failure.relayMessage = relayMessageIn(outcome.body);
        failure.description = decodeError;
        break;
    }
    return failure;
}

} // namespace relay
