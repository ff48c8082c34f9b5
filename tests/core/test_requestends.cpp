// How requests end when they overlap or come late: the processing flag after the last reply,
// the kept file of each spoken reply, a permission answer after the user stopped, and a file
// the player cannot decode.
#include "audio/wavwriter.h"
#include "core/failurenotices.h"
#include "flowfixture.h"
#include "platform/audioplayer.h"

#include <QSignalSpy>

namespace {

QString silentWav(const QString &folder, double seconds)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath("source.wav");
    WavWriter::writeFile(path, WavFormat{}, QByteArray(qsizetype(seconds * 16000) * 2, '\0'));
    return path;
}

} // namespace

class TestRequestEnds : public QObject {
    Q_OBJECT
private slots:
    // Plain mode with Hashtag: the second transcription fails while the first note's topic
    // request is still out; the topic reply, the last to end, brings the flag down.
    void topicReplyEndsProcessing()
    {
        FlowFixture f;
        f.state->setNoteHashTag(true);
        ScriptedReply slowTopic = FlowFixture::chatReply("Travel");
        slowTopic.delay = std::chrono::milliseconds(300);
        f.relay.enqueue("openai-gpt", slowTopic);
        f.relay.enqueue("openai-whisper", FlowFixture::transcriptReply("first"));
        f.relay.enqueue("openai-whisper", ScriptedReply::json(500, "{}"));
        f.state->transcribeRecording(f.writeRecording("A.wav"));
        QVERIFY(f.relay.waitForRequests(2)); // the transcription, then the topic request
        f.state->transcribeRecording(f.writeRecording("B.wav"));
        QVERIFY(f.relay.waitForRequests(3));
        QTest::qWait(100);
        QVERIFY(f.state->isProcessing()); // the topic request is still out
        QTRY_COMPARE(f.state->messages().value(0).hashtags.value_or(QStringList()),
                     QStringList{"Travel"});
        QTRY_VERIFY(!f.state->isProcessing());
    }

    // A failed or empty topic reply adds no tag at all.
    void failedTopicAddsNoTag()
    {
        FlowFixture f;
        f.state->setNoteHashTag(true);
        f.relay.enqueue("openai-whisper", FlowFixture::transcriptReply("first"));
        f.relay.enqueue("openai-gpt",
                        ScriptedReply::json(503, R"({"error":{"message":"No chat backend"}})"));
        f.state->transcribeRecording(f.writeRecording());
        QVERIFY(f.waitForNotes(1));
        QTRY_VERIFY(!f.state->isProcessing());
        f.settle();
        QVERIFY(!f.state->messages()[0].hashtags);
        // The relay's own words reach the window.
        QTRY_COMPARE(f.state->failureNotices()->count(), 1);
        QVERIFY(f.state->failureNotices()->texts().first().contains("No chat backend"));
    }

    // Two translations in flight at once: each note keeps its own reply's audio.
    void overlappingSpokenRepliesKeepTheirOwnFiles()
    {
        FlowFixture f;
        f.state->setAutoTranslate(true);
        f.state->setArchiveSound(true);
        f.state->setPlaySound(false);
        f.relay.enqueue("openai-gpt", FlowFixture::chatReply("uno"));
        f.relay.enqueue("openai-gpt", FlowFixture::chatReply("dos"));
        ScriptedReply first = ScriptedReply::bytes(200, "ID3 first", "audio/mpeg");
        first.delay = std::chrono::milliseconds(300);
        f.relay.enqueue("azure-text2speech", first);
        f.relay.enqueue("azure-text2speech", ScriptedReply::bytes(200, "ID3 second", "audio/mpeg"));
        f.state->processTranscript("one", "t1", f.writeRecording("A.wav"), {});
        f.state->processTranscript("two", "t2", f.writeRecording("B.wav"), {});
        QVERIFY(f.waitForNotes(2));
        QHash<QString, QString> fileOf;
        for (const Message &m : f.state->messages())
            fileOf[m.text] = m.audioFilename;
        const QString one = fileOf.value("one-------uno");
        const QString two = fileOf.value("two-------dos");
        QVERIFY(one.endsWith(".mp3") && two.endsWith(".mp3"));
        QVERIFY(one != two);
        auto bytesOf = [&f](const QString &name) {
            QFile file(QDir(f.platform.documentsFolder()).filePath(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QCOMPARE(bytesOf(one), QByteArray("ID3 first"));
        QCOMPARE(bytesOf(two), QByteArray("ID3 second"));
    }

    // Stop while the microphone permission is still being asked: the late "granted" starts no
    // recording and the previous recording is not sent again.
    void lateGrantAfterStopIsIgnored()
    {
        FlowFixture f;
        f.platform.captureBackends.setSource(silentWav(f.platform.root(), 60));
        f.platform.captureBackends.setOptions({1000.0});
        f.relay.setDefaultReply(FlowFixture::transcriptReply("once"));
        QSignalSpy started(f.state.get(), &WhisperState::recordedFileChanged);
        f.state->toggleRecord();
        QTRY_COMPARE(started.count(), 1);
        f.state->toggleRecord();
        QVERIFY(f.waitForNotes(1));

        f.state->toggleRecord(); // asks for the microphone; the answer comes on a later turn
        f.state->toggleRecord(); // the user stops before it comes
        QTest::qWait(200);
        f.settle();
        QVERIFY(!f.state->isRecording());
        QCOMPARE(started.count(), 1);
        QCOMPARE(f.requestsFor("openai-whisper").size(), 1);
        QCOMPARE(f.state->messages().size(), 1);
        QCOMPARE(f.platform.microphone.requests, 2);
    }

    // A kept file the player cannot decode fails at the start with the note's console line and
    // never becomes the playing note.
    void undecodableAudioFailsAtStart()
    {
        ConsoleCapture console;
        FakePlatform platform;
        MediaAudioPlayerFactory players;
        AppContext context = platform.context();
        context.players = &players;
        WhisperState state(context);
        QDir().mkpath(platform.documentsFolder());
        QFile bad(QDir(platform.documentsFolder()).filePath("BAD.mp3"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(QByteArray(2048, 'z'));
        bad.close();
        Message note;
        note.id = QUuid::createUuid();
        note.text = "x";
        note.timestamp = "t";
        note.audioFilename = "BAD.mp3";
        QSignalSpy playing(&state, &WhisperState::currentlyPlayingMessageIDChanged);
        state.playMessageAudio(note);
        QVERIFY(console.anyStartsWith("Error playing audio: "));
        QVERIFY(!state.currentlyPlayingMessageID());
        QCOMPARE(playing.count(), 0);
        QVERIFY(!state.audioPlayer());
    }
};

QTEST_MAIN(TestRequestEnds)
#include "test_requestends.moc"
