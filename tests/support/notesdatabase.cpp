/*
 * Reads and writes the notes table through SQLite directly, with no note store in between. Reading
 * joins each row's json column into one JSON array in pos order. Writing inserts one row as given
 * and reports whether the step finished.
 */
#include "support/notesdatabase.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

QByteArray notesInDatabase(const QString &path)
{
    QByteArray out("[");
    sqlite3 *db = nullptr;
    // A missing file or a failed open skips the query, so the result is "[]".
    if (QFileInfo::exists(path) && sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                                   SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT json FROM notes ORDER BY pos", -1, &query, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(query) == SQLITE_ROW) {
                // A comma goes before every row but the first; rows {"a"} and {"b"} give
                // [{"a"},{"b"}].
                if (out.size() > 1)
                    out.append(',');
                out.append(static_cast<const char *>(sqlite3_column_blob(query, 0)),
                           sqlite3_column_bytes(query, 0));
            }
        }
        // sqlite3_finalize and sqlite3_close do nothing when given null, so they need no guard on
        // the failure paths.
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return out + ']';
}

bool writeRawNoteRow(const QString &path, qint64 pos, const QByteArray &id, const QByteArray &json)
{
    sqlite3 *db = nullptr;
    bool written = false;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        // Waits up to 5 seconds for a lock held by another connection instead of failing at once.
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt *insert = nullptr;
        if (sqlite3_prepare_v2(db, "INSERT INTO notes(pos, id, json) VALUES(?, ?, ?)", -1, &insert,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_int64(insert, 1, pos);
            // SQLITE_STATIC is enough because id and json outlive the step.
            sqlite3_bind_blob(insert, 2, id.constData(), int(id.size()), SQLITE_STATIC);
            sqlite3_bind_blob(insert, 3, json.constData(), int(json.size()), SQLITE_STATIC);
            written = sqlite3_step(insert) == SQLITE_DONE;
        }
        sqlite3_finalize(insert);
    }
    sqlite3_close(db);
    return written;
}
