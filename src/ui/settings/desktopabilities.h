#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// What this desktop session offers the app, as the window found it at start: a global shortcut
// through the desktop portal, typing into the active window, a tray. The window attaches one to
// its engine; the settings screen reads it to say what works here. Without one (screenshots,
// tests of the screens alone) nothing is offered.
class DesktopAbilities : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the window")
    Q_PROPERTY(bool globalShortcut READ globalShortcut NOTIFY changed)
    Q_PROPERTY(QString shortcutText READ shortcutText NOTIFY changed)
    Q_PROPERTY(bool typing READ typing NOTIFY changed)
    Q_PROPERTY(bool tray READ tray NOTIFY changed)
public:
    using QObject::QObject;

    // Makes a new one the abilities of that engine's screens, owned by the engine.
    static DesktopAbilities *attachTo(QQmlEngine &engine);
    // The abilities attached to the engine that made `object`, or nullptr.
    static DesktopAbilities *of(const QObject *object);

    bool globalShortcut() const { return m_globalShortcut; }
    // The keys the portal says trigger the shortcut ("Ctrl+Alt+Space"), or empty.
    QString shortcutText() const { return m_shortcutText; }
    bool typing() const { return m_typing; }
    bool tray() const { return m_tray; }

    void setGlobalShortcut(bool registered, const QString &text);
    void setTyping(bool available);
    void setTray(bool available);

signals:
    void changed();

private:
    bool m_globalShortcut = false;
    QString m_shortcutText;
    bool m_typing = false;
    bool m_tray = false;
};
