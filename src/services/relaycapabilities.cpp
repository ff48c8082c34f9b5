#include "services/relaycapabilities.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

std::optional<RelayCapabilities> RelayCapabilities::decode(const QByteArray &bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    RelayCapabilities result;
    if (object.contains(QLatin1String("chat"))) {
        const QJsonValue chat = object.value(QLatin1String("chat"));
        result.chat = chat.isObject() ? Offer::offered
                      : chat.isNull() ? Offer::notOffered
                                      : Offer::unknown;
    }
    const QJsonValue languages =
        object.value(QLatin1String("transcription")).toObject().value(QLatin1String("languages"));
    if (languages.isArray()) {
        QStringList codes;
        for (const QJsonValue &code : languages.toArray())
            if (code.isString())
                codes << code.toString().toLower();
        result.transcriptionLanguages = codes;
    }
    return result;
}

RelayCapabilitiesClient::RelayCapabilitiesClient(QNetworkAccessManager &network,
                                                 RelayRequestSettings settings, QObject *parent)
    : QObject(parent), m_network(network), m_settings(std::move(settings))
{}

void RelayCapabilitiesClient::fetch(Handler handler)
{
    QUrl url = relay::parseBaseUrl(m_settings.baseUrl);
    if (!url.isValid()) {
        QMetaObject::invokeMethod(
            this, [handler] { handler(false, std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    QString path = url.path();
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + QStringLiteral("capabilities"));
    QNetworkReply *reply = m_network.get(relay::newRequest(url, m_settings));
    connect(reply, &QNetworkReply::finished, this, [reply, handler] {
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const bool reachable = status.isValid();
        std::optional<RelayCapabilities> capabilities;
        if (reachable && status.toInt() == 200)
            capabilities = RelayCapabilities::decode(reply->read(relay::textReplyLimit));
        handler(reachable, capabilities);
    });
}
