#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <memory>

class SettingsStore;
class TalvioWindow;
class WhisperState;
class X11Paste;

// "Type new notes into the active window": a recording started from outside the window (a
// desktop shortcut running `talvio toggle`, the tray) remembers the window that had the
// keyboard; when it becomes a note, the note's text is copied and pasted there. A recording
// started in Talvio's own window types nothing.
class Dictation : public QObject {
    Q_OBJECT
public:
    Dictation(TalvioWindow &window, SettingsStore &settings, std::unique_ptr<X11Paste> paste,
              QObject *parent = nullptr);
    ~Dictation() override;

    // Where typing works here: an X11 session with XTest.
    bool available() const { return m_paste != nullptr; }
    // Called just before a command from outside (toggle, start) is carried out; remembers the
    // focused window when that command is about to start a recording.
    void startingFromOutside();

private:
    void follow(WhisperState *state);
    void onRecordingChanged();
    void onNoteAppended(int index);

    TalvioWindow &m_window;
    SettingsStore &m_settings;
    std::unique_ptr<X11Paste> m_paste;
    QPointer<WhisperState> m_state;
    quint64 m_armedTarget = 0; // focus when an outside command came, until recording begins
    QElapsedTimer m_armed;     // valid while that command's recording may still begin
    quint64 m_target = 0;      // where the current recording's note goes
};
