/*
 * Builds the voice catalogue from a table with one row per language. Each row gives a female and a
 * male voice that share the row's locale and espeak-ng voice, and one extra English voice is added
 * at the end. The catalogue is built once, on first use, and is only read afterwards. findVoice
 * scans it linearly, and espeakVoiceName adds a gender variant to the voice's espeak-ng name.
 */
#include "protocol/voice_catalogue.h"

namespace relay {

namespace {

// The fields follow the table's column order, not Voice's member order; buildCatalogue maps one to
// the other.
struct LanguageRow {
    const char *language;
    const char *locale;
    const char *espeak;
    const char *female;
    const char *male;
};

// Locale prefix -> espeak-ng voice. Mandarin uses the pinyin-aware voice, which also reads Hanzi.
constexpr LanguageRow kLanguages[] = {
    {"English", "en-US", "en-us", "en-US-JennyNeural", "en-US-DavisNeural"},
    {"Chinese", "zh-CN", "cmn-latn-pinyin", "zh-CN-XiaoxiaoNeural", "zh-CN-YunxiNeural"},
    {"Spanish", "es-ES", "es", "es-ES-LaiaNeural", "es-ES-AlvaroNeural"},
    {"French", "fr-FR", "fr", "fr-FR-BrigitteNeural", "fr-FR-AlainNeural"},
    {"Italian", "it-IT", "it", "it-IT-FiammaNeural", "it-IT-BenignoNeural"},
    {"German", "de-DE", "de", "de-DE-ElkeNeural", "de-DE-ConradNeural"},
    {"Japanese", "ja-JP", "ja", "ja-JP-MayuNeural", "ja-JP-DaichiNeural"},
    {"Korean", "ko-KR", "ko", "ko-KR-SoonBokNeural", "ko-KR-BongJinNeural"},
    {"Arabic", "ar-SA", "ar", "ar-SA-HodaNeural", "ar-SA-HamedNeural"},
    {"Portuguese", "pt-BR", "pt-br", "pt-BR-ElzaNeural", "pt-BR-DonatoNeural"},
    {"Hindi", "hi-IN", "hi", "hi-IN-SwaraNeural", "hi-IN-MadhurNeural"},
    {"Russian", "ru-RU", "ru", "ru-RU-DariyaNeural", "ru-RU-DmitryNeural"},
    {"Indonesian", "id-ID", "id", "id-ID-GadisNeural", "id-ID-ArdiNeural"},
    {"Turkish", "tr-TR", "tr", "tr-TR-SevinNeural", "tr-TR-AnilNeural"},
    {"Thai", "th-TH", "th", "th-TH-PremwadeeNeural", "th-TH-AkkaratNeural"},
    {"Malay", "ms-MY", "ms", "ms-MY-OsmanNeural", "ms-MY-IsmailNeural"},
    {"Dutch", "nl-NL", "nl", "nl-NL-ColetteNeural", "nl-NL-MaartenNeural"},
    {"Swedish", "sv-SE", "sv", "sv-SE-HilleviNeural", "sv-SE-MikaelNeural"},
    {"Polish", "pl-PL", "pl", "pl-PL-ZofiaNeural", "pl-PL-AndrzejNeural"},
    {"Danish", "da-DK", "da", "da-DK-ChristelNeural", "da-DK-JeppeNeural"},
    {"Finnish", "fi-FI", "fi", "fi-FI-SelmaNeural", "fi-FI-HeikkiNeural"},
    {"Vietnamese", "vi-VN", "vi", "vi-VN-HoaiMyNeural", "vi-VN-NamMinhNeural"},
};

std::vector<Voice> buildCatalogue()
{
    std::vector<Voice> voices;
    for (const auto &row : kLanguages) {
        // Voice's members run name, locale, language, gender, espeakVoice, so the row's voice name
        // goes first and its espeak-ng voice last.
        voices.push_back({row.female, row.locale, row.language, VoiceGender::Female, row.espeak});
        voices.push_back({row.male, row.locale, row.language, VoiceGender::Male, row.espeak});
    }
    // The app's fallback for a language it does not know; the male fallback is already listed.
    voices.push_back({"en-US-AriaNeural", "en-US", "English", VoiceGender::Female, "en-us"});
    // The 22 rows give 44 voices, and the fallback makes 45. Within each row the female voice
    // comes before the male.
    return voices;
}

} // namespace

const std::vector<Voice> &voiceCatalogue()
{
    static const std::vector<Voice> voices = buildCatalogue();
    return voices;
}

// Matches the full name exactly and case-sensitively. It returns a copy, so the caller holds no
// reference into the catalogue.
std::optional<Voice> findVoice(const std::string &name)
{
    for (const auto &v : voiceCatalogue()) {
        if (v.name == name)
            return v;
    }
    return std::nullopt;
}

std::string espeakVoiceName(const Voice &voice)
{
    // For example, the Chinese male voice gives "cmn-latn-pinyin+m3".
    return voice.espeakVoice + (voice.gender == VoiceGender::Female ? "+f3" : "+m3");
}

} // namespace relay
