// The whole road with real audio: speech written into PulseAudio's pipe microphone while the app
// records through QAudioSource, then transcribed through the real client by a fake relay.
#include "audio/capturebackendfactory.h"
#include "audio/wavreader.h"
#include "flowfixture.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>

namespace {

// 16 kHz mono s16le speech made by espeak-ng and resampled by sox.
QByteArray makeSpeech(const QString &folder, const QString &words)
{
    // espeak-ng writes a WAV at its own rate. sox then converts it to headerless 16 kHz mono
    // signed 16-bit PCM, the format the recording is checked against.
    const QString spoken = QDir(folder).filePath("spoken.wav");
    const QString raw = QDir(folder).filePath("speech.raw");
    // A tool that fails, crashes or cannot start makes the result non-zero. The empty array that
    // follows fails the size check in the test.
    if (QProcess::execute("espeak-ng", {"-w", spoken, words}) != 0)
        return {};
    if (QProcess::execute("sox", {spoken, "-r", "16000", "-c", "1", "-b", "16", "-e",
                                  "signed-integer", "-t", "raw", raw}) != 0)
        return {};
    QFile file(raw);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

double rms(const QByteArray &pcm)
{
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    // Halving the byte count drops any odd trailing byte.
    const qsizetype n = pcm.size() / 2;
    double sum = 0;
    for (qsizetype i = 0; i < n; ++i)
        sum += double(samples[i]) * samples[i];
    // An empty buffer returns 0 instead of dividing by zero.
    return n ? std::sqrt(sum / double(n)) : 0;
}

// Writes PCM into the microphone pipe at real speed, 50 ms at a time.
class MicrophoneFeeder {
public:
    MicrophoneFeeder(const QString &fifo, QByteArray pcm) : m_file(fifo), m_pcm(std::move(pcm)) {}
    // Unbuffered, so each write goes to the pipe at once. Opening a FIFO for writing waits until a
    // reader holds it open.
    bool open() { return m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    void feed()
    {
        // 16000 samples per second × 2 bytes / 20 = 1600 bytes, which is 50 ms of audio per write.
        constexpr qsizetype chunk = 16000 * 2 / 20;
        QElapsedTimer clock;
        clock.start();
        for (qsizetype offset = 0; offset < m_pcm.size(); offset += chunk) {
            m_file.write(m_pcm.mid(offset, chunk));
            // Deadlines are measured from the start, so a late wake-up does not add drift. For
            // example, the chunk at offset 3200 is the third, due at (2 + 1) × 50 = 150 ms.
            const qint64 due = (offset / chunk + 1) * 50;
            // qWait keeps the event loop running so the app's audio source can read while the
            // feeder waits.
            while (clock.elapsed() < due)
                QTest::qWait(5);
        }
    }

private:
    QFile m_file;
    QByteArray m_pcm;
};

} // namespace

class TestRealAudio : public QObject {
    Q_OBJECT
private slots:
    void recordsSpeechTwiceThroughTheMicrophone()
    {
        const QString fifo = qEnvironmentVariable("TALVIO_TEST_MIC_FIFO");
        if (fifo.isEmpty())
            QSKIP("needs the test sound server (tools/sound-server.sh start)");
        QTemporaryDir work;
        const QByteArray speech = makeSpeech(work.path(), "Remember to water the plants on Sunday");
        QVERIFY2(speech.size() > 16000 * 2, "espeak-ng and sox made no speech");
        const double writtenSeconds = double(speech.size()) / (16000 * 2);

        FlowFixture f;
        MicrophoneCaptureFactory microphone;
        // Releases the fixture's state before a replacement is built on a context whose capture
        // goes through the real microphone.
        f.state.reset();
        AppContext context = f.platform.context();
        context.captureBackends = &microphone;
        f.state = std::make_unique<WhisperState>(context);
        f.relay.setDefaultReply(
            FlowFixture::transcriptReply("Remember to water the plants on Sunday"));

        MicrophoneFeeder feeder(fifo, speech);
        QVERIFY(feeder.open());
        for (int round = 1; round <= 2; ++round) {
            QSignalSpy started(f.state.get(), &WhisperState::recordedFileChanged);
            f.state->toggleRecord();
            // Feeding waits for recordedFileChanged, the sign that recording has begun, so no
            // speech is written before the recorder listens.
            QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 5000);
            feeder.feed();
            // Gives the last chunk time to reach the recorder before recording stops.
            QTest::qWait(150);
            f.state->toggleRecord();
            QVERIFY(f.waitForNotes(round, 10000));

            const QString file = *f.state->recordedFile();
            WavInfo info;
            QByteArray pcm;
            QVERIFY(!WavReader::readAll(file, &info, &pcm));
            QCOMPARE(info.format.sampleRate, 16000);
            QCOMPARE(info.format.channels, 1);
            QCOMPARE(info.format.bitsPerSample, 16);
            // The recording must last within 10% of the spoken length. For example, 3 s of speech
            // allows 2.7 to 3.3 s.
            QVERIFY2(std::abs(info.seconds() - writtenSeconds) <= writtenSeconds * 0.1,
                     qPrintable(QStringLiteral("recorded %1 s of %2 s")
                                    .arg(info.seconds())
                                    .arg(writtenSeconds)));
            // The recording's RMS must reach 30% of the source's, which catches a silent capture.
            QVERIFY2(rms(pcm) > rms(speech) * 0.3, "the recording is silence");

            // The kept file is what was posted, byte for byte, in the multipart body.
            QFile kept(file);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            const auto whisper = f.requestsFor("openai-whisper");
            QCOMPARE(whisper.size(), round);
            // In the multipart body, a part's data sits between the blank line ending its headers
            // and the next boundary line.
            QVERIFY(whisper.last().body.contains("\r\n\r\n" + kept.readAll() + "\r\n--"));
            QCOMPARE(f.state->messages().last().audioFilename, QFileInfo(file).fileName());
        }
        QCOMPARE(f.state->messages().size(), 2);
        // Each round keeps its own audio file rather than reusing the first one's name.
        QVERIFY(f.state->messages()[0].audioFilename != f.state->messages()[1].audioFilename);
    }
};

QTEST_GUILESS_MAIN(TestRealAudio)
#include "test_realaudio.moc"
