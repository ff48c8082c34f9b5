/*
 * Keeps one catalogue row per Language with its stored name, ISO code and two voice names, and
 * answers every lookup from that table. Lookups by enum value go through an index, while lookups
 * by name or code search the rows in order. The list of all cases is built from the catalogue
 * once, on first call.
 */
#include "audio/language.h"

#include <array>

namespace languages {
namespace {

// rawValue is the English name; femaleVoice and maleVoice are the synthesiser voice names for that
// language.
struct Row {
    Language language;
    const char *rawValue;
    const char *code;
    const char *femaleVoice;
    const char *maleVoice;
};

// The rows must stay in the enum's order and number, because rowOf indexes the array by the enum
// value and allCases lists the rows in this order.
constexpr std::array<Row, 22> catalogue{{
    {Language::English, "English", "en", "en-US-JennyNeural", "en-US-DavisNeural"},
    {Language::Chinese, "Chinese", "zh", "zh-CN-XiaoxiaoNeural", "zh-CN-YunxiNeural"},
    {Language::Spanish, "Spanish", "es", "es-ES-LaiaNeural", "es-ES-AlvaroNeural"},
    {Language::French, "French", "fr", "fr-FR-BrigitteNeural", "fr-FR-AlainNeural"},
    {Language::Italian, "Italian", "it", "it-IT-FiammaNeural", "it-IT-BenignoNeural"},
    {Language::German, "German", "de", "de-DE-ElkeNeural", "de-DE-ConradNeural"},
    {Language::Japanese, "Japanese", "ja", "ja-JP-MayuNeural", "ja-JP-DaichiNeural"},
    {Language::Korean, "Korean", "ko", "ko-KR-SoonBokNeural", "ko-KR-BongJinNeural"},
    {Language::Arabic, "Arabic", "ar", "ar-SA-HodaNeural", "ar-SA-HamedNeural"},
    {Language::Portuguese, "Portuguese", "pt", "pt-BR-ElzaNeural", "pt-BR-DonatoNeural"},
    {Language::Hindi, "Hindi", "hi", "hi-IN-SwaraNeural", "hi-IN-MadhurNeural"},
    {Language::Russian, "Russian", "ru", "ru-RU-DariyaNeural", "ru-RU-DmitryNeural"},
    {Language::Indonesian, "Indonesian", "id", "id-ID-GadisNeural", "id-ID-ArdiNeural"},
    {Language::Turkish, "Turkish", "tr", "tr-TR-SevinNeural", "tr-TR-AnilNeural"},
    {Language::Thai, "Thai", "th", "th-TH-PremwadeeNeural", "th-TH-AkkaratNeural"},
    {Language::Malay, "Malay", "ms", "ms-MY-OsmanNeural", "ms-MY-IsmailNeural"},
    {Language::Dutch, "Dutch", "nl", "nl-NL-ColetteNeural", "nl-NL-MaartenNeural"},
    {Language::Swedish, "Swedish", "sv", "sv-SE-HilleviNeural", "sv-SE-MikaelNeural"},
    {Language::Polish, "Polish", "pl", "pl-PL-ZofiaNeural", "pl-PL-AndrzejNeural"},
    {Language::Danish, "Danish", "da", "da-DK-ChristelNeural", "da-DK-JeppeNeural"},
    {Language::Finnish, "Finnish", "fi", "fi-FI-SelmaNeural", "fi-FI-HeikkiNeural"},
    {Language::Vietnamese, "Vietnamese", "vi", "vi-VN-HoaiMyNeural", "vi-VN-NamMinhNeural"},
}};

const Row &rowOf(Language language)
{
    // The value must be one of the 22 enumerators; Language::Korean, for instance, is index 7,
    // which is the Korean row.
    return catalogue[static_cast<size_t>(language)];
}

} // namespace

const QList<Language> &allCases()
{
    // A function-local static initializer fills the list once, on first use, and is thread-safe.
    static const QList<Language> cases = [] {
        QList<Language> list;
        for (const Row &row : catalogue)
            list << row.language;
        return list;
    }();
    return cases;
}

QString rawValue(Language language)
{
    return QString::fromLatin1(rowOf(language).rawValue);
}

std::optional<Language> fromRawValue(const QString &rawValue)
{
    for (const Row &row : catalogue) {
        // The match is case-sensitive, so "english" gives no language.
        if (rawValue == QLatin1String(row.rawValue))
            return row.language;
    }
    return std::nullopt;
}

QString code(Language language)
{
    return QString::fromLatin1(rowOf(language).code);
}

Language fromLanguageCode(const std::optional<QString> &code)
{
    if (!code)
        return Language::English;
    // The languages a device locale maps to; the remaining ten fall back to English.
    static const std::array<Language, 12> recognised{
        Language::English, Language::Chinese,    Language::Spanish,  Language::French,
        Language::Italian, Language::German,     Language::Japanese, Language::Korean,
        Language::Arabic,  Language::Portuguese, Language::Hindi,    Language::Russian};
    // For example, "ko" gives Korean, while "nl" gives English even though Dutch has a catalogue
    // row.
    for (Language language : recognised) {
        if (*code == QLatin1String(rowOf(language).code))
            return language;
    }
    return Language::English;
}

Language fromDeviceLocale(const QLocale &locale)
{
    // The C locale and AnyLanguage have no language of their own, so they take the no-code path to
    // English.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return fromLanguageCode(std::nullopt);
    // A locale such as Dutch still ends as English, because fromLanguageCode recognises only
    // twelve codes.
    return fromLanguageCode(QLocale::languageToCode(locale.language()));
}

QString voiceName(const QString &languageName, bool male)
{
    // Both sides are lower-cased, so "SPANISH" finds the Spanish row.
    const QString wanted = languageName.toLower();
    for (const Row &row : catalogue) {
        if (wanted == QString::fromLatin1(row.rawValue).toLower())
            return QString::fromLatin1(male ? row.maleVoice : row.femaleVoice);
    }
    // Reached only when no row's name matches; the male flag alone chooses between the two
    // fallback voices.
    return male ? QStringLiteral("en-US-DavisNeural") : QStringLiteral("en-US-AriaNeural");
}

} // namespace languages
