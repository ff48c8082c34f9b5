/*
 * Registers one desktop-wide shortcut through the portal in a chain of asynchronous steps. start
 * reads the interface's properties, createSession opens a session once a nonzero version is seen,
 * and bind asks for the shortcut in that session. Each step runs only from the previous step's
 * answer. Any failure goes through fail, which reports unavailable once and sets m_failed, so
 * later activations and trigger changes are ignored.
 */
#include "desktop/globalshortcutportal.h"

#include "desktop/portalrequest.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>

// Writes the struct as (sa{sv}): the id, then the property map, in the same order operator>> reads
// them.
QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

QString GlobalShortcutPortal::description()
{
    return tr("Start/stop recording");
}

GlobalShortcutPortal::GlobalShortcutPortal(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus)
{
    // These types must be registered before any call marshals them or any reply is cast to them.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<PortalShortcutList>();
}

void GlobalShortcutPortal::start()
{
    if (!m_bus.isConnected()) {
        fail(tr("no session bus"));
        return;
    }
    portal::readProperties(
        m_bus, interface, this,
        [this](const QVariantMap &properties) {
            // A missing version property reads as 0, which is treated as the portal having no
            // GlobalShortcuts.
            m_version = properties.value(QStringLiteral("version")).toUInt();
            if (m_version == 0) {
                fail(tr("the desktop portal has no global shortcuts"));
                return;
            }
            createSession();
        },
        [this](const QString &error) { fail(error); });
}

void GlobalShortcutPortal::createSession()
{
    const QString sessionToken = portal::newToken();
    auto *request =
        PortalRequest::call(m_bus, interface, QStringLiteral("CreateSession"), {},
                            {{QStringLiteral("session_handle_token"), sessionToken}}, this);
    // An empty session handle counts as a failure even when the response is Success. Signals are
    // subscribed only once a session exists, and because the subscriptions do not name a session,
    // the slots compare it themselves.
    connect(request, &PortalRequest::finished, this,
            [this](uint response, const QVariantMap &results) {
                const QVariant handle = results.value(QStringLiteral("session_handle"));
                // Documented as a string, sent as an object path by some portals.
                m_session = handle.canConvert<QDBusObjectPath>()
                                ? handle.value<QDBusObjectPath>().path()
                                : handle.toString();
                if (response != PortalRequest::Success || m_session.isEmpty()) {
                    fail(tr("the desktop portal made no shortcut session"));
                    return;
                }
                m_bus.connect(portal::service, portal::path, interface, QStringLiteral("Activated"),
                              this,
                              SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
                // ShortcutsChanged is taken as a whole message so that its session path and
                // shortcut list can be checked by hand.
                m_bus.connect(portal::service, portal::path, interface,
                              QStringLiteral("ShortcutsChanged"), this,
                              SLOT(onShortcutsChanged(QDBusMessage)));
                bind();
            });
}

void GlobalShortcutPortal::bind()
{
    const PortalShortcutList shortcuts{{shortcutId,
                                        {{QStringLiteral("description"), description()},
                                         {QStringLiteral("preferred_trigger"), preferredTrigger}}}};
    // The arguments are the session as an object path, the shortcut list and an empty string;
    // PortalRequest::call appends the options map after them.
    auto *request = PortalRequest::call(m_bus, interface, QStringLiteral("BindShortcuts"),
                                        {QVariant::fromValue(QDBusObjectPath(m_session)),
                                         QVariant::fromValue(shortcuts), QString()},
                                        {}, this);
    connect(request, &PortalRequest::finished, this,
            [this](uint response, const QVariantMap &results) {
                // Cancelled is reported as the user declining. Any other non-success response, or
                // a reply whose list lacks this shortcut's id, counts as a binding failure.
                if (response == PortalRequest::Cancelled) {
                    fail(tr("the shortcut was declined"));
                    return;
                }
                if (response != PortalRequest::Success ||
                    !reportTrigger(results.value(QStringLiteral("shortcuts"))))
                    fail(tr("the desktop portal did not bind the shortcut"));
            });
}

// Shortcuts with other ids are skipped. The first one with this id emits registered with its
// trigger description, which is empty when the portal gives none.
bool GlobalShortcutPortal::reportTrigger(const QVariant &shortcuts)
{
    for (const PortalShortcut &shortcut : qdbus_cast<PortalShortcutList>(shortcuts)) {
        if (shortcut.id == shortcutId) {
            emit registered(
                shortcut.properties.value(QStringLiteral("trigger_description")).toString());
            return true;
        }
    }
    return false;
}

void GlobalShortcutPortal::onActivated(const QDBusObjectPath &session, const QString &shortcut,
                                       qulonglong, const QVariantMap &)
{
    // The timestamp and options are not used.
    if (!m_failed && session.path() == m_session && shortcut == shortcutId)
        emit activated();
}

void GlobalShortcutPortal::onShortcutsChanged(const QDBusMessage &message)
{
    const QList<QVariant> arguments = message.arguments();
    // Messages with fewer than two arguments, or for another session, are ignored.
    if (m_failed || arguments.size() < 2 ||
        qdbus_cast<QDBusObjectPath>(arguments[0]).path() != m_session)
        return;
    reportTrigger(arguments[1]);
}

// Only the first failure is reported.
void GlobalShortcutPortal::fail(const QString &why)
{
    if (m_failed)
        return;
    m_failed = true;
    emit unavailable(why);
}
