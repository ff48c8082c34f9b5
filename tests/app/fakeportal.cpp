#include "fakeportal.h"

#include <QDBusMetaType>

namespace {

const QString desktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

// A unique bus name ":1.42" becomes "1_42", the sender element used in request and session paths.
QString senderElement(const QString &uniqueName)
{
    return QString(uniqueName).remove(u':').replace(u'.', u'_');
}

// Gives each instance a distinct connection name; connectToBus with a name already in use would
// hand back that existing connection.
int connections = 0;

} // namespace

FakePortal::FakePortal(const QString &busAddress, Options options_)
    : options(std::move(options_)), m_name(QStringLiteral("fakeportal%1").arg(++connections)),
      m_bus(QDBusConnection::connectToBus(busAddress, m_name))
{
    // The shortcut types are registered before the adaptors are exported, so their signatures can
    // be marshalled.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<PortalShortcutList>();
    // The adaptors are made before registerObject so that ExportAdaptors finds them as children.
    if (options.globalShortcuts)
        new FakeGlobalShortcuts(this);
    if (options.remoteDevices)
        new FakeRemoteDesktop(this);
    // Short-circuits, so ready() is false if the connection, the object or the service name fails.
    m_ready = m_bus.isConnected() &&
              m_bus.registerObject(desktopPath, this, QDBusConnection::ExportAdaptors) &&
              m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

FakePortal::~FakePortal()
{
    // The object is unregistered before the connection named m_name is dropped.
    m_bus.unregisterObject(desktopPath);
    QDBusConnection::disconnectFromBus(m_name);
}

QString FakePortal::objectPath(const QDBusMessage &call, const QString &kind, const QString &token)
{
    // For example, a call from ":1.7" with kind "request" and token "t1" gives
    // "/org/freedesktop/portal/desktop/request/1_7/t1".
    return desktopPath + u'/' + kind + u'/' + senderElement(call.service()) + u'/' + token;
}

void FakePortal::respond(const QDBusMessage &call, const QVariantMap &callOptions, uint response,
                         const QVariantMap &results)
{
    // The same path as objectPath(call, "request", handle_token). A missing handle_token leaves an
    // empty last element.
    const QString path = desktopPath + "/request/" + senderElement(call.service()) + u'/' +
                         callOptions.value("handle_token").toString();
    QDBusMessage signal =
        QDBusMessage::createSignal(path, "org.freedesktop.portal.Request", "Response");
    // The response code goes first, then the results map, the argument order of the Response
    // signal.
    signal << response << results;
    m_bus.send(signal);
}

PortalShortcutList FakePortal::triggered(const QString &trigger) const
{
    PortalShortcutList list;
    // Each bound shortcut is copied and its preferred_trigger is replaced by trigger_description.
    // The id and other properties are kept, and bound itself is unchanged.
    for (PortalShortcut shortcut : bound) {
        shortcut.properties.remove("preferred_trigger");
        shortcut.properties.insert("trigger_description", trigger);
        list << shortcut;
    }
    return list;
}

void FakePortal::activate(const QString &shortcutId, const QString &sessionPath)
{
    QDBusMessage signal = QDBusMessage::createSignal(desktopPath, shortcutsInterface, "Activated");
    // An empty sessionPath means the GlobalShortcuts session made by CreateSession.
    signal << QVariant::fromValue(QDBusObjectPath(sessionPath.isEmpty() ? session : sessionPath))
           << shortcutId << qulonglong(1234) << QVariantMap();
    m_bus.send(signal);
}

void FakePortal::changeTrigger(const QString &trigger)
{
    QDBusMessage signal =
        QDBusMessage::createSignal(desktopPath, shortcutsInterface, "ShortcutsChanged");
    // Reports every bound shortcut with the new trigger, on the GlobalShortcuts session.
    signal << QVariant::fromValue(QDBusObjectPath(session))
           << QVariant::fromValue(triggered(trigger));
    m_bus.send(signal);
}

QDBusObjectPath FakeGlobalShortcuts::CreateSession(const QVariantMap &options,
                                                   const QDBusMessage &message)
{
    // The session path is kept so activate and changeTrigger can use it by default.
    m_portal->createOptions = options;
    m_portal->session = desktopPath + "/session/" + senderElement(message.service()) + u'/' +
                        options.value("session_handle_token").toString();
    // The session handle is a string ("s") in the portal's documentation.
    m_portal->respond(message, options, 0, {{"session_handle", m_portal->session}});
    // Returns the same request path that respond() built from handle_token.
    return QDBusObjectPath(desktopPath + "/request/" + senderElement(message.service()) + u'/' +
                           options.value("handle_token").toString());
}

QDBusObjectPath FakeGlobalShortcuts::BindShortcuts(const QDBusObjectPath &session,
                                                   const QList<PortalShortcut> &shortcuts,
                                                   const QString &, const QVariantMap &options,
                                                   const QDBusMessage &message)
{
    m_portal->bindSession = session;
    m_portal->bound = shortcuts;
    m_portal->bindOptions = options;
    QVariantMap results;
    // The shortcuts are included only when binding succeeds; any other response goes out with
    // empty results.
    if (m_portal->options.bindResponse == 0)
        results.insert("shortcuts",
                       QVariant::fromValue(m_portal->triggered(m_portal->options.trigger)));
    m_portal->respond(message, options, m_portal->options.bindResponse, results);
    return QDBusObjectPath(desktopPath + "/request/" + senderElement(message.service()) + u'/' +
                           options.value("handle_token").toString());
}

QDBusObjectPath FakeRemoteDesktop::CreateSession(const QVariantMap &options,
                                                 const QDBusMessage &message)
{
    // The session path follows the same scheme as request paths, through objectPath.
    m_portal->remoteSession = FakePortal::objectPath(
        message, "session", options.value("session_handle_token").toString());
    m_portal->respond(message, options, 0, {{"session_handle", m_portal->remoteSession}});
    return QDBusObjectPath(
        FakePortal::objectPath(message, "request", options.value("handle_token").toString()));
}

QDBusObjectPath FakeRemoteDesktop::SelectDevices(const QDBusObjectPath &session,
                                                 const QVariantMap &options,
                                                 const QDBusMessage &message)
{
    m_portal->selectOptions = options;
    // Only the session made by CreateSession gets response 0; any other path gets a nonzero
    // response. The options are stored in either case.
    m_portal->respond(message, options, session.path() == m_portal->remoteSession ? 0 : 2, {});
    return QDBusObjectPath(
        FakePortal::objectPath(message, "request", options.value("handle_token").toString()));
}

QDBusObjectPath FakeRemoteDesktop::Start(const QDBusObjectPath &session, const QString &,
                                         const QVariantMap &options, const QDBusMessage &message)
{
    m_portal->startSession = session;
    QVariantMap results;
    // The granted devices echo the "types" the client asked for in SelectDevices, and the restore
    // token is fixed. A declined Start sends empty results.
    if (m_portal->options.startResponse == 0)
        results = {{"devices", m_portal->selectOptions.value("types").toUInt()},
                   {"restore_token", QStringLiteral("token-1")}};
    m_portal->respond(message, options, m_portal->options.startResponse, results);
    return QDBusObjectPath(
        FakePortal::objectPath(message, "request", options.value("handle_token").toString()));
}

void FakeRemoteDesktop::NotifyKeyboardKeysym(const QDBusObjectPath &session, const QVariantMap &,
                                             int keysym, uint state)
{
    // A key is recorded only on the started session and only when Start was granted; anything else
    // is dropped.
    if (session == m_portal->startSession && m_portal->options.startResponse == 0)
        m_portal->keys << FakePortal::Key{keysym, state};
}
