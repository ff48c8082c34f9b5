#pragma once

#include <QIcon>
#include <QObject>
#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;

// The tray icon of the window: idle, recording or processing at a glance, and a menu with
// Record (or Stop), Show Talvio and Quit. Exists only where the desktop has a tray.
class TrayMenu : public QObject {
    Q_OBJECT
public:
    enum class Look { Idle, Recording, Processing };

    explicit TrayMenu(QObject *parent = nullptr);
    ~TrayMenu() override;

    static bool available();
    void show();
    void setState(bool recording, bool processing);
    Look look() const { return m_look; }
    QMenu *menu() const { return m_menu.get(); }
    QSystemTrayIcon *icon() const { return m_icon; }
    QAction *recordAction() const { return m_record; }

signals:
    void recordToggled();
    void showRequested();
    void quitRequested();

private:
    static QIcon iconFor(Look look);

    std::unique_ptr<QMenu> m_menu;
    QSystemTrayIcon *m_icon = nullptr;
    QAction *m_record = nullptr;
    Look m_look = Look::Idle;
};
