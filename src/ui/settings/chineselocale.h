#pragma once

#include <QLocale>
#include <QString>

// A Chinese locale is language "zh" written in simplified ("Hans") or traditional ("Hant")
// script. "zh" alone, or with any other script, is not: such a device hides nothing.
bool isChineseLocale(const QString &languageCode, const QString &scriptCode);

// The same for a QLocale. Qt fills in the likely script of a locale made from a bare name, so
// "zh_CN" reads as simplified and "zh_TW" as traditional, as the desktop's LANG means them.
bool isChineseLocale(const QLocale &locale);
