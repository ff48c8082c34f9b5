#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <functional>

class SettingsStore;
class TalvioWindow;
class TrayMenu;
class WhisperState;

// The tray of the running window. Its look follows the recording; its menu records or stops,
// brings the window forward and quits. With "Keep running in the tray when the window is
// closed" on, closing the window hides it and the app keeps running; otherwise a close quits
// as usual. Made only where the desktop has a tray, after the window has loaded.
class WindowTray : public QObject {
    Q_OBJECT
public:
    // control carries out the menu's commands ("toggle", "show"); by default the window's own.
    using Control = std::function<QJsonObject(const QString &command)>;
    WindowTray(TalvioWindow &window, SettingsStore &settings, Control control = {},
               QObject *parent = nullptr);
    ~WindowTray() override;

    TrayMenu &menu() const { return *m_menu; }
    // Puts the icon in the desktop's tray.
    void show();

signals:
    // Quit from the tray menu: the app should end even though the window may be hidden.
    void quitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showState();

    TalvioWindow &m_window;
    SettingsStore &m_settings;
    Control m_control;
    TrayMenu *m_menu;
    QPointer<WhisperState> m_state;
};
