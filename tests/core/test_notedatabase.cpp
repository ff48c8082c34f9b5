// The per-note database under the note list: what each save writes, the import of the list kept
// by earlier versions, damaged databases and rows, several processes on one home, a full disk.
#include "app/commandline.h"
#include "app/desktopplatform.h"
#include "core/messagedecoder.h"
#include "core/notestore.h"
#include "core/settingskeys.h"
#include "core/whisperstate.h"
#include "support/consolecapture.h"
#include "support/fakeplatform.h"
#include "support/notesdatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>
#include <csignal>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {

// Delivers only the queued slot calls already posted to `object`, or to every object when null.
// Work deferred with queued connections runs here without a full event loop. Timers and other
// event types are not processed.
void settle(QObject *object = nullptr)
{
    QCoreApplication::sendPostedEvents(object, QEvent::MetaCall);
}

// Each call draws a new random id, so notes with equal text still compare unequal and are stored
// as separate rows.
Message note(const QString &text)
{
    Message m;
    m.id = QUuid::createUuid();
    m.text = text;
    m.timestamp = QStringLiteral("2026-12-13 18:00");
    return m;
}

// Texts are prefix plus index ("note0", "note1", ...), which lets the tests check order.
QList<Message> notes(int count, const QString &prefix = QStringLiteral("note"))
{
    QList<Message> list;
    for (int i = 0; i < count; ++i)
        list << note(prefix + QString::number(i));
    return list;
}

QString databasePath(const QString &folder)
{
    return QDir(folder).filePath("notes.sqlite");
}

// Reads the rows straight from the database file, bypassing WhisperState. A decode failure gives
// an empty list, so a comparison against a non-empty expectation fails instead of crashing.
QList<Message> storedIn(const QString &folder)
{
    return decodeMessages(notesInDatabase(databasePath(folder))).value_or(QList<Message>{});
}

// An empty array when the file cannot be opened, so missing files compare unequal to any expected
// content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Child process: adds count notes to the home, one save each, as `talvio transcribe` would.
int addNotes(const QString &home, int count, const QString &prefix)
{
    // Each createMessage is followed by a settle, so its save runs before the next note is made.
    // The count of `notesNotSaved` signals becomes the exit code, which the parent expects to be
    // 0.
    DesktopPlatform platform(DataRoot::underHome(home));
    WhisperState state(platform.context());
    settle(&state);
    int failures = 0;
    QObject::connect(&state, &WhisperState::notesNotSaved, [&failures] { ++failures; });
    for (int i = 0; i < count; ++i) {
        state.createMessage(prefix + QString::number(i), "2026-12-13 18:00", {}, std::nullopt);
        settle(&state);
    }
    return failures;
}

// Child process: imports the home's old note list, then reports.
int importOnly(const QString &home)
{
    DesktopPlatform platform(DataRoot::underHome(home));
    // "started" is flushed before WhisperState is built. The parent's waitForReadyRead then
    // returns just as the import is about to begin, and its kill lands before, during or after it.
    fputs("started\n", stdout);
    fflush(stdout);
    WhisperState state(platform.context());
    // Returns without settling. The import is done by the constructor alone, which
    // `undecodableRowIsKeptAsideOnceAndTheRestLoads` relies on as well.
    return 0;
}

} // namespace

class TestNoteDatabase : public QObject {
    Q_OBJECT
private slots:
    // Each kind of change leaves exactly the list in memory stored, after a relaunch too.
    void saveWritesTheDifference_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("append") << "append";
        QTest::newRow("delete") << "delete";
        QTest::newRow("change") << "change";
        QTest::newRow("reorder") << "reorder";
        QTest::newRow("insert in the middle") << "insert";
        QTest::newRow("replace and save") << "replace";
        QTest::newRow("clear") << "clear";
        QTest::newRow("delete, then put back in another place") << "restore";
    }

    // Each row seeds the old note list through the settings bytes, which the first construction
    // imports. It then makes one change and checks memory against the database. A later append and
    // a relaunch must agree with both.
    void saveWritesTheDifference()
    {
        QFETCH(QString, change);
        FakePlatform platform;
        const QList<Message> initial = notes(5);
        platform.settings().setBytes(settingskeys::messages, encodeMessages(initial));
        WhisperState state(platform.context());
        settle(&state);
        QCOMPARE(state.messages(), initial);

        QList<Message> expected = initial;
        if (change == "append") {
            state.createMessage("new", "2026-12-13 19:00", {}, std::nullopt);
            settle(&state);
            expected = state.messages();
            // One created note on top of the five seeded ones.
            QCOMPARE(expected.size(), 6);
        } else if (change == "delete") {
            state.deleteMessage(2);
            expected.removeAt(2);
        } else if (change == "change") {
            // Changes a single stored note by id. Only that note's tags differ afterwards.
            state.applyHashtags(initial[3].id, {"Home"});
            expected[3].hashtags = QStringList{"Home"};
        } else if (change == "reorder") {
            std::reverse(expected.begin(), expected.end());
            // Reorder, insert and replace go through setMessages plus saveMessages. The store must
            // work out the differences from the whole new list, with no per-note call to guide it.
            state.setMessages(expected);
            state.saveMessages();
        } else if (change == "insert") {
            expected.insert(2, note("between"));
            state.setMessages(expected);
            state.saveMessages();
        } else if (change == "replace") {
            expected = {initial[4], note("other"), initial[0]};
            expected[0].text = "edited";
            state.setMessages(expected);
            state.saveMessages();
        } else if (change == "clear") {
            state.clearMessages();
            expected.clear();
        } else if (change == "restore") {
            // Note 1 is deleted and then put back, same id, at the end: `move(1, 4)` turns the
            // order 0,1,2,3,4 into 0,2,3,4,1.
            state.deleteMessage(1);
            expected.move(1, 4);
            state.setMessages(expected);
            state.saveMessages();
        }
        QCOMPARE(state.messages(), expected);
        QCOMPARE(storedIn(platform.settingsFolder()), expected);

        // A later append after any of these still lands at the end.
        const Message last = state.createMessage("last", "t", {}, std::nullopt);
        settle(&state);
        expected.append(state.messages().constLast());
        QCOMPARE(expected.constLast().id, last.id);
        QCOMPARE(storedIn(platform.settingsFolder()), expected);
        // A second WhisperState on the same platform loads from the database, proving the stored
        // order is what survives.
        WhisperState relaunched(platform.context());
        settle(&relaunched);
        QCOMPARE(relaunched.messages(), expected);
    }

    void oldListIsImportedOnceAndKeptBeside()
    {
        FakePlatform platform;
        const QList<Message> list = notes(3);
        platform.settings().setBytes(settingskeys::messages, encodeMessages(list));
        // In FakePlatform the `messages` key lives in this messages.bin file, which is what the
        // import reads.
        const QString old = QDir(platform.settingsFolder()).filePath("messages.bin");
        QVERIFY(QFile::exists(old));
        {
            WhisperState state(platform.context());
            settle(&state);
            QCOMPARE(state.messages(), list);
        }
        // The import removes messages.bin and keeps a `messages.imported-*.json` copy holding the
        // very same bytes.
        QVERIFY(!QFile::exists(old));
        const QStringList kept =
            QDir(platform.settingsFolder()).entryList({"messages.imported-*.json"});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readFile(QDir(platform.settingsFolder()).filePath(kept[0])), encodeMessages(list));
        // A second start reads the database alone: nothing is imported twice.
        platform.reopenSettings();
        WhisperState again(platform.context());
        settle(&again);
        QCOMPARE(again.messages(), list);
        // Only the imported copy matches "messages.*": no new messages.bin was written and no
        // second copy was made.
        QCOMPARE(QDir(platform.settingsFolder()).entryList({"messages.*"}).size(), 1);
    }

    void interruptedImportStartsAgainWithoutLoss()
    {
        QTemporaryDir home;
        // 30000 notes make the import long enough that a kill 0–100 ms after "started" can fall
        // inside the transaction. Rounds stop early once the old file is gone.
        const QList<Message> list = notes(30000);
        {
            DesktopPlatform seed(DataRoot::underHome(home.path()));
            seed.context().settings->setBytes(settingskeys::messages, encodeMessages(list));
        }
        const QString support = QDir(home.path()).filePath("settings");
        const QString old = QDir(home.path()).filePath("settings/messages.bin");
        // Killed at a different moment each round: before, during or after the transaction.
        for (int round = 0; round < 6 && QFile::exists(old); ++round) {
            QProcess child;
            // Runs this same test binary in its `--import` mode, which `main` dispatches to
            // importOnly.
            child.start(QCoreApplication::applicationFilePath(), {"--import", home.path()});
            QVERIFY(child.waitForReadyRead(20000));
            QTest::qWait(round * 20);
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());
            const int stored = int(storedIn(support).size());
            // All or nothing, and the old list stays until the rows are in.
            QVERIFY2(stored == 0 || stored == list.size(), qPrintable(QString::number(stored)));
            if (stored == 0)
                QVERIFY(QFile::exists(old));
        }
        // A final, uninterrupted start must finish whatever the killed rounds left, ending with
        // every note and no old file.
        DesktopPlatform platform(DataRoot::underHome(home.path()));
        WhisperState state(platform.context());
        settle(&state);
        QCOMPARE(state.messages(), list);
        QVERIFY(!QFile::exists(old));
    }

    // A list that cannot be decoded loads as empty on every one of three starts. The settings are
    // reopened before each start, so nothing carries over in memory.
    void undecodableOldListIsMovedAsideOnce()
    {
        FakePlatform platform;
        platform.settings().setBytes(settingskeys::messages, "[{broken");
        for (int start = 0; start < 3; ++start) {
            platform.reopenSettings();
            WhisperState state(platform.context());
            settle(&state);
            QVERIFY(state.messages().isEmpty());
        }
        // Exactly one aside file with the original bytes: the first start moves the list away, and
        // later starts find nothing left to move.
        const QStringList aside =
            QDir(platform.settingsFolder()).entryList({"messages.unreadable-*.json"});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readFile(QDir(platform.settingsFolder()).filePath(aside[0])),
                 QByteArray("[{broken"));
    }

    void damagedDatabaseIsKeptAsideNeverOverwritten()
    {
        FakePlatform platform;
        QDir().mkpath(platform.settingsFolder());
        // The file starts with the SQLite header text and a NUL, then 8 KiB of junk. It looks like
        // a database but cannot be read as one.
        QByteArray damaged = "SQLite format 3";
        damaged.append('\0');
        damaged.append(QByteArray(8192, 'x'));
        {
            QFile file(databasePath(platform.settingsFolder()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        ConsoleCapture console;
        WhisperState state(platform.context());
        settle(&state);
        QVERIFY(state.messages().isEmpty());
        QVERIFY(console.anyStartsWith("The note database could not be read"));
        // The damaged file is renamed to `notes.corrupt-*`, and the console message names that
        // file so a user can find it.
        const QStringList aside = QDir(platform.settingsFolder()).entryList({"notes.corrupt-*"});
        QCOMPARE(aside.size(), 1);
        QVERIFY(console.lines().join('\n').contains(aside[0]));
        // New notes go to a new database; the damaged file is untouched.
        state.createMessage("after", "t", {}, std::nullopt);
        settle(&state);
        QCOMPARE(storedIn(platform.settingsFolder()).size(), 1);
        // New notes go to a fresh database, and the damaged file keeps its exact bytes.
        QCOMPARE(readFile(QDir(platform.settingsFolder()).filePath(aside[0])), damaged);
    }

    void undecodableRowIsKeptAsideOnceAndTheRestLoads()
    {
        FakePlatform platform;
        const QList<Message> list = notes(3);
        platform.settings().setBytes(settingskeys::messages, encodeMessages(list));
        {
            // Built and destroyed without a settle: construction alone imports the seeded list, so
            // the database exists before the raw row is added.
            WhisperState first(platform.context());
        }
        const QByteArray bad = R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","text":"x"})";
        // Adds a row at position 1000 with a random id whose payload the decoder rejects.
        QVERIFY(writeRawNoteRow(databasePath(platform.settingsFolder()), 1000,
                                QUuid::createUuid().toRfc4122(), bad));
        // The first start logs the failure and writes the row to `notes.unreadable-*`. The second
        // start prints nothing, because the row is no longer in the database, while the three good
        // notes load both times.
        for (int start = 0; start < 2; ++start) {
            ConsoleCapture console;
            WhisperState state(platform.context());
            settle(&state);
            QCOMPARE(state.messages(), list);
            if (start == 0) {
                QVERIFY(console.anyStartsWith("Failed to load and decode messages: "));
                QVERIFY(console.anyStartsWith("The unreadable notes were kept in "));
            } else {
                QVERIFY(console.lines().isEmpty());
            }
        }
        const QStringList aside = QDir(platform.settingsFolder()).entryList({"notes.unreadable-*"});
        QCOMPARE(aside.size(), 1);
        // The kept file holds the raw row text followed by one newline.
        QCOMPARE(readFile(QDir(platform.settingsFolder()).filePath(aside[0])), bad + '\n');
        QCOMPARE(storedIn(platform.settingsFolder()), list);
    }

    // The window reads the newest notes first and the older ones slice by slice after; changes
    // made before every slice is in must still leave exactly the list in memory stored.
    void newestFirstLoadingEndsWithTheWholeList_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("none") << "none";
        QTest::newRow("append") << "append";
        QTest::newRow("delete the newest") << "delete";
        QTest::newRow("clear") << "clear";
        QTest::newRow("replace the shown notes") << "replace";
        QTest::newRow("a deletion undone after the older notes came in") << "undo delete";
        QTest::newRow("Clear All undone") << "undo clear";
    }

    void newestFirstLoadingEndsWithTheWholeList()
    {
        QFETCH(QString, change);
        FakePlatform platform;
        const int first = WhisperState::newestNotesFirst;
        // Two full older slices plus a partial slice of 7, so loading needs three more turns after
        // the first.
        const QList<Message> all = notes(first + 2 * WhisperState::olderNotesPerTurn + 7);
        platform.settings().setBytes(settingskeys::messages, encodeMessages(all));
        {
            // Construction alone imports the seeded list before the newest-first instance opens
            // the database.
            WhisperState importing(platform.context());
        }
        WhisperState state(platform.context(), nullptr, WhisperState::NoteLoading::NewestFirst);
        settle(&state);
        // At first only the newest `first` notes are in memory, in stored order.
        QCOMPARE(state.messages(), all.mid(all.size() - first));

        QList<Message> expected = all;
        if (change == "append") {
            state.createMessage("new", "2026-12-13 19:00", {}, std::nullopt);
            settle(&state);
            expected.append(state.messages().constLast());
        } else if (change == "delete") {
            state.deleteMessage(int(state.messages().size() - 1));
            expected.removeLast();
        } else if (change == "clear") {
            state.clearMessages();
            expected.clear();
        } else if (change == "restore") {
            state.deleteMessage(1);
            expected.move(1, 4);
            state.setMessages(expected);
            state.saveMessages();
        } else if (change == "replace") {
            // The shown notes replaced wholesale (as an undo puts notes back): the unread ones
            // stay stored and still come in before them.
            QList<Message> shown = state.messages();
            shown.removeAt(3);
            shown.append(note("added"));
            state.setMessages(shown);
            state.saveMessages();
            // The older notes not yet loaded stay stored ahead of the replaced shown notes.
            expected = all.mid(0, all.size() - first) + shown;
        } else if (change == "undo delete") {
            // Waits until the older slices are in and the deletion applied, so the undo below
            // happens after the older notes arrived, as the row name says.
            state.deleteNotes({state.messages().at(5).id.toString()});
            QTRY_COMPARE(state.messages().size(), all.size() - 1);
            QVERIFY(state.undoDeletion());
        } else if (change == "undo clear") {
            // The clear empties memory at once. The undo must bring back every note, including the
            // slices not yet loaded.
            state.clearMessagesUndoably();
            QCOMPARE(state.messages().size(), 0);
            QVERIFY(state.undoDeletion());
        }
        // The remaining slices arrive over later turns, so the size is polled before the full
        // comparison.
        QTRY_COMPARE(state.messages().size(), expected.size());
        QCOMPARE(state.messages(), expected);
        QCOMPARE(storedIn(platform.settingsFolder()), expected);
        WhisperState relaunched(platform.context());
        settle(&relaunched);
        QCOMPARE(relaunched.messages(), expected);
    }

    void aMessagesSettingDoesNotHideTheNotes()
    {
        FakePlatform platform;
        const QList<Message> list = notes(2);
        platform.settings().setBytes(settingskeys::messages, encodeMessages(list));
        {
            // A user `messages` setting stored as a plain string in settings.json must not be
            // taken for the note list.
            QFile file(QDir(platform.settingsFolder()).filePath("settings.json"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(R"({"messages": "hello", "playSound": true})");
        }
        platform.reopenSettings();
        WhisperState state(platform.context());
        settle(&state);
        QCOMPARE(state.messages(), list);
        state.createMessage("third", "t", {}, std::nullopt);
        settle(&state);
        QCOMPARE(storedIn(platform.settingsFolder()).size(), 3);
        // Saving notes leaves the string setting untouched.
        QCOMPARE(platform.settings().stringValue("messages"), std::optional<QString>("hello"));
    }

    void twoProcessesAddingNotesLoseNone()
    {
        QTemporaryDir home;
        const QList<Message> before = notes(5);
        {
            DesktopPlatform seed(DataRoot::underHome(home.path()));
            seed.context().settings->setBytes(settingskeys::messages, encodeMessages(before));
        }
        // The window, open the whole time.
        DesktopPlatform platform(DataRoot::underHome(home.path()));
        // This instance stays open while the two child processes write to the same home.
        WhisperState window(platform.context());
        settle(&window);
        QCOMPARE(window.messageCount(), 5);

        QProcess a, b;
        // Two children each add 20 notes concurrently while the window adds one. Together with the
        // 5 seeded notes, the total must be 46.
        a.start(QCoreApplication::applicationFilePath(), {"--add", home.path(), "20", "a"});
        b.start(QCoreApplication::applicationFilePath(), {"--add", home.path(), "20", "b"});
        window.createMessage("from the window", "t", {}, std::nullopt);
        settle(&window);
        QVERIFY(a.waitForFinished(60000));
        QVERIFY(b.waitForFinished(60000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);

        const QList<Message> stored = storedIn(QDir(home.path()).filePath("settings"));
        QCOMPARE(stored.size(), 5 + 20 + 20 + 1);
        QCOMPARE(stored.mid(0, 5), before);
        // Each process's notes in the order it made them.
        QStringList fromA, fromB;
        for (const Message &m : stored) {
            // The seeded "noteN" texts and "from the window" start with other letters, so this
            // picks out only the children's notes.
            if (m.text.startsWith('a'))
                fromA << m.text;
            if (m.text.startsWith('b'))
                fromB << m.text;
        }
        QCOMPARE(fromA.size(), 20);
        QCOMPARE(fromA.first(), QStringLiteral("a0"));
        QCOMPARE(fromA.last(), QStringLiteral("a19"));
        QCOMPARE(fromB.size(), 20);
        // The window shows what the others stored, in the stored order.
        QTRY_COMPARE_WITH_TIMEOUT(window.messageCount(), 46, 5000);
        QCOMPARE(window.messages(), stored);
    }

    void fullDiskIsAnErrorAndChangesNothing()
    {
        QTemporaryDir mountPoint;
        // A 4 MB tmpfs gives a disk that can really fill up. Mounting needs root, so the test is
        // skipped otherwise, and the guard detaches the mount on every exit path.
        if (::mount("tmpfs", QFile::encodeName(mountPoint.path()).constData(), "tmpfs", 0,
                    "size=4m") != 0)
            QSKIP("cannot mount a tmpfs here (needs root)");
        const auto unmount = qScopeGuard(
            [&] { ::umount2(QFile::encodeName(mountPoint.path()).constData(), MNT_DETACH); });
        const QString home = mountPoint.path();
        const QList<Message> list = notes(20);
        {
            DesktopPlatform seed(DataRoot::underHome(home));
            seed.context().settings->setBool(settingskeys::playSound, true);
            seed.context().settings->setBytes(settingskeys::messages, encodeMessages(list));
            // Built without a settle so that only the import runs, storing the 20 notes before the
            // disk is filled.
            WhisperState importer(seed.context());
        }
        const QString support = QDir(home).filePath("settings");
        // The app is running when the disk fills up.
        DesktopPlatform platform(DataRoot::underHome(home));
        WhisperState state(platform.context());
        settle(&state);
        QCOMPARE(state.messages(), list);
        {
            // Writes 64 KiB blocks, then single bytes, until a write or flush fails, leaving the
            // filesystem with no free bytes.
            QFile filler(QDir(home).filePath("filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(64 * 1024, 'f');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
            const QByteArray byte(1, 'f');
            while (filler.write(byte) == 1 && filler.flush()) {
            }
        }
        QSignalSpy notSaved(&state, &WhisperState::notesNotSaved);
        ConsoleCapture console;
        // Many notes, since the database may have some free room inside.
        for (int i = 0; i < 200 && notSaved.isEmpty(); ++i) {
            state.createMessage(QString(4000, u'x'), "t", {}, std::nullopt);
            settle(&state);
        }
        QVERIFY(!notSaved.isEmpty());
        QVERIFY(
            notSaved.first().first().toString().startsWith("Failed to encode and save messages: "));
        QVERIFY(console.anyStartsWith("Failed to encode and save messages: "));

        // Settings: the write fails, is signalled, and the old value stays.
        QSignalSpy settingFailed(platform.context().settings, &SettingsStore::writeFailed);
        // A 400000-character value cannot fit on the full disk, so writeFailed fires once. A
        // freshly constructed platform then rereads the file from disk and must still find
        // playSound true.
        platform.context().settings->setString("nativeLanguage", QString(400000, u'y'));
        QCOMPARE(settingFailed.size(), 1);
        QCOMPARE(DesktopPlatform(DataRoot::underHome(home))
                     .context()
                     .settings->boolValue(settingskeys::playSound),
                 std::optional<bool>(true));

        // Commands exit non-zero.
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        DesktopPlatform commandPlatform(DataRoot::underHome(home));
        // The headless `settings set` command must report failure through a non-zero status.
        QCOMPARE(runHeadlessCommand(parseCommandLine({"talvio", "settings", "set", "nativeLanguage",
                                                      QString("Japanese")}),
                                    commandPlatform, outStream, errStream) == 0,
                 false);
        // Whatever was saved before the disk filled is all still there.
        const QList<Message> stored = storedIn(support);
        // Some 4000-character notes may have been saved before space ran out, hence `>=`. The
        // original 20 must still lead the list unchanged.
        QVERIFY(stored.size() >= list.size());
        QCOMPARE(stored.mid(0, list.size()), list);
    }

    // A delete on a full disk with the window holding the store open: a note whose row cannot be
    // removed keeps its audio and the command exits non-zero; a removed one takes its audio.
    void deleteOnFullDiskKeepsNoteAndAudio()
    {
        QTemporaryDir mountPoint;
        if (::mount("tmpfs", QFile::encodeName(mountPoint.path()).constData(), "tmpfs", 0,
                    "size=4m") != 0)
            QSKIP("cannot mount a tmpfs here (needs root)");
        const auto unmount = qScopeGuard(
            [&] { ::umount2(QFile::encodeName(mountPoint.path()).constData(), MNT_DETACH); });
        const QString home = mountPoint.path();
        // This window keeps the store open for the whole test, while the delete runs through a
        // separate command platform.
        DesktopPlatform platform(DataRoot::underHome(home));
        WhisperState window(platform.context());
        settle(&window);
        QVERIFY(QDir().mkpath(QDir(home).filePath("Documents")));
        const QString audio = QDir(home).filePath("Documents/spoken.wav");
        {
            QFile file(audio);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(8000, 'a'));
        }
        // The note records the audio file's path, which the delete command must remove together
        // with the row.
        window.createMessage("spoken", "2026-12-13 18:00", audio, std::nullopt);
        settle(&window);
        QCOMPARE(window.messages().size(), 1);
        const QUuid id = window.messages()[0].id;
        {
            QFile filler(QDir(home).filePath("filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(64 * 1024, 'f');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
            const QByteArray byte(1, 'f');
            while (filler.write(byte) == 1 && filler.flush()) {
            }
        }
        // The window goes on writing while the disk is full, so that no room is left in the WAL.
        for (int i = 0; i < 50; ++i) {
            window.createMessage(QString(4000, u'x'), "t", {}, std::nullopt);
            settle(&window);
        }

        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        DesktopPlatform commandPlatform(DataRoot::underHome(home));
        // A second platform on the same home acts as a separate command-line process running the
        // delete.
        const int status =
            runHeadlessCommand(parseCommandLine({"talvio", "notes", "delete", uuidText(id)}),
                               commandPlatform, outStream, errStream);
        // The filler is removed first so the database can be read for the checks below.
        QVERIFY(QFile::remove(QDir(home).filePath("filler")));
        const QList<Message> stored = storedIn(QDir(home).filePath("settings"));
        const bool noteStays = !stored.isEmpty() && stored.first().id == id;
        // Never a note without its audio: both stay (and the command fails) or both go.
        QCOMPARE(status != 0, noteStays);
        QCOMPARE(QFileInfo::exists(audio), noteStays);
        if (noteStays)
            QCOMPARE(QFileInfo(audio).size(), 8000);
        // Whichever way the delete went, no audio file is left under its temporary ".deleting"
        // name.
        QVERIFY(!QFileInfo::exists(audio + ".deleting"));
    }

    // A delete interrupted between removing the row and removing the audio (the audio is named
    // "*.deleting" meanwhile) is finished at the next start; one interrupted before the row went
    // gets its audio back.
    void interruptedDeletionFinishedAtStart_data()
    {
        QTest::addColumn<bool>("rowRemoved");
        QTest::newRow("row removed") << true;
        QTest::newRow("row still stored") << false;
    }

    void interruptedDeletionFinishedAtStart()
    {
        QFETCH(bool, rowRemoved);
        // The first scope stores a note with audio and, in one row, removes its row directly
        // through NoteStore. The audio is then renamed to ".deleting", as a delete cut off mid-way
        // would leave it.
        QTemporaryDir home;
        const QString audio = home.filePath("Documents/spoken.wav");
        QUuid id;
        {
            DesktopPlatform platform(DataRoot::underHome(home.path()));
            WhisperState state(platform.context());
            settle(&state);
            QVERIFY(QDir().mkpath(home.filePath("Documents")));
            QFile file(audio);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(8000, 'a'));
            file.close();
            state.createMessage("spoken", "2026-12-13 18:00", audio, std::nullopt);
            settle(&state);
            id = state.messages()[0].id;
            if (rowRemoved) {
                NoteStore store(*platform.context().settings, *platform.context().folders);
                QVERIFY(store.removeStored(id));
            }
        }
        QVERIFY(QFile::rename(audio, audio + ".deleting"));

        DesktopPlatform platform(DataRoot::underHome(home.path()));
        WhisperState state(platform.context());
        settle(&state);
        QVERIFY(!QFileInfo::exists(audio + ".deleting"));
        // Next start: with the row gone the audio is deleted; with the row kept the audio gets its
        // old name back and the note loads.
        QCOMPARE(QFileInfo::exists(audio), !rowRemoved);
        QCOMPARE(state.messages().size(), rowRemoved ? 0 : 1);
    }

    void nonRegularFilesAreRefusedNotRead()
    {
        FakePlatform platform;
        QDir().mkpath(platform.settingsFolder());
        QDir().mkpath(platform.settingsFolder());
        // FIFOs stand in the place of both the database and the old list. Opening either one for
        // reading would block the constructor.
        const QString fifo = databasePath(platform.settingsFolder());
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString binFifo = QDir(platform.settingsFolder()).filePath("messages.bin");
        QCOMPARE(::mkfifo(QFile::encodeName(binFifo).constData(), 0600), 0);
        ConsoleCapture console;
        WhisperState state(platform.context()); // would block on either FIFO if it read them
        settle(&state);
        QVERIFY(state.messages().isEmpty());
        // Neither path is read, the notes load as empty, and the console explains why.
        QVERIFY(console.anyStartsWith("Notes not read: "));
        QSignalSpy notSaved(&state, &WhisperState::notesNotSaved);
        state.createMessage("x", "t", {}, std::nullopt);
        settle(&state);
        // Saving refuses to write to the FIFO: exactly one `notesNotSaved`, and the path stays a
        // FIFO rather than being replaced by a regular file.
        QCOMPARE(notSaved.size(), 1);
        QFileInfo info(fifo);
        QVERIFY(info.exists() && !info.isFile());
    }
};

// The same binary serves as the test runner and as its own child processes. Five arguments
// starting with `--add` run addNotes, three starting with `--import` run importOnly, and anything
// else runs the tests.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The count is parsed with toInt, so text that is not a number gives 0 and the child adds no
    // notes.
    if (argc == 5 && QByteArray(argv[1]) == "--add")
        return addNotes(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(),
                        QString::fromLocal8Bit(argv[4]));
    if (argc == 3 && QByteArray(argv[1]) == "--import")
        return importOnly(QString::fromLocal8Bit(argv[2]));
    TestNoteDatabase test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_notedatabase.moc"
