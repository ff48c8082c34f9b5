/*
 * Drives a decoder, an optional whole-file WavWriter and a QuietCutter together: each decoded
 * block is counted, appended to the whole file and pushed to the cutter, whose callback writes
 * each piece it hands over as its own numbered WAV file. Any failure goes through one path that
 * removes every file written so far and returns the result with only its error set.
 */
#include "audio/audiofilesplitter.h"

#include "audio/audiofiledecoder.h"
#include "audio/quietcutter.h"
#include "audio/wavwriter.h"

#include <QDir>
#include <QFile>

namespace audiofilesplitter {

namespace {

// Views the samples as raw bytes without copying, for the WAV writers.
QByteArrayView bytesOf(std::span<const qint16> samples)
{
    return QByteArrayView(reinterpret_cast<const char *>(samples.data()),
                          qsizetype(samples.size_bytes()));
}

} // namespace

SplitAudioFile split(const QString &source, const QString &folder, const QString &wholeFile,
                     const Progress &progress)
{
    SplitAudioFile result;
    WavWriter whole;
    auto fail = [&](const QString &reason) {
        if (whole.isOpen()) {
            whole.finish();
            QFile::remove(wholeFile);
        }
        for (const QString &piece : std::as_const(result.pieces))
            QFile::remove(piece);
        result.pieces.clear();
        result.pieceSamples.clear();
        result.error = reason;
        return result;
    };

    AudioFileDecoder decoder;
    if (auto problem = decoder.open(source))
        return fail(*problem);
    // An estimate for progress only: 90 announced seconds give 1440000 expected samples; 0 when
    // the length is unknown.
    const double expectedSamples = decoder.announcedSeconds() * AudioFileDecoder::sampleRate;

    if (!wholeFile.isEmpty()) {
        if (auto problem = whole.open(wholeFile))
            return fail(problem->localizedDescription);
    }
    std::optional<QString> writeError;
    // Pieces are numbered from the count already written, so the first is piece-1.wav; returning
    // false stops the cutter, and a false with no write error behind it is reported as cancelled.
    QuietCutter cutter([&](std::span<const qint16> piece) {
        const QString path =
            QDir(folder).filePath(QStringLiteral("piece-%1.wav").arg(result.pieces.size() + 1));
        if (auto problem = WavWriter::writeFile(path, WavFormat{}, bytesOf(piece))) {
            writeError = problem->localizedDescription;
            return false;
        }
        result.pieces << path;
        result.pieceSamples.push_back(qint64(piece.size()));
        return true;
    });

    std::vector<qint16> block;
    qint64 sinceReport = 0;
    while (decoder.read(block)) {
        result.totalSamples += qint64(block.size());
        if (whole.isOpen()) {
            if (auto problem = whole.write(bytesOf(block)))
                return fail(problem->localizedDescription);
        }
        if (!cutter.push(block))
            return fail(writeError.value_or(cancelled));
        sinceReport += qint64(block.size());
        // Progress is reported about once per second of decoded audio (16000 samples) and capped
        // at 1, since the announced length can be short.
        if (progress && sinceReport >= AudioFileDecoder::sampleRate) {
            sinceReport = 0;
            const double done =
                expectedSamples > 0 ? std::min(1.0, result.totalSamples / expectedSamples) : 0;
            if (!progress(done))
                return fail(cancelled);
        }
    }
    // A decoder error after some audio does not fail the split: the pieces hold what was decoded.
    if (result.totalSamples == 0)
        return fail(decoder.error().value_or(QStringLiteral("it holds no audio")));
    // The cutter's finish() can still call the callback, so a write failure there is caught here
    // too.
    if (!cutter.finish())
        return fail(writeError.value_or(cancelled));
    if (whole.isOpen()) {
        if (auto problem = whole.finish())
            return fail(problem->localizedDescription);
    }
    if (progress)
        progress(1.0);
    return result;
}

} // namespace audiofilesplitter
