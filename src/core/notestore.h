#pragma once

#include "core/message.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class SettingsStore;
class Folders;

// Persistence of the note list: one JSON array, stored as one binary value under "messages".
// Failures are reported on the console only, with the app's fixed prefixes.
class NoteStore {
public:
    NoteStore(SettingsStore &settings, Folders &folders);

    // The stored list. nullopt when nothing usable is stored; an undecodable value is reported
    // and first copied aside (its file is named in the report), so no later save can lose it.
    std::optional<QList<Message>> load();

    // Writes the whole list, replacing the stored value.
    void save(const QList<Message> &messages);

    // Removes every note with this id from the stored list itself (not from a copy in memory).
    void removeStored(const QUuid &id);

    // Removes a note's audio file from the documents folder. A name that is not a bare file name
    // is refused: it is never joined to the folder.
    void deleteAudio(const Message &message);

    // Full path of a note's audio file, or nullopt (with *error) when its folder cannot be
    // located or the name is not a bare file name.
    std::optional<QString> audioPath(const QString &audioFilename, QString *error) const;

private:
    QByteArray encode(const QList<Message> &messages);

    SettingsStore &m_settings;
    Folders &m_folders;
    // Each note's JSON as last written, reused while the note is unchanged: the whole list is
    // written on every change, and most of it has not changed.
    struct Encoded {
        Message message;
        QByteArray json;
    };
    QHash<QUuid, Encoded> m_encoded;
};

// A name fit to be joined to a folder: not empty, no path separator, not "." or "..".
bool isBareFileName(const QString &name);
