/*
 * Renders a sine tone into a WAV file held in memory by handing libsndfile a virtual I/O table
 * whose callbacks read and write a std::string. The five callbacks share one MemoryFile through
 * the user pointer and a cursor that writes past the end extend, so libsndfile can seek back and
 * patch header sizes. toneWav writes float samples in bounded blocks and returns the bytes only
 * after sf_close has finished the file.
 */
#include "tone_wav.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace relaytest {

namespace {

// A growing in-memory file for libsndfile to write to.
struct MemoryFile {
    std::string data;
    // Cursor shared by all callbacks; it may sit beyond the end of data after a seek.
    sf_count_t position = 0;
};

sf_count_t length(void *user)
{
    return static_cast<MemoryFile *>(user)->data.size();
}

sf_count_t seek(sf_count_t offset, int whence, void *user)
{
    auto *f = static_cast<MemoryFile *>(user);
    const sf_count_t base = whence == SEEK_SET   ? 0
                            : whence == SEEK_CUR ? f->position
                                                 : sf_count_t(f->data.size());
    // A seek before the start is clamped to 0; one past the end is allowed and filled in by a
    // later write.
    f->position = std::max<sf_count_t>(0, base + offset);
    return f->position;
}

sf_count_t read(void *ptr, sf_count_t count, void *user)
{
    auto *f = static_cast<MemoryFile *>(user);
    // Reads at or past the end return 0; with 100 bytes held, position 90 and count 20, 10 bytes
    // are copied.
    const sf_count_t n = std::clamp<sf_count_t>(sf_count_t(f->data.size()) - f->position, 0, count);
    std::memcpy(ptr, f->data.data() + f->position, std::size_t(n));
    f->position += n;
    return n;
}

sf_count_t write(const void *ptr, sf_count_t count, void *user)
{
    auto *f = static_cast<MemoryFile *>(user);
    const auto end = std::size_t(f->position + count);
    // Growing the string zero-fills any gap a seek past the end left behind.
    if (f->data.size() < end)
        f->data.resize(end);
    std::memcpy(f->data.data() + f->position, ptr, std::size_t(count));
    f->position += count;
    return count;
}

sf_count_t tell(void *user)
{
    return static_cast<MemoryFile *>(user)->position;
}

} // namespace

std::string toneWav(int rate, int channels, int sampleFormat, double seconds)
{
    MemoryFile file;
    SF_VIRTUAL_IO io{length, seek, read, write, tell};
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | sampleFormat;
    // If opening fails there is nothing to close, and an empty string is returned.
    SNDFILE *snd = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    if (!snd)
        return {};
    // The frame count is truncated toward zero; 2.0 s at 192000 Hz gives 384000 frames.
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> block;
    for (std::size_t at = 0; at < frames;) {
        // Blocks of at most 65536 frames keep the buffer bounded whatever the duration.
        const std::size_t n = std::min<std::size_t>(frames - at, 65536);
        block.assign(n * std::size_t(channels), 0.0f);
        for (std::size_t i = 0; i < n; ++i) {
            // The phase comes from the absolute frame index at + i, so the wave runs on without a
            // jump between blocks.
            const float v = float(std::sin(2 * M_PI * 440.0 * double(at + i) / rate) * 0.5);
            std::fill_n(block.begin() + std::ptrdiff_t(i * std::size_t(channels)), channels, v);
        }
        sf_writef_float(snd, block.data(), sf_count_t(n));
        at += n;
    }
    // The file is complete only after sf_close, which can write back through the seek and write
    // callbacks.
    sf_close(snd);
    return file.data;
}

} // namespace relaytest
