/*
 * Turns each meter reading from the recorder into the level and whole-second time the record
 * control shows, and signals only when a value actually changes.
 */
#include "core/recordingmeter.h"

#include "audio/audiorecorder.h"

#include <cmath>

RecordingMeter::RecordingMeter(const AudioRecorder &recorder, QObject *parent)
    : QObject(parent), m_recorder(recorder)
{
    connect(&recorder, &AudioRecorder::meterChanged, this, &RecordingMeter::read);
}

QString RecordingMeter::formatElapsed(int seconds)
{
    // A negative count shows as 0:00. For 125 seconds, 125 / 60 gives 2 and 125 % 60 gives 5,
    // padded to 2:05.
    seconds = std::max(seconds, 0);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void RecordingMeter::read()
{
    const double level = m_recorder.inputLevel();
    if (level != m_level) {
        m_level = level;
        emit levelChanged();
    }
    // Counted down, never rounded up: "0:01" appears when a full second has been recorded.
    const int seconds = int(std::floor(m_recorder.meteredSeconds()));
    if (seconds != m_elapsedSeconds) {
        m_elapsedSeconds = seconds;
        emit elapsedChanged();
    }
}
