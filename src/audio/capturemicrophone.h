#pragma once

#include "audio/capturebackend.h"
#include "audio/wavwriter.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QPointer>

class QAudioSource;
class QIODevice;

// Records an input device (the chosen one, else the system default) with QAudioSource into a WAV
// file. The recording time is
// counted from the samples written: processedUSecs() stays at 0 with this Qt's PulseAudio input.
class MicrophoneCapture : public CaptureBackend {
    Q_OBJECT
public:
    // deviceId: the QAudioDevice id to record from; empty for the system default.
    explicit MicrophoneCapture(QByteArray deviceId = {}, QObject *parent = nullptr);
    ~MicrophoneCapture() override;

    const QByteArray &deviceId() const { return m_deviceId; }
    // The input with that id; the system default when the id is empty or no such input is
    // connected now (said on the console: the recording still happens).
    static QAudioDevice inputFor(const QByteArray &deviceId);

    std::optional<PlatformError> prepare(const QString &file,
                                         const RecorderSettings &settings) override;
    bool start() override;
    double currentTime() override { return m_writer.seconds(); }
    void stop() override;

    // The device format that carries the settings: 16-bit signed samples at their rate and
    // channel count.
    static QAudioFormat formatFor(const RecorderSettings &settings);

private:
    void drain();
    void onStateChanged();
    void end(bool success);
    void release();

    QByteArray m_deviceId;
    WavWriter m_writer;
    QAudioFormat m_format;
    QAudioSource *m_source = nullptr;
    QPointer<QIODevice> m_input;
    bool m_prepared = false;
    bool m_running = false;
};
