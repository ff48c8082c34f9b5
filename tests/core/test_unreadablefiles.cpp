// Files the app reads that are not regular files, and a note store that cannot be read, met by
// the commands as the user runs them: each is refused with one line and a non-zero exit, never
// waited on, and never taken for an empty store.
#include "audio/wavwriter.h"
#include "support/fakerelay.h"
#include "talvioprocess.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

bool makeFifo(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

ScriptedReply transcript(const char *words)
{
    return ScriptedReply::json(200, QByteArray(R"({"text":")") + words + "\"}");
}

// One note made by a transcription the relay answers.
bool makeNote(const QString &home, FakeRelay &relay)
{
    const QString wav = QDir(home).filePath("spoken.wav");
    if (WavWriter::writeFile(wav, WavFormat{}, QByteArray(16000, '\0')))
        return false;
    relay.enqueue("openai-whisper", transcript("a stored note"));
    return run(home, relay.url().toString(), {"transcribe", wav}).status == 0;
}

} // namespace

class TestUnreadableFiles : public QObject {
    Q_OBJECT
private slots:
    // A FIFO where a file is read: the command ends (a hang is status -1 after a minute) with
    // one line naming the file, and exits non-zero.
    void fifoIsRefusedNotRead_data()
    {
        QTest::addColumn<QString>("fifo");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("pending index, notes pending")
            << "Pending/index.json" << QStringList{"notes", "pending"};
        QTest::newRow("pending index, transcribe")
            << "Pending/index.json" << QStringList{"transcribe", "<wav>"};
        QTest::newRow("kept audio, notes retry")
            << "Pending/<id>.wav" << QStringList{"notes", "retry", "<id>"};
        QTest::newRow("database journal, notes list")
            << "settings/notes.sqlite-journal" << QStringList{"notes", "list"};
        QTest::newRow("database WAL index, notes export")
            << "settings/notes.sqlite-shm" << QStringList{"notes", "export", "--format", "json"};
    }

    void fifoIsRefusedNotRead()
    {
        QFETCH(QString, fifo);
        QFETCH(QStringList, arguments);
        QTemporaryDir home;
        FakeRelay relay;
        QVERIFY(makeNote(home.path(), relay));
        const QString id = QStringLiteral("8D14A94E-0E9B-497E-B96E-293A21B0AE1E");
        if (fifo.contains("<id>")) {
            // An index naming the item whose audio is the FIFO.
            QDir().mkpath(home.filePath("Pending"));
            QFile index(home.filePath("Pending/index.json"));
            QVERIFY(index.open(QIODevice::WriteOnly));
            index.write(QJsonDocument(QJsonArray{QJsonObject{{"id", id},
                                                             {"timestamp", "2026-12-14 10:00"},
                                                             {"reason", "unreachable"},
                                                             {"audioFilename", id + ".wav"}}})
                            .toJson());
        }
        fifo.replace("<id>", id);
        QVERIFY(makeFifo(home.filePath(fifo)));
        arguments.replaceInStrings("<id>", id);
        arguments.replaceInStrings("<wav>", home.filePath("spoken.wav"));
        relay.enqueue("openai-whisper", transcript("more words"));

        const Run result = run(home.path(), relay.url().toString(), arguments);
        QVERIFY2(result.status != -1, "the command hung on the FIFO");
        const QString line = fifo.section('/', -1) + "\" is not a regular file";
        QVERIFY2(result.err.contains(line), qPrintable(result.err));
        QCOMPARE(result.err.count(line), 1);
        if (arguments[0] != "transcribe")
            QVERIFY2(result.status != 0, qPrintable(result.err));
    }

    // The usage counters' synced copy is a FIFO: a transcription still makes its note, says
    // once that the counters were not synchronised, and never blocks on it.
    void syncedCountersFifoIsSkipped()
    {
        QTemporaryDir home;
        QTemporaryDir cloud;
        FakeRelay relay;
        QVERIFY(makeFifo(cloud.filePath("talvio-cloud.json")));
        const QString wav = home.filePath("spoken.wav");
        QVERIFY(!WavWriter::writeFile(wav, WavFormat{}, QByteArray(16000, '\0')));
        relay.enqueue("openai-whisper", transcript("counted words"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TALVIO_CLOUD_DIR", cloud.path());
        const Run result =
            Talvio(home.path(), relay.url().toString(), {"transcribe", wav}, {}, environment)
                .finish();
        QVERIFY2(result.status == 0, qPrintable(result.err));
        QVERIFY2(result.err.contains("talvio-cloud.json\" is not a regular file"),
                 qPrintable(result.err));
    }

    // A store that cannot be read is not an empty one: export and search exit 1 with the
    // store's one line and print nothing, and a delete says why rather than "No note".
    void unreadableStoreFailsReaders_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("arguments");
        const QStringList exportJson{"notes", "export", "--format", "json"};
        const QStringList search{"notes", "search", "stored"};
        const QStringList remove{"notes", "delete", "8D14A94E-0E9B-497E-B96E-293A21B0AE1E"};
        for (const char *damage : {"database is a folder", "FIFO at the WAL index"}) {
            QTest::addRow("%s, export", damage) << damage << exportJson;
            QTest::addRow("%s, search", damage) << damage << search;
            QTest::addRow("%s, delete", damage) << damage << remove;
        }
    }

    void unreadableStoreFailsReaders()
    {
        QFETCH(QString, damage);
        QFETCH(QStringList, arguments);
        QTemporaryDir home;
        FakeRelay relay;
        QVERIFY(makeNote(home.path(), relay));
        const QString database = home.filePath("settings/notes.sqlite");
        if (damage == "database is a folder") {
            QVERIFY(QDir().rename(database, database + ".moved"));
            QFile::remove(database + "-wal");
            QFile::remove(database + "-shm");
            QVERIFY(QDir().mkpath(database));
        } else {
            QFile::remove(database + "-shm");
            QVERIFY(makeFifo(database + "-shm"));
        }
        const Run result = run(home.path(), closedPortUrl(), arguments);
        QVERIFY2(result.status == 1, qPrintable(result.err));
        QVERIFY2(result.out.isEmpty(), qPrintable(result.out));
        QCOMPARE(result.err.count('\n'), 1);
        QVERIFY2(result.err.contains("is not a regular file"), qPrintable(result.err));
    }
};

QTEST_MAIN(TestUnreadableFiles)
#include "test_unreadablefiles.moc"
