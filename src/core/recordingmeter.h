#pragma once

#include <QObject>
#include <QString>

class AudioRecorder;

// What the record control shows while recording: the time recorded as m:ss and the live input
// level (0 to 1). Both come from the recorder's meter (at most 20 readings a second); the time
// text changes only when a whole second has passed. Idle: "0:00" and 0.
class RecordingMeter : public QObject {
    Q_OBJECT
    Q_PROPERTY(double level READ level NOTIFY levelChanged)
    Q_PROPERTY(int elapsedSeconds READ elapsedSeconds NOTIFY elapsedChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedChanged)
public:
    explicit RecordingMeter(const AudioRecorder &recorder, QObject *parent = nullptr);

    double level() const { return m_level; }
    int elapsedSeconds() const { return m_elapsedSeconds; }
    QString elapsedText() const { return formatElapsed(m_elapsedSeconds); }

    // Whole seconds as minutes and two-digit seconds: 0:00, 0:59, 1:00, 12:05.
    static QString formatElapsed(int seconds);

signals:
    void levelChanged();
    void elapsedChanged();

private:
    void read();

    const AudioRecorder &m_recorder;
    double m_level = 0;
    int m_elapsedSeconds = 0;
};
