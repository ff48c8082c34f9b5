#pragma once

#include "platform/settingsstore.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QJsonObject>
#include <QSet>

// Settings kept in a folder: booleans, integers and texts in one JSON object
// ("settings.json"); each binary value in a file of its own ("<key>.bin"). Every write replaces
// its file atomically (write to a temporary file, flush it to disk, rename, flush the folder),
// so a crash or a power cut leaves the old or the new value, never a torn one. A file that
// cannot be read is moved aside under a name that says so, never overwritten; when it cannot
// be moved, writes to it are refused. A file that is not a regular file (a FIFO) is not read.
// Failed writes are printed and signalled (writeFailed).
class FileSettingsStore : public SettingsStore {
    Q_OBJECT
public:
    explicit FileSettingsStore(const QString &folder, QObject *parent = nullptr);

    QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;
    QStringList keys() const override;
    std::optional<QByteArray> bytesValue(const QString &key) const override;
    QString keepAside(const QString &key, const QByteArray &bytes) override;
    QString moveAside(const QString &key, const QString &label) override;

    QString folder() const { return m_folder; }

    // From now on, when another process replaces settings.json, reads it again and signals
    // changed(key) for every boolean, integer and text whose value is no longer what this store
    // held, so that a running window follows `talvio settings set`.
    void followOtherProcesses();

    // Largest settings.json read; a larger one is treated as unreadable.
    static constexpr qint64 maxScalarFileSize = 16 * 1024 * 1024;

private:
    void loadScalars();
    void rereadScalars();
    bool writeScalars();
    QString binaryPath(const QString &key) const;
    QString scalarPath() const;

    QString m_folder;
    QHash<QString, QVariant> m_scalars;
    // Values in the file of kinds this store does not write (objects, arrays, null, fractions):
    // not settings it reads, but written back as they are, never dropped or rounded.
    QJsonObject m_foreign;
    mutable QHash<QString, QByteArray> m_binaryCache;
    // Binary files found not to be regular files (reported once each).
    mutable QSet<QString> m_refusedFiles;
    // Why settings.json must not be written (it could not be read, nor set aside); empty if not.
    QString m_scalarsRefused;
    QString m_lastError;
    QFileSystemWatcher *m_watcher = nullptr;
};
