/*
 * Tests how WhisperState loads, creates, tags, deletes and clears notes against a FakePlatform.
 * Stored notes are seeded through the platform settings under the messages key. Results are
 * checked by reading notes.sqlite directly, so a test sees what was persisted rather than what is
 * in memory. Loading and adding new notes happen on a later event-loop turn, which settle()
 * delivers on demand. ConsoleCapture checks the log lines each path prints, or that it prints
 * none.
 */
#include "core/settingskeys.h"
#include "core/whisperstate.h"
#include "support/consolecapture.h"
#include "support/fakeplatform.h"
#include "support/notes.h"
#include "support/notesdatabase.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// Delivers only the queued method calls posted to this object. Work the state deferred runs now,
// without spinning an event loop.
void settle(QObject *object)
{
    QCoreApplication::sendPostedEvents(object, QEvent::MetaCall);
}

// Creates the folder if needed and writes content, by default the bytes "RIFF". The returned full
// path lets tests check later whether the file still exists.
QString writeFile(const QString &folder, const QString &name, const QByteArray &content = "RIFF")
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

// The stored array, read straight from the database by a connection of its own.
QByteArray storedJson(FakePlatform &platform)
{
    return notesInDatabase(QDir(platform.settingsFolder()).filePath("notes.sqlite"));
}

// A list that fails to decode comes back empty, so through this helper it cannot be told apart
// from an empty store.
QList<Message> storedMessages(FakePlatform &platform)
{
    return decodeMessages(storedJson(platform)).value_or(QList<Message>{});
}

// Fixed timestamp, no hashtags. audio is stored as given, so tests can put any name in it.
Message note(const QString &text, const QString &audio = {})
{
    return makeNote(text, QStringLiteral("2026-12-13 18:00"), std::nullopt, audio);
}

} // namespace

class TestNoteStore : public QObject {
    Q_OBJECT
private slots:
    void freshInstallStartsEmptyAndSilent()
    {
        FakePlatform platform;
        ConsoleCapture console;
        WhisperState state(platform.context());
        settle(&state);
        QVERIFY(state.messages().isEmpty());
        QVERIFY(console.lines().isEmpty());
    }

    // Stored notes are not loaded in the constructor. The list stays empty until the queued load
    // is delivered.
    void storedNotesArriveOnALaterTurn()
    {
        FakePlatform platform;
        const QList<Message> list{note("one"), note("two")};
        platform.settings().setBytes(settingskeys::messages, encodeMessages(list));
        WhisperState state(platform.context());
        QVERIFY(state.messages().isEmpty());
        settle(&state);
        QCOMPARE(state.messages(), list);
    }

    // The state must log the failure, then a second line naming the file where the unreadable
    // bytes were kept aside. The path is taken from that second line after its fixed prefix.
    void undecodableListIsKeptAsideBeforeAnySave()
    {
        FakePlatform platform;
        const QByteArray broken =
            R"([{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","text":"precious"}])";
        platform.settings().setBytes(settingskeys::messages, broken);
        ConsoleCapture console;
        WhisperState state(platform.context());
        settle(&state);
        QVERIFY(state.messages().isEmpty());
        QVERIFY(console.lines().value(0).startsWith("Failed to load and decode messages: "));
        QVERIFY(console.lines().value(1).startsWith("The unreadable notes were kept in "));
        const QString aside =
            console.lines().value(1).mid(QString("The unreadable notes were kept in ").size());

        // The first save after a failed load overwrites the stored value. The aside copy must
        // still hold the original bytes unchanged.
        state.createMessage("new note", "2026-12-13 18:01", {}, std::nullopt);
        settle(&state);
        QCOMPARE(storedMessages(platform).size(), 1); // the save replaced the stored value...
        QFile kept(aside);                            // ...but the old bytes are still there
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), broken);
    }

    void createMessage()
    {
        FakePlatform platform;
        platform.settings().setBool(settingskeys::archiveSound, true);
        WhisperState state(platform.context());
        settle(&state);
        state.setIsProcessing(true);
        // The note is returned at once, with its text converted to the simplified form and the
        // full audio path cut to a bare file name. It joins the list, and becomes
        // createdMessageId, only after settle.
        const Message m = state.createMessage(
            QStringLiteral("我們今天下午去圖書館看書，然後一起吃晚飯。"), "2026-12-13 18:00",
            QDir(platform.documentsFolder()).filePath("ABC.wav"), QStringList{"t"});
        // Returned before it is in the list; processing already over; success feedback given.
        QVERIFY(state.messages().isEmpty());
        // Processing is cleared and one success haptic fires before the list changes.
        QVERIFY(!state.isProcessing());
        QCOMPARE(platform.haptics.successes, 1);
        QVERIFY(!state.createdMessageId());
        QCOMPARE(m.text, QStringLiteral("我们今天下午去图书馆看书，然后一起吃晚饭。"));
        QCOMPARE(m.audioFilename, QStringLiteral("ABC.wav"));
        QVERIFY(!m.isCopied);
        settle(&state);
        QCOMPARE(state.messages(), QList<Message>{m});
        QCOMPARE(state.createdMessageId(), std::optional<QUuid>(m.id));
        QCOMPARE(storedMessages(platform), QList<Message>{m});
    }

    // With archiving off the audio path is dropped. The stored JSON still carries the key, with an
    // empty string.
    void createMessageWithoutArchiveKeepsNoAudio()
    {
        FakePlatform platform;
        platform.settings().setBool(settingskeys::archiveSound, false);
        WhisperState state(platform.context());
        const Message m = state.createMessage("x", "t", "/some/where/output.wav", std::nullopt);
        settle(&state);
        QCOMPARE(m.audioFilename, QString());
        QVERIFY(storedJson(platform).contains("\"audioFilename\":\"\""));
    }

    // Several creations in one turn are appended in call order. createdMessageId ends on the last
    // one.
    void notesOfOneTurnKeepCallOrder()
    {
        FakePlatform platform;
        WhisperState state(platform.context());
        settle(&state);
        const Message a = state.createMessage("a", "t", {}, std::nullopt);
        const Message b = state.createMessage("b", "t", {}, std::nullopt);
        const Message c = state.createMessage("c", "t", {}, std::nullopt);
        settle(&state);
        QCOMPARE(state.messages(), (QList<Message>{a, b, c}));
        QCOMPARE(state.createdMessageId(), std::optional<QUuid>(c.id));
    }

    // Tags are kept exactly as passed, leading space included. The save happens at once, with no
    // settle needed.
    void applyHashtags()
    {
        FakePlatform platform;
        WhisperState state(platform.context());
        settle(&state);
        state.setMessages({note("a"), note("b")});
        const QUuid second = state.messages()[1].id;
        state.applyHashtags(second, {"Travel", " Food"});
        QCOMPARE(state.messages()[1].hashtags, std::optional<QStringList>({"Travel", " Food"}));
        QCOMPARE(storedMessages(platform), state.messages());

        // An empty tag list sets hashtags to nullopt, and the key disappears from the stored JSON.
        state.applyHashtags(second, {});
        QCOMPARE(state.messages()[1].hashtags, std::nullopt);
        QVERIFY(!storedJson(platform).contains("hashtags"));

        // An unknown id changes nothing but still saves what is in memory.
        state.setMessages({note("only in memory")});
        state.applyHashtags(QUuid::createUuid(), {"x"});
        QCOMPARE(storedMessages(platform), state.messages());
    }

    // Deleting the note at index 0 removes its audio file from the documents folder, saves the
    // other two and logs nothing.
    void deleteFirstOfThree()
    {
        FakePlatform platform;
        const QString audio = writeFile(platform.documentsFolder(), "A.wav");
        const QList<Message> list{note("a", "A.wav"), note("b"), note("c")};
        platform.settings().setBytes(settingskeys::messages, encodeMessages(list));
        WhisperState state(platform.context());
        settle(&state);
        ConsoleCapture console;
        state.deleteMessage(0);
        QCOMPARE(state.messages(), list.mid(1));
        QCOMPARE(storedMessages(platform), list.mid(1));
        QVERIFY(!QFile::exists(audio));
        QVERIFY(console.lines().isEmpty());
    }

    void deleteRewritesTheStoredList()
    {
        // The stored list, not the one in memory, is what the delete rewrites.
        FakePlatform platform;
        const QList<Message> stored{note("a"), note("b")};
        platform.settings().setBytes(settingskeys::messages, encodeMessages(stored));
        WhisperState state(platform.context());
        settle(&state);
        state.setMessages({stored[0], stored[1], note("memory only")});
        // The stored list loses its first note. The note that exists only in memory never reaches
        // the store.
        state.deleteMessage(0);
        QCOMPARE(storedMessages(platform), QList<Message>{stored[1]});
    }

    // Both ends just outside the valid range: the count itself, and -1.
    void deleteOutOfRange_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("equal to count") << 2;
        QTest::newRow("negative") << -1;
    }

    void deleteOutOfRange()
    {
        QFETCH(int, index);
        FakePlatform platform;
        const QList<Message> list{note("a"), note("b")};
        platform.settings().setBytes(settingskeys::messages, encodeMessages(list));
        WhisperState state(platform.context());
        settle(&state);
        ConsoleCapture console;
        state.deleteMessage(index);
        // Exactly one log line, and both the memory list and the stored list stay unchanged.
        QCOMPARE(console.lines(), QStringList{"Index out of range for messages array"});
        QCOMPARE(state.messages(), list);
        QCOMPARE(storedMessages(platform), list);
    }

    // An audio file that no longer exists is skipped without any log line.
    void deleteWithAudioAlreadyGoneIsSilent()
    {
        FakePlatform platform;
        platform.settings().setBytes(settingskeys::messages,
                                     encodeMessages({note("a", "GONE.wav")}));
        WhisperState state(platform.context());
        settle(&state);
        ConsoleCapture console;
        state.deleteMessage(0);
        QVERIFY(state.messages().isEmpty());
        QVERIFY(console.lines().isEmpty());
    }

    // A directory named notes.sqlite, holding a foreign file, stands in for the store.
    void deleteWhenStoredListIsUnreadable()
    {
        // Something that is not a database file stands where the notes are stored.
        FakePlatform platform;
        const QString path = QDir(platform.settingsFolder()).filePath("notes.sqlite");
        QVERIFY(QDir().mkpath(path));
        writeFile(path, "garbage", "garbage");
        WhisperState state(platform.context());
        settle(&state);
        state.setMessages({note("a")});
        ConsoleCapture console;
        // The note still leaves memory and the decode failure is logged. The foreign file keeps
        // its bytes.
        state.deleteMessage(0);
        QVERIFY(state.messages().isEmpty());
        QCOMPARE(console.lines(), QStringList{"Failed to decode saved messages from UserDefaults"});
        QFile kept(QDir(path).filePath("garbage"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("garbage"));
    }

    // Names with a separator or a dot component, each of which points outside a bare name in the
    // documents folder.
    void audioNamesThatAreNotBareFileNamesAreNeverDeleted_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << "../victim.txt";
        QTest::newRow("absolute") << "%ROOT%/victim.txt";
        QTest::newRow("subfolder") << "sub/victim.txt";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("dot") << ".";
    }

    void audioNamesThatAreNotBareFileNamesAreNeverDeleted()
    {
        QFETCH(QString, name);
        FakePlatform platform;
        // %ROOT% becomes the platform root, which makes the name an absolute path.
        name.replace("%ROOT%", platform.root());
        const QString victim = writeFile(platform.root(), "victim.txt", "keep me");
        writeFile(QDir(platform.documentsFolder()).filePath("sub"), "victim.txt", "keep me too");
        platform.settings().setBytes(settingskeys::messages, encodeMessages({note("a", name)}));
        WhisperState state(platform.context());
        settle(&state);
        ConsoleCapture console;
        // The note is removed from memory and store, but no file outside a bare name is deleted,
        // and the refusal is logged.
        state.deleteMessage(0);
        QVERIFY(state.messages().isEmpty());
        QVERIFY(storedMessages(platform).isEmpty());
        QVERIFY(QFile::exists(victim));
        QVERIFY(QFile::exists(QDir(platform.documentsFolder()).filePath("sub/victim.txt")));
        QVERIFY(QDir(platform.root()).exists());
        QVERIFY(console.anyStartsWith("Not deleting audio"));
    }

    // Clearing stores an empty array yet leaves audio files in place. A state built after
    // reopenSettings also loads no notes.
    void clearStoresEmptyListAndKeepsAudio()
    {
        FakePlatform platform;
        const QString audio = writeFile(platform.documentsFolder(), "A.wav");
        platform.settings().setBytes(settingskeys::messages, encodeMessages({note("a", "A.wav")}));
        WhisperState state(platform.context());
        settle(&state);
        state.clearMessages();
        QVERIFY(state.messages().isEmpty());
        QCOMPARE(storedJson(platform), QByteArray("[]"));
        QVERIFY(QFile::exists(audio));
        platform.reopenSettings();
        WhisperState relaunched(platform.context());
        settle(&relaunched);
        QVERIFY(relaunched.messages().isEmpty());
    }
};

// Runs the tests with a core application only, no GUI.
QTEST_GUILESS_MAIN(TestNoteStore)
#include "test_notestore.moc"
