/*
 * Reads the relay's capabilities document and fetches it from <base>capabilities. decode turns a
 * JSON object into a RelayCapabilities and leaves unknown whatever the document does not state.
 * fetch builds the URL, issues a GET and reports two things: whether any HTTP answer came, and
 * what a 200 answer decoded to.
 */
#include "services/relaycapabilities.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

std::optional<RelayCapabilities> RelayCapabilities::decode(const QByteArray &bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Bytes that fail to parse give a null document, which is not an object, so they end here as
    // well.
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    RelayCapabilities result;
    if (object.contains(QLatin1String("chat"))) {
        const QJsonValue chat = object.value(QLatin1String("chat"));
        // An absent "chat" stays unknown; an object means offered, null means not offered, and any
        // other value (true, a string) is unknown.
        result.chat = chat.isObject() ? Offer::offered
                      : chat.isNull() ? Offer::notOffered
                                      : Offer::unknown;
    }
    // A missing or non-object "transcription" converts to an empty object, so "languages" is
    // undefined and the list stays nullopt.
    const QJsonValue languages =
        object.value(QLatin1String("transcription")).toObject().value(QLatin1String("languages"));
    if (languages.isArray()) {
        QStringList codes;
        // Non-string entries are skipped and codes are lowercased; an empty array yields an empty
        // list, which differs from nullopt.
        for (const QJsonValue &code : languages.toArray())
            if (code.isString())
                codes << code.toString().toLower();
        result.transcriptionLanguages = codes;
    }
    return result;
}

RelayCapabilitiesClient::RelayCapabilitiesClient(RelayTransport &transport,
                                                 RelayRequestSettings settings, QObject *parent)
    : QObject(parent), m_transport(transport), m_settings(std::move(settings))
{}

void RelayCapabilitiesClient::fetch(Handler handler)
{
    QUrl url = m_settings.baseUrl.url();
    if (!url.isValid()) {
        // Queued, so the handler never runs inside fetch; no request is made.
        QMetaObject::invokeMethod(
            this, [handler] { handler(false, std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    QString path = url.path();
    // Without the slash, a base path "/relay" would become "/relaycapabilities"; an empty path
    // becomes "/capabilities".
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + QStringLiteral("capabilities"));
    relay::get(m_transport, relay::newRequest(url, m_settings),
               {relay::StatusRule::any, relay::textReplyLimit, relay::deadlineFor(m_settings, 0)},
               m_cancellables, [handler](relay::ReplyOutcome outcome) {
                   // Status 0 means no HTTP answer arrived; any status, even an error, counts as
                   // reachable.
                   const bool reachable = outcome.status != 0;
                   std::optional<RelayCapabilities> capabilities;
                   if (outcome.kind == relay::ReplyOutcome::Kind::accepted && outcome.status == 200)
                       capabilities = RelayCapabilities::decode(outcome.body);
                   handler(reachable, capabilities);
               });
}
