/*
 * Tests that the audio file splitter decodes files of many formats and cuts them into pieces.
 * Fixture files are built with the sox, lame and ffmpeg commands in a temporary folder, split
 * there, and the pieces are read back to check their format, length, content and cut points.
 * QuietCutter is also driven directly with blocks of varying size. The error and cancel cases
 * check that the error text is given, that no pieces are returned and that no output files remain.
 */
#include "audio/audiofiledecoder.h"
#include "audio/audiofilesplitter.h"
#include "audio/quietcutter.h"
#include "audio/wavreader.h"
#include "audiofixtures.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace audiofixtures;

namespace {

// Reads a piece back as 16-bit samples. A true result from readAll is treated as failure. A format
// other than the default WavFormat also gives an empty vector, so any comparison against the
// expected samples fails.
std::vector<qint16> readPiece(const QString &path)
{
    WavInfo info;
    QByteArray pcm;
    if (WavReader::readAll(path, &info, &pcm) || info.format != WavFormat{})
        return {};
    // Each sample takes two bytes, so the sample count is half the byte count.
    std::vector<qint16> samples(size_t(pcm.size() / 2));
    memcpy(samples.data(), pcm.constData(), size_t(pcm.size()));
    return samples;
}

} // namespace

class TestAudioFiles : public QObject {
    Q_OBJECT
private slots:
    // Every format decodes into the recording format, about as long as it was made.
    void formats_data()
    {
        QTest::addColumn<QString>("extension");
        for (const char *e : {"wav", "mp3", "flac", "ogg", "opus", "m4a", "mp4", "mkv"})
            QTest::newRow(e) << QString::fromLatin1(e);
    }
    void formats()
    {
        QFETCH(QString, extension);
        QTemporaryDir dir;
        QString file;
        QVERIFY(makeFile(dir.path(), extension, 2.5, &file));
        const QString whole = dir.filePath("whole.wav");
        // The third argument names a whole-file WAV copy. It is compared below with the single
        // piece, which must hold the same samples.
        const SplitAudioFile split = audiofilesplitter::split(file, dir.path(), whole);
        QVERIFY2(!split.error, qPrintable(split.error.value_or(QString())));
        QCOMPARE(split.pieces.size(), 1);
        // Encoders pad the start or end by a few dozen milliseconds.
        QVERIFY2(qAbs(split.totalSamples - 2.5 * rate) < 0.08 * rate,
                 qPrintable(QString::number(split.totalSamples)));
        const std::vector<qint16> piece = readPiece(split.pieces[0]);
        QCOMPARE(qint64(piece.size()), split.totalSamples);
        QCOMPARE(readPiece(whole), piece);
        // The tone survives: loud in the middle, not silence.
        qint64 energy = 0;
        // Takes 1600 samples (0.1 s at 16 kHz) from the middle of the piece. Their mean absolute
        // value must exceed 1000.
        for (size_t i = piece.size() / 2; i < piece.size() / 2 + 1600; ++i)
            energy += qAbs(piece[i]);
        QVERIFY(energy / 1600 > 1000);
    }

    // Cuts land in the middle of the longest quiet stretch before each limit, the pieces put
    // back together are the file sample for sample, and none is longer than three minutes.
    void cutsAtQuietPoints_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QList<QPair<double, double>>>("quiet");
        QTest::addColumn<QList<double>>("lengths");
        // 420 s with quiet at 170–171 s and 330–332 s. The first cut falls mid-quiet at 170.5 s.
        // The second falls at 331 s, giving 331 − 170.5 = 160.5 s. The remaining 420 − 331 = 89 s
        // is the last piece.
        QTest::newRow("quiet before each limit")
            << 420.0 << QList<QPair<double, double>>{{170, 1}, {330, 2}}
            << QList<double>{170.5, 160.5, 89.0};
        // Quiet at 155–155.4 s (middle 155.2 s) is longer than quiet at 175–175.2 s. The cut
        // therefore falls at 155.2 s, leaving 44.8 s.
        QTest::newRow("longest of two quiet stretches")
            << 200.0 << QList<QPair<double, double>>{{155, 0.4}, {175, 0.2}}
            << QList<double>{155.2, 44.8};
        // Quiet at 60–62 s is not used, so the cut falls at the 180 s limit.
        QTest::newRow("quiet too early to help")
            << 200.0 << QList<QPair<double, double>>{{60, 2}} << QList<double>{180, 20};
        QTest::newRow("no quiet at all")
            << 400.0 << QList<QPair<double, double>>{} << QList<double>{180, 180, 40};
        // A file of exactly 180 s stays one piece, so the limit itself is allowed.
        QTest::newRow("exactly three minutes")
            << 180.0 << QList<QPair<double, double>>{} << QList<double>{180};
    }
    void cutsAtQuietPoints()
    {
        QFETCH(double, seconds);
        using QuietStretches = QList<QPair<double, double>>;
        QFETCH(QuietStretches, quiet);
        QFETCH(QList<double>, lengths);
        QTemporaryDir dir;
        const std::vector<qint16> source = soundWithQuiet(seconds, quiet);
        const QString file = dir.filePath("long.wav");
        QVERIFY(writeWav(file, source));

        // An empty path is passed for the whole-file copy.
        const SplitAudioFile split = audiofilesplitter::split(file, dir.path(), {});
        QVERIFY2(!split.error, qPrintable(split.error.value_or(QString())));
        QCOMPARE(split.totalSamples, qint64(source.size()));
        QCOMPARE(split.pieces.size(), lengths.size());
        std::vector<qint16> joined;
        for (int i = 0; i < split.pieces.size(); ++i) {
            const std::vector<qint16> piece = readPiece(split.pieces[i]);
            QCOMPARE(qint64(piece.size()), split.pieceSamples[size_t(i)]);
            // 180 × 16000 = 2,880,000 samples at most per piece.
            QVERIFY(piece.size() <= size_t(180 * rate));
            // 0.02 s is 320 samples of tolerance on each piece's length.
            QVERIFY2(
                qAbs(double(piece.size()) / rate - lengths[i]) <= 0.02,
                qPrintable(
                    QStringLiteral("piece %1: %2 s").arg(i + 1).arg(double(piece.size()) / rate)));
            joined.insert(joined.end(), piece.begin(), piece.end());
        }
        // Each sample carries a counter in its low bits, so a doubled or dropped stretch at a cut
        // breaks this equality.
        QVERIFY(joined == source);
    }

    // Blocks of any size come out as the same pieces.
    void cutterIgnoresBlockSizes()
    {
        const std::vector<qint16> source = soundWithQuiet(10, {{3.1, 0.3}, {6.5, 0.1}});
        const QuietCutter::Settings settings{4 * rate, 2 * rate, 320};
        auto cut = [&](size_t block) {
            QList<qint64> lengths;
            std::vector<qint16> joined;
            QuietCutter cutter(settings, [&](std::span<const qint16> piece) {
                lengths << qint64(piece.size());
                joined.insert(joined.end(), piece.begin(), piece.end());
                return true;
            });
            // The last block is shortened by min to the samples that remain.
            for (size_t at = 0; at < source.size(); at += block)
                cutter.push(std::span(source).subspan(at, std::min(block, source.size() - at)));
            // finish is called after the last push, and the lengths are compared only after it.
            cutter.finish();
            return std::pair(lengths, joined == source);
        };
        // Lengths from one-sample blocks are the reference. Every larger block size must give the
        // same list and an exact join.
        const auto [lengths, whole] = cut(1);
        QVERIFY(whole);
        QCOMPARE(lengths.size(), 3);
        // 3.25 s is the middle of the quiet stretch 3.1–3.4 s, i.e. 52000 samples.
        QCOMPARE(lengths[0], qint64(3.25 * rate));
        for (size_t block : {7u, 320u, 4096u, 100000u}) {
            QCOMPARE(cut(block).first, lengths);
            QVERIFY(cut(block).second);
        }
    }

    void undecodable_data()
    {
        QTest::addColumn<QString>("kind");
        // The reason is checked where it is certain; the rest only have to fail cleanly.
        QTest::addColumn<QString>("reason");
        // An empty reason is contained in any string, so for these rows only the presence of an
        // error is checked.
        QTest::newRow("text") << "text"
                              << "";
        QTest::newRow("empty") << "empty"
                               << "";
        QTest::newRow("mp3 cut after its header") << "header"
                                                  << "";
        QTest::newRow("video without sound") << "silentvideo"
                                             << "no audio";
        QTest::newRow("missing") << "missing"
                                 << "no such file";
    }
    void undecodable()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // The default name carries an mp3 extension whatever the file holds.
        QString file = dir.filePath("bad.mp3");
        QFile out(file);
        if (kind == "text") {
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("These are not the sounds you are looking for.\n");
        } else if (kind == "empty") {
            QVERIFY(out.open(QIODevice::WriteOnly));
        } else if (kind == "header") {
            QString mp3;
            QVERIFY(makeFile(dir.path(), "mp3", 2, &mp3));
            QVERIFY(QFile::copy(mp3, file));
            // Keeps only the first 200 bytes of a real mp3.
            QVERIFY(QFile::resize(file, 200));
        } else if (kind == "silentvideo") {
            file = dir.filePath("silent.mp4");
            QVERIFY(run("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                                   "testsrc=size=64x48:rate=10:duration=1", file}));
        } else {
            // Nothing is written under this name, so the file does not exist.
            file = dir.filePath("nothing.mp3");
        }
        // Closing flushes any written bytes before the splitter reads the file.
        out.close();
        const QString whole = dir.filePath("whole.wav");
        const SplitAudioFile split = audiofilesplitter::split(file, dir.path(), whole);
        QVERIFY(split.error);
        QVERIFY2(split.error->contains(reason), qPrintable(*split.error));
        // The error must be a single line.
        QVERIFY(!split.error->contains(u'\n'));
        QVERIFY(split.pieces.isEmpty());
        // A failed split leaves neither the whole-file copy nor a first piece behind.
        QVERIFY(!QFile::exists(whole));
        QVERIFY(!QFile::exists(dir.filePath("piece-1.wav")));
    }

    // A file cut short gives the sound that is there.
    void truncatedFileGivesWhatIsThere()
    {
        QTemporaryDir dir;
        QString mp3;
        QVERIFY(makeFile(dir.path(), "mp3", 6, &mp3));
        // Halving a 6 s mp3 should leave about 3 s of sound. The tolerance of 0.2 s is 3200
        // samples.
        QVERIFY(QFile::resize(mp3, QFileInfo(mp3).size() / 2));
        const SplitAudioFile split = audiofilesplitter::split(mp3, dir.path(), {});
        QVERIFY2(!split.error, qPrintable(split.error.value_or(QString())));
        QVERIFY2(qAbs(split.totalSamples - 3 * rate) < 0.2 * rate,
                 qPrintable(QString::number(split.totalSamples)));
    }

    void cancelStopsAndCleansUp()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("long.wav");
        QVERIFY(writeWav(file, sound(400 * rate)));
        int calls = 0;
        const SplitAudioFile split = audiofilesplitter::split(
            file, dir.path(), dir.filePath("whole.wav"), [&](double) { return ++calls < 200; });
        QCOMPARE(split.error, audiofilesplitter::cancelled);
        // Exactly 200 calls shows the split stops at the first false.
        QCOMPARE(calls, 200);
        QVERIFY(split.pieces.isEmpty());
        // Only the source file remains, so neither the pieces nor the whole-file copy are kept
        // after cancelling.
        QCOMPARE(QDir(dir.path()).entryList({"*.wav"}), QStringList{"long.wav"});
    }
};

QTEST_GUILESS_MAIN(TestAudioFiles)
#include "test_audiofiles.moc"
