#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace relay {

// Mono 16-bit PCM to a constant-bitrate MP3 stream (empty on failure).
std::string encodeMp3(const std::vector<int16_t> &samples, int sampleRate, int kbps = 48);

} // namespace relay
