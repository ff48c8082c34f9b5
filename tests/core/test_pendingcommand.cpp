// The headless commands for kept recordings, run as the user runs them: the real binary against
// the fake relay.
#include "audio/audiofixtures.h"
#include "audio/wavwriter.h"
#include "sentaudio.h"
#include "support/fakerelay.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Outcome of one talvio run: status stays -1 when the process never starts, and is also -1 when it
// crashes, so only a normal exit yields a real exit code.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs talvio while the event loop keeps serving the fake relay.
Run run(const QString &home, const QString &relay, const QStringList &arguments)
{
    QProcess process;
    process.start(TALVIO_BINARY, QStringList{"--home", home, "--relay", relay} + arguments);
    Run result;
    if (!process.waitForStarted())
        return result;
    QElapsedTimer timer;
    timer.start();
    // Polls with qWait instead of waitForFinished so that this process's event loop keeps running;
    // the fake relay lives in this process and would not answer while blocked. A run is given at
    // most 30 seconds.
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 30000)
        QTest::qWait(10);
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// A URL nobody listens on: the port is chosen free by the system and then closed again, so a
// connection to it is refused and talvio reports the relay as unreachable.
QString closedPortUrl()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

// Listing needs no relay, so any URL works here; output that is not a JSON array gives an empty
// array.
QJsonArray pendingOf(const QString &home, const QString &relay)
{
    const Run listed = run(home, relay, {"notes", "pending", "--json"});
    return QJsonDocument::fromJson(listed.out.toUtf8()).array();
}

} // namespace

// Each test gets its own temporary home and relay, so kept recordings from one test never show up
// in another.
class TestPendingCommand : public QObject {
    Q_OBJECT
private slots:
    void failedTranscribeIsKeptThenRetriedOrDiscarded()
    {
        QTemporaryDir home;
        FakeRelay relay;
        const QString wav = home.filePath("spoken.wav");
        QVERIFY(!WavWriter::writeFile(wav, WavFormat{}, QByteArray(16000, '\0')));
        // Both transcriptions go to the closed port, so each one fails and keeps its recording.
        const QString stopped = closedPortUrl();

        // Two failed transcriptions, each kept with its reason.
        for (int i = 0; i < 2; ++i) {
            // The failure gives exit status 1 and nothing on standard output; no note text is
            // printed.
            const Run failed = run(home.path(), stopped, {"transcribe", wav});
            QCOMPARE(failed.status, 1);
            QVERIFY(failed.out.isEmpty());
        }
        QJsonArray pending = pendingOf(home.path(), stopped);
        QCOMPARE(pending.size(), 2);
        for (const QJsonValue &item : pending) {
            const QJsonObject o = item.toObject();
            QCOMPARE(o["reason"].toString(), QStringLiteral("unreachable"));
            QVERIFY(!o["timestamp"].toString().isEmpty());
            // Each kept item's audio sits under Pending in the home, named by its audioFilename.
            QVERIFY(QFile::exists(home.filePath("Pending/" + o["audioFilename"].toString())));
        }
        // Ids are taken in listing order; retry --all goes through them in that order, which the
        // next steps rely on.
        const QString first = pending[0].toObject()["id"].toString();
        const QString second = pending[1].toObject()["id"].toString();

        // An unknown id: one line, non-zero, nothing changed.
        const Run unknown = run(home.path(), stopped, {"notes", "discard", "NO-SUCH-ID"});
        QVERIFY(unknown.status != 0);
        // The error is exactly one line on standard error.
        QCOMPARE(unknown.err.count('\n'), 1);
        QCOMPARE(pendingOf(home.path(), stopped).size(), 2);

        // Retrying all while the relay is busy for one: exit 1, the note printed, the recording
        // kept as busy.
        relay.enqueue("openai-whisper",
                      ScriptedReply::json(200, R"({"text":"back from the relay"})"));
        // Replies are used in the order they are queued: the first retried item (first) gets the
        // text and becomes a note, and the second gets 503 and stays pending.
        relay.enqueue("openai-whisper",
                      ScriptedReply::json(503, R"({"error":{"message":"busy"}})"));
        const Run retried = run(home.path(), relay.url().toString(), {"notes", "retry", "--all"});
        // One failed item out of two is enough to make the whole retry exit 1, even though the
        // other note was made and printed.
        QCOMPARE(retried.status, 1);
        const QStringList lines = retried.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(QJsonDocument::fromJson(lines[0].toUtf8()).object()["text"].toString(),
                 QStringLiteral("back from the relay"));
        pending = pendingOf(home.path(), stopped);
        QCOMPARE(pending.size(), 1);
        QCOMPARE(pending[0].toObject()["id"].toString(), second);
        // A retry that fails again replaces the item's reason, here unreachable becomes busy.
        QCOMPARE(pending[0].toObject()["reason"].toString(), QStringLiteral("busy"));
        Q_UNUSED(first);

        // Discard removes the item and its audio.
        const QString audio =
            home.filePath("Pending/" + pending[0].toObject()["audioFilename"].toString());
        QCOMPARE(run(home.path(), stopped, {"notes", "discard", second}).status, 0);
        QCOMPARE(pendingOf(home.path(), stopped).size(), 0);
        QVERIFY(!QFile::exists(audio));
        // Only the one note made by the retry is left in the list.
        QCOMPARE(run(home.path(), stopped, {"notes", "list"}).out.count('\n'), 1);
    }

    // A long mp3 whose second piece fails: kept with its progress, listed with it, and retried
    // from the failed piece on into one note of all the texts.
    void cutFileRetriedFromItsFailedPiece()
    {
        QTemporaryDir home;
        FakeRelay relay;
        const QString wav = home.filePath("lecture.wav");
        QVERIFY(audiofixtures::writeWav(
            wav, audiofixtures::soundWithQuiet(400, {{150, 1}, {170, 2}, {330, 1}})));
        const QString mp3 = home.filePath("lecture.mp3");
        // Needs the lame encoder on the PATH to turn the wav into mp3.
        QVERIFY(audiofixtures::run("lame", {"--quiet", "-b", "64", wav, mp3}));
        // The words are pasted into the JSON as they are, so they must not contain quotes.
        const auto text = [](const char *words) {
            return ScriptedReply::json(200, QByteArray(R"({"text":")") + words + "\"}");
        };
        relay.enqueue("openai-whisper", text("Welcome to the lecture."));
        // The first piece succeeds and the second gets 503, so transcription stops with piece 3
        // never sent.
        relay.enqueue("openai-whisper", ScriptedReply::json(503, R"({"error":"busy"})"));

        const Run failed = run(home.path(), relay.url().toString(), {"transcribe", mp3});
        QCOMPARE(failed.status, 1);
        QVERIFY(failed.out.isEmpty());
        QVERIFY2(failed.err.contains("Transcription failed (piece 2 of 3)"),
                 qPrintable(failed.err));
        const QJsonArray pending = pendingOf(home.path(), relay.url().toString());
        QCOMPARE(pending.size(), 1);
        const QJsonObject item = pending[0].toObject();
        const QString id = item["id"].toString();
        QVERIFY2(failed.err.contains(id), qPrintable(failed.err));
        QCOMPARE(item["source"].toString(), QStringLiteral("lecture.mp3"));
        // failedPiece counts from zero: 1 is the second piece, the one that got 503.
        QCOMPARE(item["failedPiece"].toInt(), 1);
        QCOMPARE(item["pieceTexts"].toArray(), QJsonArray{"Welcome to the lecture."});
        QList<qint64> pieces;
        for (const QJsonValue &samples : item["pieceSamples"].toArray())
            pieces << qint64(samples.toDouble());
        QCOMPARE(pieces.size(), 3);
        // The recorded length of each piece equals what was actually sent, the failed second
        // request included, so a retry can cut the same pieces again.
        QCOMPARE(pieces.mid(0, 2), (QList<qint64>{samplesSent(relay.requests()[0]),
                                                  samplesSent(relay.requests()[1])}));
        // Nothing of it is left in Documents.
        QVERIFY(QDir(home.filePath("Documents")).entryList({"*.wav"}, QDir::Files).isEmpty());
        const Run listed = run(home.path(), relay.url().toString(), {"notes", "pending"});
        // The listing shows progress as pieces done out of all pieces.
        QVERIFY2(listed.out.contains("lecture.mp3  (1 of 3 pieces done)"), qPrintable(listed.out));

        relay.enqueue("openai-whisper", text("Today: the weather."));
        relay.enqueue("openai-whisper", text("Thank you."));
        const Run retried = run(home.path(), relay.url().toString(), {"notes", "retry", id});
        QVERIFY2(retried.status == 0, qPrintable(retried.err));
        // The retry starts at the failed piece; the first piece's text comes from the kept
        // pieceTexts, not from a new request.
        QVERIFY(!retried.err.contains("piece 1 of 3"));
        QVERIFY2(retried.err.contains("piece 2 of 3\n") && retried.err.contains("piece 3 of 3\n"),
                 qPrintable(retried.err));
        // The three piece texts are joined with single spaces into one note.
        QCOMPARE(QJsonDocument::fromJson(retried.out.toUtf8()).object()["text"].toString(),
                 QStringLiteral("Welcome to the lecture. Today: the weather. Thank you."));
        // Two requests from the failed run plus two from the retry; none is repeated.
        QCOMPARE(relay.requests().size(), 4);
        // The retried pieces have the same lengths as the kept ones.
        QCOMPARE(samplesSent(relay.requests()[2]), pieces[1]);
        QCOMPARE(samplesSent(relay.requests()[3]), pieces[2]);
        QCOMPARE(pendingOf(home.path(), relay.url().toString()).size(), 0);
    }
};

// QTEST_MAIN builds a Qt application, which gives the fake relay the event loop that run keeps
// turning.
QTEST_MAIN(TestPendingCommand)
#include "test_pendingcommand.moc"
