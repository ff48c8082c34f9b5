// The input level of captured samples: RMS on a decibel scale, however the device cuts its
// buffers.
#include "audio/inputlevel.h"

#include <QtEndian>
#include <QtTest>
#include <cmath>

namespace {

QByteArray pcm(const QList<qint16> &samples, int repeat)
{
    QByteArray out;
    for (int r = 0; r < repeat; ++r)
        for (qint16 s : samples) {
            char bytes[2];
            qToLittleEndian(s, bytes);
            out.append(bytes, 2);
        }
    return out;
}

} // namespace

class TestInputLevel : public QObject {
    Q_OBJECT
private slots:
    void levelOfSamples_data()
    {
        QTest::addColumn<QByteArray>("samples");
        QTest::addColumn<double>("level");
        QTest::newRow("silence") << pcm({0}, 800) << 0.0;
        QTest::newRow("full-scale square") << pcm({-32768, 32767}, 400) << 1.0;
        // RMS 3277 is -20 dBFS: two thirds of the way up from -60.
        QTest::newRow("-20 dBFS") << pcm({3277, -3277}, 400) << 2.0 / 3.0;
        QTest::newRow("hiss below the floor") << pcm({20, -20}, 400) << 0.0;
        QTest::newRow("a negative half counts as loud") << pcm({-3277}, 800) << 2.0 / 3.0;
    }
    void levelOfSamples()
    {
        QFETCH(QByteArray, samples);
        QFETCH(double, level);
        InputLevel whole;
        whole.add(samples);
        QVERIFY(std::abs(whole.take() - level) < 0.002);

        // The same samples cut at odd places give the same level.
        InputLevel cut;
        for (qsizetype i = 0; i < samples.size(); i += 333)
            cut.add(
                QByteArrayView(samples).sliced(i, std::min<qsizetype>(333, samples.size() - i)));
        QVERIFY(std::abs(cut.take() - level) < 0.002);
    }

    void eachReadingCoversOnlyNewSamples()
    {
        InputLevel meter;
        meter.add(pcm({-32768, 32767}, 100));
        const double loud = meter.take();
        QVERIFY(loud > 0.999);
        // No new samples: the reading stays.
        QCOMPARE(meter.take(), loud);
        meter.add(pcm({0}, 100));
        QCOMPARE(meter.take(), 0.0);
        meter.add(pcm({3277}, 100));
        meter.reset();
        QCOMPARE(meter.take(), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestInputLevel)
#include "test_inputlevel.moc"
