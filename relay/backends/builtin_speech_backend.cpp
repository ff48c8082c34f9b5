#include "backends/builtin_speech_backend.h"

#include "engines/espeak_synthesizer.h"
#include "engines/japanese_reading.h"
#include "engines/mp3_encoder.h"

namespace relay {

ServiceReply BuiltinSpeechBackend::speak(const SpeechParams &params)
{
    auto &synth = EspeakSynthesizer::instance();
    // espeak-ng reads kana but not kanji: Japanese is spelled out in kana first.
    const std::string text = params.voice.espeakVoice == "ja"
                                 ? JapaneseReading::instance().toKana(params.text)
                                 : params.text;
    SynthesizedSpeech speech = synth.synthesize(espeakVoiceName(params.voice), text);
    if (!speech.ok)
        return errorReply(500, "synthesis_failed", "The built-in speech engine failed.");
    ServiceReply reply;
    reply.status = 200;
    reply.contentType = "audio/mpeg";
    if (speech.samples.empty())
        return reply; // nothing to say: an empty, still playable-as-nothing reply
    reply.body = encodeMp3(speech.samples, speech.sampleRate);
    if (reply.body.empty())
        return errorReply(500, "encoding_failed", "The speech could not be encoded as MP3.");
    return reply;
}

} // namespace relay
