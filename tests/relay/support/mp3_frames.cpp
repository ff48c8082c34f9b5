/*
 * Walks an MP3 byte string frame by frame. It skips an ID3v2 tag, then decodes each MPEG layer III
 * header to get the frame length. It stops at the first invalid header or at a frame that runs
 * past the end. It returns the counts so far, and sets contiguous only when the walk ended exactly
 * at the end of the data.
 */
#include "mp3_frames.h"

#include <cstdint>

namespace relaytest {

Mp3Scan scanMp3(const std::string &data)
{
    static const int bitratesV1[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                       112, 128, 160, 192, 224, 256, 320, 0};
    static const int bitratesV2[16] = {0,  8,  16, 24,  32,  40,  48,  56,
                                       64, 80, 96, 112, 128, 144, 160, 0};
    static const int ratesV1[3] = {44100, 48000, 32000};

    Mp3Scan scan;
    const auto *p = reinterpret_cast<const uint8_t *>(data.data());
    std::size_t at = 0;
    if (data.size() >= 10 && data.compare(0, 3, "ID3") == 0)
        at = 10 + ((p[6] & 0x7f) << 21 | (p[7] & 0x7f) << 14 | (p[8] & 0x7f) << 7 | (p[9] & 0x7f));
    while (at + 4 <= data.size()) {
        if (p[at] != 0xFF || (p[at + 1] & 0xE0) != 0xE0)
            return scan;
        const int version = (p[at + 1] >> 3) & 3; // 3 = MPEG1, 2 = MPEG2, 0 = MPEG2.5
        const int layer = (p[at + 1] >> 1) & 3;   // 1 = layer III
        const int bitrateIndex = p[at + 2] >> 4;
        const int rateIndex = (p[at + 2] >> 2) & 3;
        const int padding = (p[at + 2] >> 1) & 1;
        if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
            return scan;
        const bool v1 = version == 3;
        const int divisor = version == 3 ? 1 : version == 2 ? 2 : 4;
        const int rate = ratesV1[rateIndex] / divisor;
        const int kbps = v1 ? bitratesV1[bitrateIndex] : bitratesV2[bitrateIndex];
        const int samples = v1 ? 1152 : 576;
        // For example, MPEG1 at 128 kbps and 44100 Hz with no padding gives 144 * 128 * 1000 /
        // 44100 = 417 bytes after integer division.
        const std::size_t length = (samples / 8) * kbps * 1000 / rate + padding;
        // A length under 4 would not carry the walk past the header itself.
        if (length < 4 || at + length > data.size())
            return scan;
        scan.sampleRate = rate;
        scan.frames += 1;
        scan.seconds += static_cast<double>(samples) / rate;
        at += length;
    }
    // A walk that stopped early, or found no frame at all, leaves contiguous false.
    scan.contiguous = at == data.size() && scan.frames > 0;
    return scan;
}

} // namespace relaytest
