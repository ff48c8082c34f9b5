/*
 * Runs the tray icon for the window. The menu's record and show entries go through the control
 * function, quit is passed on as quitRequested, and the icon follows the recording and processing
 * state. An event filter on the window turns a close into a hide while keep-in-tray is set.
 */
#include "app/windowtray.h"

#include "app/window.h"
#include "core/whisperstate.h"
#include "desktop/traymenu.h"
#include "platform/settingsstore.h"
#include "ui/settings/desktopsettings.h"

#include <QCloseEvent>
#include <QQuickWindow>

WindowTray::WindowTray(TalvioWindow &window, SettingsStore &settings, Control control,
                       QObject *parent)
    : QObject(parent), m_window(window), m_settings(settings), m_control(std::move(control)),
      m_menu(new TrayMenu(this))
{
    // With no control given, commands go straight to the window's own control.
    if (!m_control)
        m_control = [this](const QString &command) { return m_window.control(command); };
    connect(m_menu, &TrayMenu::recordToggled, this,
            [this] { m_control(QStringLiteral("toggle")); });
    connect(m_menu, &TrayMenu::showRequested, this, [this] { m_control(QStringLiteral("show")); });
    connect(m_menu, &TrayMenu::quitRequested, this, &WindowTray::quitRequested);
    // whisperState() is never null; showState still checks m_state before use.
    m_state = m_window.whisperState();
    connect(m_state, &WhisperState::isRecordingChanged, this, &WindowTray::showState);
    connect(m_state, &WhisperState::isProcessingChanged, this, &WindowTray::showState);
    showState();
    // The filter is installed only when the window loaded; the destructor removes it the same way.
    if (QQuickWindow *quickWindow = m_window.window())
        quickWindow->installEventFilter(this);
}

WindowTray::~WindowTray()
{
    if (QQuickWindow *quickWindow = m_window.window())
        quickWindow->removeEventFilter(this);
}

void WindowTray::show()
{
    m_menu->show();
}

void WindowTray::showState()
{
    m_menu->setState(m_state && m_state->isRecording(), m_state && m_state->isProcessing());
}

// The close is refused before the window sees it, so Qt never counts it as the last window
// closed; the window is only hidden and comes back from the tray or a second `talvio`.
bool WindowTray::eventFilter(QObject *watched, QEvent *event)
{
    // The setting is read at each close, so changing it takes effect at once; an unset value
    // counts as false and the window closes normally.
    if (event->type() == QEvent::Close && watched == m_window.window() &&
        m_settings.boolValue(DesktopSettings::keepInTrayKey()).value_or(false)) {
        event->ignore();
        m_window.window()->hide();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
