#include "engines/speech_segmenter.h"

#include <algorithm>
#include <cmath>

namespace relay {

namespace {

constexpr double kFrameSeconds = 0.010;
// Below this spread between the loud and the quiet frames the recording has no pauses to find
// (a steady tone, steady noise, digital silence).
constexpr double kMinSpreadDb = 10.0;
// A frame is quiet when it is this far from the quiet end of the spread towards the loud end.
constexpr double kQuietFraction = 0.3;

std::vector<double> frameLevels(const std::vector<int16_t> &samples, std::size_t frame)
{
    std::vector<double> levels;
    levels.reserve(samples.size() / frame + 1);
    for (std::size_t at = 0; at < samples.size(); at += frame) {
        const std::size_t end = std::min(samples.size(), at + frame);
        double sum = 0;
        for (std::size_t i = at; i < end; ++i)
            sum += double(samples[i]) * samples[i];
        levels.push_back(10.0 * std::log10(sum / double(end - at) + 1.0));
    }
    return levels;
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    const auto k = static_cast<std::size_t>(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + k, values.end());
    return values[k];
}

} // namespace

std::vector<SpeechSegment> segmentAtPauses(const std::vector<int16_t> &samples,
                                           const SegmenterOptions &options)
{
    std::vector<SpeechSegment> segments;
    const std::size_t total = samples.size();
    if (total == 0)
        return segments;
    const auto frame = std::max<std::size_t>(1, std::lround(options.sampleRate * kFrameSeconds));
    const auto maxLength =
        std::max<std::size_t>(frame, std::lround(options.sampleRate * options.maxSeconds));
    const auto minLength = std::min<std::size_t>(
        maxLength, std::lround(options.sampleRate * std::max(0.0, options.minSeconds)));

    const std::vector<double> levels = frameLevels(samples, frame);
    // Pauses may be a small share of the frames, so the quiet end is the quietest frame.
    const double quietEnd = *std::min_element(levels.begin(), levels.end());
    const double loudEnd = percentile(levels, 0.90);
    const bool hasPauses = loudEnd - quietEnd >= kMinSpreadDb;
    const double threshold = quietEnd + kQuietFraction * (loudEnd - quietEnd);

    std::size_t start = 0;
    while (total - start > maxLength) {
        // Frames wholly inside [start + minLength, start + maxLength].
        const std::size_t firstFrame = (start + minLength + frame - 1) / frame;
        const std::size_t lastFrame = (start + maxLength) / frame; // exclusive
        std::size_t bestBegin = 0, bestLength = 0;
        if (hasPauses) {
            std::size_t runBegin = firstFrame;
            for (std::size_t f = firstFrame; f <= lastFrame; ++f) {
                const bool quiet = f < lastFrame && levels[f] <= threshold;
                if (quiet)
                    continue;
                // A run of quiet frames [runBegin, f) ends here; later runs win ties, so
                // segments come out as long as allowed.
                if (f > runBegin && f - runBegin >= bestLength) {
                    bestBegin = runBegin;
                    bestLength = f - runBegin;
                }
                runBegin = f + 1;
            }
        }
        std::size_t cut = start + maxLength;
        std::size_t pause = 0;
        if (bestLength > 0) {
            cut = (bestBegin * 2 + bestLength) * frame / 2;
            pause = bestLength * frame;
        }
        cut = std::clamp(cut, start + 1, start + maxLength);
        segments.push_back({start, cut, pause});
        start = cut;
    }
    segments.push_back({start, total, 0});
    return segments;
}

} // namespace relay
