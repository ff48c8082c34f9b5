#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QTimer>
#include <chrono>

#include "core/whisperstate.h"

// What the window says to a screen reader of its own accord, as the state changes without the
// user's focus moving: recording started and stopped, transcribing, a new note (its text), a
// failure (its message), a deletion that can be undone. Qt Quick has no call to speak a text:
// the screen shows `text` in a live element (a notification whose name changes and which shows
// again), and every change raises `serial`, even for a text said twice.
//
// Changes of one turn of the event loop are said together, in the order they happened
// ("Recording stopped. Transcribing…"), so that the later one does not cut off the earlier. Each
// text stays for holdTime at least: a screen reader reads the element's name when it gets to the
// event, and must still find that text there; what comes meanwhile waits and is said together.
class Announcements : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WhisperState *state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QString text READ text NOTIFY announced)
    Q_PROPERTY(int serial READ serial NOTIFY announced)

public:
    explicit Announcements(QObject *parent = nullptr);

    WhisperState *state() const { return m_state; }
    void setState(WhisperState *state);
    QString text() const { return m_text; }
    int serial() const { return m_serial; }

    // What a new note reads as: its text, a processed note's transcript and result one after
    // the other.
    static QString noteText(const QString &storedText);
    static constexpr std::chrono::milliseconds holdTime{1000};

signals:
    void stateChanged();
    void announced();

private:
    void say(const QString &piece);
    void flush();

    QPointer<WhisperState> m_state;
    QList<QMetaObject::Connection> m_connections;
    QStringList m_waiting;
    QTimer m_hold;
    QString m_text;
    int m_serial = 0;
    int m_undoSerial = 0;
};
