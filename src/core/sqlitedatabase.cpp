/*
 * Wraps the SQLite C API. SqliteStatement owns one prepared statement and finalizes it when
 * destroyed or move-assigned; SqliteDatabase owns one connection and prepares statements from it.
 * A failed prepare or a closed connection leaves a statement null, and step then reports
 * SQLITE_MISUSE, so run, scalar and text fail or return empty. Errors are read from the live
 * connection, or from the message saved when opening failed.
 */
#include "core/sqlitedatabase.h"

#include <QFile>
#include <sqlite3.h>

SqliteStatement::SqliteStatement(sqlite3 *db, const char *sql)
{
    // A length of -1 reads the SQL up to its terminator; a null connection or a failed prepare
    // leaves m_statement null.
    if (db && sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
        m_statement = nullptr;
}

SqliteStatement::~SqliteStatement()
{
    // sqlite3_finalize accepts null, so empty and moved-from statements need no check.
    sqlite3_finalize(m_statement);
}

SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : m_statement(std::exchange(other.m_statement, nullptr))
{}

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&other) noexcept
{
    // Guards self-move, which would otherwise finalize the statement it is about to keep.
    if (this != &other) {
        sqlite3_finalize(m_statement);
        m_statement = std::exchange(other.m_statement, nullptr);
    }
    return *this;
}

SqliteStatement &SqliteStatement::bind(int index, qint64 value)
{
    sqlite3_bind_int64(m_statement, index, value);
    return *this;
}

SqliteStatement &SqliteStatement::bindBlob(int index, const QByteArray &bytes)
{
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying the bytes.
    sqlite3_bind_blob(m_statement, index, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
    return *this;
}

SqliteStatement &SqliteStatement::bindText(int index, const QByteArray &utf8)
{
    sqlite3_bind_text(m_statement, index, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    return *this;
}

int SqliteStatement::step()
{
    return m_statement ? sqlite3_step(m_statement) : SQLITE_MISUSE;
}

bool SqliteStatement::run()
{
    int rc;
    while ((rc = step()) == SQLITE_ROW) {
    }
    // Resetting lets the statement run again; because reset also clears bindings, every parameter
    // must be bound again before the next run.
    reset();
    return rc == SQLITE_DONE;
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

qint64 SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QByteArrayView SqliteStatement::bytes(int column) const
{
    // A NULL or empty blob gives a null pointer and size 0, which is an empty view.
    const void *data = sqlite3_column_blob(m_statement, column);
    return QByteArrayView(static_cast<const char *>(data),
                          sqlite3_column_bytes(m_statement, column));
}

SqliteDatabase::~SqliteDatabase()
{
    close();
}

bool SqliteDatabase::open(const QString &path, bool create)
{
    close();
    // Without create, a missing file fails to open.
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // On failure SQLite may still hand back a handle; its message is saved before closing,
        // since error() reads m_openError once m_db is null.
        m_openError = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
        close();
        return false;
    }
    m_openError.clear();
    // Makes errorCode report extended codes rather than only the primary ones.
    sqlite3_extended_result_codes(m_db, 1);
    // Another process may hold the write lock for a moment: wait for it rather than fail.
    sqlite3_busy_timeout(m_db, 5000);
    return true;
}

void SqliteDatabase::close()
{
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool SqliteDatabase::exec(const char *sql)
{
    return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

qint64 SqliteDatabase::scalar(const char *sql)
{
    SqliteStatement statement = prepare(sql);
    // No row and an error both give 0, the same as a stored 0.
    return statement.step() == SQLITE_ROW ? statement.integer(0) : 0;
}

QString SqliteDatabase::text(const char *sql)
{
    SqliteStatement statement = prepare(sql);
    // An empty string means either no row or empty text.
    if (statement.step() != SQLITE_ROW)
        return {};
    const QByteArrayView bytes = statement.bytes(0);
    return QString::fromUtf8(bytes.data(), bytes.size());
}

qint64 SqliteDatabase::changes() const
{
    return m_db ? sqlite3_changes64(m_db) : 0;
}

QString SqliteDatabase::error() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : m_openError;
}

int SqliteDatabase::errorCode() const
{
    // With no connection, the code is SQLITE_CANTOPEN.
    return m_db ? sqlite3_extended_errcode(m_db) : SQLITE_CANTOPEN;
}
