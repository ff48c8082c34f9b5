/*
 * Drives the app state through FlowFixture to check spoken replies and audio playback. Scripted
 * relay replies answer the chat and synthesis requests. Fake players, an audio session and a
 * console record what the state does. The tests cover how the playSound and archiveSound settings
 * decide whether a reply is spoken and its mp3 kept, and the removal of temporary synthesis files.
 * They also cover voice choice, failures that must leave the recording and text intact, and
 * playMessageAudio's handling of resume, switch, replay and bad file names.
 */
#include "flowfixture.h"
#include "support/notes.h"

#include <QUrl>

namespace {

// Builds a note whose audio file name is the given string; an empty string gives a note without
// audio.
Message noteWithAudio(const QString &file)
{
    return makeNote("note", "t", std::nullopt, file);
}

} // namespace

class TestSpeechOutput : public QObject {
    Q_OBJECT
private slots:
    void soundSettingsDecideSpeechAndKeeping_data()
    {
        QTest::addColumn<bool>("playSound");
        QTest::addColumn<bool>("archiveSound");
        QTest::addColumn<bool>("spoken");
        QTest::addColumn<bool>("keptMp3");
        // Across the rows, speech happens when either setting is on, and the mp3 is kept only when
        // archiving is on.
        QTest::newRow("archive only: spoken, kept, played") << false << true << true << true;
        QTest::newRow("play only: spoken, not kept") << true << false << true << false;
        QTest::newRow("both") << true << true << true << true;
        QTest::newRow("neither: no speech") << false << false << false << false;
    }

    void soundSettingsDecideSpeechAndKeeping()
    {
        QFETCH(bool, playSound);
        QFETCH(bool, archiveSound);
        QFETCH(bool, spoken);
        QFETCH(bool, keptMp3);
        FlowFixture f;
        f.state->setPlaySound(playSound);
        f.state->setArchiveSound(archiveSound);
        // With auto-translate on, the transcript gets a chat reply, and that reply is the text
        // sent for synthesis.
        f.state->setAutoTranslate(true);
        // Replies are queued per service in the order the flow sends requests: first the
        // translation, then the synthesis of its result.
        f.relay.enqueue("openai-gpt", FlowFixture::chatReply("Hola"));
        f.relay.enqueue("azure-text2speech", ScriptedReply::bytes(200, "MP3DATA", "audio/mpeg"));
        const QString recording = f.writeRecording();
        f.state->processTranscript("Hello", "t", recording, {});
        QVERIFY(f.waitForNotes(1));
        f.settle();
        const Message &m = f.state->messages()[0];
        QCOMPARE(f.requestsFor("azure-text2speech").size(), spoken ? 1 : 0);
        // The kept mp3 is named after the state's current UUID and lives in the documents folder.
        const QString kept = f.state->currentUUID() + ".mp3";
        QCOMPARE(m.audioFilename, keptMp3 ? kept : archiveSound ? QString("REC.wav") : QString());
        QCOMPARE(QFile::exists(QDir(f.platform.documentsFolder()).filePath(kept)), keptMp3);
        // The original recording file is not deleted even when the note's audio becomes the mp3.
        QVERIFY(QFile::exists(recording)); // the recording stays, named by no note when spoken
        if (spoken) {
            // The temporary synthesis file plays, not the kept copy.
            QVERIFY(f.platform.players.last());
            QVERIFY(f.platform.players.last()->source().startsWith(f.platform.temporaryFolder()));
            QVERIFY(f.platform.players.last()->isPlaying());
            QVERIFY(f.console.anyStartsWith("Audio URL: file://"));
            // The last three session calls must come in this order: deactivate, switch the
            // category to playback, then activate before playing.
            QCOMPARE(f.platform.audioSession.calls.mid(f.platform.audioSession.calls.size() - 3),
                     QStringList({"deactivate", "category:playback", "activate"}));
            // Played once, the synthesis file goes; the kept copy stays.
            const QString reply = f.platform.players.last()->source();
            QVERIFY(QFile::exists(reply));
            f.platform.players.last()->finish(true);
            // Polled, because the synthesis file is removed only after the finished notification
            // is handled on the event loop.
            QTRY_VERIFY(!QFile::exists(reply));
            QCOMPARE(QFile::exists(QDir(f.platform.documentsFolder()).filePath(kept)), keptMp3);
        } else {
            QVERIFY(f.platform.players.created.isEmpty());
        }
    }

    // A reply is removed when another sound takes the player before it ends, and when the app
    // goes while it plays.
    void replyFileGoesWhenNoLongerPlayed()
    {
        FlowFixture f;
        f.state->setPlaySound(true);
        f.state->setArchiveSound(false);
        f.state->setAutoTranslate(true);
        // Both rounds are queued up front, in the order they will be taken: chat then synthesis
        // for Uno, then for Dos.
        for (const char *words : {"Uno", "Dos"}) {
            f.relay.enqueue("openai-gpt", FlowFixture::chatReply(words));
            f.relay.enqueue("azure-text2speech", ScriptedReply::bytes(200, words, "audio/mpeg"));
        }
        f.state->processTranscript("One", "t", f.writeRecording("A.wav"), {});
        QVERIFY(f.waitForNotes(1));
        QTRY_VERIFY(f.platform.players.last());
        QPointer<FakeAudioPlayer> first = f.platform.players.last();
        const QString firstReply = first->source();
        QVERIFY(QFile::exists(firstReply));
        // The second reply comes while the first still plays.
        f.state->processTranscript("Two", "t", f.writeRecording("B.wav"), {});
        QVERIFY(f.waitForNotes(2));
        // Waits until a new player exists that differs from the first, which shows the second
        // reply has taken over playback.
        QTRY_VERIFY(f.platform.players.last() && f.platform.players.last() != first);
        const QString secondReply = f.platform.players.last()->source();
        // The first reply's file is gone as soon as the second takes the player, although the
        // first never finished.
        QVERIFY(!QFile::exists(firstReply));
        f.settle();
        QVERIFY(QFile::exists(secondReply));
        // The app goes while the second plays.
        f.state.reset();
        QVERIFY(!QFile::exists(secondReply));
    }

    void voiceAndStyle()
    {
        FlowFixture f;
        // Turning off the female voice must select a male Japanese voice with the chat style, sent
        // as relay headers and also printed to the console.
        f.state->setVoiceFromFemale(false);
        f.relay.enqueue("azure-text2speech", ScriptedReply::bytes(200, "x"));
        std::optional<QString> result;
        bool called = false;
        f.state->speak("こんにちは", "Japanese", [&](std::optional<QString> file) {
            called = true;
            result = file;
        });
        QTRY_VERIFY(called);
        QVERIFY(result);
        const RecordedRequest &r = f.relay.requests()[0];
        QCOMPARE(r.header("X-Voice-ID"), QByteArray("ja-JP-DaichiNeural"));
        QCOMPARE(r.header("X-Express-Style"), QByteArray("chat"));
        QVERIFY(f.console.contains("ja-JP-DaichiNeural"));
    }

    void failedSynthesisKeepsTheRecording()
    {
        FlowFixture f;
        f.state->setArchiveSound(true);
        f.state->setAutoTranslate(true);
        f.relay.enqueue("openai-gpt", FlowFixture::chatReply("Hola"));
        // Synthesis fails with 500: the note keeps the recording as its audio and the translated
        // text, an error is printed, and no player is created.
        f.relay.enqueue("azure-text2speech", ScriptedReply::bytes(500, "nope"));
        f.state->processTranscript("Hello", "t", f.writeRecording(), {});
        QVERIFY(f.waitForNotes(1));
        QCOMPARE(f.state->messages()[0].audioFilename, QStringLiteral("REC.wav"));
        QCOMPARE(f.state->messages()[0].text, QStringLiteral("Hello-------Hola"));
        QVERIFY(f.console.anyStartsWith("Error: "));
        QVERIFY(f.platform.players.created.isEmpty());
    }

    void emptyReplyIsNotSentForSynthesis()
    {
        FlowFixture f;
        f.state->setArchiveSound(true);
        f.state->setAutoTranslate(true);
        // Set beforehand so the test can see the flow clear it when it ends.
        f.state->setIsProcessing(true);
        f.relay.enqueue("openai-gpt", ScriptedReply::json(503, "{}")); // chat fails: empty text
        f.state->processTranscript("Hello", "t", f.writeRecording(), {});
        QVERIFY(f.waitForNotes(1));
        // A failed chat leaves nothing after the separator, and that empty text must not be sent
        // for synthesis.
        QCOMPARE(f.state->messages()[0].text, QStringLiteral("Hello-------"));
        QCOMPARE(f.state->messages()[0].audioFilename, QStringLiteral("REC.wav"));
        QVERIFY(!f.state->isProcessing());
        // A short wait gives a late synthesis request time to appear before its absence is
        // checked.
        QTest::qWait(20);
        QCOMPARE(f.requestsFor("azure-text2speech").size(), 0);
    }

    void playMessageAudioResumesSwitchesAndReplays()
    {
        FlowFixture f;
        const QString a = f.writeRecording("A.wav");
        const QString b = f.writeRecording("B.wav");
        const Message noteA = noteWithAudio("A.wav");
        const Message noteB = noteWithAudio("B.wav");

        f.state->playMessageAudio(noteA);
        FakeAudioPlayer *playerA = f.platform.players.last();
        QVERIFY(playerA);
        QCOMPARE(playerA->source(), a);
        QCOMPARE(f.state->currentlyPlayingMessageID(), std::optional<QUuid>(noteA.id));

        // Same note while playing: nothing happens.
        f.state->playMessageAudio(noteA);
        QCOMPARE(f.platform.players.created.size(), 1);
        // The repeated request added no calls: only the original prepare and play are recorded.
        QCOMPARE(playerA->calls, QStringList({"prepare", "play"}));

        // Paused by the bubble, then asked again: resumes the same player.
        f.state->pauseAudio();
        f.state->playMessageAudio(noteA);
        QCOMPARE(f.platform.players.created.size(), 1);
        QCOMPARE(playerA->calls, QStringList({"prepare", "play", "pause", "play"}));
        QCOMPARE(f.state->currentlyPlayingMessageID(), std::optional<QUuid>(noteA.id));

        // Another note: A stops, B plays.
        f.state->playMessageAudio(noteB);
        // The list holds guarded pointers, so a null first entry shows player A was destroyed when
        // B took over.
        QVERIFY(f.platform.players.created[0].isNull());
        FakeAudioPlayer *playerB = f.platform.players.last();
        QCOMPARE(playerB->source(), b);
        QCOMPARE(f.state->currentlyPlayingMessageID(), std::optional<QUuid>(noteB.id));

        // Finished: on a later turn nothing is playing; the player is kept.
        playerB->finish(true);
        // Finishing does not clear the playing note at once; it is cleared only after the event
        // loop runs.
        QCOMPARE(f.state->currentlyPlayingMessageID(), std::optional<QUuid>(noteB.id));
        f.settle();
        QCOMPARE(f.state->currentlyPlayingMessageID(), std::nullopt);
        QCOMPARE(f.state->audioPlayer(), playerB);

        // Again: replays from the start with the same player and leaves no note playing.
        f.state->playMessageAudio(noteB);
        // Replaying reuses player B, so the count of created players stays at two.
        QCOMPARE(f.platform.players.created.size(), 2);
        QVERIFY(playerB->playing);
        // A replay started after the end leaves no note marked as playing.
        QCOMPARE(f.state->currentlyPlayingMessageID(), std::nullopt);
    }

    void playMessageAudioFailures_data()
    {
        QTest::addColumn<QString>("audio");
        QTest::addColumn<QString>("console");
        QTest::newRow("no audio") << ""
                                  << "";
        QTest::newRow("missing file") << "MISSING.mp3"
                                      << "Error playing audio: The file \u201cMISSING.mp3\u201d "
                                         "couldn\u2019t be opened because there is no such file.";
        QTest::newRow("not a bare name")
            << "../secret.wav"
            << "Error playing audio: \"../secret.wav\" is not a bare file name";
    }

    void playMessageAudioFailures()
    {
        QFETCH(QString, audio);
        QFETCH(QString, console);
        FlowFixture f;
        f.writeRecording("secret.wav");
        f.state->playMessageAudio(noteWithAudio(audio));
        QCOMPARE(f.console.lines(), console.isEmpty() ? QStringList{} : QStringList{console});
        QVERIFY(!f.state->audioPlayer());
        QCOMPARE(f.state->currentlyPlayingMessageID(), std::nullopt);
    }

    void sessionFailureReported()
    {
        FlowFixture f;
        f.writeRecording("A.wav");
        // Session activation fails: playMessageAudio prefixes the error and creates no player,
        // while playNow prints only the error's description.
        f.platform.audioSession.activateError = PlatformError{"session", 1, "Session busy"};
        f.state->playMessageAudio(noteWithAudio("A.wav"));
        QCOMPARE(f.console.lines(), QStringList{"Error playing audio: Session busy"});
        QVERIFY(f.platform.players.created.isEmpty());
        f.console.clear();
        f.state->playNow(f.writeRecording("B.wav"));
        QCOMPARE(f.console.lines(), QStringList{"Session busy"});
    }

    void resourceSounds()
    {
        FlowFixture f;
        // Resources map a name with its extension to a file path; here en2es.mp3 points to a real
        // file.
        f.platform.resources.files.insert("en2es.mp3", f.writeRecording("en2es.mp3"));
        f.writeRecording("A.wav");
        f.state->playMessageAudio(noteWithAudio("A.wav"));
        FakeAudioPlayer *current = f.platform.players.last();

        // A missing resource leaves the current playback alone and prints nothing.
        f.state->playResourceSound("nothing", "mp3");
        QVERIFY(current->playing);
        QVERIFY(f.console.lines().isEmpty());

        f.state->playResourceSound("en2es", "mp3");
        QCOMPARE(f.platform.players.last()->source(), f.platform.resources.files["en2es.mp3"]);
        QVERIFY(f.platform.players.last()->playing);

        // A listed resource whose file does not exist, unlike an unlisted one, prints an error.
        f.platform.resources.files.insert("broken.mp3", "/nonexistent/broken.mp3");
        f.state->playResourceSound("broken", "mp3");
        QCOMPARE(f.console.lines(), QStringList{"Couldn't find the sound file"});
    }
};

QTEST_GUILESS_MAIN(TestSpeechOutput)
#include "test_speech_output.moc"
