#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// A thin owner of one SQLite connection and its prepared statements, so that the note store
// reads as what it does rather than as C API calls.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3 *db, const char *sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool isValid() const { return m_statement != nullptr; }
    SqliteStatement &bind(int index, qint64 value);
    // The bytes must stay alive until the statement is stepped and reset.
    SqliteStatement &bindBlob(int index, const QByteArray &bytes);
    SqliteStatement &bindText(int index, const QByteArray &utf8);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    // Steps to the end; true when that ended in SQLITE_DONE.
    bool run();
    void reset();

    qint64 integer(int column) const;
    // The column's bytes without a copy: valid until the next step or reset.
    QByteArrayView bytes(int column) const;

private:
    sqlite3_stmt *m_statement = nullptr;
};

class SqliteDatabase {
public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    // Opens (creating when create is true) the database at path. False with error() on failure.
    bool open(const QString &path, bool create);
    void close();
    bool isOpen() const { return m_db != nullptr; }

    bool exec(const char *sql);
    SqliteStatement prepare(const char *sql) const { return SqliteStatement(m_db, sql); }
    // The first column of the first row of a query, as an integer (0 when there is none).
    qint64 scalar(const char *sql);
    // The first column of the first row of a query, as text.
    QString text(const char *sql);

    // Rows changed by the last INSERT, UPDATE or DELETE.
    qint64 changes() const;

    // The last error of this connection, as SQLite words it.
    QString error() const;
    int errorCode() const;

private:
    sqlite3 *m_db = nullptr;
    QString m_openError;
};
