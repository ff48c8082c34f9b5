/*
 * Gathers incoming samples in a buffer that holds at most one piece plus one frame. Whenever the
 * buffer holds more than a piece, cutPoint picks a quiet spot in the stretch before the limit. The
 * samples up to that spot go to the handler, and the rest stay in the buffer for the next piece.
 */
#include "audio/quietcutter.h"

#include <algorithm>

namespace {

// Below this RMS (about -50 dBFS) a frame counts as quiet whatever the loudest frame.
constexpr double silentRms = 100;

} // namespace

QuietCutter::QuietCutter(Settings settings, PieceHandler onPiece)
    : m_settings(settings), m_onPiece(std::move(onPiece))
{
    // The buffer never grows beyond longestPiece + frame, so one reservation covers every push.
    m_pending.reserve(size_t(m_settings.longestPiece + m_settings.frame));
}

qint64 QuietCutter::cutPoint(std::span<const qint16> pending, const Settings &settings)
{
    // With the defaults, pending holds between 2,880,001 and 2,880,320 samples. That makes limit
    // 2,880,000 and start 2,400,000, so 1,500 frames are searched.
    const qint64 limit = std::min<qint64>(settings.longestPiece, qint64(pending.size()));
    const qint64 start = std::max<qint64>(0, limit - settings.searchedStretch);
    const qint64 frames = (limit - start) / settings.frame;
    if (frames <= 0)
        return limit;
    // Frames are laid back from the limit, so the latest frame ends exactly there.
    const qint64 first = limit - frames * settings.frame;
    std::vector<double> energy(static_cast<size_t>(frames));
    double loudest = 0;
    for (qint64 f = 0; f < frames; ++f) {
        double sum = 0;
        const qint16 *s = pending.data() + first + f * settings.frame;
        for (qint64 i = 0; i < settings.frame; ++i)
            sum += double(s[i]) * double(s[i]);
        energy[size_t(f)] = sum / double(settings.frame);
        loudest = std::max(loudest, energy[size_t(f)]);
    }
    // Energies are mean squares, so a hundredth is -20 dB, and the silent threshold is squared as
    // well: 100 * 100 = 10,000.
    const double quiet = std::max(loudest / 100, silentRms * silentRms);

    qint64 bestStart = -1, bestLength = 0, runStart = 0;
    // The extra step at f == frames closes a run that reaches the limit, and the >= comparison
    // keeps the later of two equal runs.
    for (qint64 f = 0; f <= frames; ++f) {
        const bool isQuiet = f < frames && energy[size_t(f)] <= quiet;
        if (isQuiet)
            continue;
        const qint64 length = f - runStart;
        if (length > 0 && length >= bestLength) {
            bestStart = runStart;
            bestLength = length;
        }
        runStart = f + 1;
    }
    if (bestStart < 0)
        return limit;
    // This is the middle of the run in samples: bestStart 10 and bestLength 4 give first + 24 *
    // 320 / 2 = first + 3,840, which is twelve frames in.
    return first + (bestStart * 2 + bestLength) * settings.frame / 2;
}

bool QuietCutter::push(std::span<const qint16> samples)
{
    while (!samples.empty()) {
        // Only as much is taken as fits the buffer, so each pass leaves at most one cut to make.
        const qint64 room = m_settings.longestPiece + m_settings.frame - qint64(m_pending.size());
        const auto taken = samples.first(size_t(std::min<qint64>(room, qint64(samples.size()))));
        m_pending.insert(m_pending.end(), taken.begin(), taken.end());
        samples = samples.subspan(taken.size());
        // A cut is decided only once more than a whole piece is waiting: a stream that ends
        // within the limit stays one piece.
        if (qint64(m_pending.size()) <= m_settings.longestPiece)
            continue;
        const qint64 cut = cutPoint(m_pending, m_settings);
        if (!m_onPiece(std::span<const qint16>(m_pending).first(size_t(cut))))
            return false;
        m_pending.erase(m_pending.begin(), m_pending.begin() + cut);
    }
    return true;
}

bool QuietCutter::finish()
{
    if (m_pending.empty())
        return true;
    // The buffer is cleared even after a refusal, so a second finish hands over nothing.
    const bool ok = m_onPiece(m_pending);
    m_pending.clear();
    return ok;
}
