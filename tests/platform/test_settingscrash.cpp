/*
 * Crash-safety tests for FileSettingsStore and NoteStore that run this same binary as a child
 * process. main chooses the mode from its arguments. With --write-forever the child writes until
 * the parent kills it with SIGKILL; the parent then reopens the folder and checks that every value
 * is whole and no announced note is lost. With --write-once the child makes one write of each kind
 * under strace, and the parent reads the trace to check that each rename of a .writing file is
 * followed by an fsync of the store's folder.
 */
#include "core/notestore.h"
#include "platform/filesettingsstore.h"
#include "platform/folders.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

// The child mode: write alternating large values, and notes, as fast as it can until killed.
// After each note's save returns it prints how many notes it has saved.
static int writeForever(const QString &folder)
{
    FileSettingsStore store(folder);
    DirectoryFolders folders(folder, folder, folder);
    NoteStore notes(store, folders);
    // Notes already in the folder are loaded first, so counts keep growing across the parent's
    // rounds, which share one folder.
    QList<Message> list = notes.load().value_or(QList<Message>{});
    // Each value is 4 MiB of one letter, so a torn write would show up as a mix of letters or a
    // wrong size.
    const QByteArray a(4 * 1024 * 1024, 'a');
    const QByteArray b(4 * 1024 * 1024, 'b');
    for (int i = 0;; ++i) {
        // i % 2 alternates the contents, so every write really changes the value on disk.
        store.setBytes("value", i % 2 ? a : b);
        store.setString("text", QString(200000, i % 2 ? u'x' : u'y'));
        Message note;
        note.id = QUuid::createUuid();
        note.text = QString(2000, u'n');
        list.append(note);
        if (!notes.appended(list))
            return 1;
        // The count is printed only after appended returns, so the parent's last line is a count
        // already saved.
        fprintf(stdout, "%lld\n", qlonglong(list.size()));
        fflush(stdout);
    }
}

// The child mode: one write of each kind, to be traced.
static int writeOnce(const QString &folder)
{
    FileSettingsStore store(folder);
    store.setBytes("value", "bytes");
    store.setString("text", "text");
    return 0;
}

class TestSettingsCrash : public QObject {
    Q_OBJECT
private slots:
    void killMidWriteLeavesOldOrNewValue()
    {
        QTemporaryDir dir;
        for (int round = 0; round < 5; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--write-forever", dir.path()});
            QVERIFY(child.waitForStarted());
            QVERIFY(child.waitForReadyRead(20000));
            // The wait grows 20, 35, 50, 65 and 80 ms over the five rounds, so the kill lands at
            // different points of a write.
            QTest::qWait(20 + round * 15);
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());

            const QList<QByteArray> saved = child.readAllStandardOutput().trimmed().split('\n');
            FileSettingsStore store(dir.path());
            const auto bytes = store.bytesValue("value");
            QVERIFY(bytes);
            QCOMPARE(bytes->size(), 4 * 1024 * 1024);
            QVERIFY(bytes->count('a') == bytes->size() || bytes->count('b') == bytes->size());
            const auto text = store.stringValue("text");
            QVERIFY(text);
            QCOMPARE(text->size(), 200000);
            // Every note whose save had returned is there; at most the one in flight is extra.
            DirectoryFolders folders(dir.path(), dir.path(), dir.path());
            NoteStore notes(store, folders);
            const qsizetype stored = notes.load().value_or(QList<Message>{}).size();
            const qsizetype announced = saved.constLast().toLongLong();
            // The one extra note allowed is a save that reached disk before its count was printed.
            QVERIFY2(stored == announced || stored == announced + 1,
                     qPrintable(QStringLiteral("%1 stored, %2 saved").arg(stored).arg(announced)));
        }
    }

    // After each rename the folder is flushed too, or a power cut could lose the rename.
    void everyRenameIsFollowedByAFolderSync()
    {
        const QString strace = QStandardPaths::findExecutable("strace");
        if (strace.isEmpty())
            QSKIP("strace is not installed");
        QTemporaryDir dir;
        const QString trace = QDir(dir.path()).filePath("trace");
        const QString folder = QDir(dir.path()).filePath("store");
        QProcess child;
        // -f follows child processes and -o sends the trace to a file. Only opens, renames and
        // fsyncs are traced.
        child.start(strace,
                    {"-f", "-e", "trace=openat,rename,renameat,renameat2,fsync", "-o", trace,
                     QCoreApplication::applicationFilePath(), "--write-once", folder});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QFile file(trace);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        // fd -> whether it was opened as the store's folder
        QHash<QString, bool> folderFds;
        int renames = 0;
        int pendingRename = 0;
        for (const QString &line : lines) {
            static const QRegularExpression open(
                "openat\\(AT_FDCWD, \"([^\"]*)\", [^)]*O_DIRECTORY[^)]*\\) = (\\d+)");
            static const QRegularExpression sync("fsync\\((\\d+)\\) += 0");
            // A successful rename of a .writing file. A second such rename before a folder sync
            // fails the test.
            if (line.contains("rename") && line.contains(".writing") && line.endsWith("= 0")) {
                QVERIFY2(pendingRename == 0, "a rename not followed by a folder sync");
                ++renames;
                pendingRename = 1;
            } else if (const auto m = open.match(line); m.hasMatch()) {
                // fds are reused, so each directory open overwrites what that fd number meant
                // before.
                folderFds[m.captured(2)] = m.captured(1) == folder;
            } else if (const auto m = sync.match(line); m.hasMatch()) {
                // Only an fsync of an fd opened on the store's own folder clears the pending
                // rename.
                if (folderFds.value(m.captured(1)))
                    pendingRename = 0;
            }
        }
        QCOMPARE(renames, 2); // settings.json and value.bin
        // The last rename must be followed by its folder sync too.
        QCOMPARE(pendingRename, 0);
    }
};

int main(int argc, char **argv)
{
    // The child modes need an application object but must not run the test slots.
    if (argc == 3 && QByteArray(argv[1]) == "--write-once") {
        QCoreApplication app(argc, argv);
        return writeOnce(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && QByteArray(argv[1]) == "--write-forever") {
        QCoreApplication app(argc, argv);
        return writeForever(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestSettingsCrash test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_settingscrash.moc"
