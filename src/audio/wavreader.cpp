/*
 * Opens a WAVE file, walks its chunks up to the data chunk and fills WavInfo from the format
 * chunk. It leaves the file positioned at the first sample, so read() can stream the samples and
 * stop at the end of the chunk. The static helpers wrap a short-lived reader for either a header
 * check or a full read.
 */
#include "audio/wavreader.h"

#include <QtEndian>

namespace {

const QString errorDomain = QStringLiteral("Talvio.WavFile");
constexpr quint16 formatPcm = 1;
constexpr quint16 formatExtensible = 0xFFFE;

quint32 le32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

PlatformError WavReader::invalid(const QString &why) const
{
    return PlatformError{
        errorDomain, int(QFileDevice::ReadError),
        QStringLiteral("%1 is not a usable WAVE file: %2").arg(m_file.fileName(), why)};
}

std::optional<PlatformError> WavReader::open(const QString &path)
{
    // Reopening resets all state, so one reader can be used for one file after another.
    m_file.close();
    m_file.setFileName(path);
    m_info = {};
    m_position = 0;
    if (!m_file.open(QIODevice::ReadOnly))
        return PlatformError{
            errorDomain, int(m_file.error()),
            QStringLiteral("Could not open %1: %2").arg(path, m_file.errorString())};
    auto error = parse();
    // A rejected file is closed, so read() then returns nothing.
    if (error)
        m_file.close();
    return error;
}

std::optional<PlatformError> WavReader::parse()
{
    const qint64 fileSize = m_file.size();
    const QByteArray riff = m_file.read(12);
    // The RIFF size field is not consulted; instead, every chunk bound is checked against the
    // file's real size.
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return invalid(QStringLiteral("no RIFF/WAVE header"));

    bool haveFormat = false;
    qint64 at = 12;
    // When the walk stops with fewer than eight bytes left, it ends in the missing-chunk error
    // below.
    while (at + 8 <= fileSize) {
        if (!m_file.seek(at))
            return invalid(QStringLiteral("cannot seek"));
        const QByteArray chunk = m_file.read(8);
        const QByteArray id = chunk.left(4);
        const qint64 size = le32(chunk, 4);
        const qint64 body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + size > fileSize)
                return invalid(QStringLiteral("short format chunk"));
            const QByteArray fmt = m_file.read(size);
            quint16 tag = le16(fmt, 0);
            // An extensible format carries the real tag at offset 24 when the extension is
            // present. A shorter extensible chunk keeps the tag 0xFFFE and is refused.
            if (tag == formatExtensible && size >= 40)
                tag = le16(fmt, 24); // the sub-format GUID starts with the plain format tag
            if (tag != formatPcm)
                return invalid(QStringLiteral("not integer PCM (format %1)").arg(tag));
            m_info.format.channels = le16(fmt, 2);
            m_info.format.sampleRate = int(le32(fmt, 4));
            m_info.format.bitsPerSample = le16(fmt, 14);
            const int bits = m_info.format.bitsPerSample;
            if (m_info.format.channels < 1 || m_info.format.sampleRate < 1 || bits < 8 ||
                bits > 32 || bits % 8 != 0)
                return invalid(QStringLiteral("unsupported layout"));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return invalid(QStringLiteral("data before format"));
            if (body + size > fileSize)
                return invalid(
                    QStringLiteral("truncated: the header promises %1 bytes, %2 are there")
                        .arg(size)
                        .arg(fileSize - body));
            m_info.dataOffset = body;
            // Trailing bytes of a partial frame are dropped: 16-bit stereo with 1003 bytes keeps
            // 1000.
            m_info.dataBytes = size - size % m_info.format.bytesPerFrame();
            return m_file.seek(body) ? std::nullopt
                                     : std::optional(invalid(QStringLiteral("cannot seek")));
        }
        // Chunks are word-aligned, so a 5-byte chunk at 12 is followed by the next chunk header at
        // 12 + 8 + 6 = 26.
        at = body + size + (size & 1);
    }
    return invalid(haveFormat ? QStringLiteral("no data chunk")
                              : QStringLiteral("no format chunk"));
}

QByteArray WavReader::read(qint64 maxBytes)
{
    // The read is clamped to what is left of the data chunk, so chunks after it are never
    // returned. A short file read advances m_position only by the bytes that arrived.
    const qint64 wanted = qMin(maxBytes, m_info.dataBytes - m_position);
    if (wanted <= 0 || !m_file.isOpen())
        return {};
    QByteArray bytes = m_file.read(wanted);
    m_position += bytes.size();
    return bytes;
}

std::optional<PlatformError> WavReader::inspect(const QString &path, WavInfo *info)
{
    WavReader reader;
    auto error = reader.open(path);
    if (!error && info)
        *info = reader.info();
    return error;
}

std::optional<PlatformError> WavReader::readAll(const QString &path, WavInfo *info, QByteArray *pcm)
{
    WavReader reader;
    if (auto error = reader.open(path))
        return error;
    if (info)
        *info = reader.info();
    if (pcm) {
        *pcm = reader.read(reader.info().dataBytes);
        if (pcm->size() != reader.info().dataBytes)
            return reader.invalid(QStringLiteral("could not read the samples"));
    }
    return std::nullopt;
}
