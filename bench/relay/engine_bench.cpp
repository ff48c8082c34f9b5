// Figures of the built-in engines: PocketSphinx real-time factor on a 10-second English clip, and
// espeak-ng + MP3 latency for a ~100-character sentence in every language of the catalogue.
#include "backends/builtin_speech_backend.h"
#include "engines/pocketsphinx_decoder.h"
#include "engines/wav_decoder.h"
#include "protocol/speech_params.h"
#include "sample_phrases.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

double millisSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void benchRecognizer(const std::string &clipPath)
{
    std::ifstream in(clipPath, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    relay::DecodedSpeech speech = relay::decodeWav(ss.str());
    if (speech.status != relay::DecodedSpeech::Status::Ok) {
        std::fprintf(stderr, "cannot decode %s\n", clipPath.c_str());
        std::exit(1);
    }
    const double audioSeconds = speech.samples.size() / double(relay::kRecognizerSampleRate);
    relay::PocketSphinxDecoder recognizer(TALVIO_POCKETSPHINX_MODEL_DIR,
                                          relay::DecoderSettings::fast());
    // The untimed first decode keeps first-call costs out of the three timed runs.
    recognizer.decode(speech.samples.data(), speech.samples.size()); // warm-up
    std::vector<double> times;
    std::string text;
    for (int i = 0; i < 3; ++i) {
        auto t = Clock::now();
        text = recognizer.decode(speech.samples.data(), speech.samples.size());
        times.push_back(millisSince(t) / 1000.0);
    }
    // Sorted, the three times give min, median and max at indices 0, 1 and 2; each is divided by
    // the clip length for the real-time factor, e.g. 2.5 s on a 10 s clip prints 0.25.
    std::sort(times.begin(), times.end());
    std::printf("PocketSphinx (one decoder, fast settings): %.1f s clip, decode median %.2f s, "
                "real-time factor %.2f (min %.2f, "
                "max %.2f)\n",
                audioSeconds, times[1], times[1] / audioSeconds, times[0] / audioSeconds,
                times[2] / audioSeconds);
    std::printf("  transcript: %s\n", text.c_str());
}

void benchSynthesizer()
{
    relay::BuiltinSpeechBackend backend;
    std::printf("\nespeak-ng + LAME, ~100-character sentence, median of 5 (female voice):\n");
    std::printf("%-12s %6s %10s %10s %10s\n", "language", "chars", "median ms", "max ms",
                "audio s");
    for (const auto &phrase : kSamplePhrases) {
        relay::ServiceRequest request;
        request.body = phrase.text;
        request.voice = phrase.femaleVoice;
        auto parsed = relay::parseSpeechRequest(request, {"eastus"}, 8192);
        std::vector<double> times;
        std::size_t bytes = 0;
        for (int i = 0; i < 5; ++i) {
            auto t = Clock::now();
            relay::ServiceReply reply = backend.speak(*parsed.params);
            times.push_back(millisSince(t));
            // Only the last run's reply size is kept; it feeds the audio-length column.
            bytes = reply.body.size();
        }
        // With five sorted times, index 2 is the median and index 4 the maximum printed below.
        std::sort(times.begin(), times.end());
        // Count characters, not bytes.
        std::size_t chars = 0;
        for (unsigned char c : std::string(phrase.text))
            chars += (c & 0xC0) != 0x80;
        // The audio column is the reply's bytes times 8 divided by 48,000, so a 60,000-byte reply
        // shows 10.0.
        std::printf("%-12s %6zu %10.1f %10.1f %10.1f\n", phrase.language, chars, times[2], times[4],
                    bytes * 8.0 / 48000.0);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: talvio-relay-engine-bench CLIP.wav\n");
        return 2;
    }
    // The recogniser runs first, then every phrase of the catalogue; a clip that does not decode
    // exits before synthesis starts.
    benchRecognizer(argv[1]);
    benchSynthesizer();
    return 0;
}
