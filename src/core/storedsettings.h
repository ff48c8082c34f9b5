#pragma once

#include "core/settingcodecs.h"
#include "core/settingstable.h"

class SettingsStore;

// Typed access to every stored setting of the settings table. Nothing is cached: each read asks
// the store, so a change made by any other object (or another process) is seen at once.
class StoredSettings {
public:
    StoredSettings(SettingsStore &store, SettingDefaults defaults)
        : m_store(store), m_defaults(defaults)
    {}

    SettingsStore &store() const { return m_store; }
    const SettingDefaults &defaults() const { return m_defaults; }

#define TALVIO_STORED_ACCESSORS(Type, QmlType, name, setter, key, def)                             \
    Type name() const                                                                              \
    {                                                                                              \
        [[maybe_unused]] const SettingDefaults &defaults = m_defaults;                             \
        return read<Type>(QStringLiteral(key)).value_or(Type(def));                                \
    }                                                                                              \
    void setter(const Type &value)                                                                 \
    {                                                                                              \
        settingcodecs::Codec<Type>::write(m_store, QStringLiteral(key), value);                    \
    }
    TALVIO_ALL_SETTINGS(TALVIO_STORED_ACCESSORS)
#undef TALVIO_STORED_ACCESSORS

private:
    template <class T> std::optional<T> read(const QString &key) const
    {
        return settingcodecs::Codec<T>::read(m_store, key);
    }

    SettingsStore &m_store;
    SettingDefaults m_defaults;
};

// Declarations for a QObject that publishes settings of the table as properties bound to the
// store: use TALVIO_SETTING_PROPERTY in the class head, TALVIO_SETTING_ACCESSORS among the public
// members, TALVIO_SETTING_QML_ADAPTERS among the private ones and TALVIO_SETTING_SIGNAL among
// the signals. The class provides `StoredSettings &storedSettings() const`.
#define TALVIO_SETTING_PROPERTY(Type, QmlType, name, setter, key, def)                             \
    Q_PROPERTY(QmlType name READ name##ForQml WRITE name##FromQml NOTIFY name##Changed)
#define TALVIO_SETTING_ACCESSORS(Type, QmlType, name, setter, key, def)                            \
    Type name() const                                                                              \
    {                                                                                              \
        return storedSettings().name();                                                            \
    }                                                                                              \
    void setter(const Type &value)                                                                 \
    {                                                                                              \
        storedSettings().setter(value);                                                            \
    }
#define TALVIO_SETTING_QML_ADAPTERS(Type, QmlType, name, setter, key, def)                         \
    QmlType name##ForQml() const                                                                   \
    {                                                                                              \
        return settingcodecs::Codec<Type>::toQml(name());                                          \
    }                                                                                              \
    void name##FromQml(const QmlType &value)                                                       \
    {                                                                                              \
        if (const auto decoded = settingcodecs::Codec<Type>::fromQml(value))                       \
            setter(*decoded);                                                                      \
    }
#define TALVIO_SETTING_SIGNAL(Type, QmlType, name, setter, key, def) void name##Changed();
