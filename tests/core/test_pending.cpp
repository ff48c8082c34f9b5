// Recordings that did not become notes: kept with their reason for every kind of failure, shown
// as a message, kept across a restart, and retried into exactly one note.
#include "audio/audiofixtures.h"
#include "audio/wavreader.h"
#include "core/audioimport.h"
#include "core/failurenotices.h"
#include "core/pendingrecordings.h"
#include "core/pendingretrier.h"
#include "core/relaystatus.h"
#include "flowfixture.h"
#include "platform/scheduler.h"
#include "sentaudio.h"
#include "services/relaytransport.h"
#include "support/consolecapture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <numeric>

Q_DECLARE_METATYPE(ScriptedReply)

namespace {

struct PendingFixture : FlowFixture {
    PendingFixture()
    {
        // Short enough for the silent relays of these tests, long enough that a piece sent on a
        // busy machine is never taken for one.
        platform.setTransferTimeout(std::chrono::milliseconds(2000));
        state = std::make_unique<WhisperState>(platform.context()); // with the short timeout
        settle();
    }

    // As when the relay is not running: nothing listens at its address.
    void stopRelay()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        platform.setRelayUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
        state = std::make_unique<WhisperState>(platform.context());
        settle();
    }

    PendingRecordings &pending() const { return *state->pendingRecordings(); }
    QString pendingFolder() const { return QDir(platform.root()).filePath("Pending"); }

    // A recording where the recorder would have left it, sent for transcription.
    QString transcribeFresh(const QString &name = QStringLiteral("REC.wav"))
    {
        const QString file = writeRecording(name);
        state->transcribeRecording(file);
        return file;
    }

    // 400 s of sound with quiet stretches that cut it into three pieces (about 171, 159.5 and
    // 69.5 s), as a file brought in from elsewhere.
    QString longFile()
    {
        const QString path = QDir(platform.root()).filePath("lecture.wav");
        if (!audiofixtures::writeWav(
                path, audiofixtures::soundWithQuiet(400, {{150, 1}, {170, 2}, {330, 1}})))
            return {};
        return path;
    }

    // The .wav files in the documents folder.
    QStringList documentsAudio() const
    {
        return QDir(platform.documentsFolder()).entryList({"*.wav"}, QDir::Files);
    }

    // The samples of each transcription request from the from-th request on.
    QList<qint64> piecesSentSince(qsizetype from) const
    {
        QList<qint64> sent;
        for (qsizetype i = from; i < relay.requests().size(); ++i)
            if (relay.requests()[i].service() == "openai-whisper")
                sent << samplesSent(relay.requests()[i]);
        return sent;
    }

    // Starts over from what is stored, as the next launch would.
    void restart()
    {
        state = std::make_unique<WhisperState>(platform.context());
        settle();
    }
};

// The relay refuses the recording for good (an error status other than busy).
ScriptedReply refusal()
{
    return ScriptedReply::json(500, R"({"error":{"message":"engine failed"}})");
}

// The relay has no room for it now.
ScriptedReply busy()
{
    return ScriptedReply::json(503, R"({"error":{"message":"engine busy"}})");
}

QList<qint64> slice(const std::vector<qint64> &all, int from, int to)
{
    return QList<qint64>(all.begin() + from, all.begin() + to);
}

} // namespace

class TestPending : public QObject {
    Q_OBJECT
private slots:
    // Every kind of failure keeps the recording with its reason, says why in the window and
    // leaves the processing state; a retry once the relay answers makes exactly one note.
    void keptForEachFailureAndRetriedOnce_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("relayStopped");
        QTest::addColumn<bool>("limitReached");
        QTest::addColumn<ScriptedReply>("failure");
        QTest::addColumn<QString>("inMessage");
        QTest::newRow("relay unreachable")
            << "unreachable" << true << false << ScriptedReply() << "could not be reached";
        QTest::newRow("timed out")
            << "timedOut" << false << false << ScriptedReply::silent() << "did not answer in time";
        QTest::newRow("error status, relay's own words")
            << "errorStatus" << false << false
            << ScriptedReply::json(500, R"({"error":{"message":"engine failed to start"}})")
            << "engine failed to start";
        QTest::newRow("error status, no words")
            << "errorStatus" << false << false << ScriptedReply::json(502, "")
            << "could not transcribe";
        QTest::newRow("relay busy")
            << "busy" << false << false << busy() << "retrying: the recording is kept";
        QTest::newRow("unreadable reply")
            << "unreadableReply" << false << false << ScriptedReply::json(200, "<html>")
            << "could not be read";
        QTest::newRow("empty transcript") << "emptyTranscript" << false << false
                                          << FlowFixture::transcriptReply("") << "No speech";
        QTest::newRow("monthly limit")
            << "monthlyLimit" << false << true << ScriptedReply() << "January";
    }

    void keptForEachFailureAndRetriedOnce()
    {
        QFETCH(QString, reason);
        QFETCH(bool, relayStopped);
        QFETCH(bool, limitReached);
        QFETCH(ScriptedReply, failure);
        QFETCH(QString, inMessage);
        PendingFixture f;
        f.state->setArchiveSound(true);
        const QUrl relayUrl = f.relay.url();
        if (relayStopped) {
            f.stopRelay();
        } else if (limitReached) {
            f.platform.settings().setString("LastUsedMonth", "2026/12");
            f.platform.settings().setInt("useCountThisMonth", 1000);
        } else {
            f.relay.enqueue("openai-whisper", failure);
        }
        const QString file = f.transcribeFresh();
        QTRY_COMPARE(f.pending().count(), 1);
        const PendingRecording item = f.pending().items().first();
        QCOMPARE(failures::code(item.reason), reason);
        QCOMPARE(item.timestamp, QStringLiteral("2026-12-13 18:00"));
        // The audio left the place the next recording may overwrite.
        QVERIFY(!QFile::exists(file));
        QVERIFY(QFile::exists(QDir(f.pendingFolder()).filePath(item.audioFilename)));
        QCOMPARE(f.state->failureNotices()->count(), 1);
        QVERIFY2(f.state->failureNotices()->texts().first().contains(inMessage),
                 qPrintable(f.state->failureNotices()->texts().first()));
        QTRY_VERIFY(!f.state->isProcessing());
        QVERIFY(f.state->messages().isEmpty());

        // The relay answers now; pressing Retry twice still makes one note.
        f.platform.settings().setInt("useCountThisMonth", 0);
        if (relayStopped) {
            f.platform.setRelayUrl(relayUrl);
            f.state = std::make_unique<WhisperState>(f.platform.context());
            f.settle();
        }
        ScriptedReply answer = FlowFixture::transcriptReply("kept words");
        answer.delay = std::chrono::milliseconds(100);
        f.relay.enqueue("openai-whisper", answer);
        QVERIFY(f.state->retryPending(item.id));
        QVERIFY(!f.state->retryPending(item.id));
        QVERIFY(f.waitForNotes(1));
        QTest::qWait(150);
        f.settle();
        QCOMPARE(f.state->messages().size(), 1);
        QCOMPARE(f.state->messages()[0].text, QStringLiteral("kept words"));
        QCOMPARE(f.state->messages()[0].timestamp, item.timestamp);
        QCOMPARE(f.pending().count(), 0);
        QVERIFY(!f.state->retryPending(item.id));
        // A transcription went through: the failure message went by itself.
        QVERIFY2(f.state->failureNotices()->count() == 0,
                 qPrintable(f.state->failureNotices()->texts().join(u'|')));
        // Archived sound: the note's audio is back in the documents folder.
        QVERIFY(QFile::exists(
            QDir(f.platform.documentsFolder()).filePath(f.state->messages()[0].audioFilename)));
        QVERIFY(!f.state->isProcessing());
    }

    // An imported file cut into three pieces whose piece `failAt` fails: kept pending with its
    // pieces, the failed one and the texts before it, the documents folder left empty. A retry
    // sends exactly the pieces from the failed one on (a second failure at a later piece moves
    // the stored piece on), and the note is the join of all texts in order.
    void cutFileRetriedFromFailedPiece_data()
    {
        QTest::addColumn<int>("failAt");
        QTest::addColumn<int>("failAgainAt"); // -1: the first retry goes through
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("note");
        const QStringList words{"alpha one", "bravo two", "charlie three"};
        const QString joined = "alpha one bravo two charlie three";
        QTest::newRow("piece 2 fails") << 1 << -1 << words << joined;
        QTest::newRow("piece 3 fails") << 2 << -1 << words << joined;
        QTest::newRow("piece 1 fails: all are sent again") << 0 << -1 << words << joined;
        QTest::newRow("piece 2, then piece 3 on the retry") << 1 << 2 << words << joined;
        QTest::newRow("piece 1, then piece 2 on the retry") << 0 << 1 << words << joined;
        QTest::newRow("chinese, joined without spaces")
            << 1 << -1 << QStringList{"我们今天", "讨论天气", "谢谢"} << "我们今天讨论天气谢谢";
    }

    void cutFileRetriedFromFailedPiece()
    {
        QFETCH(int, failAt);
        QFETCH(int, failAgainAt);
        QFETCH(QStringList, texts);
        QFETCH(QString, note);
        PendingFixture f;
        f.state->setArchiveSound(true);
        const QString source = f.longFile();
        QVERIFY(!source.isEmpty());
        for (int i = 0; i < failAt; ++i)
            f.relay.enqueue("openai-whisper", FlowFixture::transcriptReply(texts[i]));
        f.relay.enqueue("openai-whisper", refusal());

        // The window's path: an import on the state, no screen.
        auto import = std::make_unique<AudioImport>(*f.state, f.platform.clock, source);
        QSignalSpy failed(import.get(), &AudioImport::failed);
        import->start();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 30000);
        const std::vector<qint64> pieces = import->pieceSamples();
        QCOMPARE(pieces.size(), size_t(3));
        QCOMPARE(f.pending().count(), 1);
        PendingRecording item = f.pending().items().first();
        QCOMPARE(import->pendingId(), item.id);
        QCOMPARE(item.reason, FailureKind::errorStatus);
        QCOMPARE(item.source, QStringLiteral("lecture.wav"));
        QCOMPARE(item.timestamp, QStringLiteral("2026-12-13 18:00"));
        QVERIFY(item.pieces);
        QCOMPARE(item.pieces->pieceSamples, pieces);
        QCOMPARE(item.pieces->failedPiece, failAt);
        QCOMPARE(item.pieces->texts, texts.mid(0, failAt));
        QCOMPARE(f.piecesSentSince(0), slice(pieces, 0, failAt + 1));
        QVERIFY2(f.documentsAudio().isEmpty(), qPrintable(f.documentsAudio().join(' ')));
        QCOMPARE(f.state->failureNotices()->count(), 1);
        QVERIFY(f.state->failureNotices()->texts().first().contains("engine failed"));
        QTRY_VERIFY(!f.state->isProcessing());
        import.reset();

        // Kept across a restart; a retry that fails again at a later piece moves the stored
        // piece on and keeps the texts received meanwhile.
        f.restart();
        QCOMPARE(f.pending().items().first().pieces, item.pieces);
        int from = failAt;
        if (failAgainAt >= 0) {
            for (int i = failAt; i < failAgainAt; ++i)
                f.relay.enqueue("openai-whisper", FlowFixture::transcriptReply(texts[i]));
            f.relay.enqueue("openai-whisper", refusal());
            const qsizetype before = f.relay.requests().size();
            QSignalSpy ended(f.state.get(), &WhisperState::pendingRetryEnded);
            QVERIFY(f.state->retryPending(item.id));
            QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 10000);
            QCOMPARE(ended.first().at(1).toBool(), false);
            QCOMPARE(f.piecesSentSince(before), slice(pieces, failAt, failAgainAt + 1));
            f.restart();
            item = f.pending().items().first();
            QCOMPARE(item.pieces->failedPiece, failAgainAt);
            QCOMPARE(item.pieces->texts, texts.mid(0, failAgainAt));
            QCOMPARE(item.pieces->pieceSamples, pieces);
            QVERIFY(f.state->messages().isEmpty());
            from = failAgainAt;
        }

        // The relay answers: exactly the remaining pieces go out, one note of all texts.
        for (int i = from; i < 3; ++i)
            f.relay.enqueue("openai-whisper", FlowFixture::transcriptReply(texts[i]));
        const qsizetype before = f.relay.requests().size();
        QSignalSpy started(f.state.get(), &WhisperState::pendingPieceStarted);
        QVERIFY(f.state->retryPending(item.id));
        QVERIFY(f.waitForNotes(1, 10000));
        QCOMPARE(f.piecesSentSince(before), slice(pieces, from, 3));
        QCOMPARE(started.count(), 3 - from);
        QCOMPARE(started.first().at(1).toInt(), from);
        QCOMPARE(f.state->messages().size(), 1);
        QCOMPARE(f.state->messages()[0].text, note);
        QCOMPARE(f.state->messages()[0].timestamp, item.timestamp);
        QCOMPARE(f.pending().count(), 0);
        // The note keeps the whole converted audio; nothing is left in the pending folder.
        WavInfo info;
        QVERIFY(!WavReader::inspect(
            QDir(f.platform.documentsFolder()).filePath(f.state->messages()[0].audioFilename),
            &info));
        QCOMPARE(info.frames(), std::accumulate(pieces.begin(), pieces.end(), qint64(0)));
        QVERIFY(QDir(f.pendingFolder()).entryList({"*.wav"}, QDir::Files).isEmpty());
        QTRY_VERIFY(!f.state->isProcessing());
    }

    // An index written by hand, as an older version or a crash left it: entries without pieces
    // are single recordings; a cut one goes on from its stored piece; pieces that do not fit the
    // kept audio send nothing and keep the item as unreadable.
    void storedIndexRetried_data()
    {
        QTest::addColumn<QByteArray>("progress"); // extra fields of the entry
        QTest::addColumn<QList<qint64>>("sent");  // samples of each request
        QTest::addColumn<QString>("note");        // empty: no note, kept as unreadable audio
        QTest::newRow("older entry: one recording")
            << QByteArray() << QList<qint64>{40000} << "whole";
        QTest::newRow("cut entry: from the stored piece on")
            << QByteArray(
                   R"(,"pieceSamples":[16000,16000,8000],"failedPiece":1,"pieceTexts":["one"])")
            << QList<qint64>{16000, 8000} << "one two three";
        QTest::newRow("pieces longer than the audio")
            << QByteArray(R"(,"pieceSamples":[16000,32000],"failedPiece":1,"pieceTexts":["a"])")
            << QList<qint64>{} << "";
    }

    void storedIndexRetried()
    {
        QFETCH(QByteArray, progress);
        QFETCH(QList<qint64>, sent);
        QFETCH(QString, note);
        PendingFixture f;
        QVERIFY(QDir().mkpath(f.pendingFolder()));
        QVERIFY(audiofixtures::writeWav(QDir(f.pendingFolder()).filePath("K1.wav"),
                                        audiofixtures::sound(40000)));
        QFile index(QDir(f.pendingFolder()).filePath("index.json"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write(R"([{"id":"K1","timestamp":"2026-01-02 03:04","reason":"unreachable",)"
                    R"("detail":"","audioFilename":"K1.wav")" +
                    progress + "}]");
        index.close();
        f.restart();
        QCOMPARE(f.pending().count(), 1);
        QCOMPARE(f.pending().items().first().pieces.has_value(), !progress.isEmpty());
        f.relay.enqueue("openai-whisper",
                        FlowFixture::transcriptReply(sent.size() == 1 ? "whole" : "two"));
        f.relay.enqueue("openai-whisper", FlowFixture::transcriptReply("three"));

        QSignalSpy ended(f.state.get(), &WhisperState::pendingRetryEnded);
        QVERIFY(f.state->retryPending("K1"));
        QTRY_COMPARE(ended.count(), 1);
        f.settle();
        QCOMPARE(f.piecesSentSince(0), sent);
        QCOMPARE(ended.first().at(1).toBool(), !note.isEmpty());
        if (note.isEmpty()) {
            QCOMPARE(f.pending().count(), 1);
            QCOMPARE(f.pending().items().first().reason, FailureKind::unreadableAudio);
            QCOMPARE(f.pending().items().first().pieces->failedPiece, 1);
            QVERIFY(f.state->messages().isEmpty());
        } else {
            QVERIFY(f.waitForNotes(1));
            QCOMPARE(f.state->messages().first().text, note);
            QCOMPARE(f.state->messages().first().timestamp, QStringLiteral("2026-01-02 03:04"));
            QCOMPARE(f.pending().count(), 0);
        }
    }

    // Audio found in the pending folder without an index entry (a crash between keeping it and
    // writing the index) may be a long import: a retry cuts it like one instead of sending more
    // than a recording may hold, and a piece that fails is remembered.
    void adoptedLongRecordingCutOnRetry()
    {
        PendingFixture f;
        QVERIFY(QDir().mkpath(f.pendingFolder()));
        const QString kept = QDir(f.pendingFolder()).filePath("ADOPTED.wav");
        QVERIFY(audiofixtures::writeWav(
            kept, audiofixtures::soundWithQuiet(400, {{150, 1}, {170, 2}, {330, 1}})));
        f.restart();
        QCOMPARE(f.pending().count(), 1);
        const QString id = f.pending().items().first().id;
        QVERIFY(!f.pending().items().first().pieces);

        f.relay.enqueue("openai-whisper", FlowFixture::transcriptReply("alpha one"));
        f.relay.enqueue("openai-whisper", refusal());
        QSignalSpy ended(f.state.get(), &WhisperState::pendingRetryEnded);
        QVERIFY(f.state->retryPending(id));
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 10000);
        QCOMPARE(ended.first().at(1).toBool(), false);
        const QList<qint64> first = f.piecesSentSince(0);
        QCOMPARE(first.size(), 2);
        f.restart();
        const PendingRecording item = f.pending().items().first();
        QVERIFY(item.pieces);
        QCOMPARE(item.pieces->pieceSamples.size(), size_t(3));
        QCOMPARE(item.pieces->failedPiece, 1);
        QCOMPARE(item.pieces->texts, QStringList{"alpha one"});
        qint64 total = 0;
        for (const qint64 piece : item.pieces->pieceSamples) {
            QVERIFY2(piece <= 180 * 16000, qPrintable(QString::number(piece)));
            total += piece;
        }
        QCOMPARE(total, qint64(400 * 16000));
        QCOMPARE(first, slice(item.pieces->pieceSamples, 0, 2));

        f.relay.enqueue("openai-whisper", FlowFixture::transcriptReply("bravo two"));
        f.relay.enqueue("openai-whisper", FlowFixture::transcriptReply("charlie three"));
        const qsizetype before = f.relay.requests().size();
        QVERIFY(f.state->retryPending(id));
        QVERIFY(f.waitForNotes(1, 10000));
        QCOMPARE(f.piecesSentSince(before), slice(item.pieces->pieceSamples, 1, 3));
        QCOMPARE(f.state->messages().first().text,
                 QStringLiteral("alpha one bravo two charlie three"));
        QCOMPARE(f.pending().count(), 0);
    }

    // An import stopped while it sends its pieces leaves nothing: no converted audio in the
    // documents folder, nothing pending.
    void stoppedImportLeavesNothing_data()
    {
        QTest::addColumn<bool>("cancel"); // else the import goes away (the window closes)
        QTest::newRow("cancelled") << true;
        QTest::newRow("destroyed") << false;
    }

    void stoppedImportLeavesNothing()
    {
        QFETCH(bool, cancel);
        PendingFixture f;
        f.state->setArchiveSound(true);
        ScriptedReply slow = FlowFixture::transcriptReply("too late");
        slow.delay = std::chrono::milliseconds(500);
        f.relay.setDefaultReply(slow);
        auto import = std::make_unique<AudioImport>(*f.state, f.platform.clock, f.longFile());
        QSignalSpy started(import.get(), &AudioImport::pieceStarted);
        import->start();
        QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 30000);
        QCOMPARE(f.documentsAudio().size(), 1); // the converted audio while it works
        if (cancel)
            import->cancel();
        else
            import.reset();
        QVERIFY(f.documentsAudio().isEmpty());
        QTest::qWait(700); // the reply arrives and finds no one
        f.settle();
        QVERIFY(f.documentsAudio().isEmpty());
        QCOMPARE(f.pending().count(), 0);
        QVERIFY(f.state->messages().isEmpty());
    }

    // What the index holds for a cut file is read back as written; entries written before
    // files were cut (no pieces) load as single recordings, and progress that makes no sense
    // never skips a piece.
    void storedProgress_data()
    {
        QTest::addColumn<QByteArray>("entry"); // the fields after id and audioFilename
        QTest::addColumn<bool>("cut");
        QTest::addColumn<int>("failedPiece");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("older index: a single recording")
            << QByteArray(R"("timestamp":"2026-01-02 03:04","reason":"timedOut")") << false << 0
            << QStringList();
        QTest::newRow("cut file")
            << QByteArray(R"("pieceSamples":[100,200,300],"failedPiece":2,"pieceTexts":["a","b"])")
            << true << 2 << QStringList{"a", "b"};
        QTest::newRow("fewer texts than pieces done: asked again")
            << QByteArray(R"("pieceSamples":[100,200,300],"failedPiece":2,"pieceTexts":["a"])")
            << true << 1 << QStringList{"a"};
        QTest::newRow("failed piece past the end")
            << QByteArray(R"("pieceSamples":[100,200],"failedPiece":7,"pieceTexts":["a","b","c"])")
            << true << 1 << QStringList{"a"};
        QTest::newRow("one piece: a single recording")
            << QByteArray(R"("pieceSamples":[100],"failedPiece":0,"pieceTexts":[])") << false << 0
            << QStringList();
        QTest::newRow("a piece of no length")
            << QByteArray(R"("pieceSamples":[100,0],"failedPiece":1,"pieceTexts":["a"])") << false
            << 0 << QStringList();
        QTest::newRow("not a list") << QByteArray(R"("pieceSamples":"100,200","failedPiece":1)")
                                    << false << 0 << QStringList();
    }

    void storedProgress()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, cut);
        QFETCH(int, failedPiece);
        QFETCH(QStringList, texts);
        const std::optional<QList<PendingRecording>> items =
            PendingStore::decode(R"([{"id":"A1","audioFilename":"A1.wav",)" + entry + "}]");
        QVERIFY(items);
        QCOMPARE(items->size(), 1);
        const PendingRecording &item = items->first();
        QCOMPARE(item.pieces.has_value(), cut);
        if (!cut)
            return;
        QCOMPARE(item.pieces->failedPiece, failedPiece);
        QCOMPARE(item.pieces->texts, texts);
        // Written back and read again, unchanged.
        const std::optional<QList<PendingRecording>> again =
            PendingStore::decode(PendingStore::encode(*items));
        QVERIFY(again);
        QCOMPARE(again->first().pieces, item.pieces);
        QCOMPARE(again->first().pieces->pieceSamples, item.pieces->pieceSamples);
    }

    void voiceSearchIsNotKept()
    {
        PendingFixture f;
        f.state->setIsSearching(true);
        f.relay.enqueue("openai-whisper", ScriptedReply::json(503, "{}"));
        f.transcribeFresh();
        QTRY_COMPARE(f.state->failureNotices()->count(), 1);
        QCOMPARE(f.pending().count(), 0);
    }

    // The index survives a restart; audio that reached the folder without its index entry (a
    // crash in between) is adopted; a failed retry keeps the item with its new reason.
    void keptAcrossRestart()
    {
        PendingFixture f;
        f.relay.enqueue("openai-whisper", ScriptedReply::silent());
        f.transcribeFresh();
        QTRY_COMPARE(f.pending().count(), 1);
        const QString id = f.pending().items().first().id;
        QFile orphan(QDir(f.pendingFolder()).filePath("ORPHAN.wav"));
        QVERIFY(orphan.open(QIODevice::WriteOnly));
        orphan.write("RIFF");
        orphan.close();

        f.state = std::make_unique<WhisperState>(f.platform.context());
        f.settle();
        QCOMPARE(f.pending().count(), 2);
        QCOMPARE(f.pending().items()[0].id, id);
        QCOMPARE(f.pending().items()[1].audioFilename, QStringLiteral("ORPHAN.wav"));

        f.relay.enqueue("openai-whisper", ScriptedReply::json(500, "{}"));
        QSignalSpy ended(f.state.get(), &WhisperState::pendingRetryEnded);
        QVERIFY(f.state->retryPending(id));
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(ended.first().at(1).toBool(), false);
        QCOMPARE(f.pending().find(id)->reason, FailureKind::errorStatus);
        QVERIFY(!f.pending().isRetrying(id));

        QVERIFY(f.state->discardPending(id));
        QVERIFY(!f.state->discardPending(id));
        QCOMPARE(f.pending().count(), 1);
        f.state = std::make_unique<WhisperState>(f.platform.context());
        QCOMPARE(f.pending().count(), 1);
        QVERIFY(!QFile::exists(QDir(f.pendingFolder()).filePath(id + ".wav")));
    }

    // Network failures are sent again by themselves when the relay answers, one at a time.
    void networkFailuresRetriedOneAtATime()
    {
        PendingFixture f;
        f.platform.scheduler.setScale(0.001);
        f.relay.enqueue("openai-whisper", ScriptedReply::silent());
        f.relay.enqueue("openai-whisper", ScriptedReply::silent());
        f.relay.enqueue("openai-whisper", FlowFixture::transcriptReply("")); // not a network one
        f.transcribeFresh("A.wav");
        f.transcribeFresh("B.wav");
        f.transcribeFresh("C.wav");
        QTRY_COMPARE(f.pending().count(), 3);

        ScriptedReply slow = FlowFixture::transcriptReply("back again");
        slow.delay = std::chrono::milliseconds(150);
        f.relay.setDefaultReply(slow);
        int most = 0;
        QObject::connect(&f.relay, &FakeRelay::requestReceived,
                         [&] { most = std::max(most, f.pending().retryingCount()); });
        f.state->setAutomaticRetry(true);
        QVERIFY(f.waitForNotes(2, 10000));
        QTRY_COMPARE(f.pending().count(), 1);
        QCOMPARE(f.pending().items().first().reason, FailureKind::emptyTranscript);
        QCOMPARE(most, 1);
        int capabilityProbes = 0;
        int transcriptions = 0;
        for (const RecordedRequest &r : f.relay.requests()) {
            capabilityProbes += r.method == "GET" && r.path.endsWith("/capabilities");
            transcriptions += r.service() == "openai-whisper";
        }
        QVERIFY(capabilityProbes >= 1);
        QCOMPARE(transcriptions, 5);
        QCOMPARE(f.state->messages().size(), 2);
    }

    // A relay that is not there is probed again and again, with growing pauses, however fast
    // each probe fails (here at once, on a later turn, before the probe's timer is deleted).
    void absentRelayProbedUntilTheLongestPause()
    {
        FakePlatform platform;
        PendingRecordings pending(QDir(platform.root()).filePath("Pending"));
        const QString recording = QDir(platform.root()).filePath("REC.wav");
        QVERIFY(audiofixtures::writeWav(recording, audiofixtures::sound(16000)));
        QString error;
        QVERIFY2(pending.keep(recording, "2026-12-14 10:00", FailureKind::unreachable, {}, &error),
                 qPrintable(error));
        RelayTransport network;
        RelayRequestSettings settings;
        settings.baseUrl = RelayAddress("no relay here");
        RelayStatus relay(network, settings);
        const Scheduler scheduler(0.001);
        PendingRetrier retrier(pending, relay, scheduler);
        QSignalSpy wanted(&retrier, &PendingRetrier::retryWanted);
        // 10 + 20 + 40 + 80 + 160 app seconds of pauses: 310 ms.
        QTRY_COMPARE(retrier.pauseSeconds(), PendingRetrier::longestPauseSeconds);
        QCOMPARE(wanted.count(), 0);
    }

    // A busy relay (503, with or without Retry-After) keeps the recording with the reason busy,
    // says so, and the automatic retry tries again, never before the wait the relay asked for,
    // and never gives up, until the relay has room. No failure reads as a reply without a text.
    void busyRelayRetriedUntilItHasRoom()
    {
        PendingFixture f;
        ConsoleCapture console;
        // 1 app second is 10 ms: the back-off starts at 50 ms, a 30 s Retry-After is 300 ms.
        f.platform.scheduler.setScale(0.01);
        ScriptedReply asksToWait = busy();
        asksToWait.headers << qMakePair(QByteArray("Retry-After"), QByteArray("30"));
        // Busy three times (the last without Retry-After), then room.
        f.relay.enqueue("openai-whisper", asksToWait);
        f.relay.enqueue("openai-whisper", asksToWait);
        f.relay.enqueue("openai-whisper", busy());
        f.relay.enqueue("openai-whisper", FlowFixture::transcriptReply("room at last"));
        f.relay.setDefaultReply(ScriptedReply::json(200, R"({"models":[]})"));
        QElapsedTimer clock;
        clock.start();
        QList<qint64> sent; // when each transcription request arrived
        QObject::connect(&f.relay, &FakeRelay::requestReceived, [&] {
            if (f.relay.requests().last().service() == "openai-whisper")
                sent << clock.elapsed();
        });
        f.state->setAutomaticRetry(true);
        f.transcribeFresh();
        QTRY_COMPARE(f.pending().count(), 1);
        QCOMPARE(f.pending().items().first().reason, FailureKind::busy);
        QCOMPARE(f.pending().data(f.pending().index(0), PendingRecordings::ReasonRole).toString(),
                 QStringLiteral("The relay is busy, retrying"));
        const QString notice = f.state->failureNotices()->texts().value(0);
        QVERIFY2(notice.contains("retrying: the recording is kept") &&
                     notice.contains("engine busy"),
                 qPrintable(notice));

        QVERIFY(f.waitForNotes(1, 20000));
        QCOMPARE(f.state->messages().first().text, QStringLiteral("room at last"));
        QTRY_COMPARE(f.pending().count(), 0);
        QCOMPARE(sent.size(), 4);
        // Never before the 30 s the relay asked for (300 ms here).
        QVERIFY2(sent[1] - sent[0] >= 300 && sent[2] - sent[1] >= 300,
                 qPrintable(QString("%1 %2 %3").arg(sent[0]).arg(sent[1]).arg(sent[2])));
        QVERIFY(!console.lines().join('\n').contains("\"text\" member"));
        QTRY_COMPARE(f.state->failureNotices()->count(), 0);
    }
};

QTEST_MAIN(TestPending)
#include "test_pending.moc"
