#pragma once

#include "audio/capturebackend.h"
#include "audio/wavwriter.h"

#include <QAudioFormat>
#include <QPointer>

class QAudioSource;
class QIODevice;

// Records the default input device with QAudioSource into a WAV file. The recording time is
// counted from the samples written: processedUSecs() stays at 0 with this Qt's PulseAudio input.
class MicrophoneCapture : public CaptureBackend {
    Q_OBJECT
public:
    explicit MicrophoneCapture(QObject *parent = nullptr);
    ~MicrophoneCapture() override;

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

    WavWriter m_writer;
    QAudioFormat m_format;
    QAudioSource *m_source = nullptr;
    QPointer<QIODevice> m_input;
    bool m_prepared = false;
    bool m_running = false;
};
