#pragma once

#include "audio/capturebackend.h"
#include "audio/wavreader.h"
#include "audio/wavwriter.h"

#include <QElapsedTimer>
#include <QTimer>

// What a fed recording does once the source file has been played.
enum class FileFedEnd {
    RecordSilence, // like a microphone in a quiet room: recording goes on until stop()
    Finish,        // the recording completes on its own and emits finished(true)
};

struct FileFedOptions {
    double speed = 1.0; // 1 is real time; 1000 makes 150 s of recording time pass in 150 ms
    FileFedEnd atEnd = FileFedEnd::RecordSilence;
};

// A microphone that "hears" a WAV file: it writes the file's samples into the recording as time
// passes, at real speed or `speed` times faster (a 200-second file at 1000x gives 150 seconds of
// recording time after 150 ms). The source must be 16-bit PCM with the recording's rate and
// channel count.
class FileFedCapture : public CaptureBackend {
    Q_OBJECT
public:
    using AtEnd = FileFedEnd;
    using Options = FileFedOptions;

    explicit FileFedCapture(QString source, Options options = {}, QObject *parent = nullptr);

    std::optional<PlatformError> prepare(const QString &file,
                                         const RecorderSettings &settings) override;
    bool start() override;
    double currentTime() override;
    void stop() override;

private:
    // Writes everything that should have been heard by now.
    void catchUp();
    void end(bool success);

    QString m_source;
    Options m_options;
    WavReader m_reader;
    WavWriter m_writer;
    bool m_prepared = false;
    bool m_running = false;
    QElapsedTimer m_clock;
    QTimer m_tick;
};
