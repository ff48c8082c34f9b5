/*
 * Keeps the notes in an SQLite table keyed by each note's place, so reading the list in order is
 * one walk of the table. open runs once. It prepares the folder and refuses FIFOs. If no other
 * process is using the store, it sets aside a damaged log. It then opens or creates the database,
 * replaces a corrupt one, and imports the older list kept in the settings. Every read goes through
 * scanRows, which records each readable row's id and place in m_known and copies undecodable rows
 * aside before deleting them. Writes are single transactions while m_inSync holds, and a full
 * comparison through fullSave otherwise. A one-second timer polls data_version to notice commits
 * from other processes.
 */
#include "core/notestore.h"

#include "core/messagedecoder.h"
#include "core/settingskeys.h"
#include "core/writeaheadlog.h"
#include "platform/atomicfile.h"
#include "platform/console.h"
#include "platform/filesettingsstore.h"
#include "platform/folders.h"
#include "platform/settingsstore.h"
#include "platform/shareduse.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <sqlite3.h>

namespace {

constexpr auto databaseName = "notes.sqlite";

// The current schema: the row id is the note's place in the list, so that reading the list in
// order is one sequential pass over the table.
constexpr auto schema = "CREATE TABLE IF NOT EXISTS notes("
                        "pos INTEGER PRIMARY KEY, id BLOB NOT NULL UNIQUE, json BLOB NOT NULL)";

// UTC time to the millisecond, used in the names of the files that are set aside.
QString stamp()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
}

// Masks an extended result code down to its primary code. Only corrupt and not-a-database count as
// damage; busy and I/O errors do not.
bool isCorruption(int code)
{
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

// Runs quick_check on a read-only connection of its own, so it can run on another thread. A first
// row of "ok" means the file is sound, and any other text marks it damaged. When the check cannot
// run at all, damaged is set only for a corruption code, so a busy file gives neither ok nor
// damaged.
IntegrityVerdict quickCheck(const QString &path)
{
    IntegrityVerdict verdict;
    sqlite3 *db = nullptr;
    int rc =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *check = nullptr;
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 5000);
        rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
        verdict.text =
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(check, 0)));
        verdict.ok = verdict.text == QLatin1String("ok");
        verdict.damaged = !verdict.ok;
    } else {
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        verdict.text = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        verdict.damaged = isCorruption(code);
    }
    sqlite3_finalize(check);
    sqlite3_close(db);
    return verdict;
}

// The 16-byte RFC 4122 form is what the id column holds, and it is the key bound in every lookup
// by id.
QByteArray idBytes(const QUuid &id)
{
    return id.toRfc4122();
}

} // namespace

// Accepts only a name that stays inside a folder when joined to it. It rejects both kinds of
// separator, NUL, "." and "..", and absolute paths; the empty name fails too.
bool isBareFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0)) &&
           !QDir::isAbsolutePath(name);
}

// The poll timer is only set up here; it starts when watch is called.
NoteStore::NoteStore(SettingsStore &settings, Folders &folders)
    : m_settings(settings), m_folders(folders)
{
    m_watch.setInterval(std::chrono::seconds(1));
    connect(&m_watch, &QTimer::timeout, this, &NoteStore::pollDataVersion);
}

NoteStore::~NoteStore() = default;

namespace {
// Returns an empty string when no folder is known; callers treat that as having no place for the
// notes.
QString databaseFolder(const SettingsStore &m_settings, const Folders &m_folders, QString *error)
{
    // Beside the settings, where the note list has always been kept; the application-support
    // folder when the settings are not kept in a folder.
    if (const auto *files = qobject_cast<const FileSettingsStore *>(&m_settings))
        return files->folder();
    return m_folders.applicationSupport(error).value_or(QString());
}
} // namespace

QString NoteStore::databasePath() const
{
    const QString folder = databaseFolder(m_settings, m_folders, nullptr);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(databaseName);
}

// Its checks run only once: later calls return the outcome held in m_usable, so a store that
// failed to open stays unusable for the life of the object. m_unusableReason keeps the reason,
// which fail reports.
bool NoteStore::open()
{
    if (m_opened)
        return m_usable;
    m_opened = true;
    QString error;
    const QString folder = databaseFolder(m_settings, m_folders, &error);
    // mkpath also succeeds when the folder already exists.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        m_unusableReason = error.isEmpty() ? QStringLiteral("no folder for the notes") : error;
        console::print(QStringLiteral("Failed to open the notes: ") + m_unusableReason);
        return false;
    }
    const QString path = QDir(folder).filePath(databaseName);
    // SQLite opens the journal, the WAL and its index beside the database: a FIFO at any of them
    // would block it.
    for (const QString &file : {path, path + QStringLiteral("-journal"),
                                path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
        if (atomicfile::isNonRegular(file)) {
            m_unusableReason = QStringLiteral("\"%1\" is not a regular file").arg(file);
            console::print(QStringLiteral("Notes not read: ") + m_unusableReason);
            return false;
        }
    }
    // A log left beside the database means a user of it ended without closing it; only when no
    // other process is using the store can that be told from a log being written.
    m_use = std::make_unique<SharedUse>(QDir(folder).filePath(QStringLiteral("notes.lock")));
    // The log is checked or moved only when this process is alone. share is called whatever the
    // outcome, before open returns.
    if (m_use->isAlone()) {
        const bool kept = keepDamagedLogAside(path);
        m_use->share();
        if (!kept)
            return false;
    }
    // A missing file is created. An existing file is opened, and it can still be replaced by a new
    // one if SQLite reports corruption.
    m_usable = QFileInfo::exists(path) ? openExisting(path) : create(path);
    if (m_usable)
        importOldList();
    return m_usable;
}

bool NoteStore::openExisting(const QString &path)
{
    // Only a corruption code leads to setting the file aside and starting anew. Any other failure
    // leaves the file where it is and the store unusable.
    if (!m_db.open(path, false)) {
        if (!isCorruption(m_db.errorCode())) {
            m_unusableReason = m_db.error();
            console::print(QStringLiteral("Failed to open the notes: ") + m_unusableReason);
            return false;
        }
        return setAsideDatabase(path, m_db.error()) && create(path);
    }
    // Corruption can first show here rather than at open. The schema statement does nothing when
    // the table already exists.
    if (!m_db.exec("PRAGMA journal_mode=WAL") || !m_db.exec("PRAGMA synchronous=FULL") ||
        !m_db.exec(schema)) {
        if (isCorruption(m_db.errorCode()))
            return setAsideDatabase(path, m_db.error()) && create(path);
        m_unusableReason = m_db.error();
        console::print(QStringLiteral("Failed to open the notes: ") + m_unusableReason);
        return false;
    }
    // The integrity check reads the whole file: it runs on a connection of its own beside the
    // first read of the list, and is awaited before that read is used and before any write.
    if (m_checkOnOpen)
        m_check = std::async(std::launch::async, [path] { return quickCheck(path); });
    return true;
}

// Waits for the integrity check started by openExisting. No check is started when m_checkOnOpen is
// false, and then this returns true at once. get empties the future, so every later call also
// returns true at once. Only a verdict of damage forgets the known rows, sets the file aside and
// creates an empty database in its place. It then returns false so the caller drops what it read.
bool NoteStore::confirmIntegrity()
{
    if (!m_check.valid())
        return true;
    const IntegrityVerdict verdict = m_check.get();
    if (verdict.ok)
        return true;
    if (!verdict.damaged) {
        // Busy or unreadable for a moment: nothing says the file is damaged; go on.
        console::print(QStringLiteral("The notes' integrity check did not run: ") + verdict.text);
        return true;
    }
    m_known.clear();
    const QString path = databasePath();
    m_usable = setAsideDatabase(path, verdict.text) && create(path);
    return false;
}

// Every step must succeed: open with creation, WAL, full sync, the schema, and a sync of the
// containing folder. Any failure closes the connection and keeps the reason.
bool NoteStore::create(const QString &path)
{
    QString error;
    if (m_db.open(path, true) && m_db.exec("PRAGMA journal_mode=WAL") &&
        m_db.exec("PRAGMA synchronous=FULL") && m_db.exec(schema) &&
        atomicfile::syncFolder(QFileInfo(path).absolutePath(), &error))
        return true;
    m_unusableReason = error.isEmpty() ? m_db.error() : error;
    console::print(QStringLiteral("Failed to open the notes: ") + m_unusableReason);
    m_db.close();
    return false;
}

// Renames the database to notes.corrupt-<stamp>.sqlite beside it, and takes its -wal log along
// when there is one. m_foundDamage records that damage was found.
bool NoteStore::setAsideDatabase(const QString &path, const QString &why)
{
    m_db.close();
    const QFileInfo info(path);
    const QString target =
        info.dir().filePath(QStringLiteral("notes.corrupt-") + stamp() + QStringLiteral(".sqlite"));
    QString error;
    // The journal holds committed changes of the same database: it goes with it.
    const QString wal = path + QStringLiteral("-wal");
    if (!atomicfile::rename(path, target, &error) ||
        (QFileInfo::exists(wal) &&
         !atomicfile::rename(wal, target + QStringLiteral("-wal"), &error))) {
        m_unusableReason = QStringLiteral("the note database is damaged (%1) and could not be set "
                                          "aside (%2)")
                               .arg(why, error);
        console::print(QStringLiteral("Notes not read: ") + m_unusableReason);
        return false;
    }
    // The old log's shared-memory index is removed, so the new database does not start beside it.
    QFile::remove(path + QStringLiteral("-shm"));
    m_foundDamage = true;
    console::print(QStringLiteral("The note database could not be read (%1); it was kept in %2")
                       .arg(why, target));
    return true;
}

// Called only while no other process uses the store. An absent or empty log has size 0 and needs
// nothing. A log beside a missing or empty database is moved aside whole. A damaged log beside a
// real database is copied aside together with the database. Returns false only when those copies
// could not be kept, which leaves the store closed.
bool NoteStore::keepDamagedLogAside(const QString &path)
{
    const QString wal = path + QStringLiteral("-wal");
    const qint64 walSize = QFileInfo(wal).size();
    if (walSize == 0)
        return true;
    const QFileInfo database(path);
    // SQLite deletes a log whose database is missing or empty, notes and all.
    const bool orphanLog = !database.exists() || database.size() == 0;
    WriteAheadLogCheck check;
    if (!orphanLog) {
        check = checkWriteAheadLog(wal);
        if (!check.damaged)
            return true;
    }
    m_foundDamage = true;
    const QDir folder = database.dir();
    const QString aside = folder.filePath(QStringLiteral("notes.damaged-") + stamp());
    QString error;
    bool kept = QDir().mkpath(aside);
    if (!kept)
        error = QStringLiteral("no folder %1").arg(aside);
    // Stops at the first failure: once kept is false, every later file is left alone and error
    // keeps the first reason.
    const auto keep = [&](const QString &file, bool move) {
        if (!kept || !QFileInfo::exists(file))
            return;
        const QString target = QDir(aside).filePath(QFileInfo(file).fileName());
        if (move) {
            kept = atomicfile::rename(file, target, &error);
        } else if (!QFile::copy(file, target)) {
            kept = false;
            error = QStringLiteral("%1 could not be copied").arg(file);
        }
    };
    if (orphanLog) {
        // The log is all there is: it goes aside whole, and the store starts anew.
        for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm"), QString()})
            keep(path + suffix, true);
    } else {
        // SQLite then replays what it can of the log; the files as they were stay aside.
        keep(path, false);
        keep(wal, false);
    }
    // Both the new folder and its parent are synced, so the kept files and the folder's own entry
    // are written out.
    if (kept)
        kept = atomicfile::syncFolder(aside, &error) &&
               atomicfile::syncFolder(folder.absolutePath(), &error);
    if (!kept) {
        m_unusableReason =
            (orphanLog ? QStringLiteral("the notes' database is missing beside its write-ahead "
                                        "log, which could not be kept aside (%1)")
                       : QStringLiteral("the notes' write-ahead log is damaged and could not be "
                                        "kept aside (%1)"))
                .arg(error);
        console::print(QStringLiteral("Notes not read: ") + m_unusableReason);
        return false;
    }
    console::print(
        orphanLog
            ? QStringLiteral("The notes' database is missing beside its write-ahead log (%1 "
                             "bytes): the log was kept in %2 and the notes it holds are not shown")
                  .arg(walSize)
                  .arg(aside)
            : QStringLiteral("The notes' write-ahead log is damaged (%1): the database and its log "
                             "were kept in %2, and the notes after the damage are not shown")
                  .arg(check.why, aside));
    return true;
}

// Waits for any pending integrity check before the first write; that wait can make the store
// unusable. BEGIN IMMEDIATE takes the write lock at once rather than at the first write.
bool NoteStore::begin()
{
    confirmIntegrity();
    return m_usable && m_db.exec("BEGIN IMMEDIATE");
}

// A failed COMMIT can leave the transaction open, so it is rolled back here.
bool NoteStore::commit()
{
    if (m_db.exec("COMMIT"))
        return true;
    m_db.exec("ROLLBACK");
    return false;
}

// Every write failure ends here. It rolls back when there is a connection, and it clears m_inSync
// so the next save compares the whole list. The line goes to the console and to writeFailed. It
// always returns false, so callers can return its result.
bool NoteStore::fail(const QString &prefix, bool withReason)
{
    const QString why = m_usable ? m_db.error() : m_unusableReason;
    if (m_usable)
        m_db.exec("ROLLBACK");
    m_inSync = false;
    const QString line = withReason ? prefix + why : prefix;
    console::print(line);
    emit writeFailed(line);
    return false;
}

// Reads the list kept in the settings under the messages key, if there is one. An undecodable list
// is moved aside as "unreadable". A decoded one is inserted after the stored rows and then moved
// aside as "imported". insertRows skips ids that are already stored, so redoing an interrupted
// import adds no duplicates.
void NoteStore::importOldList()
{
    const std::optional<QByteArray> bytes = m_settings.bytesValue(settingskeys::messages);
    if (!bytes)
        return;
    QString error;
    const std::optional<QList<Message>> decoded = decodeMessages(*bytes, &error);
    if (!decoded) {
        console::print(QStringLiteral("Failed to load and decode messages: ") + error);
        // Moved, not copied: the next launch finds nothing to read and sets nothing aside again.
        const QString aside =
            m_settings.moveAside(settingskeys::messages, QStringLiteral("unreadable"));
        console::print(aside.isEmpty()
                           ? QStringLiteral("The unreadable notes could not be set "
                                            "aside; they stay where they are.")
                           : QStringLiteral("The unreadable notes were kept in ") + aside);
        return;
    }
    // The rows and nothing else are written in one transaction; the old list leaves its place
    // only after that committed, so an interrupted import is simply done again.
    if (!begin() || !insertRows(*decoded, 0) || !commit()) {
        fail(QStringLiteral("Failed to import the stored notes: "));
        return;
    }
    if (m_settings.moveAside(settingskeys::messages, QStringLiteral("imported")).isEmpty())
        console::print(QStringLiteral("The imported note list could not be moved aside; it will "
                                      "be read again at the next start."));
}

// Appends the messages from index from onwards, after the highest stored place. With max 7 and two
// messages, they take places 8 and 9. An id that is already stored is skipped and still uses up
// its number. Only rows actually inserted, as changes reports, enter m_known.
bool NoteStore::insertRows(const QList<Message> &messages, qsizetype from)
{
    qint64 pos = m_db.scalar("SELECT coalesce(max(pos), 0) FROM notes");
    SqliteStatement insert =
        m_db.prepare("INSERT INTO notes(pos, id, json) VALUES(?, ?, ?) ON CONFLICT(id) DO NOTHING");
    for (qsizetype i = from; i < messages.size(); ++i) {
        const QByteArray id = idBytes(messages[i].id);
        const QByteArray json = encodeMessage(messages[i]);
        insert.bind(1, ++pos).bindBlob(2, id).bindBlob(3, json);
        if (!insert.run())
            return false;
        if (m_db.changes() > 0)
            m_known.append({messages[i].id, pos});
    }
    return true;
}

// max - min + 1 is an upper bound on the row count: places 3, 4 and 10 give 8 for three rows. It
// only sizes reservations, hence the clamp. The result is 0 when the table is empty or the store
// does not open.
qsizetype NoteStore::rowSpan()
{
    if (!open())
        return 0;
    // The row ids are the places in the list: their range bounds the number of rows, read from
    // the ends of the table's b-tree rather than by counting.
    const qint64 span = m_db.scalar("SELECT coalesce(max(pos) - min(pos) + 1, 0) FROM notes");
    return qsizetype(std::clamp<qint64>(span, 0, 1 << 22));
}

// A full read: m_known is cleared so that it holds exactly the rows read now, and nothing older is
// left to load.
bool NoteStore::scan(const std::function<void(Message &&, QByteArrayView)> &visit)
{
    m_known.clear();
    m_known.reserve(rowSpan());
    m_hasOlder = false;
    return scanRows(
        "SELECT pos, id, json FROM notes ORDER BY pos", [](SqliteStatement &) {}, visit);
}

// Runs sql with the values from bind. Each row that decodes, and whose id column matches the
// note's id, is recorded in m_known and then passed to visit; failing rows are gathered instead.
// After the loop it awaits the integrity check and records data_version for pollDataVersion. A
// step error fails the whole read.
bool NoteStore::scanRows(const char *sql, const std::function<void(SqliteStatement &)> &bind,
                         const std::function<void(Message &&, QByteArrayView)> &visit)
{
    if (!open())
        return false;
    struct Unreadable {
        qint64 pos;
        QByteArray json;
    };
    QList<Unreadable> unreadable;
    QString firstError;
    SqliteStatement query = m_db.prepare(sql);
    bind(query);
    int rc;
    while ((rc = query.step()) == SQLITE_ROW) {
        // The views point into the current row and last only until the next step, so visit must
        // copy whatever it keeps.
        const QByteArrayView json = query.bytes(2);
        QString error;
        std::optional<Message> message = decodeMessage(json, &error);
        // Compared as a UUID: no buffer is made for every row read.
        const QByteArrayView rowId = query.bytes(1);
        if (message && (rowId.size() != 16 || QUuid::fromRfc4122(rowId) != message->id)) {
            message.reset();
            error = QStringLiteral("the note's id differs from its row's");
        }
        if (!message) {
            if (firstError.isEmpty())
                firstError = error;
            // The bytes are copied now, since the view ends with the next step.
            unreadable.append({query.integer(0), json.toByteArray()});
            continue;
        }
        m_known.append({message->id, query.integer(0)});
        visit(std::move(*message), json);
    }
    // The read statement is finished first, because confirmIntegrity may close the connection to
    // set the file aside.
    query = {};
    if (!confirmIntegrity())
        return false; // what was read came from a damaged file, now set aside
    // Recorded after the read, so that the poll fires only for commits made after it.
    m_dataVersion = m_db.scalar("PRAGMA data_version");
    if (rc != SQLITE_DONE) {
        console::print(QStringLiteral("Failed to load and decode messages: ") + m_db.error());
        return false;
    }
    if (unreadable.isEmpty())
        return true;

    console::print(QStringLiteral("Failed to load and decode messages: ") + firstError);
    // Each unreadable row is copied aside before it leaves the table; without a copy it stays,
    // and no write of this process touches a row it could not read.
    QByteArray kept;
    for (const Unreadable &row : unreadable)
        kept += row.json + '\n';
    // Slices read in the same millisecond each keep their own copy.
    const QDir folder = QFileInfo(databasePath()).dir();
    const QString base = QStringLiteral("notes.unreadable-") + stamp();
    QString path = folder.filePath(base + QStringLiteral(".jsonl"));
    // Takes the first free name: base.jsonl, then base-2.jsonl, base-3.jsonl and so on.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(base + QStringLiteral("-%1.jsonl").arg(n));
    QString error;
    if (!atomicfile::write(path, kept, &error)) {
        console::print(QStringLiteral("The unreadable notes could not be copied aside (%1); they "
                                      "stay stored.")
                           .arg(error));
        return true;
    }
    console::print(QStringLiteral("The unreadable notes were kept in ") + path);
    SqliteStatement remove = m_db.prepare("DELETE FROM notes WHERE pos = ?");
    // All the deletions form one transaction. If any of them fails, nothing is deleted and the
    // rows stay for the next read; the read counts as successful either way.
    bool removed = begin();
    for (const Unreadable &row : unreadable)
        removed = removed && remove.bind(1, row.pos).run();
    if (!removed || !commit())
        m_db.exec("ROLLBACK");
    return true;
}

// Reads every row in order. Returns nullopt both when the read fails and when the table is empty;
// an empty table still sets m_inSync.
std::optional<QList<Message>> NoteStore::load()
{
    QList<Message> messages;
    messages.reserve(rowSpan());
    if (!scan([&messages](Message &&m, QByteArrayView) { messages.append(std::move(m)); }))
        return std::nullopt;
    m_inSync = true;
    if (messages.isEmpty())
        return std::nullopt;
    return messages;
}

// Starts a fresh walk from the newest note. m_oldestRead at its maximum makes the first slice end
// at the newest row, and m_hasOlder true lets loadOlder run. With count 0, as in append-only use,
// the bound finds no row: nothing is read, m_hasOlder ends false and m_known stays empty. m_inSync
// is set whatever the outcome.
std::optional<QList<Message>> NoteStore::loadNewest(int count)
{
    m_known.clear();
    m_oldestRead = std::numeric_limits<qint64>::max();
    m_hasOlder = true;
    std::optional<QList<Message>> messages = loadOlder(count);
    m_inSync = true;
    if (messages && messages->isEmpty())
        return std::nullopt;
    return messages;
}

std::optional<QList<Message>> NoteStore::loadOlder(int count)
{
    // Once a slice has found nothing older, every later call returns an empty list without
    // touching the database.
    if (!m_hasOlder)
        return QList<Message>{};
    m_hasOlder = false;
    if (!open())
        return std::nullopt;
    // Where this slice ends, taken before reading: rows that cannot be decoded leave the table
    // while it is read.
    SqliteStatement bounds = m_db.prepare(
        "SELECT min(pos) FROM (SELECT pos FROM notes WHERE pos < ?2 ORDER BY pos DESC LIMIT ?1)");
    // The lowest of the count highest places below m_oldestRead. With places 1 to 500, count 200
    // and nothing read yet, the slice covers 301 to 500.
    bounds.bind(1, count).bind(2, m_oldestRead);
    if (bounds.step() != SQLITE_ROW)
        return std::nullopt;
    // An empty subquery gives a null min, which means nothing is left below m_oldestRead.
    const bool empty = bounds.isNull(0);
    const qint64 sliceStart = bounds.integer(0);
    bounds = {};
    if (empty)
        return QList<Message>{};

    QList<Message> messages;
    const bool read = scanRows(
        "SELECT pos, id, json FROM notes WHERE pos >= ?1 AND pos < ?2 ORDER BY pos",
        [&](SqliteStatement &q) { q.bind(1, sliceStart).bind(2, m_oldestRead); },
        [&](Message &&m, QByteArrayView) { messages.append(std::move(m)); });
    if (!read)
        return std::nullopt;
    // The next slice ends where this one began. A failed read returns above with m_hasOlder still
    // false, which ends the walk.
    m_oldestRead = sliceStart;
    SqliteStatement older = m_db.prepare("SELECT EXISTS(SELECT 1 FROM notes WHERE pos < ?1)");
    m_hasOlder = older.bind(1, sliceStart).step() == SQLITE_ROW && older.integer(0) != 0;
    return messages;
}

// A full read like load, except that an empty table gives an empty list rather than nullopt, and
// m_inSync is left as it is.
std::optional<QList<Message>> NoteStore::reread()
{
    QList<Message> messages;
    messages.reserve(rowSpan());
    if (!scan([&messages](Message &&m, QByteArrayView) { messages.append(std::move(m)); }))
        return std::nullopt;
    return messages;
}

bool NoteStore::forEachStored(const std::function<void(const Message &, QByteArrayView)> &visit)
{
    return scan([&visit](Message &&m, QByteArrayView json) { visit(m, json); });
}

// Joins the stored bytes of every readable row into one JSON array without encoding them again:
// rows a and b give [a,b], and no rows give [].
std::optional<QByteArray> NoteStore::storedJson()
{
    QByteArray out("[");
    const bool read = scan([&out](Message &&, QByteArrayView json) {
        if (out.size() > 1)
            out.append(',');
        out.append(json);
    });
    if (!read)
        return std::nullopt;
    out.append(']');
    return out;
}

// The id column is UNIQUE, so at most one row matches. readable, when given, says whether the read
// itself succeeded, so a failed read can be told from an absent note.
std::optional<Message> NoteStore::find(const QUuid &id, bool *readable)
{
    std::optional<Message> found;
    const QByteArray key = idBytes(id);
    const bool read = scanRows(
        "SELECT pos, id, json FROM notes WHERE id = ?1",
        [&key](SqliteStatement &query) { query.bindBlob(1, key); },
        [&found](Message &&m, QByteArrayView) { found = std::move(m); });
    if (readable)
        *readable = read;
    return found;
}

// Out of step with the list, it falls back to save. In step, only the last message is inserted,
// after the highest place.
bool NoteStore::appended(const QList<Message> &messages)
{
    if (!m_inSync)
        return save(messages);
    if (!open() || !begin() || !insertRows(messages, messages.size() - 1) || !commit())
        return fail(QStringLiteral("Failed to encode and save messages: "));
    return true;
}

// Rewrites one note's JSON by id, in its own transaction; out of step with the list, it falls back
// to save.
bool NoteStore::changed(const QList<Message> &messages, qsizetype index)
{
    if (!m_inSync)
        return save(messages);
    const Message &message = messages.at(index);
    if (!open() || !begin())
        return fail(QStringLiteral("Failed to encode and save messages: "));
    const QByteArray id = idBytes(message.id);
    const QByteArray json = encodeMessage(message);
    SqliteStatement update = m_db.prepare("UPDATE notes SET json = ? WHERE id = ?");
    bool written = update.bindBlob(1, json).bindBlob(2, id).run();
    // Gone from the store (deleted by another process): this change brings it back.
    if (written && m_db.changes() == 0)
        written = insertRows(messages.mid(index, 1), 0);
    if (!written || !commit())
        return fail(QStringLiteral("Failed to encode and save messages: "));
    return true;
}

// After the delete commits, the id is recorded in m_known as removed, so fullSave no longer counts
// it as known.
bool NoteStore::removeStored(const QUuid &id)
{
    if (!open())
        return fail(QStringLiteral("Failed to decode saved messages from UserDefaults"), false);
    const QByteArray key = idBytes(id);
    if (!begin() || !m_db.prepare("DELETE FROM notes WHERE id = ?").bindBlob(1, key).run() ||
        !commit())
        return fail(QStringLiteral("Failed to encode messages: "));
    m_known.append({id, removedRow});
    return true;
}

// The whole list is compared with the table in one transaction, and m_inSync holds again once that
// commits.
bool NoteStore::save(const QList<Message> &messages)
{
    if (m_inSync && m_opened && m_usable)
        return true; // every change already went through appended/changed/removeStored
    if (!open() || !begin() || !fullSave(messages) || !commit())
        return fail(QStringLiteral("Failed to encode and save messages: "));
    m_inSync = true;
    return true;
}

// Makes the table match messages in three passes inside the caller's transaction. It deletes known
// notes that left the list, updates rows whose JSON differs, and then keeps or renumbers places.
// Any failed statement returns false so that the caller rolls everything back.
bool NoteStore::fullSave(const QList<Message> &messages)
{
    QHash<QUuid, qsizetype> indexOf;
    indexOf.reserve(messages.size());
    for (qsizetype i = 0; i < messages.size(); ++i)
        indexOf.insert(messages[i].id, i);

    QHash<QUuid, qint64> known;
    known.reserve(m_known.size());
    // m_known is replayed in order, so a removal marker cancels the place recorded before it: (a,
    // 5) followed by (a, removed) leaves a unknown.
    for (const KnownRow &row : std::as_const(m_known)) {
        if (row.pos == removedRow)
            known.remove(row.id);
        else
            known.insert(row.id, row.pos);
    }

    // Removed: notes this process read or wrote that are no longer in the list. Notes it never
    // saw (another process's) are not its to remove.
    SqliteStatement remove = m_db.prepare("DELETE FROM notes WHERE id = ?");
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        if (indexOf.contains(it.key()))
            continue;
        const QByteArray id = idBytes(it.key());
        if (!remove.bindBlob(1, id).run())
            return false;
    }

    // Changed: rows whose stored form differs from the note's.
    QList<bool> stored(messages.size(), false);
    {
        // Updates are collected first and applied once the reading statement is finished, so the
        // table is not changed while it is being stepped.
        SqliteStatement rows = m_db.prepare("SELECT id, json FROM notes");
        SqliteStatement update = m_db.prepare("UPDATE notes SET json = ? WHERE id = ?");
        QList<QPair<QByteArray, QByteArray>> updates;
        int rc;
        while ((rc = rows.step()) == SQLITE_ROW) {
            const QUuid id = QUuid::fromRfc4122(rows.bytes(0));
            const auto it = indexOf.constFind(id);
            if (it == indexOf.constEnd())
                continue;
            // stored marks list entries that have a row now, whether or not this process knew that
            // row.
            stored[*it] = true;
            QByteArray json = encodeMessage(messages[*it]);
            if (rows.bytes(1) != QByteArrayView(json))
                updates.append({idBytes(id), std::move(json)});
        }
        if (rc != SQLITE_DONE)
            return false;
        rows = {};
        for (const auto &[id, json] : updates)
            if (!update.bindBlob(1, json).bindBlob(2, id).run())
                return false;
    }

    // Places: kept when the stored notes are still in order and new ones only follow them;
    // otherwise the whole list is placed anew after every stored row.
    bool inOrder = true;
    qint64 previous = std::numeric_limits<qint64>::min();
    bool sawNew = false;
    // Known stored places must rise in list order, with no new note before any of them. Places 2,
    // 5, 9 followed by new notes keep inOrder; a new note before 9, or places 5 then 2, clear it.
    // A stored note this process never saw counts as new.
    for (qsizetype i = 0; i < messages.size() && inOrder; ++i) {
        const auto it = known.constFind(messages[i].id);
        if (!stored[i] || it == known.constEnd()) {
            sawNew = true;
            continue;
        }
        inOrder = !sawNew && *it > previous;
        previous = *it;
    }
    QList<KnownRow> positions;
    positions.reserve(messages.size());
    // New places go above the highest stored one, so they never collide with rows still in the
    // table: with max 9, three notes become 10, 11 and 12. When inOrder holds only new notes are
    // placed; otherwise every note is upserted.
    qint64 next = m_db.scalar("SELECT coalesce(max(pos), 0) FROM notes");
    SqliteStatement upsert =
        m_db.prepare("INSERT INTO notes(pos, id, json) VALUES(?, ?, ?) "
                     "ON CONFLICT(id) DO UPDATE SET pos = excluded.pos, json = excluded.json");
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const QUuid &id = messages[i].id;
        const auto place = known.constFind(id);
        if (inOrder && stored[i] && place != known.constEnd()) {
            positions.append({id, *place});
            continue;
        }
        const QByteArray key = idBytes(id);
        const QByteArray json = encodeMessage(messages[i]);
        if (!upsert.bind(1, ++next).bindBlob(2, key).bindBlob(3, json).run())
            return false;
        positions.append({id, next});
    }
    // m_known now lists exactly the notes of the list with their places, and the removal markers
    // are gone.
    m_known = std::move(positions);
    return true;
}

void NoteStore::watch()
{
    m_watch.start();
}

// data_version changes when another connection commits. A negative recorded version means none is
// known yet, so the value is only recorded.
void NoteStore::pollDataVersion()
{
    if (!m_usable)
        return;
    const qint64 version = m_db.scalar("PRAGMA data_version");
    if (m_dataVersion >= 0 && version != m_dataVersion) {
        m_dataVersion = version;
        emit changedElsewhere();
    }
    m_dataVersion = version;
}

// Rejects any name that is not bare before joining it to the documents folder. The name check
// writes through error without testing it, so callers must pass one.
std::optional<QString> NoteStore::audioPath(const QString &audioFilename, QString *error) const
{
    if (!isBareFileName(audioFilename)) {
        *error = QStringLiteral("\"%1\" is not a bare file name").arg(audioFilename);
        return std::nullopt;
    }
    const std::optional<QString> folder = m_folders.documents(error);
    if (!folder)
        return std::nullopt;
    return QDir(*folder).filePath(audioFilename);
}

namespace {
const QString deletingSuffix = QStringLiteral(".deleting");
} // namespace

// Renames the audio to its name plus .deleting before removing the row. If the removal fails, the
// file is renamed back; if it succeeds, the file is deleted. An interrupted run leaves the marked
// file for collectInterruptedDeletions. Audio that could not be renamed goes to deleteAudio after
// the row is gone.
bool NoteStore::removeWithAudio(const Message &message)
{
    QString error;
    const std::optional<QString> path =
        message.audioFilename.isEmpty() ? std::nullopt : audioPath(message.audioFilename, &error);
    const QString aside = path ? *path + deletingSuffix : QString();
    const bool setAside = path && QFileInfo(*path).isFile() && QFile::rename(*path, aside);
    if (!removeStored(message.id)) {
        if (setAside)
            QFile::rename(aside, *path);
        return false;
    }
    if (setAside && !QFile::remove(aside))
        console::print(QStringLiteral("Error when deleting audio: could not remove ") + aside);
    else if (!setAside && !message.audioFilename.isEmpty())
        deleteAudio(message);
    return true;
}

// At start, settles every *.deleting file in the documents folder. If a stored note still names
// the original, its removal did not happen, and the file gets its name back unless another file
// has taken it. Otherwise the file is deleted. A failed lookup leaves the file for the next start.
void NoteStore::collectInterruptedDeletions()
{
    const std::optional<QString> folder = m_folders.documents();
    if (!folder)
        return;
    const QFileInfoList marked =
        QDir(*folder).entryInfoList({QStringLiteral("*") + deletingSuffix}, QDir::Files);
    if (marked.isEmpty() || !open())
        return;
    SqliteStatement named =
        m_db.prepare("SELECT EXISTS(SELECT 1 FROM notes WHERE "
                     "json_extract(CAST(json AS TEXT), '$.audioFilename') = ?1)");
    for (const QFileInfo &file : marked) {
        const QString name = file.fileName().chopped(deletingSuffix.size());
        const QByteArray utf8 = name.toUtf8();
        named.reset();
        if (named.bindText(1, utf8).step() != SQLITE_ROW)
            continue; // unknown: left for the next start
        const QString original = file.dir().filePath(name);
        if (named.integer(0) != 0) {
            if (!QFileInfo::exists(original))
                QFile::rename(file.filePath(), original);
        } else {
            QFile::remove(file.filePath());
        }
    }
}

// A missing file is not an error. A dangling symlink counts as present, and the link itself is
// removed.
void NoteStore::deleteAudio(const Message &message)
{
    if (!isBareFileName(message.audioFilename)) {
        console::print(QStringLiteral("Not deleting audio \"%1\": not a bare file name")
                           .arg(message.audioFilename));
        return;
    }
    QString error;
    const std::optional<QString> path = audioPath(message.audioFilename, &error);
    if (!path) {
        console::print(QStringLiteral("Error when deleting audio: ") + error);
        return;
    }
    QFile file(*path);
    if (!QFileInfo::exists(*path) && !QFileInfo(*path).isSymLink())
        return;
    if (!file.remove())
        console::print(QStringLiteral("Error when deleting audio: ") + file.errorString());
}
