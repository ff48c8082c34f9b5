#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

// The 22 languages the app transcribes, translates into and speaks, in the order the settings
// screen lists them. A language's raw value is its English name: the stored setting, the name in
// prompts and the key of the voice lookup.
enum class Language {
    English,
    Chinese,
    Spanish,
    French,
    Italian,
    German,
    Japanese,
    Korean,
    Arabic,
    Portuguese,
    Hindi,
    Russian,
    Indonesian,
    Turkish,
    Thai,
    Malay,
    Dutch,
    Swedish,
    Polish,
    Danish,
    Finnish,
    Vietnamese,
};

namespace languages {

const QList<Language> &allCases();
QString rawValue(Language language);
// Exact, case-sensitive match of a raw value.
std::optional<Language> fromRawValue(const QString &rawValue);
// Two-letter ISO 639-1 code.
QString code(Language language);
// Only twelve codes are recognised; any other code, or none, gives English.
Language fromLanguageCode(const std::optional<QString> &code);
// The language part of the locale, through fromLanguageCode.
Language fromDeviceLocale(const QLocale &locale);
// Synthesiser voice for a language name (compared case-insensitively); unknown names get the
// fallback voices "en-US-AriaNeural" (female) and "en-US-DavisNeural" (male).
QString voiceName(const QString &languageName, bool male);

} // namespace languages
