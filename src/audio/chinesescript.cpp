/*
 * Picks the script of a Chinese text from the language tag the recognizer reports, then compares
 * it with the user's first preferred language to convert the text through OpenCC or return it as
 * is. convertChineseScript calls detectChineseScript and then calls convertWith only when the two
 * scripts differ. convertWith builds each OpenCC converter on first use and keeps it in one of two
 * cached slots.
 */
#include "audio/chinesescript.h"

#include "platform/languagerecognizer.h"
#include "platform/locale.h"

#include <QDir>
#include <QLocale>
#include <opencc/SimpleConverter.hpp>

ChineseScriptConverter::ChineseScriptConverter(const LanguageRecognizer &recognizer,
                                               const Locale &locale, QString openccConfigFolder)
    : m_recognizer(recognizer), m_locale(locale), m_configFolder(std::move(openccConfigFolder))
{}

ChineseScriptConverter::~ChineseScriptConverter() = default;

ChineseScript ChineseScriptConverter::detectChineseScript(const QString &text) const
{
    const std::optional<QString> tag = m_recognizer.dominantLanguage(text);
    if (!tag || tag->isEmpty())
        return ChineseScript::notChinese;
    // Only the first subtag decides whether the text is Chinese, and the first four-letter subtag
    // after it is the script. "zh-Hant-TW" gives traditional, while "zh-Hans" and plain "zh" give
    // simplified; so does "zh-TW", which has no script subtag.
    const QStringList subtags = tag->split(u'-');
    if (subtags.value(0) != QLatin1String("zh"))
        return ChineseScript::notChinese;
    for (qsizetype i = 1; i < subtags.size(); ++i) {
        if (subtags[i].size() == 4) // a script subtag
            return subtags[i] == QLatin1String("Hant") ? ChineseScript::traditional
                                                       : ChineseScript::simplified;
    }
    return ChineseScript::simplified;
}

QString ChineseScriptConverter::convertWith(const QString &config, const QString &text) const
{
    std::shared_ptr<opencc::SimpleConverter> converter;
    {
        // Any name other than "t2s.json" shares the s2twp slot, so at most two converters are
        // held.
        auto &slot = config == QLatin1String("t2s.json") ? m_t2s : m_s2twp;
        if (!slot) {
            const QString path =
                m_configFolder.isEmpty() ? config : QDir(m_configFolder).filePath(config);
            try {
                slot = std::make_shared<opencc::SimpleConverter>(path.toStdString());
            } catch (...) {
                return text;
            }
        }
        converter = slot;
    }
    try {
        // Conversion errors are swallowed in the same way as build errors: the input comes back
        // unchanged.
        return QString::fromStdString(converter->Convert(text.toStdString()));
    } catch (...) {
        return text;
    }
}

QString ChineseScriptConverter::convertChineseScript(const QString &text) const
{
    const QStringList preferred = m_locale.preferredLanguages();
    // Only a first preferred language starting with "zh-Hant" counts, so "zh-TW" or an empty list
    // means the user reads simplified.
    const bool readsTraditional =
        !preferred.isEmpty() && preferred.first().startsWith(QLatin1String("zh-Hant"));
    switch (detectChineseScript(text)) {
    case ChineseScript::traditional:
        return readsTraditional ? text : convertWith(QStringLiteral("t2s.json"), text);
    case ChineseScript::simplified:
        return readsTraditional ? convertWith(QStringLiteral("s2twp.json"), text) : text;
    case ChineseScript::notChinese:
        break;
    }
    return text;
}
