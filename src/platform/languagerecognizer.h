#pragma once

#include <QString>
#include <optional>

// Natural-language identification: the dominant language of a text as a language tag
// ("en", "zh-Hans", "zh-Hant", "ja", ...), or nullopt when there is none.
class LanguageRecognizer {
public:
    virtual ~LanguageRecognizer() = default;
    virtual std::optional<QString> dominantLanguage(const QString &text) const = 0;
};
