/*
 * Turns locale names into language tags with an explicit script, and lists the system's UI
 * languages as such tags, in order and without duplicates.
 */
#include "platform/locale.h"

QString languageTagWithScript(const QString &localeName)
{
    const QLocale locale(localeName);
    // A name Qt cannot place is kept, only hyphenated: "xx_YY" becomes "xx-YY".
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) {
        QString tag = localeName;
        return tag.replace(u'_', u'-');
    }
    QStringList parts{QLocale::languageToCode(locale.language())};
    if (locale.script() != QLocale::AnyScript)
        parts << QLocale::scriptToCode(locale.script());
    if (locale.territory() != QLocale::AnyTerritory)
        parts << QLocale::territoryToCode(locale.territory());
    return parts.join(u'-');
}

QStringList SystemLocale::preferredLanguages() const
{
    QStringList result;
    for (const QString &entry : QLocale::system().uiLanguages()) {
        const QString tag = languageTagWithScript(entry);
        // Two entries can give the same tag, such as "en-US" and "en_US"; the first keeps its
        // place.
        if (!result.contains(tag))
            result << tag;
    }
    return result;
}

QLocale SystemLocale::deviceLocale() const
{
    return QLocale::system();
}
