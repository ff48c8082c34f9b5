/*
 * Records a QAudioSource into a WavWriter on the main thread. prepare() fixes the PCM format and
 * opens the writer; start() opens the chosen device, and each readyRead is drained into the file
 * and re-emitted as captured. Capture ends through end(): on stop(), on a write error, or when the
 * source stops with an error. release() tears the source down in every path, destruction included.
 */
#include "audio/capturemicrophone.h"

#include "platform/console.h"

#include <QAudioSource>
#include <QMediaDevices>

MicrophoneCapture::MicrophoneCapture(QByteArray deviceId, QObject *parent)
    : CaptureBackend(parent), m_deviceId(std::move(deviceId))
{}

// An empty id means the system default; an id no longer among the inputs falls back to the default
// with a warning instead of failing.
QAudioDevice MicrophoneCapture::inputFor(const QByteArray &deviceId)
{
    if (deviceId.isEmpty())
        return QMediaDevices::defaultAudioInput();
    for (const QAudioDevice &device : QMediaDevices::audioInputs()) {
        if (device.id() == deviceId)
            return device;
    }
    console::print(QStringLiteral("Warning: the chosen microphone (%1) is not connected; "
                                  "recording from the system default")
                       .arg(QString::fromUtf8(deviceId)));
    return QMediaDevices::defaultAudioInput();
}

// A backend dropped while recording completes its file (the writer patches the header) without
// notifying anyone.
MicrophoneCapture::~MicrophoneCapture()
{
    // Stops and detaches the source before the members, the writer among them, are destroyed.
    release();
}

QAudioFormat MicrophoneCapture::formatFor(const RecorderSettings &settings)
{
    // Interleaved signed 16-bit at the settings' rate and channel count, the layout the writer is
    // given in prepare().
    QAudioFormat format;
    format.setSampleRate(int(settings.sampleRate));
    format.setChannelCount(settings.numberOfChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

std::optional<PlatformError> MicrophoneCapture::prepare(const QString &file,
                                                        const RecorderSettings &settings)
{
    if (settings.formatId != RecorderSettings::linearPcm)
        return PlatformError{QStringLiteral("Talvio.MicrophoneCapture"), 1,
                             QStringLiteral("Only linear PCM recordings are supported")};
    m_format = formatFor(settings);
    m_writer.setFormat({m_format.sampleRate(), m_format.channelCount(), 16});
    if (auto error = m_writer.open(file))
        return error;
    m_prepared = true;
    return std::nullopt;
}

bool MicrophoneCapture::start()
{
    if (!m_prepared || m_running)
        return false;
    const QAudioDevice device = inputFor(m_deviceId);
    // An absent device, or one that rejects the format, fails start() before any source exists.
    if (device.isNull() || !device.isFormatSupported(m_format))
        return false;
    m_source = new QAudioSource(device, m_format, this);
    // start() without a device argument returns a QIODevice owned by the source, read whenever
    // readyRead fires.
    m_input = m_source->start();
    if (!m_input || m_source->error() != QAudio::NoError) {
        release();
        return false;
    }
    // Both arrive on this (the main) thread: Qt moves the audio thread's data here for us.
    connect(m_input, &QIODevice::readyRead, this, &MicrophoneCapture::drain);
    connect(m_source, &QAudioSource::stateChanged, this, &MicrophoneCapture::onStateChanged);
    m_running = true;
    return true;
}

void MicrophoneCapture::drain()
{
    if (!m_running || !m_input)
        return;
    // Takes everything buffered; an empty read writes and emits nothing.
    const QByteArray pcm = m_input->readAll();
    if (pcm.isEmpty())
        return;
    if (auto error = m_writer.write(pcm)) {
        emit encodeError(error);
        end(false);
        return;
    }
    emit captured(pcm);
}

void MicrophoneCapture::onStateChanged()
{
    // Only a stop with an error ends the recording here; release() disconnects the source before
    // stopping it, so its own stops never arrive.
    if (m_running && m_source->state() == QAudio::StoppedState &&
        m_source->error() != QAudio::NoError)
        end(false);
}

void MicrophoneCapture::stop()
{
    if (!m_running)
        return;
    // Drains the last buffered samples before completing the file; a write error there has already
    // ended the recording.
    drain();
    if (m_running)
        end(true);
}

void MicrophoneCapture::end(bool success)
{
    m_running = false;
    release();
    const bool completed = !m_writer.finish();
    emit finished(success && completed);
}

void MicrophoneCapture::release()
{
    if (!m_source)
        return;
    // Disconnected before stop() so the stop's stateChanged does not reach onStateChanged;
    // deleteLater because release can run inside a signal from the source's device.
    m_source->disconnect(this);
    m_source->stop();
    m_source->deleteLater();
    m_source = nullptr;
    m_input = nullptr;
}
