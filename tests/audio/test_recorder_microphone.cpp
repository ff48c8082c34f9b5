// Records real speech through PulseAudio: the sound server's default source is a pipe, and the
// test speaks into it at real speed while the QAudioSource backend records through AudioRecorder.
#include "audio/audiorecorder.h"
#include "audio/capturebackendfactory.h"
#include "audio/capturemicrophone.h"
#include "audio/recorderdelegate.h"
#include "audio/wavreader.h"
#include "platform/audiosession.h"

#include <QtTest>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

const QString sentence = QStringLiteral(
    "Remember to buy milk, bread and apples on the way home, and call the dentist tomorrow "
    "morning about the appointment.");

class QuietDelegate : public RecorderDelegate {
public:
    QList<bool> finished;
    int encodeErrors = 0;
    void recordingFinished(bool success) override { finished << success; }
    void recordingEncodeError(const std::optional<PlatformError> &) override { ++encodeErrors; }
};

double rms(QByteArrayView pcm)
{
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.data());
    const qsizetype count = pcm.size() / 2;
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += double(samples[i]) * samples[i];
    return count ? std::sqrt(sum / count) : 0.0;
}

// Writes pcm into the fifo in 20 ms pieces, each at its due time, as a microphone would hear it.
void speakInto(const QString &fifo, QByteArray pcm, std::atomic<bool> &done)
{
    QFile pipe(fifo);
    if (pipe.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        constexpr qsizetype piece = 16000 * 2 / 50;
        const auto begin = std::chrono::steady_clock::now();
        for (qsizetype at = 0, n = 0; at < pcm.size(); at += piece, ++n) {
            std::this_thread::sleep_until(begin + std::chrono::milliseconds(20 * n));
            pipe.write(pcm.constData() + at, qMin(piece, pcm.size() - at));
        }
    }
    done = true;
}

} // namespace

class TestRecorderMicrophone : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void formatCarriesTheSettings()
    {
        const QAudioFormat format = MicrophoneCapture::formatFor(AudioRecorder::settings());
        QCOMPARE(format.sampleRate(), 16000);
        QCOMPARE(format.channelCount(), 1);
        QCOMPARE(format.sampleFormat(), QAudioFormat::Int16);
    }

    void recordsSpeechFromTheDefaultInput()
    {
        const QString fifo = qEnvironmentVariable("TALVIO_TEST_MIC_FIFO");
        if (fifo.isEmpty())
            QSKIP("needs the test sound server: eval \"$(tools/sound-server.sh start)\" sets "
                  "TALVIO_TEST_MIC_FIFO");
        QVERIFY(m_dir.isValid());

        // Speech at 16 kHz mono 16-bit, as the pipe source expects it.
        const QString spoken = m_dir.filePath("spoken.wav");
        const QString speech = m_dir.filePath("speech.wav");
        QCOMPARE(QProcess::execute("espeak-ng", {"-w", spoken, sentence}), 0);
        QCOMPARE(QProcess::execute("sox", {spoken, "-r", "16000", "-c", "1", "-b", "16", "-e",
                                           "signed-integer", speech}),
                 0);
        WavInfo speechInfo;
        QByteArray speechPcm;
        QCOMPARE(WavReader::readAll(speech, &speechInfo, &speechPcm), std::nullopt);
        QVERIFY2(speechInfo.seconds() > 3.0, "espeak-ng made too little speech");

        DesktopAudioSession session;
        MicrophoneCaptureFactory microphone;
        AudioRecorder recorder(microphone, session);
        QuietDelegate delegate;
        const QString file = m_dir.filePath("recording.wav");

        bool started = false;
        recorder.startRecording(file, &delegate, [&](const auto &error) {
            QVERIFY2(!error, qPrintable(AudioRecorder::describe(*error)));
            started = true;
        });
        QTRY_VERIFY(started);

        std::atomic<bool> spokenAll = false;
        std::thread speaker(speakInto, fifo, speechPcm, std::ref(spokenAll));
        QTRY_VERIFY_WITH_TIMEOUT(spokenAll, 60000);
        speaker.join();
        QTest::qWait(200); // what the server still holds reaches us

        bool stopped = false;
        recorder.stopRecording([&] { stopped = true; });
        QTRY_VERIFY(stopped);
        QCOMPARE(delegate.finished, QList<bool>{true});
        QCOMPARE(delegate.encodeErrors, 0);

        WavInfo info;
        QByteArray pcm;
        QCOMPARE(WavReader::readAll(file, &info, &pcm), std::nullopt);
        QCOMPARE(info.format, (WavFormat{16000, 1, 16}));
        qInfo() << "spoke" << speechInfo.seconds() << "s, recorded" << info.seconds() << "s, rms"
                << rms(pcm) << "vs" << rms(speechPcm);
        QVERIFY2(std::abs(info.seconds() - speechInfo.seconds()) <= 0.1 * speechInfo.seconds(),
                 qPrintable(QStringLiteral("recorded %1 s of %2 s spoken")
                                .arg(info.seconds())
                                .arg(speechInfo.seconds())));
        QVERIFY(rms(pcm) > 0.5 * rms(speechPcm));
        // The source is at full volume with the recording's own format, so the spoken samples
        // arrive unchanged: a second from the middle of the speech is in the file as it was said.
        QVERIFY(pcm.contains(speechPcm.mid(speechPcm.size() / 2, 32000)));
    }
};

QTEST_GUILESS_MAIN(TestRecorderMicrophone)
#include "test_recorder_microphone.moc"
