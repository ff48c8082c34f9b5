#include "services/relayconventions.h"

#include <algorithm>

namespace relay {

QString builtInBaseUrl()
{
    return QStringLiteral(TALVIO_DEFAULT_RELAY_URL);
}

std::chrono::milliseconds totalDeadlineFromEnvironment()
{
    bool ok = false;
    const qint64 milliseconds = qEnvironmentVariableIntValue("TALVIO_RELAY_DEADLINE_MS", &ok);
    return ok && milliseconds > 0 ? std::chrono::milliseconds(milliseconds) : defaultTotalDeadline;
}

std::chrono::milliseconds deadlineFor(const RelayRequestSettings &settings, qint64 uploadBytes)
{
    return settings.totalDeadline + std::chrono::milliseconds(std::max<qint64>(uploadBytes, 0) *
                                                              1000 / slowestUploadBytesPerSecond);
}

QNetworkRequest newRequest(const QUrl &url, const RelayRequestSettings &settings)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(settings.transferTimeout.count()));
    // Qt's default cookie jar would otherwise store whatever the relay sets and send it back.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // A redirect is the relay's answer, judged by each service's status rule; following it
    // would send the body to an address the app never chose.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    return request;
}

QUrl parseBaseUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return {};
    return url;
}

} // namespace relay
