/*
 * Wraps espeak-ng in a process-wide instance that synthesizes text into 16-bit samples held in
 * memory. The constructor starts the engine in synchronous mode and registers collectSamples,
 * which appends each chunk to whatever buffer collecting points at. synthesize points collecting
 * at its own output under the mutex, so only one synthesis uses that pointer at a time.
 */
#include "engines/espeak_synthesizer.h"

#include <espeak-ng/speak_lib.h>

namespace relay {

namespace {

// This is 19,845,000 samples, which is 15 minutes at 22,050 Hz; past that point the callback
// returns 1 to stop synthesis.
constexpr std::size_t kMaxSamples =
    22050u * 60 * 15; // a quarter of an hour is far past 8 KiB of text

// Where the callback appends; set only while the synthesizer's lock is held.
std::vector<int16_t> *collecting = nullptr;

int collectSamples(short *wav, int count, espeak_EVENT *)
{
    if (wav && count > 0 && collecting) {
        if (collecting->size() + count > kMaxSamples)
            return 1; // stop synthesis
        collecting->insert(collecting->end(), wav, wav + count);
    }
    return 0;
}

} // namespace

EspeakSynthesizer &EspeakSynthesizer::instance()
{
    static EspeakSynthesizer synthesizer;
    return synthesizer;
}

EspeakSynthesizer::EspeakSynthesizer()
{
    const int rate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate > 0) {
        sampleRate_ = rate;
        espeak_SetSynthCallback(collectSamples);
    }
}

SynthesizedSpeech EspeakSynthesizer::synthesize(const std::string &voice, const std::string &text)
{
    SynthesizedSpeech out;
    if (!isReady())
        return out;
    std::lock_guard lock(mutex_);
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK)
        return out;
    collecting = &out.samples;
    // The size passed includes the terminating NUL.
    const espeak_ERROR err = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                          espeakCHARS_UTF8, nullptr, nullptr);
    if (err == EE_OK)
        espeak_Synchronize();
    // collecting is reset before any return, so a callback outside synthesize finds no buffer and
    // appends nothing.
    collecting = nullptr;
    if (err != EE_OK)
        return out;
    out.sampleRate = sampleRate_;
    out.ok = true;
    return out;
}

} // namespace relay
