#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <memory>

class SettingsStore;
class TalvioWindow;
class WhisperState;
class RemoteDesktopKeyboard;
class X11Paste;

// "Type new notes into the active window": a recording started from outside the window (a
// desktop shortcut, `talvio toggle`, the tray) remembers the window that had the keyboard; when
// it becomes a note, the note's text is copied and pasted there (X11), or typed into whatever
// has the keyboard through the desktop portal's remote-desktop keyboard (Wayland). A recording
// started in Talvio's own window types nothing.
class Dictation : public QObject {
    Q_OBJECT
public:
    // keyboard, when there is no paste: the portal's keyboard, probed here; its session is
    // opened while the setting is on.
    Dictation(TalvioWindow &window, SettingsStore &settings, std::unique_ptr<X11Paste> paste,
              RemoteDesktopKeyboard *keyboard = nullptr, QObject *parent = nullptr);
    ~Dictation() override;

    // The stored token that reopens the portal's keyboard without asking the user again.
    static QString restoreTokenKey() { return QStringLiteral("remoteDesktopRestoreToken"); }

    // Where typing works here: an X11 session with XTest, or a portal that offers a keyboard.
    bool available() const;
    // Called just before a command from outside (toggle, start) is carried out; remembers the
    // focused window when that command is about to start a recording.
    void startingFromOutside();

signals:
    // available() changed: the portal answered.
    void availabilityChanged();

private:
    void openKeyboardIfWanted();
    void onRecordingChanged();
    void onNoteAppended(int index);

    TalvioWindow &m_window;
    SettingsStore &m_settings;
    std::unique_ptr<X11Paste> m_paste;
    RemoteDesktopKeyboard *m_keyboard = nullptr;
    QPointer<WhisperState> m_state;
    // Focus when an outside command came, until recording begins (with the portal's keyboard,
    // 1: whatever has the keyboard).
    quint64 m_armedTarget = 0;
    QElapsedTimer m_armed; // valid while that command's recording may still begin
    quint64 m_target = 0;  // where the current recording's note goes
};
