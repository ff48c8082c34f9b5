/*
 * Streams PCM into a WAVE file. open() writes a header with a zero data size, write() appends
 * samples and counts them, and finish() pads the data, rewrites the header with the final count
 * and closes the file. The destructor calls finish(), so a writer that goes out of scope still
 * leaves a complete header.
 */
#include "audio/wavwriter.h"

#include "audio/wavheader.h"

namespace {
const QString errorDomain = QStringLiteral("Talvio.WavFile");
}

WavWriter::WavWriter(WavFormat format) : m_format(format) {}

WavWriter::~WavWriter()
{
    finish();
}

std::optional<PlatformError> WavWriter::fileError(const QString &what) const
{
    return PlatformError{
        errorDomain, int(m_file.error()),
        QStringLiteral("%1 %2: %3").arg(what, m_file.fileName(), m_file.errorString())};
}

std::optional<PlatformError> WavWriter::open(const QString &path)
{
    // A file that is already open is finished first, so its header is correct before the file name
    // changes.
    finish();
    m_dataBytes = 0;
    m_file.setFileName(path);
    // Unbuffered: every piece of audio reaches the file as it arrives.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return fileError(QStringLiteral("Could not create"));
    if (m_file.write(wavheader::make(m_format, 0)) != wavheader::size) {
        auto error = fileError(QStringLiteral("Could not write"));
        m_file.close();
        return error;
    }
    return std::nullopt;
}

std::optional<PlatformError> WavWriter::write(QByteArrayView pcm)
{
    if (!m_file.isOpen())
        return PlatformError{errorDomain, int(QFileDevice::WriteError),
                             QStringLiteral("The recording file is not open")};
    // The cap keeps the count within what the header's 32-bit fields can hold, which makes the
    // quint32 cast in finish() lossless.
    if (m_dataBytes + pcm.size() > wavheader::maxDataBytes)
        return PlatformError{errorDomain, int(QFileDevice::ResourceError),
                             QStringLiteral("The recording is too long for a WAVE file")};
    if (m_file.write(pcm.data(), pcm.size()) != pcm.size())
        return fileError(QStringLiteral("Could not write"));
    m_dataBytes += pcm.size();
    return std::nullopt;
}

std::optional<PlatformError> WavWriter::finish()
{
    if (!m_file.isOpen())
        return std::nullopt;
    // RIFF chunks are word-aligned: an odd-sized data chunk is followed by one pad byte.
    bool ok = (m_dataBytes % 2 == 0) || m_file.write("\0", 1) == 1;
    ok = ok && m_file.seek(0) &&
         m_file.write(wavheader::make(m_format, quint32(m_dataBytes))) == wavheader::size;
    ok = ok && m_file.flush();
    auto error = ok ? std::nullopt : fileError(QStringLiteral("Could not finish"));
    // The file is closed even when a step failed, so a second finish() does nothing.
    m_file.close();
    return error;
}

std::optional<PlatformError> WavWriter::writeFile(const QString &path, const WavFormat &format,
                                                  QByteArrayView pcm)
{
    WavWriter writer(format);
    if (auto error = writer.open(path))
        return error;
    // An early return leaves finishing to the destructor, which still writes the header for the
    // bytes already written.
    if (auto error = writer.write(pcm))
        return error;
    return writer.finish();
}
