/*
 * Turns the system's UI language tags into a translation name and installs the matching compiled
 * file from the resources. choose walks the tags in order, and the first recognised language
 * decides. names lists every result choose can give, and preferring puts a user's stored pick
 * ahead of the system list. install replaces whatever translator it installed before, tracked in
 * s_installed; it sets the UI language for fonts and loads ":/i18n/talvio_<name>.qm".
 */
#include "ui/shell/apptranslations.h"

#include "audio/language.h"
#include "platform/console.h"
#include "ui/common/fonts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace apptranslations {

namespace {

// A QPointer, so it reads null if the translator was deleted elsewhere, for example with the
// application that parents it.
QPointer<QTranslator> s_installed;

bool isTraditional(const QStringList &subtags)
{
    // mid(1) skips the language subtag itself. The first script or region subtag that decides
    // wins: "zh-Hans-HK" hits "hans" first and is simplified, while "zh-HK" is traditional.
    for (const QString &subtag : subtags.mid(1)) {
        const QString s = subtag.toLower();
        if (s == QLatin1String("hant") || s == QLatin1String("tw") || s == QLatin1String("hk") ||
            s == QLatin1String("mo"))
            return true;
        if (s == QLatin1String("hans"))
            return false;
    }
    // Plain "zh", or Chinese with only undecisive subtags, is simplified.
    return false;
}

} // namespace

QString choose(const QStringList &uiLanguages)
{
    for (const QString &entry : uiLanguages) {
        // "zh_Hant_TW.UTF-8" and "zh-Hant-TW" alike.
        const QString tag = entry.section(u'.', 0, 0).replace(u'_', u'-');
        const QStringList subtags = tag.split(u'-', Qt::SkipEmptyParts);
        // An empty entry, or one that is only separators, is skipped rather than ending the
        // search.
        if (subtags.isEmpty())
            continue;
        const QString language = subtags.first().toLower();
        if (language == QLatin1String("zh"))
            return isTraditional(subtags) ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
        // English ends the search with "", so ["en-US", "fr-FR"] gives English, not French. An
        // unknown language instead falls through to the next entry.
        if (language == QLatin1String("en"))
            return {};
        // Every other language of the app's list has its file under its code.
        for (Language known : languages::allCases()) {
            // The returned code itself names the file, as in talvio_<code>.qm.
            if (languages::code(known) == language)
                return language;
        }
    }
    return {};
}

QStringList names()
{
    QStringList result{QStringLiteral("en")};
    for (Language language : languages::allCases()) {
        if (language == Language::English)
            continue;
        // Chinese has two files, one per script, matching the two names choose() can give.
        if (language == Language::Chinese)
            result << QStringLiteral("zh_CN") << QStringLiteral("zh_TW");
        else
            result << languages::code(language);
    }
    return result;
}

QStringList preferring(const QString &appLanguage, const QStringList &uiLanguages)
{
    // An empty or unknown pick leaves the system list untouched; a known one simply goes in front
    // and may repeat a system entry.
    if (!names().contains(appLanguage))
        return uiLanguages;
    return QStringList{appLanguage} + uiLanguages;
}

QString install(QCoreApplication &app, const QStringList &uiLanguages)
{
    // The previous translator is removed and deleted before anything else. So a switch to English,
    // or a failed load, still leaves no old translation behind.
    if (s_installed) {
        app.removeTranslator(s_installed);
        delete s_installed;
    }
    const QString chosen = choose(uiLanguages);
    // Han characters are drawn the way readers of the UI language write them.
    AppFonts::setUiLanguage(chosen);
    if (chosen.isEmpty())
        return chosen;
    // Parented to the application, which deletes it if install is never called again.
    auto *translator = new QTranslator(&app);
    const QString file = QStringLiteral(":/i18n/talvio_%1.qm").arg(chosen);
    // On failure, an error is printed, the translator is deleted and "" is returned, so the caller
    // sees English.
    if (!translator->load(file)) {
        console::print(QStringLiteral("Error: cannot load the translation ") + file);
        delete translator;
        return {};
    }
    app.installTranslator(translator);
    // Remembered so the next call can remove it.
    s_installed = translator;
    return chosen;
}

} // namespace apptranslations
