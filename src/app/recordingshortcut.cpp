/*
 * Joins the desktop portal's global shortcut to the window: a registration shows its trigger
 * through the settings abilities, and each activation sends "toggle" through the given control.
 */
#include "app/recordingshortcut.h"

#include "desktop/globalshortcutportal.h"
#include "ui/settings/desktopabilities.h"

RecordingShortcut::RecordingShortcut(const QDBusConnection &bus, DesktopAbilities &abilities,
                                     Control control, QObject *parent)
    : QObject(parent), m_portal(new GlobalShortcutPortal(bus, this))
{
    connect(m_portal, &GlobalShortcutPortal::registered, &abilities,
            [&abilities](const QString &trigger) { abilities.setGlobalShortcut(true, trigger); });
    connect(m_portal, &GlobalShortcutPortal::activated, this,
            [control = std::move(control)] { control(QStringLiteral("toggle")); });
    // Started only after both connections exist, so an early signal is not missed.
    m_portal->start();
}
