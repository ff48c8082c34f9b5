// A note store left damaged by a crash or a failing disk, met by `notes list` as the user runs
// it: a write-ahead log without its database, and a log damaged in its middle. Both are set
// aside (never deleted) with one line and a non-zero exit; a log torn at its end by a crash is
// SQLite's everyday recovery and goes by without a word.
#include "core/message.h"
#include "support/notesdatabase.h"
#include "talvioprocess.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>
#include <sys/file.h>

namespace {

constexpr int noteCount = 56;
constexpr qint64 walHeader = 32;
constexpr qint64 frameHeader = 24;

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A store as a process killed while it was open leaves it: the notes' database with every note
// added in a transaction of its own, all of them still in the write-ahead log. The files are
// copied while the connection that wrote them is open, as a kill -9 leaves them.
bool makeStoreLeftByAKill(const QString &folder, int pageSize)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath("notes.sqlite");
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return false;
    const QByteArray setup = "PRAGMA page_size=" + QByteArray::number(pageSize) +
                             ";PRAGMA journal_mode=WAL;PRAGMA synchronous=FULL;"
                             "PRAGMA wal_autocheckpoint=0;"
                             "CREATE TABLE notes(pos INTEGER PRIMARY KEY, id BLOB NOT NULL UNIQUE,"
                             " json BLOB NOT NULL)";
    bool made = sqlite3_exec(db, setup.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt *insert = nullptr;
    made = made && sqlite3_prepare_v2(db, "INSERT INTO notes(pos, id, json) VALUES(?, ?, ?)", -1,
                                      &insert, nullptr) == SQLITE_OK;
    for (int i = 1; made && i <= noteCount; ++i) {
        Message note;
        note.id = QUuid::createUuid();
        note.text = QStringLiteral("note %1 ").arg(i) + QString(200, u'x');
        note.timestamp = QStringLiteral("2026-12-14 10:00");
        const QByteArray id = note.id.toRfc4122();
        const QByteArray json = encodeMessage(note);
        sqlite3_bind_int64(insert, 1, i);
        sqlite3_bind_blob(insert, 2, id.constData(), int(id.size()), SQLITE_STATIC);
        sqlite3_bind_blob(insert, 3, json.constData(), int(json.size()), SQLITE_STATIC);
        made = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    QDir().mkpath(folder);
    made = made && QFile::copy(path, QDir(folder).filePath("notes.sqlite")) &&
           QFile::copy(path + "-wal", QDir(folder).filePath("notes.sqlite-wal"));
    sqlite3_close(db);
    return made;
}

int listedNotes(const QString &out)
{
    return int(out.split('\n', Qt::SkipEmptyParts).size());
}

} // namespace

class TestDamagedStore : public QObject {
    Q_OBJECT
private slots:
    void damagedStoreIsKeptAsideAndSaid_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<bool>("setAside");
        // A log whose database is gone: SQLite deletes such a log, notes and all.
        QTest::newRow("log without its database") << "no database" << 4096 << true;
        QTest::newRow("log beside an empty database") << "empty database" << 4096 << true;
        // Bytes changed in a frame with committed transactions after it: SQLite would replay
        // up to that frame and drop the rest.
        QTest::newRow("log damaged in its middle") << "middle frame" << 4096 << true;
        QTest::newRow("log damaged in its middle, 1 KiB pages") << "middle frame" << 1024 << true;
        QTest::newRow("log header damaged") << "header" << 4096 << true;
        // A crash in the middle of writing the last transaction: nothing committed is lost.
        QTest::newRow("log torn in its last frame") << "torn end" << 4096 << false;
        QTest::newRow("sound log") << "none" << 4096 << false;
    }

    void damagedStoreIsKeptAsideAndSaid()
    {
        QFETCH(QString, damage);
        QFETCH(int, pageSize);
        QFETCH(bool, setAside);
        QTemporaryDir home;
        const QDir settings(home.filePath("settings"));
        QVERIFY(makeStoreLeftByAKill(settings.path(), pageSize));
        const QString database = settings.filePath("notes.sqlite");
        const QString wal = database + "-wal";
        QByteArray log = readFile(wal);
        const qint64 frameSize = frameHeader + pageSize;
        const qint64 frames = (log.size() - walHeader) / frameSize;
        QVERIFY2(frames >= noteCount, "every note is a commit of its own in the log");

        int expectedNotes = noteCount;
        if (damage == "no database") {
            QVERIFY(QFile::remove(database));
            expectedNotes = 0;
        } else if (damage == "empty database") {
            QVERIFY(writeFile(database, {}));
            expectedNotes = 0;
        } else if (damage == "middle frame") {
            const qint64 at = walHeader + (frames / 2) * frameSize + frameHeader + pageSize / 2;
            for (qint64 i = at; i < at + 16; ++i)
                log[i] = char(~log[i]);
            QVERIFY(writeFile(wal, log));
        } else if (damage == "header") {
            log[2] = char(~log[2]);
            QVERIFY(writeFile(wal, log));
        } else if (damage == "torn end") {
            log.truncate(walHeader + (frames - 1) * frameSize + frameSize / 2);
            QVERIFY(writeFile(wal, log));
            expectedNotes = noteCount - 1;
        }
        const QByteArray databaseBefore = readFile(database);
        const QByteArray logBefore = readFile(wal);

        const Run list = run(home.path(), closedPortUrl(), {"notes", "list"});
        QVERIFY2(list.status != -1, "the command ends");
        const QStringList aside = settings.entryList({"notes.damaged-*"}, QDir::Dirs);
        if (!setAside) {
            QCOMPARE(list.status, 0);
            QVERIFY2(list.err.isEmpty(), qPrintable(list.err));
            QVERIFY(aside.isEmpty());
            QCOMPARE(listedNotes(list.out), expectedNotes);
            return;
        }
        QCOMPARE(list.status, 1);
        // One line, naming the folder the files were kept in.
        QCOMPARE(list.err.trimmed().count('\n'), 0);
        QCOMPARE(aside.size(), 1);
        QVERIFY2(list.err.contains(aside[0]), qPrintable(list.err));
        QVERIFY(list.err.contains("write-ahead log"));
        // The files as they were, byte for byte: nothing of them is lost.
        const QDir kept(settings.filePath(aside[0]));
        QCOMPARE(readFile(kept.filePath("notes.sqlite-wal")), logBefore);
        if (expectedNotes > 0) {
            QCOMPARE(readFile(kept.filePath("notes.sqlite")), databaseBefore);
            // What could be read of the damaged log is still shown: the notes before the damage.
            QVERIFY(listedNotes(list.out) < noteCount);
            if (damage == "middle frame")
                QVERIFY(listedNotes(list.out) > 0);
        } else {
            QCOMPARE(listedNotes(list.out), 0);
        }

        // Said once: the next command finds a sound store and leaves the kept files alone.
        const Run again = run(home.path(), closedPortUrl(), {"notes", "list"});
        QCOMPARE(again.status, 0);
        QVERIFY2(again.err.isEmpty(), qPrintable(again.err));
        QCOMPARE(settings.entryList({"notes.damaged-*"}, QDir::Dirs), aside);
        QCOMPARE(readFile(kept.filePath("notes.sqlite-wal")), logBefore);
    }

    // The window (or any process) holding the store open is writing its log: another command
    // started meanwhile must not take that live log for damage.
    void liveLogOfAnotherProcessIsLeftAlone()
    {
        QTemporaryDir home;
        const QString settings = home.filePath("settings");
        QVERIFY(makeStoreLeftByAKill(settings, 4096));
        // A process using the store holds its lock shared, as the window's store does.
        QFile lock(QDir(settings).filePath("notes.lock"));
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(::flock(lock.handle(), LOCK_SH) == 0);
        // Left torn at its middle, as a log being written can look to a reader.
        QByteArray log = readFile(QDir(settings).filePath("notes.sqlite-wal"));
        const qint64 at = walHeader + 10 * (frameHeader + 4096) + frameHeader + 100;
        log[at] = char(~log[at]);
        QVERIFY(writeFile(QDir(settings).filePath("notes.sqlite-wal"), log));

        const Run list = run(home.path(), closedPortUrl(), {"notes", "list"});
        QCOMPARE(list.status, 0);
        QVERIFY(QDir(settings).entryList({"notes.damaged-*"}, QDir::Dirs).isEmpty());
    }
};

QTEST_MAIN(TestDamagedStore)
#include "test_damagedstore.moc"
