/*
 * Builds the 44-byte RIFF/WAVE header field by field, in little-endian order.
 */
#include "audio/wavheader.h"

#include <QtEndian>

namespace {

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

namespace wavheader {

QByteArray make(const WavFormat &format, quint32 dataBytes)
{
    QByteArray out;
    out.reserve(size);
    // The RIFF size counts the pad byte of an odd data chunk, but the data size field does not.
    // For example, 3 data bytes give a data size of 3 and a RIFF size of 36 + 4 = 40.
    const quint32 padded = dataBytes + (dataBytes & 1);
    out.append("RIFF");
    put32(out, quint32(size - 8) + padded);
    out.append("WAVE");
    out.append("fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, quint16(format.channels));
    put32(out, quint32(format.sampleRate));
    // At 16 kHz, mono, 16-bit, the byte rate is 32,000 and the block align is 2.
    put32(out, quint32(format.sampleRate * format.bytesPerFrame()));
    put16(out, quint16(format.bytesPerFrame()));
    put16(out, quint16(format.bitsPerSample));
    out.append("data");
    put32(out, dataBytes);
    return out;
}

} // namespace wavheader
