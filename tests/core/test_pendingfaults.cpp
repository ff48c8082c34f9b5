// Kept recordings under faults, run as the user runs the commands (the real binary against the
// fake relay): a full disk, two retries of one item at once, retries killed at every step, and
// a retry after one that stored its note but was killed before letting the item go.
#include "app/desktopplatform.h"
#include "audio/wavwriter.h"
#include "core/message.h"
#include "core/notestore.h"
#include "core/pendingstore.h"
#include "support/fakerelay.h"
#include "talvioprocess.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/mount.h>

namespace {

QJsonArray pendingOf(const QString &home)
{
    return QJsonDocument::fromJson(
               run(home, closedPortUrl(), {"notes", "pending", "--json"}).out.toUtf8())
        .array();
}

QJsonArray notesOf(const QString &home)
{
    return QJsonDocument::fromJson(
               run(home, closedPortUrl(), {"notes", "list", "--json"}).out.toUtf8())
        .array();
}

ScriptedReply transcript(const char *words)
{
    return ScriptedReply::json(200, QByteArray(R"({"text":")") + words + "\"}");
}

ScriptedReply chatReply(const char *content)
{
    const QJsonObject choice{{"index", 0},
                             {"message", QJsonObject{{"role", "assistant"}, {"content", content}}},
                             {"finish_reason", "stop"}};
    return ScriptedReply::json(
        200, QJsonDocument(QJsonObject{{"choices", QJsonArray{choice}}}).toJson());
}

// One recording kept pending (its transcription could not reach the relay); its id.
QString keepOne(const QString &home)
{
    const QString wav = QDir(home).filePath("spoken.wav");
    if (WavWriter::writeFile(wav, WavFormat{}, QByteArray(16000, '\0')))
        return {};
    if (run(home, closedPortUrl(), {"transcribe", wav}).status != 1)
        return {};
    QFile::remove(wav);
    const QJsonArray pending = pendingOf(home);
    return pending.size() == 1 ? pending[0].toObject()["id"].toString() : QString();
}

ScriptedReply unanswered()
{
    ScriptedReply reply;
    reply.ending = ScriptedReply::Ending::neverAnswer;
    return reply;
}

ScriptedReply delayed(ScriptedReply reply, std::chrono::milliseconds delay)
{
    reply.delay = delay;
    return reply;
}

// A 4 MiB tmpfs of its own, to fill up; mounting needs root.
struct SmallDisk {
    SmallDisk()
    {
        mounted = ::mount("tmpfs", QFile::encodeName(point.path()).constData(), "tmpfs", 0,
                          "size=4m") == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            ::umount2(QFile::encodeName(point.path()).constData(), MNT_DETACH);
    }
    QString path() const { return point.path(); }

    QTemporaryDir point;
    bool mounted = false;
};

// Fills the file system holding folder to the last byte.
bool fill(const QString &folder)
{
    QFile filler(QDir(folder).filePath("filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(64 * 1024, 'f');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    const QByteArray byte(1, 'f');
    while (filler.write(byte) == 1 && filler.flush()) {
    }
    return true;
}

} // namespace

class TestPendingFaults : public QObject {
    Q_OBJECT
private slots:
    // On a full disk nothing is lost and nothing claims success: the retry keeps its item with
    // its audio and its index, and exits 1. Once there is room again the same retry makes its
    // note.
    void retryOnFullDiskKeepsTheItemAndFails()
    {
        SmallDisk disk;
        if (!disk.mounted)
            QSKIP("cannot mount a tmpfs here (needs root)");
        const QString home = disk.path();
        FakeRelay relay;
        const QString id = keepOne(home);
        QVERIFY(!id.isEmpty());
        QVERIFY(fill(home));

        relay.enqueue("openai-whisper", transcript("kept words"));
        const Run retried = run(home, relay.url().toString(), {"notes", "retry", id});
        QCOMPARE(retried.status, 1);
        QVERIFY(retried.out.isEmpty());
        const QJsonArray pending = pendingOf(home);
        QCOMPARE(pending.size(), 1);
        QCOMPARE(pending[0].toObject()["id"].toString(), id);
        QVERIFY(QFileInfo(QDir(home).filePath("Pending/index.json")).size() > 0);
        QVERIFY(QFileInfo(QDir(home).filePath("Pending/" + id + ".wav")).size() > 44);

        QVERIFY(QFile::remove(QDir(home).filePath("filler")));
        QVERIFY(notesOf(home).isEmpty());
        relay.enqueue("openai-whisper", transcript("kept words"));
        const Run again = run(home, relay.url().toString(), {"notes", "retry", id});
        QVERIFY2(again.status == 0, qPrintable(again.err));
        QCOMPARE(notesOf(home).size(), 1);
        QVERIFY(pendingOf(home).isEmpty());
    }

    // An export to a full disk exits 1 with one line, and a file it would replace stays as it
    // was.
    void exportToFullDiskFails_data()
    {
        QTest::addColumn<bool>("toStandardOutput");
        QTest::newRow("--out FILE") << false;
        QTest::newRow("standard output redirected") << true;
    }

    void exportToFullDiskFails()
    {
        QFETCH(bool, toStandardOutput);
        SmallDisk disk;
        if (!disk.mounted)
            QSKIP("cannot mount a tmpfs here (needs root)");
        QTemporaryDir home;
        FakeRelay relay;
        const QString spoken = home.filePath("spoken.wav");
        QVERIFY(!WavWriter::writeFile(spoken, WavFormat{}, QByteArray(16000, '\0')));
        relay.enqueue("openai-whisper", transcript("words to export"));
        QCOMPARE(run(home.path(), relay.url().toString(), {"transcribe", spoken}).status, 0);
        const QString exported = QDir(disk.path()).filePath("notes.md");
        {
            QFile before(exported);
            QVERIFY(before.open(QIODevice::WriteOnly));
            before.write("earlier export\n");
        }
        QVERIFY(fill(disk.path()));

        const QStringList arguments{"notes", "export", "--format", "md"};
        const Run result =
            toStandardOutput
                ? Talvio(home.path(), closedPortUrl(), arguments, exported + ".out").finish()
                : run(home.path(), closedPortUrl(), arguments + QStringList{"--out", exported});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err.count('\n'), 1);
        QFile after(exported);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), QByteArray("earlier export\n"));
    }

    // While one process retries an item, a second retry of it is told so and sends nothing; a
    // killed retry lets its claim go with it, and the next one makes the note.
    void secondRetryIsToldItIsInProgress()
    {
        QTemporaryDir home;
        FakeRelay relay;
        const QString id = keepOne(home.path());
        QVERIFY(!id.isEmpty());
        relay.enqueue("openai-whisper", unanswered());
        Talvio first(home.path(), relay.url().toString(), {"notes", "retry", id});
        QVERIFY(relay.waitForRequests(1, std::chrono::seconds(30)));

        const Run second = run(home.path(), relay.url().toString(), {"notes", "retry", id});
        QCOMPARE(second.status, 1);
        QCOMPARE(second.err, id + ": a retry of it is in progress\n");
        QCOMPARE(relay.requests().size(), 1);

        first.killNow();
        relay.enqueue("openai-whisper", transcript("kept words"));
        const Run third = run(home.path(), relay.url().toString(), {"notes", "retry", id});
        QVERIFY2(third.status == 0, qPrintable(third.err));
        QCOMPARE(notesOf(home.path()).size(), 1);
        QVERIFY(pendingOf(home.path()).isEmpty());
    }

    // Two retries started together, of one item or of all: each kept recording becomes exactly
    // one note, and every process keeps the others' changes to the list.
    void concurrentRetriesMakeOneNoteEach_data()
    {
        QTest::addColumn<QStringList>("firstArguments");
        QTest::addColumn<bool>("secondRetriesAll");
        QTest::newRow("one id twice") << QStringList{"retry", "<first>"} << false;
        QTest::newRow("all and one id") << QStringList{"retry", "--all"} << false;
        QTest::newRow("all twice") << QStringList{"retry", "--all"} << true;
    }

    void concurrentRetriesMakeOneNoteEach()
    {
        QFETCH(QStringList, firstArguments);
        QFETCH(bool, secondRetriesAll);
        QTemporaryDir home;
        FakeRelay relay;
        const QString first = keepOne(home.path());
        QVERIFY(!first.isEmpty());
        const QString wav = home.filePath("second.wav");
        QVERIFY(!WavWriter::writeFile(wav, WavFormat{}, QByteArray(16000, '\0')));
        QCOMPARE(run(home.path(), closedPortUrl(), {"transcribe", wav}).status, 1);
        QCOMPARE(pendingOf(home.path()).size(), 2);
        relay.setDefaultReply(delayed(transcript("kept words"), std::chrono::milliseconds(200)));

        firstArguments.replaceInStrings("<first>", first);
        for (int round = 0; round < 3; ++round) {
            Talvio a(home.path(), relay.url().toString(), QStringList{"notes"} + firstArguments);
            Talvio b(home.path(), relay.url().toString(),
                     {"notes", "retry", secondRetriesAll ? QStringLiteral("--all") : first});
            a.finish();
            b.finish();
        }
        const QJsonArray notes = notesOf(home.path());
        const int expected = firstArguments.contains("--all") || secondRetriesAll ? 2 : 1;
        QCOMPARE(notes.size(), expected);
        QCOMPARE(pendingOf(home.path()).size(), 2 - expected);
    }

    // A retry killed at any step (while its transcription or its chat request is out, or just
    // after an answer came back) leaves either its item pending with its audio or its stored
    // note; the next retry then makes exactly one note in all. In the chat mode with sound not
    // archived, the kept audio is the only copy of the recording.
    void killedRetryLosesAndDoublesNothing_data()
    {
        QTest::addColumn<bool>("chatMode");
        QTest::addColumn<int>("killAtRequest");
        QTest::addColumn<int>("afterMs");
        for (const int after : {0, 2, 10, 40, 150}) {
            QTest::addRow("plain, transcription sent +%d ms", after) << false << 1 << after;
            QTest::addRow("chat, transcription sent +%d ms", after) << true << 1 << after;
            QTest::addRow("chat, chat request sent +%d ms", after) << true << 2 << after;
        }
    }

    void killedRetryLosesAndDoublesNothing()
    {
        QFETCH(bool, chatMode);
        QFETCH(int, killAtRequest);
        QFETCH(int, afterMs);
        QTemporaryDir home;
        FakeRelay relay;
        if (chatMode) {
            QCOMPARE(
                run(home.path(), closedPortUrl(), {"settings", "set", "improveExpression", "true"})
                    .status,
                0);
            QCOMPARE(run(home.path(), closedPortUrl(), {"settings", "set", "archiveSound", "false"})
                         .status,
                     0);
        }
        const QString id = keepOne(home.path());
        QVERIFY(!id.isEmpty());
        relay.enqueue("openai-whisper", transcript("kept words"));
        relay.enqueue("openai-gpt", chatReply(R"({"improvedResult":"Kept words."})"));
        {
            Talvio killed(home.path(), relay.url().toString(), {"notes", "retry", id});
            // Killed afterMs after the killAtRequest-th request arrived at the relay.
            QVERIFY(relay.waitForRequests(killAtRequest, std::chrono::seconds(30)));
            QElapsedTimer since;
            since.start();
            while (since.elapsed() < afterMs && killed.process.state() != QProcess::NotRunning)
                QTest::qWait(1);
            killed.killNow();
        }
        const QJsonArray left = pendingOf(home.path());
        if (!left.isEmpty()) {
            QCOMPARE(left.size(), 1);
            QVERIFY(QFileInfo(
                        home.filePath("Pending/" + left[0].toObject()["audioFilename"].toString()))
                        .size() > 44);
            relay.enqueue("openai-whisper", transcript("kept words"));
            relay.enqueue("openai-gpt", chatReply(R"({"improvedResult":"Kept words."})"));
            const Run again = run(home.path(), relay.url().toString(), {"notes", "retry", id});
            QVERIFY2(again.status == 0, qPrintable(again.err));
        }
        QCOMPARE(notesOf(home.path()).size(), 1);
        QVERIFY(pendingOf(home.path()).isEmpty());
    }

    // A retry that stored its note but was killed before letting the item go: the next retry
    // finds the note by the item's id, sends nothing and makes no second note, and moves the
    // kept audio to where the note names it.
    void retryAfterStoredNoteMakesNoSecond()
    {
        QTemporaryDir home;
        FakeRelay relay;
        const QString id = keepOne(home.path());
        QVERIFY(!id.isEmpty());
        const QJsonObject item = pendingOf(home.path())[0].toObject();
        Message stored;
        stored.id = QUuid(id);
        stored.text = QStringLiteral("kept words");
        stored.timestamp = item["timestamp"].toString();
        stored.audioFilename = item["audioFilename"].toString();
        {
            DesktopPlatform platform(DataRoot::underHome(home.path()));
            NoteStore store(*platform.context().settings, *platform.context().folders);
            QVERIFY(store.appended({stored}));
        }

        const Run retried = run(home.path(), relay.url().toString(), {"notes", "retry", id});
        QVERIFY2(retried.status == 0, qPrintable(retried.err));
        QCOMPARE(QJsonDocument::fromJson(retried.out.toUtf8()).object()["id"].toString(), id);
        QCOMPARE(relay.requests().size(), 0);
        QCOMPARE(notesOf(home.path()).size(), 1);
        QVERIFY(pendingOf(home.path()).isEmpty());
        QVERIFY(QFileInfo(home.filePath("Documents/" + stored.audioFilename)).size() > 44);
        QVERIFY(!QFileInfo::exists(home.filePath("Pending/" + stored.audioFilename)));
    }
};

QTEST_MAIN(TestPendingFaults)
#include "test_pendingfaults.moc"
