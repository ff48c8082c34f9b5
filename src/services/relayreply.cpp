#include "services/relayreply.h"

#include <algorithm>
#include <limits>

// send() and ~Cancellables() reach into the transport and live with it (relaytransport.cpp), so
// that the transport may use these types without the two files including each other.

namespace relay {

int parseRetryAfter(const QByteArray &value, const QDateTime &now)
{
    const QByteArray trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return -1;
    bool number = false;
    const qlonglong seconds = trimmed.toLongLong(&number);
    if (number)
        return seconds < 0 ? -1
                           : int(std::min<qlonglong>(seconds, std::numeric_limits<int>::max()));
    // An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT") is RFC 2822's form, its zone always GMT.
    QString date = QString::fromLatin1(trimmed);
    if (date.endsWith(QLatin1String(" GMT")))
        date = date.chopped(3) + QStringLiteral("+0000");
    const QDateTime when = QDateTime::fromString(date, Qt::RFC2822Date);
    if (!when.isValid())
        return -1;
    return int(std::clamp<qint64>(now.secsTo(when), 0, std::numeric_limits<int>::max()));
}

void post(RelayTransport &transport, const QNetworkRequest &request, RequestBody body,
          const ReplyPolicy &policy, Cancellables &cancellables,
          std::function<void(ReplyOutcome)> handler)
{
    send(transport, QByteArrayLiteral("POST"), request, std::move(body), policy, cancellables,
         std::move(handler));
}

void get(RelayTransport &transport, const QNetworkRequest &request, const ReplyPolicy &policy,
         Cancellables &cancellables, std::function<void(ReplyOutcome)> handler)
{
    send(transport, QByteArrayLiteral("GET"), request, {}, policy, cancellables,
         std::move(handler));
}

} // namespace relay
