#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusMessage;
class QDBusObjectPath;

// One shortcut as the global shortcuts portal takes and lists it (a(sa{sv})): its id, and
// properties such as "description", "preferred_trigger" and "trigger_description".
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};
using PortalShortcutList = QList<PortalShortcut>;
Q_DECLARE_METATYPE(PortalShortcut)
QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut);
const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut);

// "Start/stop recording" as a global shortcut of the desktop, through the XDG desktop portal's
// GlobalShortcuts interface: reads the interface's version, creates a session, binds the one
// shortcut (the desktop may ask the user to confirm or pick the keys), and reports each
// activation of it. Where the session bus has no such portal, or the user declines, it says so
// once and does nothing more.
class GlobalShortcutPortal : public QObject {
    Q_OBJECT
public:
    static inline const QString interface =
        QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
    static inline const QString shortcutId = QStringLiteral("toggle-recording");
    static inline const QString preferredTrigger = QStringLiteral("CTRL+ALT+space");
    static QString description();

    explicit GlobalShortcutPortal(const QDBusConnection &bus, QObject *parent = nullptr);

    // Begins the registration; the answer is registered() or unavailable().
    void start();
    // The portal interface's version, once known (0 before).
    uint version() const { return m_version; }

signals:
    // The shortcut is bound; trigger is how the desktop describes its keys (may be empty).
    // Emitted again when the user changes the keys in the desktop's settings.
    void registered(const QString &trigger);
    // No global shortcut here: no portal, no GlobalShortcuts, or the user declined.
    void unavailable(const QString &why);
    void activated();

private slots:
    void onActivated(const QDBusObjectPath &session, const QString &shortcut, qulonglong timestamp,
                     const QVariantMap &options);
    void onShortcutsChanged(const QDBusMessage &message);

private:
    void createSession();
    void bind();
    // The trigger the portal reports for our shortcut in a shortcut list; false when absent.
    bool reportTrigger(const QVariant &shortcuts);
    void fail(const QString &why);

    QDBusConnection m_bus;
    uint m_version = 0;
    QString m_session;
    bool m_failed = false;
};
