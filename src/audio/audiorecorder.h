#pragma once

#include "audio/inputlevel.h"
#include "audio/recordersettings.h"
#include "platform/platformerror.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class AudioSession;
class CaptureBackend;
class CaptureBackendFactory;
class RecorderDelegate;

// Records the microphone into a file chosen by the caller. It decides nothing about names,
// folders or durations: the recording flow does.
//
// Its operations never overlap. Each call is queued and runs on a later turn of the main thread's
// event loop, one operation per turn, in call order; an operation runs to the end (its completion
// callback included) before the next one starts. The backends start and stop synchronously on the
// main thread, so a plain queue is all the serialisation needed and the held backend is touched
// only inside these operations. Callbacks are never called when the recorder is destroyed first.
//
// While a recording is held, a meter reads it at most 20 times a second: the input level of the
// samples captured since the last reading and the seconds recorded, both 0 while idle.
class AudioRecorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(double inputLevel READ inputLevel NOTIFY meterChanged)
    Q_PROPERTY(double meteredSeconds READ meteredSeconds NOTIFY meterChanged)
public:
    static constexpr int meterIntervalMs = 50;

    enum class RecorderError { couldNotStartRecording };
    // A failed start: the platform's (or backend's) error unchanged, or the recorder's own.
    using StartError = std::variant<PlatformError, RecorderError>;
    using StartCompletion = std::function<void(const std::optional<StartError> &error)>;

    AudioRecorder(CaptureBackendFactory &backends, AudioSession &session,
                  QObject *parent = nullptr);
    ~AudioRecorder() override;

    // The fixed settings every recording is made with.
    static RecorderSettings settings() { return {}; }
    static QString describe(const StartError &error);

    // Configures the audio session for playing and recording, then records into `file`,
    // reporting to `delegate` (which must outlive the recording).
    void startRecording(const QString &file, RecorderDelegate *delegate, StartCompletion done = {});
    // Stops and completes the held recording, if any. Never fails.
    void stopRecording(std::function<void()> done = {});
    // Seconds recorded so far, or nullopt when no recording is held.
    void readRecordingTime(std::function<void(std::optional<double> seconds)> done);

    // 0 (silence, or no recording) to 1 (full scale); see InputLevel.
    double inputLevel() const { return m_inputLevel; }
    double meteredSeconds() const { return m_meteredSeconds; }

signals:
    void meterChanged();

private:
    void readMeter();
    void publishMeter(double level, double seconds);
    void enqueue(std::function<void()> operation);
    void runNext();
    void start(const QString &file, RecorderDelegate *delegate, const StartCompletion &done);
    void stopHeld(bool notifyDelegate);

    CaptureBackendFactory &m_backends;
    AudioSession &m_session;
    std::unique_ptr<CaptureBackend> m_backend;
    QString m_file;
    std::deque<std::function<void()>> m_operations;
    bool m_scheduled = false;
    InputLevel m_level;
    QTimer m_meterTick;
    double m_inputLevel = 0;
    double m_meteredSeconds = 0;
};
