#pragma once

#include <QtGlobal>

// The four settings every recording is made with, as one value that the capture backend honours.
// Linear PCM has no encoder, so the quality level changes nothing in the file; it is kept so that
// a platform recorder that takes it is configured the same way. Bit depth and byte order are left
// to the backend (ours write 16-bit signed little-endian samples).
struct RecorderSettings {
    static constexpr quint32 linearPcm = 1819304813; // the four characters 'lpcm'

    quint32 formatId = linearPcm;
    double sampleRate = 16000.0;
    int numberOfChannels = 1;
    int encoderQuality = 96; // "high", on a scale of 0 to 127

    bool operator==(const RecorderSettings &) const = default;
};
