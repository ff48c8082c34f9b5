#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace relay {

// One piece of a recording, [begin, end) in samples. `pauseAfter` is the length in samples of
// the quiet stretch the cut after it was placed in (0 when the cut fell in sound, or for the last
// segment).
struct SpeechSegment {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t pauseAfter = 0;
};

struct SegmenterOptions {
    int sampleRate = 16000;
    double minSeconds = 4.0;  // no cut closer than this to the previous one
    double maxSeconds = 15.0; // a segment never grows past this; cut here when nothing is quiet
};

// Cuts a recording into segments that can be decoded on their own, placing each cut in the
// middle of the longest quiet stretch between minSeconds and maxSeconds after the previous cut.
// The segments are contiguous and cover every sample exactly once, so joining their texts in
// order loses nothing and repeats nothing.
std::vector<SpeechSegment> segmentAtPauses(const std::vector<int16_t> &samples,
                                           const SegmenterOptions &options = {});

} // namespace relay
