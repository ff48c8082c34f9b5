/*
 * Implements the halves of the codecs that touch the store. bool, qint64 and QString map straight
 * to the store's typed getters and setters. Language and GPTModel are kept as their raw-value
 * strings and parsed back on read.
 */
#include "core/settingcodecs.h"

#include "platform/settingsstore.h"

namespace settingcodecs {

std::optional<bool> Codec<bool>::read(const SettingsStore &store, const QString &key)
{
    return store.boolValue(key);
}

void Codec<bool>::write(SettingsStore &store, const QString &key, bool value)
{
    store.setBool(key, value);
}

std::optional<QString> Codec<bool>::text(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

std::optional<qint64> Codec<qint64>::read(const SettingsStore &store, const QString &key)
{
    return store.intValue(key);
}

void Codec<qint64>::write(SettingsStore &store, const QString &key, qint64 value)
{
    store.setInt(key, value);
}

std::optional<QString> Codec<QString>::read(const SettingsStore &store, const QString &key)
{
    return store.stringValue(key);
}

void Codec<QString>::write(SettingsStore &store, const QString &key, const QString &value)
{
    store.setString(key, value);
}

std::optional<Language> Codec<Language>::read(const SettingsStore &store, const QString &key)
{
    const std::optional<QString> stored = store.stringValue(key);
    // A missing string and a string that names no language both give nullopt.
    return stored ? languages::fromRawValue(*stored) : std::nullopt;
}

void Codec<Language>::write(SettingsStore &store, const QString &key, Language value)
{
    // Written as the same raw-value string that read parses, so a stored language reads back
    // unchanged.
    store.setString(key, languages::rawValue(value));
}

std::optional<GPTModel> Codec<GPTModel>::read(const SettingsStore &store, const QString &key)
{
    const std::optional<QString> stored = store.stringValue(key);
    return stored ? gptmodels::fromRawValue(*stored) : std::nullopt;
}

void Codec<GPTModel>::write(SettingsStore &store, const QString &key, GPTModel value)
{
    store.setString(key, gptmodels::rawValue(value));
}

} // namespace settingcodecs
