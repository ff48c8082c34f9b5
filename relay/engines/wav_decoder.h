#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace relay {

struct DecodedSpeech {
    enum class Status { Ok, NotWav, Unsupported, TooLong, NoMemory };
    Status status = Status::Unsupported;
    std::vector<int16_t> samples; // 16 kHz mono, what the recogniser's model expects
    std::string detail;
};

constexpr int kRecognizerSampleRate = 16000;

// Asked for the bytes the decoded audio will take before any of it is decoded; false refuses
// the recording (NoMemory).
using DecodeMemoryClaim = std::function<bool(std::size_t bytes)>;

// Decodes a WAV file held in memory. The app records 16 kHz mono 16-bit PCM, which passes
// through unchanged; other rates, channel counts and sample formats (IMA ADPCM among them) are
// read a block at a time, mixed down and resampled as they come, so decoding holds the 16 kHz
// result and one block, however long, wide or fast the recording is.
DecodedSpeech decodeWav(std::string_view bytes, double maxSeconds = 600.0,
                        const DecodeMemoryClaim &claim = {});

// The frames read at a time from a recording that is not already 16 kHz mono 16-bit.
constexpr std::size_t kDecodeBlockFrames = 16384;

} // namespace relay
