#pragma once

#include "platform/settingsstore.h"

#include <QHash>

// Settings kept in a folder: booleans, integers and texts in one JSON object
// ("settings.json"); each binary value in a file of its own ("<key>.bin"), since the note list
// is large and changes often. Every write replaces its file atomically (write to a temporary
// file, flush to disk, rename), so a crash leaves the old or the new value, never a torn one.
// A file that cannot be read is set aside under a name that says so, never overwritten.
class FileSettingsStore : public SettingsStore {
    Q_OBJECT
public:
    explicit FileSettingsStore(const QString &folder, QObject *parent = nullptr);

    QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;
    QStringList keys() const override;
    QString keepAside(const QString &key, const QByteArray &bytes) override;

    QString folder() const { return m_folder; }

    // Largest settings.json read; a larger one is treated as unreadable.
    static constexpr qint64 maxScalarFileSize = 16 * 1024 * 1024;

private:
    void loadScalars();
    bool writeScalars();
    QString binaryPath(const QString &key) const;
    QString scalarPath() const;

    QString m_folder;
    QHash<QString, QVariant> m_scalars;
    mutable QHash<QString, QByteArray> m_binaryCache;
};
