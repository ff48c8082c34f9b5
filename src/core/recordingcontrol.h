#pragma once

#include "core/appcontext.h"

#include <QObject>
#include <memory>
#include <optional>

class AudioRecorder;
class PendingFlow;
class RecordingMeter;
class SpeechOutput;
class StoredSettings;
struct PlatformError;

// From a tap on the record control to a recorded file: the microphone permission, where the
// recording goes, the recorder, the time tip and the three-minute limit. Recordings are
// numbered as they begin; the notifications and timers of one act only while it is the one in
// progress, so that the finish of a recording the user already stopped never ends a newer one.
class RecordingControl : public QObject {
    Q_OBJECT
public:
    RecordingControl(const AppContext &context, QObject &turns, StoredSettings &settings,
                     SpeechOutput &speech, PendingFlow &pending, QObject *parent = nullptr);
    ~RecordingControl() override;

    bool isRecording() const { return m_isRecording; }
    void setIsRecording(bool value);
    // The file of the last recording that started; never cleared.
    std::optional<QString> recordedFile() const { return m_recordedFile; }
    RecordingMeter *meter() const { return m_meter.get(); }

    // Flips isRecording: on the way up asks for the microphone and starts a recording, on the
    // way down stops it (stopped follows once the recorder has let go).
    void toggleRecord();
    // Where the next recording goes, as the archive setting decides (the unkept recording's
    // folder is emptied of .wav entries first); nullopt with *error when that fails.
    std::optional<QString> prepareRecordingFile(QString *error);

signals:
    void isRecordingChanged();
    void recordedFileChanged();
    // The recorder stopped after a tap; file is the recording that began for that tap, if one
    // did.
    void stopped(const std::optional<QString> &file);

private:
    class RecordingObserver;

    void beginRecording();
    void watchRecordingTime(int recording);
    void enforceRecordingLimit(int recording);
    void recordingFinished(int recording, bool success);
    void recordingEncodeError(int recording, const std::optional<PlatformError> &error);

    AppContext m_context;
    // Work left for a later turn of the main thread is posted to this object (the state
    // object), so that whoever owns the state can run its turns.
    QObject &m_turns;
    StoredSettings &m_settings;
    SpeechOutput &m_speech;
    PendingFlow &m_pending;
    std::unique_ptr<AudioRecorder> m_recorder;
    // Declared after m_recorder, whose meter it reads.
    std::unique_ptr<RecordingMeter> m_meter;
    bool m_isRecording = false;
    std::optional<QString> m_recordedFile;
    // m_activeRecording is the one in progress (0: none).
    int m_recordingCounter = 0;
    int m_activeRecording = 0;
    // Raised by each tap that starts a recording; a permission answer or a recorder start that
    // belongs to an older tap is ignored. m_sessionRecording is the recording that began for
    // the current tap (0 until it has).
    int m_recordingSession = 0;
    int m_sessionRecording = 0;
};
