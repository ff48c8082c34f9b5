#include "services/relayconventions.h"

namespace relay {

QString builtInBaseUrl()
{
    return QStringLiteral(TALVIO_DEFAULT_RELAY_URL);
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
