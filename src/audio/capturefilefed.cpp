/*
 * Plays a WAV file into a recording by wall-clock time: a 10 ms timer, and every currentTime() or
 * stop() call, runs catchUp(), which writes as many frames as elapsed time times speed calls for.
 * prepare() opens reader and writer, start() starts the clock, and end() finishes the file and
 * emits finished.
 */
#include "audio/capturefilefed.h"

#include <cmath>

namespace {
constexpr int tickMilliseconds = 10;
}

FileFedCapture::FileFedCapture(QString source, Options options, QObject *parent)
    : CaptureBackend(parent), m_source(std::move(source)), m_options(options)
{
    m_tick.setInterval(tickMilliseconds);
    connect(&m_tick, &QTimer::timeout, this, &FileFedCapture::catchUp);
}

std::optional<PlatformError> FileFedCapture::prepare(const QString &file,
                                                     const RecorderSettings &settings)
{
    if (auto error = m_reader.open(m_source))
        return error;
    const WavFormat wanted{int(settings.sampleRate), settings.numberOfChannels, 16};
    // The source must match the settings exactly; no conversion is done.
    if (settings.formatId != RecorderSettings::linearPcm || m_reader.info().format != wanted)
        return PlatformError{
            QStringLiteral("Talvio.FileFedCapture"), 1,
            QStringLiteral("%1 does not match the recording format (%2 Hz, %3 channel(s), 16-bit)")
                .arg(m_source)
                .arg(wanted.sampleRate)
                .arg(wanted.channels)};
    m_writer.setFormat(wanted);
    if (auto error = m_writer.open(file))
        return error;
    m_prepared = true;
    return std::nullopt;
}

bool FileFedCapture::start()
{
    if (!m_prepared || m_running)
        return false;
    m_running = true;
    m_clock.start();
    m_tick.start();
    return true;
}

double FileFedCapture::currentTime()
{
    if (m_running)
        catchUp();
    return m_writer.seconds();
}

void FileFedCapture::catchUp()
{
    const WavFormat &format = m_writer.format();
    // due is the frame count elapsed time calls for: 0.25 s at speed 1 and 16000 Hz gives 4000
    // frames; with 3840 written, 160 frames of 2 bytes (mono 16-bit) are missing, 320 bytes.
    const auto due = qint64(
        std::floor(double(m_clock.nsecsElapsed()) * 1e-9 * m_options.speed * format.sampleRate));
    const qint64 missing = (due - m_writer.frames()) * format.bytesPerFrame();
    if (missing <= 0)
        return;
    QByteArray pcm = m_reader.read(missing);
    // A short read means the source has run out; RecordSilence pads the gap with zeros so
    // recording time keeps pace with the clock.
    const bool sourceEnded = pcm.size() < missing;
    if (sourceEnded && m_options.atEnd == AtEnd::RecordSilence)
        pcm.append(QByteArray(missing - pcm.size(), '\0'));
    if (auto error = m_writer.write(pcm)) {
        emit encodeError(error);
        end(false);
        return;
    }
    emit captured(pcm);
    if (sourceEnded && m_options.atEnd == AtEnd::Finish)
        end(true);
}

void FileFedCapture::stop()
{
    if (!m_running)
        return;
    // A last catch-up writes up to the stop moment; it can itself end the recording (Finish at the
    // source's end, or a write error), hence the second check.
    catchUp();
    if (m_running)
        end(true);
}

void FileFedCapture::end(bool success)
{
    m_running = false;
    m_tick.stop();
    // finish() returns an error when the file cannot be completed; finished(true) needs both a
    // good capture and a good finish.
    const bool completed = !m_writer.finish();
    emit finished(success && completed);
}
