/*
 * Picks a language tag for text with CLD2 and falls back to a script count for Chinese when CLD2
 * is unsure. countScripts() tallies the letters and how many are Han, kana or Hangul, and
 * dominantLanguage() decides from those counts. The injected toSimplified converter, when given,
 * tells Traditional from Simplified Chinese.
 */
#include "platform/cld2languagerecognizer.h"

// CLD2's header uses size_t and friends without including what defines them.
#include <cld2/public/compact_lang_det.h>
#include <cstdio>

#include <QList>

namespace {

struct ScriptCounts {
    int han = 0;
    int kana = 0;
    int hangul = 0;
    int letters = 0;
};

ScriptCounts countScripts(const QString &text)
{
    ScriptCounts counts;
    for (const char32_t c : text.toUcs4()) {
        if (!QChar::isLetter(c))
            continue;
        ++counts.letters;
        switch (QChar::script(c)) {
        case QChar::Script_Han:
            ++counts.han;
            break;
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
            ++counts.kana;
            break;
        case QChar::Script_Hangul:
            ++counts.hangul;
            break;
        default:
            break;
        }
    }
    return counts;
}

QString tagFor(CLD2::Language language)
{
    if (language == CLD2::CHINESE)
        return QStringLiteral("zh-Hans");
    if (language == CLD2::CHINESE_T)
        return QStringLiteral("zh-Hant");
    return QString::fromLatin1(CLD2::LanguageCode(language));
}

} // namespace

Cld2LanguageRecognizer::Cld2LanguageRecognizer(std::function<QString(const QString &)> toSimplified)
    : m_toSimplified(std::move(toSimplified))
{}

std::optional<QString> Cld2LanguageRecognizer::dominantLanguage(const QString &text) const
{
    const ScriptCounts counts = countScripts(text);
    // Text without letters, such as digits, punctuation or an empty string, has no language.
    if (counts.letters == 0)
        return std::nullopt;

    const QByteArray utf8 = text.toUtf8();
    bool reliable = false;
    const CLD2::Language language =
        CLD2::DetectLanguage(utf8.constData(), int(utf8.size()), true, &reliable);

    // More than half Han letters and no kana or Hangul means Chinese rather than Japanese or
    // Korean: 6 Han among 10 letters gives 12 > 10. Text that the converter changes holds
    // traditional characters.
    if (!reliable && counts.han * 2 > counts.letters && counts.kana == 0 && counts.hangul == 0) {
        const bool traditional = m_toSimplified && m_toSimplified(text) != text;
        return traditional ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
    }
    if (language == CLD2::UNKNOWN_LANGUAGE || language == CLD2::TG_UNKNOWN_LANGUAGE)
        return std::nullopt;
    return tagFor(language);
}
