#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace relay {

// Turns one segment of a recording (16 kHz mono samples) into lower-case words. One decoder is
// used by one thread at a time; each call stands on its own, whatever was decoded before.
class SegmentDecoder {
public:
    virtual ~SegmentDecoder() = default;
    virtual std::string decode(const int16_t *samples, std::size_t count) = 0;
};

} // namespace relay
