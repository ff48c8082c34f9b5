#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace relay {

struct SynthesizedSpeech {
    std::vector<int16_t> samples; // mono
    int sampleRate = 0;
    bool ok = false;
};

// espeak-ng keeps its voice and output buffer in global state, so the process holds one
// synthesizer and every call takes its lock.
class EspeakSynthesizer {
public:
    static EspeakSynthesizer &instance();

    bool isReady() const { return sampleRate_ > 0; }
    // `voice` is an espeak-ng voice name with an optional variant, e.g. "ja+f3".
    SynthesizedSpeech synthesize(const std::string &voice, const std::string &text);

private:
    EspeakSynthesizer();
    std::mutex mutex_;
    int sampleRate_ = 0;
};

} // namespace relay
