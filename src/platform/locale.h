#pragma once

#include <QLocale>
#include <QStringList>

// The user's ordered preferred languages (language tags with their script, "zh-Hant-TW") and
// the device's current locale.
class Locale {
public:
    virtual ~Locale() = default;
    virtual QStringList preferredLanguages() const = 0;
    virtual QLocale deviceLocale() const = 0;
};

// Reads the system: QLocale::uiLanguages() (which follows LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG), each entry written as language-Script-Territory.
class SystemLocale : public Locale {
public:
    QStringList preferredLanguages() const override;
    QLocale deviceLocale() const override;
};

// The tag of a locale name with its script made explicit: "zh_TW" -> "zh-Hant-TW",
// "en-US" -> "en-Latn-US"; an entry Qt cannot place is returned with "_" turned to "-".
QString languageTagWithScript(const QString &localeName);
