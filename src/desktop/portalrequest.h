#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>
#include <functional>

class QDBusPendingCallWatcher;

// The XDG desktop portal's names, and one call of a portal method that answers later through a
// Request object: the handshake every asynchronous portal method uses.
namespace portal {

inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");

// A fresh token for handle_token and session_handle_token: a valid object path element.
QString newToken();
// Where the portal puts the object for that token: .../desktop/<kind>/<sender>/<token>, the
// sender being this connection's unique name without ':' and with '.' as '_'.
QString objectPathFor(const QDBusConnection &bus, const QString &kind, const QString &token);
// Reads every property of one portal interface (its version, what it offers) without waiting:
// onRead gets them, or onError the bus's message when the portal or the interface is missing.
// Nothing is reported once context is gone.
void readProperties(const QDBusConnection &bus, const QString &interface, QObject *context,
                    std::function<void(const QVariantMap &)> onRead,
                    std::function<void(const QString &)> onError);

} // namespace portal

// Calls one portal method whose options carry handle_token, listens for the Response of the
// Request object it makes, and reports it once. The Response is subscribed to before the call
// goes out, at the path the token gives, so that a fast answer is never missed; a portal that
// names another path in its reply is followed there. Deletes itself after reporting.
class PortalRequest : public QObject {
    Q_OBJECT
public:
    // Portal response codes: 0 success, 1 cancelled by the user, 2 ended otherwise.
    enum Response : uint { Success = 0, Cancelled = 1, Other = 2 };

    // interface.method(arguments..., options): options is the last argument and gains a
    // handle_token of this request's own.
    static PortalRequest *call(const QDBusConnection &bus, const QString &interface,
                               const QString &method, QVariantList arguments, QVariantMap options,
                               QObject *parent);

signals:
    // The portal's answer; an error of the call itself arrives as Other with results
    // {"error": message}.
    void finished(uint response, const QVariantMap &results);

private slots:
    void onResponse(uint response, const QVariantMap &results);

private:
    PortalRequest(const QDBusConnection &bus, QObject *parent);
    void listenAt(const QString &handle);
    void onReply(QDBusPendingCallWatcher *watcher);
    void finish(uint response, const QVariantMap &results);

    QDBusConnection m_bus;
    QString m_handle;
    bool m_done = false;
};
