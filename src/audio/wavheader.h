#pragma once

#include "audio/wavformat.h"

#include <QByteArray>

// The canonical 44-byte header of a PCM RIFF/WAVE file.
namespace wavheader {

constexpr qint64 size = 44;
// Largest data chunk a RIFF size field can describe.
constexpr qint64 maxDataBytes = 0xFFFFFFFFLL - (size - 8);

QByteArray make(const WavFormat &format, quint32 dataBytes);

} // namespace wavheader
