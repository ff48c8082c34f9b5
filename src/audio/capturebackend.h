#pragma once

#include "audio/recordersettings.h"
#include "platform/platformerror.h"

#include <QObject>
#include <optional>

// One recording into one file: the desktop's stand-in for a platform file recorder. It lives on
// the main thread; whatever runs on Qt's audio threads is brought back before it touches the file.
//
// Life: prepare() once, start() once, stop() at most once. A backend that was never started
// leaves no recording behind.
class CaptureBackend : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Creates the output file for the given settings. Fails with the error that prevented it.
    virtual std::optional<PlatformError> prepare(const QString &file,
                                                 const RecorderSettings &settings) = 0;
    // True when capture has begun.
    virtual bool start() = 0;
    // Seconds of audio captured since start, counted from the samples written to the file.
    virtual double currentTime() = 0;
    // Ends capture and completes the file; emits finished(). Does nothing when not recording.
    virtual void stop() = 0;

signals:
    // Capture has ended, by stop() or on its own (device lost, end of a fed file); success is
    // false when the file could not be completed or the device failed.
    void finished(bool success);
    // Writing the file failed mid-recording; capture stops after this (finished follows).
    void encodeError(std::optional<PlatformError> error);
    // Samples just written to the file, as they are there (16-bit little-endian PCM).
    void captured(const QByteArray &pcm);
};
