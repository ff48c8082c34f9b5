#pragma once

#include <string>

namespace relaytest {

// A WAV file of a 440 Hz tone at half scale, written by libsndfile in the given sample format
// (SF_FORMAT_PCM_16, SF_FORMAT_PCM_U8, SF_FORMAT_IMA_ADPCM, ...), the same in every channel.
std::string toneWav(int rate, int channels, int sampleFormat, double seconds);

} // namespace relaytest
