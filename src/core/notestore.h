#pragma once

#include "core/message.h"
#include "core/sqlitedatabase.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class SettingsStore;
class Folders;
class SharedUse;

// The outcome of PRAGMA quick_check on a database file.
struct IntegrityVerdict {
    bool ok = false;
    bool damaged = false; // the file is damaged (not merely busy or unreadable for now)
    QString text;
};

// Persistence of the notes: one row per note in an SQLite database ("notes.sqlite" in the
// application-support folder) holding the note's stored JSON form and its place in the list,
// in WAL mode with synchronous=FULL. Each write goes in one transaction and touches only the
// rows that changed; rows this process never read (another process's new notes) are left alone.
//
// Nothing unread is ever overwritten: a database that fails its integrity check is set aside
// under a name that says so, a row that cannot be decoded is copied aside before it leaves the
// table, and when a copy cannot be made the write is refused. A note list left by earlier
// versions (the binary setting "messages") is imported once and kept beside as
// "messages.imported-<time>.json".
//
// Failures are printed on the console with the app's fixed prefixes, and every failed write
// is also signalled (writeFailed), so that a command can exit non-zero and the window can say so.
class NoteStore : public QObject {
    Q_OBJECT
public:
    NoteStore(SettingsStore &settings, Folders &folders);
    ~NoteStore() override;

    // Whether opening the database reads the whole file to check it (the default). A store that
    // only adds notes (a command that transcribes one file) leaves the check to the readers: the
    // window and the commands that read the notes check at their open, and SQLite fails a write
    // that touches a damaged page, which is reported like any failed write. Before the first
    // use only.
    void setCheckWholeFileOnOpen(bool check) { m_checkOnOpen = check; }

    // The stored notes, oldest first; nullopt when none are stored or none can be read.
    std::optional<QList<Message>> load();
    // The newest `count` stored notes, oldest first (nullopt as load() gives it), for a screen
    // that shows the newest first; loadOlder() then reads the notes before them, slice by slice.
    // Until every slice is read, a save leaves the unread notes as they are.
    std::optional<QList<Message>> loadNewest(int count);
    // Up to `count` stored notes just before the oldest read so far, oldest first; empty when
    // none are left; nullopt when the store cannot be read.
    std::optional<QList<Message>> loadOlder(int count);
    // Notes before the oldest read so far may still be stored (loadNewest or loadOlder stopped
    // at their count).
    bool hasOlder() const { return m_hasOlder; }
    // Calls visit for each stored note, oldest first, without holding the list in memory.
    // False when the store cannot be read.
    bool forEachStored(const std::function<void(const Message &, QByteArrayView json)> &visit);
    // The stored notes as one JSON array (the form `notes list --json` prints).
    std::optional<QByteArray> storedJson();
    // The stored note with this id: nullopt when there is none; *readable is false when the
    // store could not be read (nullopt then says nothing).
    std::optional<Message> find(const QUuid &id, bool *readable = nullptr);

    // The list in memory was replaced wholesale: the next write compares it with the store.
    void listReplaced() { m_inSync = false; }
    // The list in memory is what this store last read (after a load or a refresh).
    void listMatchesStore() { m_inSync = true; }

    // Makes the store hold messages: appended, changed, moved and removed notes are written in
    // one transaction. Notes this process never read are kept. False when nothing was saved.
    bool save(const QList<Message> &messages);
    // The last note of messages was appended to it.
    bool appended(const QList<Message> &messages);
    // The note at index of messages changed.
    bool changed(const QList<Message> &messages, qsizetype index);
    // Removes every stored note with this id (the rest of the store is left as it is).
    bool removeStored(const QUuid &id);

    // Starts looking, once a second, for notes written by other processes (changedElsewhere).
    void watch();
    // After changedElsewhere: the stored list as it is now, oldest first.
    std::optional<QList<Message>> reread();

    // Removes a note's audio file from the documents folder. A name that is not a bare file name
    // is refused: it is never joined to the folder.
    void deleteAudio(const Message &message);
    // Removes the note's row, then its audio: a note whose row could not be removed keeps its
    // audio. Meanwhile the audio is named "<name>.deleting", so that a crash between the two
    // leaves a mark collectInterruptedDeletions() reads. False when the row stays.
    bool removeWithAudio(const Message &message);
    // After a crash in removeWithAudio: each "*.deleting" file in the documents folder goes back
    // under its name when a stored note still names it, and is removed when none does.
    void collectInterruptedDeletions();

    // Full path of a note's audio file, or nullopt (with *error) when its folder cannot be
    // located or the name is not a bare file name.
    std::optional<QString> audioPath(const QString &audioFilename, QString *error) const;

    // The database file's path (empty when the application-support folder cannot be located).
    QString databasePath() const;

    // The store was found damaged when it was opened, and what it held was set aside: what this
    // store reads is not all the notes there were.
    bool foundDamage() const { return m_foundDamage; }

signals:
    // A write that did not happen: one line saying what was not saved and why.
    void writeFailed(const QString &line);
    // Another process committed changes to the notes.
    void changedElsewhere();

private:
    bool open();
    bool openExisting(const QString &path);
    bool create(const QString &path);
    bool setAsideDatabase(const QString &path, const QString &why);
    // Run by the only process using the store, before SQLite opens it: a write-ahead log SQLite
    // would delete (its database is missing) or replay only in part (damaged) is kept aside
    // first. False when it could not be.
    bool keepDamagedLogAside(const QString &path);
    // Awaits the integrity check begun at open; a damaged file is set aside and a new one made.
    // False when the file was damaged.
    bool confirmIntegrity();
    void importOldList();
    bool scan(const std::function<void(Message &&, QByteArrayView json)> &visit);
    qsizetype rowSpan();
    // Reads the rows `query` selects (pos, id, json, oldest first); `bind` binds its parameters.
    // Each note read is added to what this process knows is stored.
    bool scanRows(const char *query, const std::function<void(SqliteStatement &)> &bind,
                  const std::function<void(Message &&, QByteArrayView json)> &visit);
    bool insertRows(const QList<Message> &messages, qsizetype from);
    bool fullSave(const QList<Message> &messages);
    bool begin();
    bool commit();
    bool fail(const QString &prefix, bool withReason = true);
    void pollDataVersion();

    SettingsStore &m_settings;
    Folders &m_folders;
    SqliteDatabase m_db;
    bool m_opened = false;
    bool m_checkOnOpen = true;
    bool m_usable = false;
    bool m_foundDamage = false;
    QString m_unusableReason;
    // Held while the store is in use, so that one process knows when it is the only user.
    std::unique_ptr<SharedUse> m_use;
    // What this process knows is stored: each note it read or wrote, with its place in the list,
    // in the order learnt (a later entry for the same id supersedes an earlier one; a removal is an
    // entry too). A plain list: reading 100,000 notes appends to it; only the rare full save looks
    // ids up, through a hash it builds then.
    struct KnownRow {
        QUuid id;
        qint64 pos;
    };
    QList<KnownRow> m_known;
    // The place of a known row this process removed.
    static constexpr qint64 removedRow = -1;
    bool m_inSync = true;
    // Place of the oldest note read by loadNewest/loadOlder, and whether older ones may follow.
    qint64 m_oldestRead = 0;
    bool m_hasOlder = false;
    qint64 m_dataVersion = -1;
    QTimer m_watch;
    std::future<IntegrityVerdict> m_check;
};

// A name fit to be joined to a folder: not empty, no path separator, not "." or "..".
bool isBareFileName(const QString &name);
