#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class SettingsStore;

// A boolean of the settings store bound to one key, read at every access and written at once;
// a key never written reads as the default. Every write through any path is seen here.
class StoredFlag : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(bool defaultValue READ defaultValue WRITE setDefaultValue NOTIFY valueChanged)
    Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged)
public:
    // Made by QML: uses the settings store of the services of its engine.
    explicit StoredFlag(QObject *parent = nullptr);
    StoredFlag(SettingsStore *settings, QObject *parent = nullptr);

    QString key() const { return m_key; }
    void setKey(const QString &key);
    bool defaultValue() const { return m_default; }
    void setDefaultValue(bool value);
    bool value() const;
    void setValue(bool value);

    void classBegin() override;
    void componentComplete() override {}

signals:
    void keyChanged();
    void valueChanged();

private:
    void watch(SettingsStore *settings);

    QPointer<SettingsStore> m_settings;
    QString m_key;
    bool m_default = false;
};
