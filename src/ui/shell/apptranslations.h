#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The app's translations, one for each language of the app's list (audio/language.h), Chinese
// in both scripts, chosen from the system's UI languages. The English texts are the keys, so
// English needs no file and any text without a translation shows in English.
namespace apptranslations {

// The translation for the first UI language ("zh-Hant-TW", "ja-JP", "fr_FR.UTF-8", …) that the
// app knows, English included: the language's code ("fr", "ja", "pt", …), "zh_CN" or "zh_TW",
// or "" for English and for a list with no known language. Chinese is traditional with the
// script "Hant" or, without a script, in Taiwan, Hong Kong and Macau.
QString choose(const QStringList &uiLanguages);

// Every name choose() can give, English's "en" first: what the stored "appLanguage" may hold.
QStringList names();

// The UI languages to choose from when the user picked appLanguage in the settings: that one
// first, then the system's. An empty or unknown appLanguage leaves the system's.
QStringList preferring(const QString &appLanguage, const QStringList &uiLanguages);

// Installs the translation chosen for uiLanguages into the application, replacing the one a
// previous call installed. Call it before the QML is loaded. Returns the chosen name ("" for
// English).
QString install(QCoreApplication &app, const QStringList &uiLanguages);

} // namespace apptranslations
