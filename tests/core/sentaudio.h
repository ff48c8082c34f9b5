#pragma once

#include "support/fakerelay.h"

#include <QtEndian>
#include <cstring>

// The number of samples in the WAV recording a transcription request's multipart body carries
// (16-bit mono), read from its data chunk's size; -1 when the body holds none.
inline qint64 samplesSent(const RecordedRequest &request)
{
    const qsizetype riff = request.body.indexOf("RIFF");
    const qsizetype data = request.body.indexOf("data", riff);
    if (riff < 0 || data < 0 || data + 8 > request.body.size())
        return -1;
    quint32 bytes = 0;
    std::memcpy(&bytes, request.body.constData() + data + 4, 4);
    return qFromLittleEndian(bytes) / 2;
}
