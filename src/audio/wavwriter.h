#pragma once

#include "audio/wavformat.h"
#include "platform/platformerror.h"

#include <QByteArrayView>
#include <QFile>
#include <optional>

// Writes PCM samples into a RIFF/WAVE file as they come. The header is written first with zero
// sizes and patched by finish(), so an interrupted recording leaves a valid, empty-looking file
// rather than one whose header promises data that is not there.
class WavWriter {
public:
    explicit WavWriter(WavFormat format = {});
    ~WavWriter();
    WavWriter(const WavWriter &) = delete;
    WavWriter &operator=(const WavWriter &) = delete;

    // Takes effect at the next open().
    void setFormat(const WavFormat &format) { m_format = format; }
    // Creates (or truncates) the file and writes the provisional header.
    std::optional<PlatformError> open(const QString &path);
    std::optional<PlatformError> write(QByteArrayView pcm);
    // Patches the sizes into the header and closes the file. Safe to call when not open.
    std::optional<PlatformError> finish();

    bool isOpen() const { return m_file.isOpen(); }
    const WavFormat &format() const { return m_format; }
    qint64 dataBytes() const { return m_dataBytes; }
    qint64 frames() const { return m_dataBytes / m_format.bytesPerFrame(); }
    double seconds() const { return double(frames()) / m_format.sampleRate; }

    // Writes a whole file in one go (fixtures, silent test recordings).
    static std::optional<PlatformError> writeFile(const QString &path, const WavFormat &format,
                                                  QByteArrayView pcm);

private:
    std::optional<PlatformError> fileError(const QString &what) const;

    WavFormat m_format;
    QFile m_file;
    qint64 m_dataBytes = 0;
};
