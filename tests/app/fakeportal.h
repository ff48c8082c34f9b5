#pragma once

#include "desktop/globalshortcutportal.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

// The desktop portal as a test plays it, on a bus connection of its own: it owns
// org.freedesktop.portal.Desktop and, when asked to, offers GlobalShortcuts and RemoteDesktop
// (with the device types it is given). Each call's
// Request answers with its Response signal before the call's own reply goes out, as a fast
// portal may; what the client sent is kept for the test to read.
class FakePortal : public QObject {
    Q_OBJECT
public:
    struct Options {
        bool globalShortcuts = true;
        uint bindResponse = 0;                       // 0 bound, 1 the user declined
        QString trigger = QStringLiteral("Super+R"); // the keys the desktop reports
        uint remoteDevices = 0; // RemoteDesktop's AvailableDeviceTypes; 0: no RemoteDesktop
        uint startResponse = 0; // RemoteDesktop's Start: 0 granted, 1 the user declined
    };
    // A key event sent through RemoteDesktop.
    struct Key {
        int keysym;
        uint state;
        bool operator==(const Key &) const = default;
    };
    FakePortal(const QString &busAddress, Options options);
    ~FakePortal() override;
    bool ready() const { return m_ready; }

    // Signals of the portal, as the desktop sends them.
    void activate(const QString &shortcutId, const QString &session = {});
    void changeTrigger(const QString &trigger);

    Options options;
    QVariantMap createOptions;
    QString session; // the session handle it made
    QDBusObjectPath bindSession;
    PortalShortcutList bound;
    QVariantMap bindOptions;
    QString remoteSession; // RemoteDesktop's session
    QVariantMap selectOptions;
    QDBusObjectPath startSession;
    QList<Key> keys; // on the started session only

    // Where a call's Request, or the session it makes, lives.
    static QString objectPath(const QDBusMessage &call, const QString &kind, const QString &token);

    // The Response of a request named by handle_token, sent by sender.
    void respond(const QDBusMessage &call, const QVariantMap &options, uint response,
                 const QVariantMap &results);
    PortalShortcutList triggered(const QString &trigger) const;
    QDBusConnection bus() const { return m_bus; }

private:
    QString m_name;
    QDBusConnection m_bus;
    bool m_ready = false;
};

class FakeGlobalShortcuts : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")
    Q_PROPERTY(uint version READ version)
public:
    explicit FakeGlobalShortcuts(FakePortal *portal)
        : QDBusAbstractAdaptor(portal), m_portal(portal)
    {}
    uint version() const { return 2; }

public slots:
    QDBusObjectPath CreateSession(const QVariantMap &options, const QDBusMessage &message);
    QDBusObjectPath BindShortcuts(const QDBusObjectPath &session,
                                  const QList<PortalShortcut> &shortcuts,
                                  const QString &parentWindow, const QVariantMap &options,
                                  const QDBusMessage &message);

private:
    FakePortal *m_portal;
};

class FakeRemoteDesktop : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.RemoteDesktop")
    Q_PROPERTY(uint version READ version)
    Q_PROPERTY(uint AvailableDeviceTypes READ availableDeviceTypes)
public:
    explicit FakeRemoteDesktop(FakePortal *portal) : QDBusAbstractAdaptor(portal), m_portal(portal)
    {}
    uint version() const { return 2; }
    uint availableDeviceTypes() const { return m_portal->options.remoteDevices; }

public slots:
    QDBusObjectPath CreateSession(const QVariantMap &options, const QDBusMessage &message);
    QDBusObjectPath SelectDevices(const QDBusObjectPath &session, const QVariantMap &options,
                                  const QDBusMessage &message);
    QDBusObjectPath Start(const QDBusObjectPath &session, const QString &parentWindow,
                          const QVariantMap &options, const QDBusMessage &message);
    void NotifyKeyboardKeysym(const QDBusObjectPath &session, const QVariantMap &options,
                              int keysym, uint state);

private:
    FakePortal *m_portal;
};
