/*
 * Chooses a Noto Sans CJK face. The UI language, stored by setUiLanguage, decides the face for
 * Han-only text and for the named fonts, while familyFor first looks at the characters of the text
 * itself.
 */
#include "ui/common/fonts.h"

namespace {

// Empty until setUiLanguage runs, which gives the Simplified Chinese face.
QString s_uiLanguage;

QString cjk(const char *region)
{
    return QStringLiteral("Noto Sans CJK ") + QLatin1String(region);
}

} // namespace

QString AppFonts::familyForUiLanguage(const QString &uiLanguage)
{
    if (uiLanguage == QLatin1String("ja"))
        return cjk("JP");
    if (uiLanguage == QLatin1String("zh_TW"))
        return cjk("TC");
    return cjk("SC");
}

QString AppFonts::family()
{
    return familyForUiLanguage(s_uiLanguage);
}

QString AppFonts::familyFor(const QString &text)
{
    bool han = false;
    // The first kana or Hangul character decides at once. Han characters and CJK punctuation only
    // set a flag, so "漢字かな" is Japanese and "漢字" follows the UI language.
    for (const char32_t c : text.toUcs4()) {
        if ((c >= 0x3040 && c <= 0x30ff) || (c >= 0x31f0 && c <= 0x31ff) ||
            (c >= 0xff66 && c <= 0xff9f))
            return cjk("JP"); // hiragana, katakana, half-width katakana
        if ((c >= 0xac00 && c <= 0xd7a3) || (c >= 0x1100 && c <= 0x11ff) ||
            (c >= 0x3130 && c <= 0x318f))
            return cjk("KR");
        han = han || (c >= 0x4e00 && c <= 0x9fff) || (c >= 0x3400 && c <= 0x4dbf) ||
              (c >= 0xf900 && c <= 0xfaff) || (c >= 0x3000 && c <= 0x303f) ||
              (c >= 0xff01 && c <= 0xff5e);
    }
    // Text with no CJK characters at all gets the default font's family.
    return han ? family() : QFont().family();
}

void AppFonts::setUiLanguage(const QString &uiLanguage)
{
    s_uiLanguage = uiLanguage;
}

QFont AppFonts::named(const QString &name, qreal pixelSize)
{
    const bool light = name == QLatin1String("AppleSDGothicNeo-Light");
    const bool regular = name == QLatin1String("AppleSDGothicNeo");
    QFont font = light || regular ? QFont(family()) : QFont();
    if (light)
        font.setWeight(QFont::Light);
    // Rounded to whole pixels and at least 1, because a pixel size must be positive; for example,
    // 0.4 gives 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    return font;
}
