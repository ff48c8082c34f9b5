#pragma once

#include <QtGlobal>

// The layout of a PCM RIFF/WAVE file: what the writer produces and the reader accepts.
struct WavFormat {
    int sampleRate = 16000;
    int channels = 1;
    int bitsPerSample = 16;

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
    bool operator==(const WavFormat &) const = default;
};
