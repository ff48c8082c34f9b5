#pragma once

#include "audio/wavformat.h"
#include "platform/platformerror.h"

#include <QByteArray>
#include <QFile>
#include <optional>

// What the header of a PCM RIFF/WAVE file says, checked against the file's real size.
struct WavInfo {
    WavFormat format;
    qint64 dataOffset = 0;
    qint64 dataBytes = 0;

    qint64 frames() const { return dataBytes / format.bytesPerFrame(); }
    double seconds() const { return double(frames()) / format.sampleRate; }
};

// Reads PCM RIFF/WAVE files: walks the chunks (skipping LIST and other extras), accepts integer
// PCM in plain or extensible form, and refuses anything truncated or malformed with an error
// that says why.
class WavReader {
public:
    std::optional<PlatformError> open(const QString &path);
    const WavInfo &info() const { return m_info; }

    // The next PCM bytes of the data chunk, at most maxBytes; empty at its end.
    QByteArray read(qint64 maxBytes);
    bool atEnd() const { return m_position >= m_info.dataBytes; }

    // Header check without reading the samples.
    static std::optional<PlatformError> inspect(const QString &path, WavInfo *info);
    // The whole data chunk.
    static std::optional<PlatformError> readAll(const QString &path, WavInfo *info,
                                                QByteArray *pcm);

private:
    std::optional<PlatformError> parse();
    PlatformError invalid(const QString &why) const;

    QFile m_file;
    WavInfo m_info;
    qint64 m_position = 0;
};
