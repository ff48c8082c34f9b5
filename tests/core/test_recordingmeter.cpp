// The time and input level the record control shows, read from a real recording: the fed
// capture backend plays half a second of a sine into the recorder, then the room is silent.
#include "audio/wavwriter.h"
#include "core/recordingmeter.h"
#include "flowfixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtEndian>
#include <cmath>

namespace {

// amplitude 8000 of 32768: -15.2 dBFS RMS, a level of about 0.75.
QString sineThenNothing(const QString &folder, double seconds)
{
    const int frames = int(seconds * 16000);
    QByteArray pcm(frames * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i)
        qToLittleEndian<qint16>(qint16(std::lround(8000 * std::sin(2 * M_PI * 440 * i / 16000.0))),
                                pcm.data() + 2 * i);
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath("sine.wav");
    WavWriter::writeFile(path, WavFormat{}, pcm);
    return path;
}

} // namespace

class TestRecordingMeter : public QObject {
    Q_OBJECT
private slots:
    void formatsWholeSeconds_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0 << "0:00";
        QTest::newRow("one digit") << 7 << "0:07";
        QTest::newRow("last of a minute") << 59 << "0:59";
        QTest::newRow("a minute") << 60 << "1:00";
        QTest::newRow("at the limit") << 180 << "3:00";
        QTest::newRow("ten minutes") << 605 << "10:05";
        QTest::newRow("never negative") << -1 << "0:00";
    }
    void formatsWholeSeconds()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(RecordingMeter::formatElapsed(seconds), text);
    }

    void levelFollowsTheSoundAndTimeCounts()
    {
        FlowFixture f;
        f.platform.captureBackends.setSource(sineThenNothing(f.platform.root(), 0.6));
        f.platform.captureBackends.setOptions({1.0, FileFedEnd::RecordSilence});
        RecordingMeter *meter = f.state->recordingMeter();
        QCOMPARE(meter->level(), 0.0);
        QCOMPARE(meter->elapsedText(), QStringLiteral("0:00"));

        QSignalSpy levelChanges(meter, &RecordingMeter::levelChanged);
        QSignalSpy elapsedChanges(meter, &RecordingMeter::elapsedChanged);
        QElapsedTimer clock;
        clock.start();
        f.state->toggleRecord();
        QTRY_VERIFY(f.state->isRecording());

        // The sine: the level rises to its RMS on the decibel scale, not to its peak.
        QTRY_VERIFY_WITH_TIMEOUT(meter->level() > 0.5, 2000);
        QVERIFY2(meter->level() > 0.70 && meter->level() < 0.80,
                 qPrintable(QString::number(meter->level())));
        QCOMPARE(meter->elapsedText(), QStringLiteral("0:00"));

        // Silence after it: the level falls to nothing while the time goes on.
        QTRY_VERIFY_WITH_TIMEOUT(meter->level() < 0.05, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(meter->elapsedText(), QStringLiteral("0:01"), 2000);
        QCOMPARE(meter->elapsedSeconds(), 1);
        QCOMPARE(elapsedChanges.count(), 1); // whole seconds only

        // At most about 20 readings a second reach the screen.
        const double perSecond = levelChanges.count() * 1000.0 / double(clock.elapsed());
        QVERIFY2(perSecond > 5 && perSecond <= 22, qPrintable(QString::number(perSecond)));

        f.state->toggleRecord();
        QTRY_VERIFY(!f.state->isRecording());
        QTRY_COMPARE(meter->elapsedText(), QStringLiteral("0:00"));
        QCOMPARE(meter->level(), 0.0);
    }
};

QTEST_MAIN(TestRecordingMeter)
#include "test_recordingmeter.moc"
