#include "server/wav_duration.h"

#include <cstdint>
#include <string_view>

namespace relay {

namespace {

std::uint32_t le16(std::string_view s, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8;
}

std::uint32_t le32(std::string_view s, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 3])) << 24;
}

} // namespace

std::optional<double> wavSeconds(std::string_view file)
{
    if (file.size() < 12 || file.compare(0, 4, "RIFF") != 0 || file.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    std::uint64_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::uint32_t size = le32(file, at + 4);
        // The format fields end 16 bytes into the chunk's content: bits per sample are the last
        // two of them.
        if (file.compare(at, 4, "fmt ") == 0 && size >= 16 && at + 8 + 16 <= file.size()) {
            // From the sample format rather than the declared byte rate, which a client could
            // set to anything.
            const std::uint64_t channels = le16(file, at + 10);
            const std::uint64_t sampleRate = le32(file, at + 12);
            const std::uint64_t bits = le16(file, at + 22);
            byteRate = channels * sampleRate * ((bits + 7) / 8);
        }
        if (file.compare(at, 4, "data") == 0) {
            if (byteRate == 0)
                return std::nullopt;
            // A streamed WAV may declare 0 or 0xFFFFFFFF: count what actually arrived.
            const std::size_t present = file.size() - (at + 8);
            const std::size_t bytes =
                size == 0 || size == 0xFFFFFFFFu || size > present ? present : size;
            return static_cast<double>(bytes) / static_cast<double>(byteRate);
        }
        at += 8 + static_cast<std::size_t>(size) + (size & 1);
    }
    return std::nullopt;
}

} // namespace relay
