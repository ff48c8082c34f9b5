#pragma once

#include <string>

namespace relaytest {

struct Mp3Scan {
    int frames = 0;
    double seconds = 0;
    int sampleRate = 0;
    bool contiguous = false; // every byte after an optional ID3v2 tag belongs to a frame
};

// Walks MPEG audio layer III frame headers from the start of the data.
Mp3Scan scanMp3(const std::string &data);

} // namespace relaytest
