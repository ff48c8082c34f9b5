/*
 * Decides whether a locale is Chinese by exact language and script codes. A QLocale with no
 * specific script counts as having none, so it never matches.
 */
#include "ui/settings/chineselocale.h"

bool isChineseLocale(const QString &languageCode, const QString &scriptCode)
{
    return languageCode == QLatin1String("zh") &&
           (scriptCode == QLatin1String("Hans") || scriptCode == QLatin1String("Hant"));
}

bool isChineseLocale(const QLocale &locale)
{
    const QString script =
        locale.script() == QLocale::AnyScript ? QString() : QLocale::scriptToCode(locale.script());
    return isChineseLocale(QLocale::languageToCode(locale.language()), script);
}
