#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QStringList>
#include <QUrl>

#include "desktopabilities.h"
class QMediaDevices;
class SettingsStore;
#include "core/settingskeys.h"
#include "core/whisperstate.h"

// The desktop rows of the settings screen: the microphone to record from, keeping the app in
// the tray, typing new notes into the active window, exporting the notes to a file, and what
// this desktop offers for a global shortcut.
class DesktopSettings : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(WhisperState *state READ state WRITE setState NOTIFY stateChanged)
    // "System default" first, then the system's audio inputs by name.
    Q_PROPERTY(QStringList microphones READ microphones NOTIFY microphonesChanged)
    // The row of microphones that is chosen; 0 (system default) when the stored one is absent.
    Q_PROPERTY(
        int microphoneIndex READ microphoneIndex WRITE setMicrophoneIndex NOTIFY microphonesChanged)
    Q_PROPERTY(bool keepInTray READ keepInTray WRITE setKeepInTray NOTIFY storedChanged)
    Q_PROPERTY(bool typeIntoActiveWindow READ typeIntoActiveWindow WRITE setTypeIntoActiveWindow
                   NOTIFY storedChanged)
    Q_PROPERTY(DesktopAbilities *abilities READ abilities NOTIFY abilitiesChanged)
    // How to reach recording from anywhere on this desktop: the portal's shortcut, or how to
    // bind `talvio toggle` by hand.
    Q_PROPERTY(QString shortcutNote READ shortcutNote NOTIFY abilitiesChanged)
    Q_PROPERTY(QString typingNote READ typingNote NOTIFY abilitiesChanged)

public:
    explicit DesktopSettings(QObject *parent = nullptr);
    ~DesktopSettings() override;

    // Stored keys. "microphone" holds the chosen input's device id; absent or empty is the
    // system default.
    static QString microphoneKey() { return settingskeys::microphone; }
    static QString keepInTrayKey() { return settingskeys::keepInTray; }
    static QString typeIntoActiveWindowKey() { return settingskeys::typeIntoActiveWindow; }

    WhisperState *state() const { return m_state; }
    void setState(WhisperState *state);
    QStringList microphones() const;
    int microphoneIndex() const;
    void setMicrophoneIndex(int index);
    bool keepInTray() const;
    void setKeepInTray(bool keep);
    bool typeIntoActiveWindow() const;
    void setTypeIntoActiveWindow(bool type);
    DesktopAbilities *abilities() const { return m_abilities; }
    QString shortcutNote() const;
    QString typingNote() const;

    // The file an export goes to: the chosen file, with the extension of the chosen format
    // (0 Markdown, 1 JSON, 2 plain text) added when its name has none of theirs.
    Q_INVOKABLE QUrl exportTarget(const QUrl &chosen, int formatIndex) const;
    // Writes every note to the file, in the format its name asks for (.md, .json, .txt).
    // Returns an empty text when written, else why not.
    Q_INVOKABLE QString exportNotes(const QUrl &file) const;
    // The folder that holds a local file, to show it.
    Q_INVOKABLE QUrl folderOf(const QUrl &file) const;
    // A file's path as the user reads it.
    Q_INVOKABLE QString localPath(const QUrl &file) const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void stateChanged();
    void microphonesChanged();
    void storedChanged();
    void abilitiesChanged();

private:
    SettingsStore *store() const;
    void refreshMicrophones();

    QPointer<WhisperState> m_state;
    QPointer<DesktopAbilities> m_abilities;
    QMediaDevices *m_devices = nullptr;
    QStringList m_names;
    QList<QByteArray> m_ids;
};
