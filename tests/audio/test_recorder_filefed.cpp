/*
 * Runs AudioRecorder against FileFedCaptureFactory, which plays a WAV file in place of live
 * capture, and checks the recorded WAV against that source. Each test writes its source with
 * WavWriter into a shared temporary directory and starts a recording through the callback API. It
 * then spins the event loop until each callback answers and reads the output back with WavReader.
 * The factory options set how fast the source plays relative to the clock; with
 * FileFedEnd::Finish, the recording also ends when the source runs out.
 */
#include "audio/audiorecorder.h"
#include "audio/capturebackendfactory.h"
#include "audio/recorderdelegate.h"
#include "audio/wavreader.h"
#include "audio/wavwriter.h"
#include "support/consolecapture.h"
#include "support/fakeplatform.h"

#include <QtEndian>
#include <QtTest>

namespace {

// Builds 16-bit little-endian mono samples counting 1, 2, 3 and wrapping from 20000 back to 1, so
// no sample is ever zero and the source can be told apart from silence; 8000 frames make 16000
// bytes.
QByteArray ramp(int frames)
{
    QByteArray pcm(frames * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i)
        qToLittleEndian<qint16>(qint16(1 + i % 20000), pcm.data() + 2 * i);
    return pcm;
}

class LoggingDelegate : public RecorderDelegate {
public:
    QList<bool> finished;
    int encodeErrors = 0;
    void recordingFinished(bool success) override { finished << success; }
    void recordingEncodeError(const std::optional<PlatformError> &) override { ++encodeErrors; }
};

} // namespace

Q_DECLARE_METATYPE(WavFormat)

class TestRecorderFileFed : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    FakeAudioSession m_session;

    QString source(const QString &name, const QByteArray &pcm, WavFormat format = {})
    {
        const QString path = m_dir.filePath(name);
        const auto error = WavWriter::writeFile(path, format, pcm);
        // A failed write yields an empty path rather than an error.
        return error ? QString() : path;
    }
    std::optional<AudioRecorder::StartError> start(AudioRecorder &recorder, const QString &file,
                                                   RecorderDelegate *delegate)
    {
        bool answered = false;
        std::optional<AudioRecorder::StartError> result;
        recorder.startRecording(file, delegate, [&](const auto &error) {
            answered = true;
            result = error;
        });
        [&] { QTRY_VERIFY(answered); }();
        return result;
    }
    double time(AudioRecorder &recorder)
    {
        std::optional<double> seconds;
        // An absent time is stored as -1 so the wait below still ends; a result of -1 therefore
        // means no recording is current.
        recorder.readRecordingTime([&](std::optional<double> t) { seconds = t.value_or(-1); });
        [&] { QTRY_VERIFY(seconds.has_value()); }();
        return seconds.value_or(-1);
    }
    void stop(AudioRecorder &recorder)
    {
        bool answered = false;
        recorder.stopRecording([&] { answered = true; });
        QTRY_VERIFY(answered);
    }

private slots:
    void playsTheWholeSourceAndFinishes_data()
    {
        QTest::addColumn<int>("frames");
        QTest::newRow("empty source") << 0;
        QTest::newRow("half a second") << 8000;
    }

    void playsTheWholeSourceAndFinishes()
    {
        QFETCH(int, frames);
        const QByteArray pcm = ramp(frames);
        // Speed 50 with FileFedEnd::Finish makes the recording end by itself once the source runs
        // out.
        FileFedCaptureFactory factory(source("speech.wav", pcm), {50.0, FileFedEnd::Finish});
        AudioRecorder recorder(factory, m_session);
        LoggingDelegate delegate;
        const QString file = m_dir.filePath("fed.wav");

        QCOMPARE(start(recorder, file, &delegate), std::nullopt);
        // The delegate hears a successful finish without any stop call.
        QTRY_COMPARE(delegate.finished, QList<bool>{true});
        // The reported time is exact: 8000 frames at 16 kHz give 0.5 s, and the empty source gives
        // 0.
        QCOMPARE(time(recorder), frames / 16000.0);
        stop(recorder); // already complete: nothing more happens
        QCOMPARE(delegate.finished, QList<bool>{true});

        WavInfo info;
        QByteArray recorded;
        QCOMPARE(WavReader::readAll(file, &info, &recorded), std::nullopt);
        QCOMPARE(info.format, (WavFormat{16000, 1, 16}));
        // The output is the source's samples unchanged, with nothing added after the end.
        QCOMPARE(recorded, pcm);
    }

    // Recording time follows the clock times the speed factor; reading it is exact, not a tick.
    void recordingTimeFollowsTheSpeedFactor_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<double>("atLeast");
        QTest::newRow("real time") << 1.0 << 100 << 0.1;
        QTest::newRow("1000x") << 1000.0 << 150 << 150.0;
    }

    void recordingTimeFollowsTheSpeedFactor()
    {
        QFETCH(double, speed);
        QFETCH(int, waitMs);
        QFETCH(double, atLeast);
        // 200 s of silence, since 16 kHz mono 16-bit is 32000 bytes a second; at 1000x, a 150 ms
        // wait covers only about 150 s of it.
        const QString silent = source("silence.wav", QByteArray(200 * 32000, '\0'));
        FileFedCaptureFactory factory(silent, {speed});
        AudioRecorder recorder(factory, m_session);
        LoggingDelegate delegate;
        const QString file = m_dir.filePath("timed.wav");

        QElapsedTimer wall;
        wall.start();
        QCOMPARE(start(recorder, file, &delegate), std::nullopt);
        QTest::qWait(waitMs);
        const double seconds = time(recorder);
        // Wall time is read after the recorder has answered, so it bounds the recorded time from
        // above; at 1000x, 0.16 s of wall time allows at most 160 s.
        const double bound = double(wall.nsecsElapsed()) * 1e-9 * speed;
        QVERIFY2(seconds >= atLeast && seconds <= bound,
                 qPrintable(QStringLiteral("%1 s recorded, expected %2 to %3")
                                .arg(seconds)
                                .arg(atLeast)
                                .arg(bound)));

        stop(recorder);
        WavInfo info;
        QCOMPARE(WavReader::inspect(file, &info), std::nullopt);
        // The file holds at least as much audio as was reported before the stop.
        QVERIFY(info.seconds() >= seconds);
        QVERIFY(delegate.finished == QList<bool>{true});
    }

    void recordsSilenceAfterTheSourceUntilStopped()
    {
        const QByteArray pcm = ramp(1600);
        // 1600 frames are 0.1 s of source; at speed 100 without Finish, the recording runs on past
        // it.
        FileFedCaptureFactory factory(source("short.wav", pcm), {100.0});
        AudioRecorder recorder(factory, m_session);
        LoggingDelegate delegate;
        const QString file = m_dir.filePath("padded.wav");

        QCOMPARE(start(recorder, file, &delegate), std::nullopt);
        // Past 0.5 s the source has long ended, yet no finish has been reported.
        QTRY_VERIFY(time(recorder) > 0.5);
        QVERIFY(delegate.finished.isEmpty());
        stop(recorder);
        QCOMPARE(delegate.finished, QList<bool>{true});

        WavInfo info;
        QByteArray recorded;
        QCOMPARE(WavReader::readAll(file, &info, &recorded), std::nullopt);
        QVERIFY(info.seconds() > 0.5);
        QCOMPARE(recorded.left(pcm.size()), pcm);
        // Everything after the source is zero, which ramp never produces, so the boundary is
        // exact.
        QCOMPARE(recorded.mid(pcm.size()), QByteArray(recorded.size() - pcm.size(), '\0'));
    }

    void refusesUnusableSources_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<WavFormat>("format");
        QTest::addColumn<QString>("reason");
        QTest::newRow("44.1 kHz") << "cd.wav" << WavFormat{44100, 1, 16} << "does not match";
        QTest::newRow("stereo") << "stereo.wav" << WavFormat{16000, 2, 16} << "does not match";
        QTest::newRow("8-bit") << "byte.wav" << WavFormat{16000, 1, 8} << "does not match";
        // An empty name means no file is written, so the factory is given a path that does not
        // exist.
        QTest::newRow("missing") << "" << WavFormat{} << "Could not open";
    }

    void refusesUnusableSources()
    {
        QFETCH(QString, name);
        QFETCH(WavFormat, format);
        QFETCH(QString, reason);
        // The same 3200 bytes are written in each row's format, so only the format can make the
        // source unusable.
        const QString path = name.isEmpty() ? m_dir.filePath("nothing.wav")
                                            : source(name, QByteArray(3200, '\1'), format);
        FileFedCaptureFactory factory(path);
        AudioRecorder recorder(factory, m_session);
        LoggingDelegate delegate;
        ConsoleCapture console;

        const auto error = start(recorder, m_dir.filePath("never.wav"), &delegate);
        QVERIFY(error.has_value());
        QVERIFY2(AudioRecorder::describe(*error).contains(reason),
                 qPrintable(AudioRecorder::describe(*error)));
        // An unusable source fails as a platform error rather than the recorder's own error,
        // prints nothing and leaves no recording, so time reads -1.
        QVERIFY(std::holds_alternative<PlatformError>(*error));
        QVERIFY(console.lines().isEmpty());
        QCOMPARE(time(recorder), -1.0);
    }
};

QTEST_GUILESS_MAIN(TestRecorderFileFed)
#include "test_recorder_filefed.moc"
