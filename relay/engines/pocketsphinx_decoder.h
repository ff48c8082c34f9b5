#pragma once

#include "engines/segment_decoder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

typedef struct ps_decoder_s ps_decoder_t;

namespace relay {

// How a PocketSphinx decoder searches: command-line style options on top of the library's
// defaults, and whether each utterance is normalised as a whole (batch cepstral mean) rather than
// with a running estimate.
struct DecoderSettings {
    std::vector<std::pair<std::string, std::string>> options;
    bool wholeUtterance = false;

    // The library's defaults, as the relay used them before segmenting.
    static DecoderSettings standard();
    // No second (flat-lexicon) search pass, at most 10,000 active HMMs a frame, the best two
    // Gaussians of each mixture, each utterance normalised whole: the relay's default, measured
    // by bench/relay/corpus.sh against standard().
    static DecoderSettings fast();
};

// One loaded PocketSphinx decoder for the English model. Not safe to share between threads; the
// model files are read once per decoder at start (PocketSphinx 0.8 has no way to share a loaded
// model between decoders safely: its language model keeps a mutable history cache).
class PocketSphinxDecoder : public SegmentDecoder {
public:
    PocketSphinxDecoder(const std::string &modelDir, const DecoderSettings &settings);
    ~PocketSphinxDecoder() override;
    PocketSphinxDecoder(const PocketSphinxDecoder &) = delete;
    PocketSphinxDecoder &operator=(const PocketSphinxDecoder &) = delete;

    bool isReady() const { return decoder_ != nullptr; }
    const std::string &loadError() const { return loadError_; }

    // 16 kHz mono samples of one utterance in, lower-case words out (empty for silence). The
    // same samples give the same words whatever the decoder heard before.
    std::string decode(const int16_t *samples, std::size_t count) override;

private:
    ps_decoder_t *decoder_ = nullptr;
    bool wholeUtterance_ = false;
    std::vector<float> initialMean_; // the running cepstral mean as loaded
    std::string loadError_;
};

} // namespace relay
