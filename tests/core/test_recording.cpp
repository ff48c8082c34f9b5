/*
 * Tests the record control as driven through WhisperState: where recordings are kept or replaced,
 * the 180-second limit and the tip shown past 150 seconds, playback before transcription, refused
 * or failing starts, the use cap, and when the processing flag comes down as requests overlap.
 * RecordingFixture feeds a long silent WAV to the capture backends at 1000x and scales the
 * scheduler by 0.001, so minutes of recording pass in milliseconds. The two time-limit-tip tests
 * instead hand WhisperState a ScriptedTimeFactory, whose backends report a scripted recording
 * time. Most tests start through startRecording, which waits for recordedFileChanged, and stop
 * with a second toggleRecord.
 */
#include "app/commandline.h"
#include "app/desktopplatform.h"
#include "audio/audiorecorder.h"
#include "audio/wavwriter.h"
#include "flowfixture.h"

#include <QSignalSpy>

namespace {

// A backend whose recording time follows a script; it writes a valid empty WAV.
class ScriptedTimeCapture : public CaptureBackend {
public:
    explicit ScriptedTimeCapture(QList<double> times) : m_times(std::move(times)) {}
    std::optional<PlatformError> prepare(const QString &file, const RecorderSettings &) override
    {
        m_file = file;
        return std::nullopt;
    }
    bool start() override { return true; }
    double currentTime() override
    {
        // Each reading takes the next scripted time until one is left, then repeats that last one;
        // an empty list reads 0.0. The script {149, 150, 150, 150.5, 151} reads 149, 150, 150,
        // 150.5, then 151 on every later poll.
        return m_times.size() > 1 ? m_times.takeFirst() : m_times.value(0);
    }
    void stop() override
    {
        // The WAV is written before finished(true) is emitted, so whatever reacts to the finish
        // finds a readable file at the prepared path.
        WavWriter::writeFile(m_file, WavFormat{}, QByteArray(3200, '\0'));
        emit finished(true);
    }

private:
    QList<double> m_times;
    QString m_file;
};

class ScriptedTimeFactory : public CaptureBackendFactory {
public:
    QList<double> times;
    std::unique_ptr<CaptureBackend> create() override
    {
        // Each backend gets its own copy of the list, so every recording starts the script from
        // its first value.
        return std::make_unique<ScriptedTimeCapture>(times);
    }
};

QString silentWav(const QString &folder, double seconds)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath("source.wav");
    // The byte count is seconds * 16000 * 2; the fixture's 400 seconds make 12,800,000 zero bytes.
    WavWriter::writeFile(path, WavFormat{}, QByteArray(qsizetype(seconds * 16000) * 2, '\0'));
    return path;
}

struct RecordingFixture : FlowFixture {
    RecordingFixture()
    {
        // Recordings play a long silent file at 1000x; 180 seconds pass in 180 ms.
        platform.captureBackends.setSource(silentWav(platform.root(), 400));
        platform.captureBackends.setOptions({1000.0});
        platform.scheduler.setScale(0.001);
    }

    // Taps the record control and waits until the recording has begun.
    void startRecording()
    {
        // The spy exists before toggleRecord is called, so a signal emitted during the call is
        // still counted.
        QSignalSpy started(state.get(), &WhisperState::recordedFileChanged);
        state->toggleRecord();
        QTRY_COMPARE(started.count(), 1);
    }
};

} // namespace

class TestRecording : public QObject {
    Q_OBJECT
private slots:
    // A kept recording lands in the documents folder under an uppercase UUID-style name, each
    // recording gets a new name, and neither earlier recordings nor unrelated WAVs are removed.
    void kept()
    {
        RecordingFixture f;
        f.relay.setDefaultReply(FlowFixture::transcriptReply("hello there"));
        // Written before recording starts, to show that starting a kept recording leaves other
        // WAVs of the folder alone.
        const QString other = f.writeRecording("OTHER.wav");
        f.startRecording();
        const QString first = *f.state->recordedFile();
        QCOMPARE(QFileInfo(first).absolutePath(),
                 QDir(f.platform.documentsFolder()).absolutePath());
        QVERIFY(QRegularExpression(
                    "^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.wav$")
                    .match(QFileInfo(first).fileName())
                    .hasMatch());
        f.state->toggleRecord();
        QVERIFY(f.waitForNotes(1));
        QCOMPARE(f.state->messages()[0].audioFilename, QFileInfo(first).fileName());
        f.startRecording();
        QVERIFY(*f.state->recordedFile() != first);
        f.state->toggleRecord();
        QVERIFY(f.waitForNotes(2));
        QVERIFY(QFile::exists(first));
        QVERIFY(QFile::exists(other));
    }

    // With archiving off the recording goes to output.wav in the support folder, and starting it
    // removes every other entry whose name ends in lowercase ".wav", the folder.wav directory
    // included; keep.WAV, notes.txt and x.wav.bak stay.
    void unkeptReplacesEveryWavOfItsFolder()
    {
        RecordingFixture f;
        f.state->setArchiveSound(false);
        QDir support(f.platform.supportFolder());
        QDir().mkpath(support.path());
        for (const char *name : {"output.wav", "old.wav", "keep.WAV", "notes.txt", "x.wav.bak"}) {
            QFile file(support.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(support.mkdir("folder.wav"));
        f.relay.setDefaultReply(FlowFixture::transcriptReply("hi"));
        f.startRecording();
        QCOMPARE(*f.state->recordedFile(), support.filePath("output.wav"));
        QStringList left = support.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        left.sort();
        QCOMPARE(left, QStringList({"keep.WAV", "notes.txt", "output.wav", "x.wav.bak"}));
        f.state->toggleRecord();
        QVERIFY(f.waitForNotes(1));
        // An unkept recording leaves the note without an audio file name.
        QCOMPARE(f.state->messages()[0].audioFilename, QString());
    }

    void tipAtFirstReadingAbove150()
    {
        RecordingFixture f;
        ScriptedTimeFactory times;
        // With polls once a second, only the fourth reading, 150.5, is above 150; the two 150.0
        // readings must not show the tip.
        times.times = {149.0, 150.0, 150.0, 150.5, 151.0};
        f.platform.context(); // the fixture's state already holds the file-fed factory: rebuild
        f.state.reset();
        AppContext context = f.platform.context();
        context.captureBackends = &times;
        f.state = std::make_unique<WhisperState>(context);
        f.state->toggleRecord();
        QTRY_VERIFY(f.state->recordedFile());
        // 1-second polls run at 1 ms: the tip comes with the fourth reading, not at 150.0.
        QTRY_VERIFY(f.state->showTimeLimitTips());
        // The tip is also saved to settings, not only set on the state.
        QVERIFY(f.platform.settings().boolValue("showTimeLimitTips").value_or(false));
    }

    void exactly150DoesNotShowTheTip()
    {
        RecordingFixture f;
        ScriptedTimeFactory times;
        // A single value repeats on every poll, so no reading ever exceeds 150.
        times.times = {150.0};
        f.state.reset();
        AppContext context = f.platform.context();
        context.captureBackends = &times;
        f.state = std::make_unique<WhisperState>(context);
        f.state->toggleRecord();
        QTRY_VERIFY(f.state->recordedFile());
        QTest::qWait(100); // a hundred polls
        QVERIFY(!f.state->showTimeLimitTips());
        // Stops the recording so it does not run on while the fixture is destroyed.
        f.state->toggleRecord();
    }

    void limitStopsAndTranscribesLikeATap()
    {
        RecordingFixture f;
        f.relay.setDefaultReply(FlowFixture::transcriptReply("long talk"));
        f.startRecording();
        QVERIFY(f.state->isRecording());
        // 180 s (180 ms here) after the start the recording stops by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->isRecording(), 3000);
        QVERIFY(f.waitForNotes(1));
        QCOMPARE(f.state->messages()[0].text, QStringLiteral("long talk"));
        // One medium impact when permission is granted and one when the limit stops the recording.
        QCOMPARE(f.platform.haptics.mediumImpacts, 2); // granted, stopped
        QVERIFY(f.state->showTimeLimitTips());         // 150 s passed on the way
        WavInfo info;
        QVERIFY(!WavReader::inspect(*f.state->recordedFile(), &info));
        // About three minutes: the fed file and the timer run on separate clocks.
        QVERIFY2(info.seconds() >= 170 && info.seconds() < 200,
                 qPrintable(QString::number(info.seconds())));
    }

    void anOlderLimitNeverStopsANewerRecording()
    {
        RecordingFixture f;
        // At this scale each limit fires 1.8 s of real time after its own recording starts.
        f.platform.scheduler.setScale(0.01); // 180 s in 1.8 s
        f.relay.setDefaultReply(FlowFixture::transcriptReply("x"));
        f.startRecording();
        QTest::qWait(1000);
        f.state->toggleRecord(); // stop after 100 s
        QTRY_VERIFY(!f.state->isRecording());
        QElapsedTimer sinceStart;
        sinceStart.start();
        // The first recording began about 1.0 s before this, so its limit would fire about 0.8 s
        // in; still recording at 1.3 s shows it was dropped.
        f.startRecording(); // the first limit would strike about 80 s into this one
        QTest::qWait(1300);
        QVERIFY(f.state->isRecording());
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->isRecording(), 5000); // its own limit
        // The stop comes only once this recording's own 1.8 s have passed.
        QVERIFY(sinceStart.elapsed() >= 1800);
    }

    // The recording is played back only when play sound is on and neither auto-translation nor
    // voice interpretation is on.
    void playbackBeforeTranscription_data()
    {
        QTest::addColumn<bool>("playSound");
        QTest::addColumn<bool>("autoTranslate");
        QTest::addColumn<bool>("interpret");
        QTest::addColumn<bool>("played");
        QTest::newRow("play sound") << true << false << false << true;
        QTest::newRow("play sound, translating") << true << true << false << false;
        QTest::newRow("play sound, interpreting") << true << false << true << false;
        QTest::newRow("no sound") << false << false << false << false;
    }

    void playbackBeforeTranscription()
    {
        QFETCH(bool, playSound);
        QFETCH(bool, autoTranslate);
        QFETCH(bool, interpret);
        QFETCH(bool, played);
        RecordingFixture f;
        f.state->setPlaySound(playSound);
        f.state->setAutoTranslate(autoTranslate);
        f.state->setVoiceInterpretation(interpret);
        f.startRecording();
        f.state->toggleRecord();
        QVERIFY(f.relay.waitForRequests(1));
        // Checked once the first request reaches the relay: the recording counts as played if its
        // path is among the files handed to the fake players.
        const bool recordingPlayed = f.platform.players.files.contains(*f.state->recordedFile());
        QCOMPARE(recordingPlayed, played);
    }

    void refusedPermission()
    {
        RecordingFixture f;
        f.platform.microphone.grant = false;
        f.state->toggleRecord();
        // isRecording turns true as soon as permission is asked and falls only once the refusal
        // arrives.
        QVERIFY(f.state->isRecording()); // until the answer comes
        QTRY_VERIFY(!f.state->isRecording());
        // Gives any late work time to run before checking that nothing was recorded, logged or
        // felt.
        QTest::qWait(20);
        QVERIFY(!f.state->recordedFile());
        QVERIFY(f.console.lines().isEmpty());
        QCOMPARE(f.platform.haptics.mediumImpacts, 0);
    }

    void recorderStartFailureReported()
    {
        RecordingFixture f;
        // The session's category error is reported on the console with its description, and no
        // file is recorded.
        f.platform.audioSession.categoryError = PlatformError{"session", 7, "Microphone in use"};
        f.state->toggleRecord();
        QTRY_VERIFY(!f.state->isRecording());
        QVERIFY(f.console.contains("Microphone in use"));
        QVERIFY(!f.state->recordedFile());
    }

    void capRefusesWithoutTouchingProcessing()
    {
        RecordingFixture f;
        // With 1000 uses already stored for the current month, stopping logs the total, never sets
        // processing and sends nothing to the relay.
        f.platform.settings().setString("LastUsedMonth", "2026/12");
        f.platform.settings().setInt("useCountThisMonth", 1000);
        f.startRecording();
        f.state->toggleRecord();
        QTRY_VERIFY(f.console.contains("Total Talvio use count: 1000"));
        QTest::qWait(50);
        QVERIFY(!f.state->isProcessing());
        QVERIFY(f.relay.requests().isEmpty());
    }

    void requestStartClearsTheCreatedNote()
    {
        RecordingFixture f;
        f.state->setCreatedMessageId(QUuid::createUuid());
        f.state->setCreatedMessageHashtag(QStringList{"old"});
        f.state->setVoiceSearchText("earlier search");
        ScriptedReply slow = FlowFixture::transcriptReply("x");
        // The 200 ms delay keeps the request open long enough to see processing set and the
        // created note cleared.
        slow.delay = std::chrono::milliseconds(200);
        f.relay.setDefaultReply(slow);
        f.startRecording();
        f.state->toggleRecord();
        QTRY_VERIFY(f.state->isProcessing());
        QVERIFY(!f.state->createdMessageId());
        QVERIFY(!f.state->createdMessageHashtag());
        QCOMPARE(f.state->voiceSearchText(), QString()); // emptied on every stop
        QVERIFY(f.waitForNotes(1));
        QVERIFY(!f.state->isProcessing());
    }

    void secondRecordingWhileTheFirstIsProcessed()
    {
        RecordingFixture f;
        ScriptedReply slow = FlowFixture::transcriptReply("first");
        // The first reply arrives 400 ms late, after the second recording's reply, yet each note
        // keeps its own text, time and file.
        slow.delay = std::chrono::milliseconds(400);
        f.relay.enqueue("openai-whisper", slow);
        f.relay.enqueue("openai-whisper", FlowFixture::transcriptReply("second"));
        f.startRecording();
        const QString firstFile = *f.state->recordedFile();
        f.state->toggleRecord();
        QVERIFY(f.relay.waitForRequests(1));
        // The fake clock moves two minutes, so the second note's timestamp differs from the
        // first's.
        f.platform.clock.current = f.platform.clock.current.addSecs(120);
        f.startRecording();
        f.state->toggleRecord();
        QVERIFY(f.waitForNotes(2));
        // The newest note comes first even though its reply arrived first.
        QCOMPARE(f.state->messages()[0].text, QStringLiteral("second"));
        QCOMPARE(f.state->messages()[0].timestamp, QStringLiteral("2026-12-13 18:02"));
        QCOMPARE(f.state->messages()[1].text, QStringLiteral("first"));
        QCOMPARE(f.state->messages()[1].timestamp, QStringLiteral("2026-12-13 18:00"));
        QCOMPARE(f.state->messages()[1].audioFilename, QFileInfo(firstFile).fileName());
    }

    void failedOrEmptyTranscriptionLeavesProcessing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // A server error, an empty transcript and a body that is not JSON each bring processing
        // back down without adding a note.
        QTest::newRow("error object") << 500 << QByteArray(R"({"error":{"message":"boom"}})");
        QTest::newRow("empty transcript") << 200 << QByteArray(R"({"text":""})");
        QTest::newRow("not JSON") << 200 << QByteArray("<html>");
    }

    void failedOrEmptyTranscriptionLeavesProcessing()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        RecordingFixture f;
        f.relay.setDefaultReply(ScriptedReply::json(status, body));
        f.startRecording();
        f.state->toggleRecord();
        QTRY_VERIFY(f.state->isProcessing());
        QTRY_VERIFY(!f.state->isProcessing());
        QVERIFY(f.state->messages().isEmpty());
    }

    void failureKeepsProcessingWhileAnotherRequestRuns()
    {
        RecordingFixture f;
        f.state->setAutoTranslate(true);
        f.state->setArchiveSound(false);
        ScriptedReply slowChat = FlowFixture::chatReply("hola");
        // The chat request of the first note's translation is held 400 ms, so it is still out when
        // the second transcription fails.
        slowChat.delay = std::chrono::milliseconds(400);
        f.relay.enqueue("openai-gpt", slowChat);
        f.relay.enqueue("openai-whisper", FlowFixture::transcriptReply("hello"));
        f.relay.enqueue("openai-whisper", ScriptedReply::json(500, "{}"));
        f.startRecording();
        f.state->toggleRecord();
        QVERIFY(f.relay.waitForRequests(2)); // transcription, then the chat request
        f.startRecording();
        f.state->toggleRecord();
        QVERIFY(f.relay.waitForRequests(3));
        QTest::qWait(100); // the second transcription has failed by now
        // The failed transcription must not bring the flag down while the chat request is still
        // running.
        QVERIFY(f.state->isProcessing());
        QVERIFY(f.waitForNotes(1));
        QVERIFY(!f.state->isProcessing());
    }
};

// The recording tests need no GUI, unlike the other test mains.
QTEST_GUILESS_MAIN(TestRecording)
#include "test_recording.moc"
