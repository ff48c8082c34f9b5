/*
 * Exercises the WAV writer and reader against each other and against raw bytes. Files are written
 * in pieces or in one call, then checked field by field at fixed header offsets, read back whole
 * or in chunks, or damaged by hand to see them refused. The anonymous-namespace helpers build a
 * 16-bit sample ramp and read or write whole files and little-endian fields. Every path comes from
 * the one QTemporaryDir the test object owns, so rows that reuse a name such as header.wav or
 * broken.wav overwrite the previous row's file.
 */
#include "audio/wavreader.h"
#include "audio/wavwriter.h"

#include <QtEndian>
#include <QtTest>

namespace {

// Builds frames mono 16-bit little-endian samples, two bytes each; sample i is i*37-20000, so
// frame 0 is -20000 and frame 1 is -19963, and byte shifts or reordering show up in comparisons.
QByteArray ramp(int frames)
{
    // Leaving the array uninitialized works because the loop writes all 2*frames bytes.
    QByteArray pcm(frames * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i)
        qToLittleEndian<qint16>(qint16(i * 37 - 20000), pcm.data() + 2 * i);
    return pcm;
}

// A file that cannot be opened reads as an empty array, so a missing file compares as zero bytes
// instead of failing here.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open is recorded as a test failure, but QVERIFY's return only leaves this helper and
// the caller carries on.
void writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The caller must keep offset+4 inside bytes; offsets here are those of the 44-byte canonical
// header.
quint32 at32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 at16(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

} // namespace

// m_dir lives as long as the test object, so files from earlier slots stay until the run ends.
class TestRecorderWav : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // The header is checked field by field, against the RIFF/WAVE layout rather than our reader.
    void headerIsPatchedAtFinish_data()
    {
        // At 16000 frames per second, 48000 frames are three seconds, or 96000 bytes, which takes
        // 78 writes of up to 1234 bytes.
        QTest::addColumn<int>("frames");
        QTest::newRow("empty") << 0;
        QTest::newRow("one frame") << 1;
        QTest::newRow("three seconds") << 48000;
    }

    void headerIsPatchedAtFinish()
    {
        QFETCH(int, frames);
        const QString path = m_dir.filePath("header.wav");
        const QByteArray pcm = ramp(frames);
        WavWriter writer;
        QCOMPARE(writer.open(path), std::nullopt);
        // Written in uneven pieces, as audio arrives.
        for (qsizetype at = 0; at < pcm.size(); at += 1234)
            QCOMPARE(writer.write(
                         QByteArrayView(pcm).sliced(at, qMin<qsizetype>(1234, pcm.size() - at))),
                     std::nullopt);
        // Bytes 40..43 hold the data chunk size, still zero before finish; this also requires open
        // to have laid down the full 44-byte header, even for the empty row.
        QCOMPARE(readFile(path).mid(40, 4), QByteArray(4, '\0')); // not yet patched
        QCOMPARE(writer.finish(), std::nullopt);

        const QByteArray bytes = readFile(path);
        QCOMPARE(bytes.size(), 44 + pcm.size());
        QCOMPARE(bytes.left(4), "RIFF");
        // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the samples,
        // e.g. 38 for one frame.
        QCOMPARE(at32(bytes, 4), quint32(36 + pcm.size()));
        QCOMPARE(bytes.mid(8, 8), "WAVEfmt ");
        QCOMPARE(at32(bytes, 16), 16u);
        QCOMPARE(at16(bytes, 20), 1);      // PCM
        QCOMPARE(at16(bytes, 22), 1);      // mono
        QCOMPARE(at32(bytes, 24), 16000u); // samples per second
        // 16000 frames per second times 2 bytes per frame.
        QCOMPARE(at32(bytes, 28), 32000u); // bytes per second
        QCOMPARE(at16(bytes, 32), 2);      // bytes per frame
        QCOMPARE(at16(bytes, 34), 16);     // bits per sample
        QCOMPARE(bytes.mid(36, 4), "data");
        // Excludes the header: 96000 for the three-second row.
        QCOMPARE(at32(bytes, 40), quint32(pcm.size()));
        QCOMPARE(bytes.mid(44), pcm);
    }

    void unfinishedFileReadsAsEmpty()
    {
        const QString path = m_dir.filePath("unfinished.wav");
        {
            WavWriter writer;
            QCOMPARE(writer.open(path), std::nullopt);
            QCOMPARE(writer.write(ramp(100)), std::nullopt);
            // Flush the samples without patching the header, as a crash would leave it.
            QFile::copy(path, path + ".copy");
        }
        WavInfo info;
        QCOMPARE(WavReader::inspect(path + ".copy", &info), std::nullopt);
        // An unpatched header is accepted as a valid file of no samples rather than as an error.
        QCOMPARE(info.dataBytes, 0);
    }

    void oddDataIsPadded()
    {
        const QString path = m_dir.filePath("odd.wav");
        // 8000 Hz mono 8-bit, so three one-byte samples give an odd data size.
        QCOMPARE(WavWriter::writeFile(path, WavFormat{8000, 1, 8}, QByteArray("abc")),
                 std::nullopt);
        const QByteArray bytes = readFile(path);
        // 44 header bytes, 3 data bytes and 1 pad byte make 48; the RIFF size counts the pad (48-8
        // = 40), the data size does not (3).
        QCOMPARE(bytes.size(), 48);
        QCOMPARE(at32(bytes, 4), 40u);
        QCOMPARE(at32(bytes, 40), 3u);
        WavInfo info;
        QByteArray pcm;
        QCOMPARE(WavReader::readAll(path, &info, &pcm), std::nullopt);
        QCOMPARE(pcm, "abc");
    }

    void writerReportsAnUnwritableFile()
    {
        WavWriter writer;
        const auto error = writer.open(m_dir.filePath("missing/folder/x.wav"));
        QVERIFY(error.has_value());
        QVERIFY(error->localizedDescription.contains("missing/folder/x.wav"));
        // After a failed open, a write also reports an error.
        QVERIFY(writer.write(ramp(1)).has_value());
    }

    // Chunks the reader does not need (LIST, with an odd size and its pad byte) are skipped.
    void skipsExtraChunks()
    {
        const QString path = m_dir.filePath("list.wav");
        const QByteArray pcm = ramp(300);
        QVERIFY(!WavWriter::writeFile(path, {}, pcm));
        QByteArray bytes = readFile(path);
        // Fourteen bytes: an 8-byte chunk header claiming a 5-byte body, the five body bytes, then
        // one pad byte to reach an even length.
        QByteArray list("LIST\x05\0\0\0INFOa\0", 14);
        bytes.insert(36, list);
        // The outer RIFF size grows by the 14 inserted bytes so the file stays consistent.
        qToLittleEndian<quint32>(at32(bytes, 4) + list.size(), bytes.data() + 4);
        writeRaw(path, bytes);
        WavInfo info;
        QByteArray read;
        QCOMPARE(WavReader::readAll(path, &info, &read), std::nullopt);
        // The LIST chunk pushes the samples from offset 44 to 58.
        QCOMPARE(info.dataOffset, 44 + list.size());
        QCOMPARE(read, pcm);
    }

    // What other tools write: espeak-ng at 22 kHz, sox converted to the recording format.
    void readsFilesFromOtherTools()
    {
        const QString espoken = m_dir.filePath("espeak.wav");
        const QString converted = m_dir.filePath("sox.wav");
        if (QProcess::execute("espeak-ng", {"-w", espoken, "hello"}) != 0 ||
            QProcess::execute("sox", {espoken, "-r", "16000", "-c", "1", "-b", "16", "-e",
                                      "signed-integer", converted}) != 0)
            QSKIP("espeak-ng and sox are needed to make the files");
        WavInfo info;
        QByteArray pcm;
        QCOMPARE(WavReader::readAll(converted, &info, &pcm), std::nullopt);
        QCOMPARE(info.format, (WavFormat{16000, 1, 16}));
        QVERIFY(info.seconds() > 0.2);
        // The samples must be the file's last bytes, so no chunk may follow the data chunk.
        QCOMPARE(pcm, readFile(converted).right(pcm.size()));
        QCOMPARE(WavReader::inspect(espoken, &info), std::nullopt);
        QCOMPARE(info.format.sampleRate, 22050);
    }

    void refusesBrokenFiles_data()
    {
        QByteArray good;
        {
            const QString path = m_dir.filePath("good.wav");
            QVERIFY(!WavWriter::writeFile(path, {}, ramp(1000)));
            good = readFile(path);
        }
        QByteArray floats = good;
        // Offset 20 is the format tag; 3 replaces PCM's 1.
        qToLittleEndian<quint16>(3, floats.data() + 20);
        // Keeps only the RIFF header and the fmt chunk.
        QByteArray noData = good.left(36);
        QByteArray zeroChannels = good;
        qToLittleEndian<quint16>(0, zeroChannels.data() + 22);

        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not RIFF") << QByteArray("ID3\x03 this is an mp3") << "no RIFF/WAVE header";
        QTest::newRow("empty file") << QByteArray() << "no RIFF/WAVE header";
        // The data size now promises 10 more bytes than the file holds.
        QTest::newRow("truncated samples") << good.left(good.size() - 10) << "truncated";
        QTest::newRow("floating point") << floats << "not integer PCM";
        QTest::newRow("no data chunk") << noData << "no data chunk";
        QTest::newRow("zero channels") << zeroChannels << "unsupported layout";
    }

    void refusesBrokenFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = m_dir.filePath("broken.wav");
        writeRaw(path, bytes);
        const auto error = WavReader::inspect(path, nullptr);
        QVERIFY(error.has_value());
        // On failure the actual message is printed.
        QVERIFY2(error->localizedDescription.contains(reason),
                 qPrintable(error->localizedDescription));
    }

    void readsInPieces()
    {
        const QString path = m_dir.filePath("pieces.wav");
        const QByteArray pcm = ramp(5000);
        QVERIFY(!WavWriter::writeFile(path, {}, pcm));
        WavReader reader;
        QCOMPARE(reader.open(path), std::nullopt);
        QByteArray collected;
        // 10000 sample bytes come back as ten reads of 999 and a last read of 10.
        while (!reader.atEnd())
            collected += reader.read(999);
        QCOMPARE(collected, pcm);
        QVERIFY(reader.read(10).isEmpty());
        // 5000 frames at 16000 per second are 0.3125 seconds.
        QCOMPARE(reader.info().seconds(), 5000 / 16000.0);
    }
};

QTEST_GUILESS_MAIN(TestRecorderWav)
#include "test_recorder_wav.moc"
