/*
 * Keeps no copy of the value: value reads the store each time and setValue writes it straight
 * away. Change notices come from the store's changed signal, filtered by this key.
 */
#include "ui/main/storedflag.h"

#include "platform/settingsstore.h"
#include "ui/shell/uiservices.h"

StoredFlag::StoredFlag(QObject *parent) : QObject(parent) {}

StoredFlag::StoredFlag(SettingsStore *settings, QObject *parent) : QObject(parent)
{
    watch(settings);
}

void StoredFlag::classBegin()
{
    // A store passed to the constructor wins over the engine's services.
    if (m_settings)
        return;
    if (const UiServices *services = UiServices::of(this))
        watch(services->context().settings);
}

void StoredFlag::watch(SettingsStore *settings)
{
    m_settings = settings;
    if (m_settings)
        connect(m_settings, &SettingsStore::changed, this, [this](const QString &key) {
            if (key == m_key)
                emit valueChanged();
        });
}

void StoredFlag::setKey(const QString &key)
{
    if (key == m_key)
        return;
    m_key = key;
    emit keyChanged();
    // The value depends on the key, so a new key also means a new value.
    emit valueChanged();
}

void StoredFlag::setDefaultValue(bool value)
{
    if (value == m_default)
        return;
    m_default = value;
    emit valueChanged();
}

bool StoredFlag::value() const
{
    if (!m_settings || m_key.isEmpty())
        return m_default;
    // A key absent from the store reads as the default.
    return m_settings->boolValue(m_key).value_or(m_default);
}

void StoredFlag::setValue(bool value)
{
    // Nothing is emitted here; valueChanged comes only from the store's changed signal.
    if (m_settings && !m_key.isEmpty())
        m_settings->setBool(m_key, value);
}
