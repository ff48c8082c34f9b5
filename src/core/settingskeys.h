#pragma once

#include "core/settingcodecs.h"
#include "core/settingstable.h"

#include <QLocale>
#include <QString>
#include <optional>

// The stored settings' keys (generated from the settings table), their stored kinds and
// defaults. The note list ("messages") is stored too but is not a setting.
namespace settingskeys {

#define TALVIO_SETTING_KEY(Type, QmlType, name, setter, key, def)                                  \
    inline const QString name = QStringLiteral(key);
TALVIO_ALL_SETTINGS(TALVIO_SETTING_KEY)
#undef TALVIO_SETTING_KEY

// The key of voiceFromFemale, under the name it is stored by.
inline const QString voiceGender = voiceFromFemale;
inline const QString messages = QStringLiteral("messages");

using Kind = settingcodecs::Kind;

struct Entry {
    QString key;
    Kind kind;
    // The value a key never written reads as, in its display form (true/false, a language or
    // model raw value, a decimal integer, a text); nullopt when absent has no value.
    std::optional<QString> defaultValue;
};

// Every stored setting, in the order "settings list" shows them. The default of
// "nativeLanguage" is the language of the given device locale.
QList<Entry> catalogue(const QLocale &deviceLocale);

} // namespace settingskeys
