/*
 * Tests MediaAudioPlayerFactory. Creation must fail at once, with a readable reason, for a missing
 * or undecodable file. A real MP3 must play to the end and report success through finished. The
 * playback test builds its MP3 by speaking a phrase with espeak-ng and encoding it with lame, and
 * it runs only when the sound server's variable is set.
 */
#include "platform/audioplayer.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestMediaPlayer : public QObject {
    Q_OBJECT
private slots:
    void missingFileFailsAtOnce()
    {
        MediaAudioPlayerFactory factory;
        PlatformError error;
        // On failure create returns no player and fills the passed error instead.
        QVERIFY(!factory.create("/nonexistent/reply.mp3", &error));
        QVERIFY(error.localizedDescription.contains("no such file"));
    }

    void playsAnMp3ToTheEnd()
    {
        if (qEnvironmentVariableIsEmpty("TALVIO_TEST_MIC_FIFO"))
            QSKIP("needs the test sound server (tools/sound-server.sh start)");
        QTemporaryDir dir;
        const QString wav = QDir(dir.path()).filePath("speech.wav");
        const QString mp3 = QDir(dir.path()).filePath("speech.mp3");
        // QProcess::execute returns the tool's exit code, so both tools must be installed and must
        // succeed.
        QCOMPARE(QProcess::execute("espeak-ng", {"-w", wav, "Hello from Talvio"}), 0);
        QCOMPARE(QProcess::execute("lame", {"--quiet", wav, mp3}), 0);

        MediaAudioPlayerFactory factory;
        PlatformError error;
        std::unique_ptr<AudioPlayer> player = factory.create(mp3, &error);
        QVERIFY2(player, qPrintable(error.localizedDescription));
        // The spy is attached before play, so a finish that arrives quickly is still counted.
        QSignalSpy finished(player.get(), &AudioPlayer::finished);
        player->prepare();
        player->play();
        // Either state passes, since a short clip may end before the first poll sees it playing.
        QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying() || !finished.isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        // The single argument of the one finished signal must be true.
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QVERIFY(!player->isPlaying());
        QCOMPARE(player->source(), mp3);
    }

    // A file the player cannot decode fails when the player is made, with its reason, instead
    // of "starting" and failing later from the decoder.
    void undecodableFileFailsAtOnce()
    {
        QTemporaryDir dir;
        const QString bad = QDir(dir.path()).filePath("bad.mp3");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file holds 4096 bytes of one letter, which the player cannot decode as audio.
        file.write(QByteArray(4096, 'z'));
        file.close();
        MediaAudioPlayerFactory factory;
        PlatformError error;
        QVERIFY(!factory.create(bad, &error));
        QVERIFY2(error.localizedDescription.contains("bad.mp3"),
                 qPrintable(error.localizedDescription));
    }
};

// QTEST_MAIN creates a GUI application object when the build links Qt GUI, unlike the GUI-less
// macro used by the other tests.
QTEST_MAIN(TestMediaPlayer)
#include "test_mediaplayer.moc"
