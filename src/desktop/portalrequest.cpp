/*
 * Wraps the portal's request pattern: a method call returns a request object path, and the real
 * outcome arrives later as a Response signal on that path. PortalRequest::call predicts the path
 * from a fresh token before sending, so a Response sent before the call's reply is not missed. It
 * then moves to whatever path the reply names. finish emits finished once, drops the subscription
 * and deletes the request.
 */
#include "desktop/portalrequest.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRandomGenerator>

namespace portal {

QString newToken()
{
    // The token is a fixed prefix plus a random 32-bit number, so two calls very likely get
    // different tokens.
    return QStringLiteral("talvio%1").arg(QRandomGenerator::global()->generate());
}

// Builds the path the portal uses for an object made with token. A unique bus name such as ":1.42"
// becomes "1_42", which gives portal::path followed by "/request/1_42/" and the token.
QString objectPathFor(const QDBusConnection &bus, const QString &kind, const QString &token)
{
    QString sender = bus.baseService();
    sender.remove(0, sender.startsWith(u':') ? 1 : 0).replace(u'.', u'_');
    return path + u'/' + kind + u'/' + sender + u'/' + token;
}

void readProperties(const QDBusConnection &bus, const QString &interface, QObject *context,
                    std::function<void(const QVariantMap &)> onRead,
                    std::function<void(const QString &)> onError)
{
    QDBusMessage getAll = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    getAll.setArguments({interface});
    // The watcher is parented to context, so destroying context before the reply arrives drops the
    // callbacks along with it.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(getAll), context);
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, context,
        [onRead = std::move(onRead), onError = std::move(onError)](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            const QDBusPendingReply<QVariantMap> reply = *w;
            if (reply.isError())
                onError(reply.error().message());
            else
                onRead(reply.value());
        });
}

} // namespace portal

namespace {
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
}

PortalRequest::PortalRequest(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus)
{}

PortalRequest *PortalRequest::call(const QDBusConnection &bus, const QString &interface,
                                   const QString &method, QVariantList arguments,
                                   QVariantMap options, QObject *parent)
{
    auto *request = new PortalRequest(bus, parent);
    const QString token = portal::newToken();
    // The handle_token option fixes the predicted path. The options map goes last, after the
    // caller's arguments.
    options.insert(QStringLiteral("handle_token"), token);
    request->listenAt(portal::objectPathFor(bus, QStringLiteral("request"), token));

    QDBusMessage message =
        QDBusMessage::createMethodCall(portal::service, portal::path, interface, method);
    arguments << options;
    message.setArguments(arguments);
    auto *watcher = new QDBusPendingCallWatcher(request->m_bus.asyncCall(message), request);
    connect(watcher, &QDBusPendingCallWatcher::finished, request, &PortalRequest::onReply);
    return request;
}

void PortalRequest::listenAt(const QString &handle)
{
    // Moving to a new handle first unsubscribes from the old one, so Responses on only one path
    // are ever heard.
    if (handle == m_handle)
        return;
    if (!m_handle.isEmpty())
        m_bus.disconnect(portal::service, m_handle, requestInterface, QStringLiteral("Response"),
                         this, SLOT(onResponse(uint, QVariantMap)));
    m_handle = handle;
    m_bus.connect(portal::service, m_handle, requestInterface, QStringLiteral("Response"), this,
                  SLOT(onResponse(uint, QVariantMap)));
}

void PortalRequest::onReply(QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    // A call that failed never gets a Response, so it finishes at once with Other, putting the
    // error message under "error".
    if (reply.isError()) {
        finish(Other, {{QStringLiteral("error"), reply.error().message()}});
        return;
    }
    // The portal can answer with a different handle than the predicted one; listening moves there.
    listenAt(reply.value().path());
}

void PortalRequest::onResponse(uint response, const QVariantMap &results)
{
    finish(response, results);
}

void PortalRequest::finish(uint response, const QVariantMap &results)
{
    // Guards against a second finished, for example from a Response that arrives after an error
    // reply.
    if (m_done)
        return;
    m_done = true;
    m_bus.disconnect(portal::service, m_handle, requestInterface, QStringLiteral("Response"), this,
                     SLOT(onResponse(uint, QVariantMap)));
    emit finished(response, results);
    deleteLater();
}
