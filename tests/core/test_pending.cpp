// Recordings that did not become notes: kept with their reason for every kind of failure, shown
// as a message, kept across a restart, and retried into exactly one note.
#include "core/failurenotices.h"
#include "core/pendingrecordings.h"
#include "core/pendingretrier.h"
#include "flowfixture.h"

#include <QSignalSpy>
#include <QTcpServer>

Q_DECLARE_METATYPE(ScriptedReply)

namespace {

struct PendingFixture : FlowFixture {
    PendingFixture()
    {
        platform.setTransferTimeout(std::chrono::milliseconds(300));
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
};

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
            << ScriptedReply::json(503, R"({"error":{"message":"engine failed to start"}})")
            << "engine failed to start";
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
        // Archived sound: the note's audio is back in the documents folder.
        QVERIFY(QFile::exists(
            QDir(f.platform.documentsFolder()).filePath(f.state->messages()[0].audioFilename)));
        QVERIFY(!f.state->isProcessing());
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

        f.relay.enqueue("openai-whisper", ScriptedReply::json(503, "{}"));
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
};

QTEST_MAIN(TestPending)
#include "test_pending.moc"
