#pragma once

#include <QDBusConnection>
#include <QJsonObject>
#include <QObject>
#include <functional>

class DesktopAbilities;
class GlobalShortcutPortal;

// The window's global shortcut: registers "Start/stop recording" with the desktop portal, shows
// the keys the desktop gave it on the settings screen, and carries out "toggle" through the
// window's commands from outside on each press, so that a recording it starts counts as started
// from outside (dictation types its note). Where there is no such shortcut the settings keep
// saying how to bind `talvio toggle`.
class RecordingShortcut : public QObject {
    Q_OBJECT
public:
    using Control = std::function<QJsonObject(const QString &command)>;
    RecordingShortcut(const QDBusConnection &bus, DesktopAbilities &abilities, Control control,
                      QObject *parent = nullptr);

    GlobalShortcutPortal &portal() const { return *m_portal; }

private:
    GlobalShortcutPortal *m_portal;
};
