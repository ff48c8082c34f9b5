#pragma once

#include <QString>
#include <QStringList>

class SettingsStore;

// Mirrors listed settings keys between the local settings store and the user's cloud store.
class CloudKeyValueSync {
public:
    virtual ~CloudKeyValueSync() = default;
    virtual void synchronize(const QStringList &keys) = 0;
};

// Mirrors to a JSON file ("talvio-cloud.json") in a folder the user names, typically one a
// file-sync service keeps in step across devices. Off when no folder is named. Conflict rule:
// a key present locally is pushed (the local store is where the app writes); a key absent
// locally is pulled from the file.
class FolderCloudSync : public CloudKeyValueSync {
public:
    FolderCloudSync(SettingsStore &settings, QString folder);
    void synchronize(const QStringList &keys) override;

private:
    SettingsStore &m_settings;
    QString m_folder;
};
