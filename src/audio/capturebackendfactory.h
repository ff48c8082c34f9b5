#pragma once

#include "audio/capturebackend.h"
#include "audio/capturefilefed.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

// Makes the backend for each new recording: the microphone in the app, a fed file in tests and
// headless runs.
class CaptureBackendFactory {
public:
    virtual ~CaptureBackendFactory() = default;
    virtual std::unique_ptr<CaptureBackend> create() = 0;
};

// Records through QAudioSource from the input chosenDevice names when each recording begins
// (empty, or no chooser: the system default).
class MicrophoneCaptureFactory : public CaptureBackendFactory {
public:
    explicit MicrophoneCaptureFactory(std::function<QByteArray()> chosenDevice = {})
        : m_chosenDevice(std::move(chosenDevice))
    {}
    std::unique_ptr<CaptureBackend> create() override;

private:
    std::function<QByteArray()> m_chosenDevice;
};

// Every recording plays the same WAV file into the recorder (see FileFedCapture::Options).
class FileFedCaptureFactory : public CaptureBackendFactory {
public:
    explicit FileFedCaptureFactory(QString source, FileFedCapture::Options options = {})
        : m_source(std::move(source)), m_options(options)
    {}
    void setSource(const QString &source) { m_source = source; }
    void setOptions(FileFedCapture::Options options) { m_options = options; }
    std::unique_ptr<CaptureBackend> create() override;

private:
    QString m_source;
    FileFedCapture::Options m_options;
};
