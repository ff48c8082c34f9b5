#pragma once

#include "audio/language.h"
#include "services/gptmodel.h"

#include <QLocale>
#include <QString>
#include <optional>

class SettingsStore;

// The values of the setting defaults that depend on the device.
struct SettingDefaults {
    Language deviceLanguage = Language::English;

    static SettingDefaults forLocale(const QLocale &deviceLocale)
    {
        return {languages::fromDeviceLocale(deviceLocale)};
    }
};

// How each type of setting is stored, shown ("talvio settings") and handed to the screens. A
// stored value of another kind, or a text that names no language or model, reads as absent.
namespace settingcodecs {

// The kinds a setting is stored as.
enum class Kind { Bool, Int, Text, Language, Model };

template <class T> struct Codec;

template <> struct Codec<bool> {
    static constexpr Kind kind = Kind::Bool;
    static std::optional<bool> read(const SettingsStore &store, const QString &key);
    static void write(SettingsStore &store, const QString &key, bool value);
    static std::optional<QString> text(bool value);
    static bool toQml(bool value) { return value; }
    static std::optional<bool> fromQml(bool value) { return value; }
};

template <> struct Codec<qint64> {
    static constexpr Kind kind = Kind::Int;
    static std::optional<qint64> read(const SettingsStore &store, const QString &key);
    static void write(SettingsStore &store, const QString &key, qint64 value);
    static std::optional<QString> text(qint64 value) { return QString::number(value); }
    static qint64 toQml(qint64 value) { return value; }
    static std::optional<qint64> fromQml(qint64 value) { return value; }
};

template <> struct Codec<QString> {
    static constexpr Kind kind = Kind::Text;
    static std::optional<QString> read(const SettingsStore &store, const QString &key);
    static void write(SettingsStore &store, const QString &key, const QString &value);
    // A null default is no value at all.
    static std::optional<QString> text(const QString &value)
    {
        return value.isNull() ? std::nullopt : std::optional<QString>(value);
    }
    static QString toQml(const QString &value) { return value; }
    static std::optional<QString> fromQml(const QString &value) { return value; }
};

template <> struct Codec<Language> {
    static constexpr Kind kind = Kind::Language;
    static std::optional<Language> read(const SettingsStore &store, const QString &key);
    static void write(SettingsStore &store, const QString &key, Language value);
    static std::optional<QString> text(Language value) { return languages::rawValue(value); }
    static QString toQml(Language value) { return languages::rawValue(value); }
    static std::optional<Language> fromQml(const QString &name)
    {
        return languages::fromRawValue(name);
    }
};

template <> struct Codec<GPTModel> {
    static constexpr Kind kind = Kind::Model;
    static std::optional<GPTModel> read(const SettingsStore &store, const QString &key);
    static void write(SettingsStore &store, const QString &key, GPTModel value);
    static std::optional<QString> text(GPTModel value) { return gptmodels::rawValue(value); }
    static QString toQml(GPTModel value) { return gptmodels::rawValue(value); }
    static std::optional<GPTModel> fromQml(const QString &name)
    {
        return gptmodels::fromRawValue(name);
    }
};

} // namespace settingcodecs
