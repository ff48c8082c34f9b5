#pragma once

#include <QString>
#include <memory>

class LanguageRecognizer;
class Locale;
namespace opencc {
class SimpleConverter;
}

enum class ChineseScript { traditional, simplified, notChinese };

// Brings Chinese text into the script the user reads: traditional (Taiwan standard, with
// Taiwanese idioms) when the first preferred language begins with "zh-Hant", simplified
// otherwise. Other texts pass unchanged.
class ChineseScriptConverter {
public:
    // openccConfigFolder: where t2s.json and s2twp.json are looked up; empty means OpenCC's
    // installed data.
    ChineseScriptConverter(const LanguageRecognizer &recognizer, const Locale &locale,
                           QString openccConfigFolder = {});
    ~ChineseScriptConverter();

    ChineseScript detectChineseScript(const QString &text) const;
    QString convertChineseScript(const QString &text) const;

    // Converts with one OpenCC configuration ("t2s.json", "s2twp.json"); returns the text
    // unchanged, silently, when the converter cannot be built.
    QString convertWith(const QString &config, const QString &text) const;

private:
    const LanguageRecognizer &m_recognizer;
    const Locale &m_locale;
    QString m_configFolder;
    // Converters are cached once built: building one loads its dictionaries, which costs far
    // more than a conversion. A configuration that failed to build is tried again next time.
    mutable std::shared_ptr<opencc::SimpleConverter> m_t2s;
    mutable std::shared_ptr<opencc::SimpleConverter> m_s2twp;
};
