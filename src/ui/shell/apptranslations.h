#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The app's translations (Simplified and Traditional Chinese, Japanese, Spanish), chosen from
// the system's UI languages. The English texts are the keys, so English needs no file and any
// text without a translation shows in English.
namespace apptranslations {

// The translation for the first UI language ("zh-Hant-TW", "ja-JP", "es", …) that the app
// knows, English included: "zh_CN", "zh_TW", "ja", "es", or "" for English and for a list with
// no known language. Chinese is traditional with the script "Hant" or, without a script, in
// Taiwan, Hong Kong and Macau.
QString choose(const QStringList &uiLanguages);

// Installs the translation chosen for uiLanguages into the application, replacing the one a
// previous call installed. Call it before the QML is loaded. Returns the chosen name ("" for
// English).
QString install(QCoreApplication &app, const QStringList &uiLanguages);

} // namespace apptranslations
