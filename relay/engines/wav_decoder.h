#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace relay {

struct DecodedSpeech {
    enum class Status { Ok, NotWav, Unsupported, TooLong };
    Status status = Status::Unsupported;
    std::vector<int16_t> samples; // 16 kHz mono, what the recogniser's model expects
    std::string detail;
};

constexpr int kRecognizerSampleRate = 16000;

// Decodes a WAV file held in memory. The app records 16 kHz mono 16-bit PCM, which passes
// through unchanged; other rates, channel counts and sample formats are mixed down and resampled.
DecodedSpeech decodeWav(const std::string &bytes, double maxSeconds = 600.0);

} // namespace relay
