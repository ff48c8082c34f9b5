#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

// Key-value settings: booleans, integers, texts and binary values. A key never written reads as
// absent. Every write is durable when the call returns. changed(key) is emitted after every
// write or removal, so every object bound to a key sees the same value.
class SettingsStore : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The stored value as written: bool, qint64, QString or QByteArray; invalid when absent.
    virtual QVariant value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;
    virtual void remove(const QString &key) = 0;
    virtual QStringList keys() const = 0;

    bool contains(const QString &key) const { return value(key).isValid(); }
    std::optional<bool> boolValue(const QString &key) const;
    std::optional<qint64> intValue(const QString &key) const;
    std::optional<QString> stringValue(const QString &key) const;
    // The binary value of a key, read from where binary values live: a text, boolean or
    // integer stored under the same key never hides it.
    virtual std::optional<QByteArray> bytesValue(const QString &key) const;

    void setBool(const QString &key, bool v) { setValue(key, QVariant(v)); }
    void setInt(const QString &key, qint64 v) { setValue(key, QVariant(v)); }
    void setString(const QString &key, const QString &v) { setValue(key, QVariant(v)); }
    void setBytes(const QString &key, const QByteArray &v) { setValue(key, QVariant(v)); }

    // Copies a stored value that could not be read to a file beside the store, under a name that
    // says what it is and when, so that a later write cannot lose it. Returns the file's path,
    // or an empty text when nothing could be kept.
    virtual QString keepAside(const QString &key, const QByteArray &bytes) = 0;

    // Moves a key's stored binary value aside, to a file beside the store named
    // "<key>.<label>-<UTC time>.json"; the key then reads as absent. Returns the file's path, or
    // an empty text when there was nothing to move or it could not be moved.
    virtual QString moveAside(const QString &key, const QString &label) = 0;

signals:
    void changed(const QString &key);
    // A write that did not happen (the value stays what it was): the key and why.
    void writeFailed(const QString &key, const QString &error);
};
