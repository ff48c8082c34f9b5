/*
 * Rebuilds the pieces of a long kept recording from the whole WAV and the stored piece lengths,
 * and finds those lengths for a recording kept without them. check() compares the file's format
 * and frame count with the sum of the lengths. write() runs check() on every call, then copies one
 * piece's byte range out of the data section into a new WAV. cutIfLong() streams the file through
 * a QuietCutter and records the sample count of each piece it emits.
 */
#include "core/pendingpieces.h"

#include "audio/quietcutter.h"
#include "audio/wavreader.h"
#include "audio/wavwriter.h"

#include <QDir>
#include <QFile>
#include <numeric>

PendingPieces::PendingPieces(QString wholeFile, std::vector<qint64> pieceSamples)
    : m_wholeFile(std::move(wholeFile)), m_pieceSamples(std::move(pieceSamples))
{}

std::optional<QString> PendingPieces::check() const
{
    WavInfo info;
    if (const auto problem = WavReader::inspect(m_wholeFile, &info))
        return problem->localizedDescription;
    // The default-constructed WavFormat serves as the recording format in check(), cutIfLong() and
    // write().
    if (info.format != WavFormat{})
        return QStringLiteral("the kept audio is not in the recording format");
    // The qint64 start value keeps the sum 64-bit; pieces of 480000 and 320000 samples require a
    // file of 800000 frames.
    const qint64 total = std::accumulate(m_pieceSamples.begin(), m_pieceSamples.end(), qint64(0));
    if (info.frames() != total)
        return QStringLiteral("the kept audio holds %1 samples where its pieces add up to %2")
            .arg(info.frames())
            .arg(total);
    return std::nullopt;
}

std::optional<std::vector<qint64>> PendingPieces::cutIfLong(const QString &file)
{
    WavReader reader;
    // Any open problem, another format, or a length of at most one piece ends here, and the file
    // is sent whole.
    if (reader.open(file) || reader.info().format != WavFormat{} ||
        reader.info().frames() <= QuietCutter::Settings{}.longestPiece)
        return std::nullopt;
    std::vector<qint64> pieces;
    QuietCutter cutter([&pieces](std::span<const qint16> piece) {
        pieces.push_back(qint64(piece.size()));
        return true;
    });
    // 1 MiB per read, that is 524288 samples.
    constexpr qint64 chunkBytes = 1 << 20;
    while (!reader.atEnd()) {
        const QByteArray bytes = reader.read(chunkBytes);
        if (bytes.isEmpty())
            return std::nullopt; // unreadable after all: sent whole, it fails with the reason
        // The byte count is halved into samples, so an odd trailing byte of a read is not passed
        // on.
        cutter.push({reinterpret_cast<const qint16 *>(bytes.constData()),
                     size_t(bytes.size()) / sizeof(qint16)});
    }
    cutter.finish();
    // A single piece means no cut point was used, so the file can be sent whole.
    if (pieces.size() < 2)
        return std::nullopt;
    return pieces;
}

std::optional<QString> PendingPieces::write(int index, const QString &folder, QString *error) const
{
    if (index < 0 || size_t(index) >= m_pieceSamples.size()) {
        *error = QStringLiteral("there is no piece %1").arg(index + 1);
        return std::nullopt;
    }
    if (const auto problem = check()) {
        *error = *problem;
        return std::nullopt;
    }
    WavInfo info;
    // check() has just passed, so this inspect is only needed for the data offset and frame size.
    WavReader::inspect(m_wholeFile, &info);
    // For pieces {480000, 320000, 100000} and index 2, first is 800000; at 2 bytes per frame the
    // read starts 1600000 bytes into the data and takes 200000 bytes.
    const qint64 first =
        std::accumulate(m_pieceSamples.begin(), m_pieceSamples.begin() + index, qint64(0));
    const qint64 bytes = m_pieceSamples[size_t(index)] * info.format.bytesPerFrame();
    QFile whole(m_wholeFile);
    QByteArray samples;
    if (whole.open(QIODevice::ReadOnly) &&
        whole.seek(info.dataOffset + first * info.format.bytesPerFrame()))
        samples = whole.read(bytes);
    // A failed open, a failed seek or a short read all leave samples shorter than expected.
    if (samples.size() != bytes) {
        *error = whole.errorString();
        return std::nullopt;
    }
    const QString path = QDir(folder).filePath(QStringLiteral("piece-%1.wav").arg(index + 1));
    if (const auto problem = WavWriter::writeFile(path, WavFormat{}, samples)) {
        *error = problem->localizedDescription;
        return std::nullopt;
    }
    return path;
}
