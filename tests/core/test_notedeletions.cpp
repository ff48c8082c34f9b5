// Undoable deletion: the notes leave the list and the store at once and come back exactly on
// undo; their audio files stay until the undo time is over (or the app quits).
#include "core/whisperstate.h"
#include "support/fakeplatform.h"
#include "support/notes.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// Delivers the queued meta-call events posted so far without running an event loop, so anything a
// WhisperState queued while it was being built has run before the test reads its messages.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// Five notes with tags and times; notes 1, 2 and 4 keep audio in the documents folder.
QList<Message> fiveNotes(const QString &documents)
{
    // Worked case: i % 3 == 0 leaves notes 0 and 3 without audio, so notes 1, 2 and 4 get
    // note1.wav, note2.wav and note4.wav; odd i gives tags, so only notes 1 and 3 carry tag1 and
    // tag3; the times run from 18:00 to 18:04.
    QList<Message> list;
    for (int i = 0; i < 5; ++i) {
        const QString audio = i % 3 == 0 ? QString() : QStringLiteral("note%1.wav").arg(i);
        const std::optional<QStringList> tags =
            i % 2 ? std::optional<QStringList>(QStringList{QStringLiteral("tag%1").arg(i)})
                  : std::nullopt;
        list << makeNote(QStringLiteral("note %1").arg(i),
                         QStringLiteral("2026-12-13 18:0%1").arg(i), tags, audio);
        if (!audio.isEmpty()) {
            // The fake documents folder may not exist yet, so it is created before each file is
            // written.
            QDir().mkpath(documents);
            QFile file(QDir(documents).filePath(audio));
            // Four bytes are written so the file exists; only its presence is checked later, never
            // its content.
            file.open(QIODevice::WriteOnly);
            file.write("RIFF");
        }
    }
    return list;
}

bool audioExists(const QString &documents, const Message &note)
{
    return QFile::exists(QDir(documents).filePath(note.audioFilename));
}

// A second WhisperState on the same context reads the store as a new launch would, so the result
// shows what was saved, not what the live state holds in memory.
QList<Message> storedNotes(FakePlatform &platform)
{
    WhisperState fresh(platform.context());
    settle();
    return fresh.messages();
}

} // namespace

class TestNoteDeletions : public QObject {
    Q_OBJECT
private slots:
    void undoBringsBackExactlyWhatWasDeleted_data()
    {
        QTest::addColumn<QList<int>>("deleted");
        QTest::addColumn<bool>("clearAll");
        // Values are indices into fiveNotes; the three-note row lists them out of order, so undo
        // must put notes back at their old places whatever order the ids came in.
        QTest::newRow("one in the middle") << QList<int>{2} << false;
        QTest::newRow("first and last") << QList<int>{0, 4} << false;
        QTest::newRow("a selection of three") << QList<int>{3, 1, 2} << false;
        QTest::newRow("Clear All") << QList<int>{0, 1, 2, 3, 4} << true;
    }

    void undoBringsBackExactlyWhatWasDeleted()
    {
        QFETCH(QList<int>, deleted);
        QFETCH(bool, clearAll);
        FakePlatform platform;
        const QString documents = platform.documentsFolder();
        const QList<Message> before = fiveNotes(documents);
        {
            // The inner scope destroys this state before the final checks, which then show what is
            // left stored and on disk after it is gone.
            WhisperState state(platform.context());
            state.setMessages(before);
            state.saveMessages();

            QStringList ids;
            // These ids have no braces, while the other tests pass braced ids, so deleteNotes is
            // run with both forms.
            for (int i : deleted)
                ids << before[i].id.toString(QUuid::WithoutBraces);
            if (clearAll)
                state.clearMessagesUndoably();
            else
                state.deleteNotes(ids);
            // For "first and last", 5 - 2 leaves 3 notes; for Clear All, none.
            QCOMPARE(state.messageCount(), int(before.size() - deleted.size()));
            QVERIFY(state.deletions()->canUndo());
            QCOMPARE(state.deletions()->latestCount(), int(deleted.size()));
            // Gone from the store at once; the audio is still there.
            QCOMPARE(storedNotes(platform).size(), before.size() - deleted.size());
            for (const Message &note : before)
                if (!note.audioFilename.isEmpty())
                    QVERIFY(audioExists(documents, note));

            QVERIFY(state.undoDeletion());
            // Compared with == against the list as given, so order, text, tags, times and audio
            // names must all match.
            QCOMPARE(state.messages(), before);
            QVERIFY(!state.deletions()->canUndo());
            // Only one deletion was pending, so a second undo has nothing to act on and reports
            // false.
            QVERIFY(!state.undoDeletion());
        }
        // Stored as they were (a new launch reads the same list), audio kept for good.
        QCOMPARE(storedNotes(platform), before);
        for (const Message &note : before)
            if (!note.audioFilename.isEmpty())
                QVERIFY(audioExists(documents, note));
    }

    void audioGoesOnlyWhenTheUndoTimeIsOver()
    {
        FakePlatform platform;
        // With an 8 s undo time, each deletion's window lasts about 160 ms here, and qWait(80) is
        // half of it.
        platform.scheduler.setScale(0.02); // 8 s pass in 160 ms
        const QString documents = platform.documentsFolder();
        const QList<Message> before = fiveNotes(documents);
        WhisperState state(platform.context());
        state.setMessages(before);
        state.saveMessages();

        state.deleteNotes({before[1].id.toString()});
        QTest::qWait(80);
        QVERIFY(audioExists(documents, before[1]));
        // A second deletion is undone on its own; the first keeps its own time.
        state.deleteNotes({before[2].id.toString()});
        QTRY_VERIFY(!audioExists(documents, before[1]));
        QVERIFY(audioExists(documents, before[2]));
        // Undo acts only on the latest deletion; the first is already final and stays deleted.
        QVERIFY(state.undoDeletion());
        QCOMPARE(state.messageCount(), 4);
        QVERIFY(state.messages().contains(before[2]));
        QVERIFY(!state.messages().contains(before[1]));
        QVERIFY(!state.deletions()->canUndo());
        // 250 ms is longer than the window, so a timer left over from the undone deletion would
        // already have removed the file.
        QTest::qWait(250);
        QVERIFY(audioExists(documents, before[2])); // undone: never removed

        // This deletion is left to run out: canUndo turns false when its time ends, the audio is
        // gone and undo no longer succeeds.
        state.deleteNotes({before[4].id.toString()});
        QTRY_VERIFY(!state.deletions()->canUndo());
        QVERIFY(!audioExists(documents, before[4]));
        QVERIFY(!state.undoDeletion());
    }

    void quitEndsTheUndoTime_data()
    {
        QTest::addColumn<bool>("clearAll");
        QTest::newRow("deleted notes") << false;
        QTest::newRow("Clear All keeps the recordings") << true;
    }

    void quitEndsTheUndoTime()
    {
        QFETCH(bool, clearAll);
        FakePlatform platform;
        const QString documents = platform.documentsFolder();
        const QList<Message> before = fiveNotes(documents);
        {
            WhisperState state(platform.context());
            state.setMessages(before);
            state.saveMessages();
            if (clearAll)
                state.clearMessagesUndoably();
            else
                state.deleteNotes({before[1].id.toString(), before[4].id.toString()});
            // The audio is still there before the state goes away, so its absence afterwards comes
            // from the destruction alone.
            QVERIFY(audioExists(documents, before[1]));
        }
        QCOMPARE(audioExists(documents, before[1]), clearAll);
        QCOMPARE(audioExists(documents, before[4]), clearAll);
        QVERIFY(audioExists(documents, before[2])); // not deleted
        // Deleting notes 1 and 4 leaves 3 of 5 stored; Clear All leaves none.
        QCOMPARE(storedNotes(platform).size(), clearAll ? 0 : 3);
    }
};

QTEST_MAIN(TestNoteDeletions)
#include "test_notedeletions.moc"
