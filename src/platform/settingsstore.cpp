/*
 * Typed reads over value(). Each returns the stored value only when its QVariant type matches
 * exactly, and nullopt otherwise, including for an absent key.
 */
#include "platform/settingsstore.h"

std::optional<bool> SettingsStore::boolValue(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::Bool)
        return std::nullopt;
    return v.toBool();
}

std::optional<qint64> SettingsStore::intValue(const QString &key) const
{
    const QVariant v = value(key);
    // Both integer types count, so a value stored as int or as qint64 reads the same. A text "5"
    // or a bool still gives nullopt.
    if (v.typeId() != QMetaType::LongLong && v.typeId() != QMetaType::Int)
        return std::nullopt;
    return v.toLongLong();
}

std::optional<QString> SettingsStore::stringValue(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

std::optional<QByteArray> SettingsStore::bytesValue(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return v.toByteArray();
}
