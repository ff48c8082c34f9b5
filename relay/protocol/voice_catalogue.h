#pragma once

#include <optional>
#include <string>
#include <vector>

namespace relay {

enum class VoiceGender { Female, Male };

// One neural voice name the app may send in X-Voice-ID, with what the built-in engine needs to
// speak it.
struct Voice {
    std::string name;     // e.g. "ja-JP-MayuNeural"
    std::string locale;   // e.g. "ja-JP", used as xml:lang in SSML
    std::string language; // the app's language name, e.g. "Japanese"
    VoiceGender gender;
    std::string espeakVoice; // espeak-ng voice for the locale, e.g. "ja"
};

// The 22 languages' female and male voices plus the two fallbacks the app uses for unknown
// languages ("en-US-AriaNeural", "en-US-DavisNeural").
const std::vector<Voice> &voiceCatalogue();
std::optional<Voice> findVoice(const std::string &name);

// espeak-ng voice with the gender variant, e.g. "ja+f3".
std::string espeakVoiceName(const Voice &voice);

} // namespace relay
