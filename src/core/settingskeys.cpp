/*
 * Lists every setting as its key, stored kind and default text, by expanding the settings macro
 * once per setting.
 */
#include "core/settingskeys.h"

namespace settingskeys {

QList<Entry> catalogue(const QLocale &deviceLocale)
{
    // A default expression in the list may read defaults; maybe_unused covers a list where none
    // does.
    [[maybe_unused]] const SettingDefaults defaults = SettingDefaults::forLocale(deviceLocale);
    QList<Entry> entries;
#define TALVIO_CATALOGUE_ENTRY(Type, QmlType, name, setter, key, def)                              \
    entries.append({QStringLiteral(key), settingcodecs::Codec<Type>::kind,                         \
                    settingcodecs::Codec<Type>::text(Type(def))});
    TALVIO_ALL_SETTINGS(TALVIO_CATALOGUE_ENTRY)
#undef TALVIO_CATALOGUE_ENTRY
    return entries;
}

} // namespace settingskeys
