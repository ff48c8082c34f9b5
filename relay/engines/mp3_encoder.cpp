/*
 * Encodes mono 16-bit PCM into a constant-bitrate MP3 byte string with LAME. Each call sets up its
 * own encoder with equal input and output rates, feeds the samples in chunks of 8192, then flushes
 * the frames LAME still holds; any LAME failure returns an empty string.
 */
#include "engines/mp3_encoder.h"

#include <lame/lame.h>

#include <memory>

namespace relay {

std::string encodeMp3(const std::vector<int16_t> &samples, int sampleRate, int kbps)
{
    // The deleter runs lame_close on every return, early failures included.
    std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), &lame_close);
    if (!lame)
        return {};
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), kbps);
    lame_set_quality(lame.get(), 7); // speech from a formant synthesizer needs no slow search
    lame_set_bWriteVbrTag(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0)
        return {};

    std::string out;
    constexpr int chunk = 8192;
    // 8192 * 5 / 4 + 7200 = 17440 bytes, enough for one chunk's output or the flush.
    std::vector<unsigned char> buffer(chunk * 5 / 4 + 7200);
    for (std::size_t at = 0; at < samples.size(); at += chunk) {
        const int n = static_cast<int>(std::min<std::size_t>(chunk, samples.size() - at));
        // LAME takes non-const buffers; it does not write to them.
        auto *pcm = const_cast<short *>(samples.data() + at);
        // In mono mode only the first channel is read, so the same pointer serves both.
        const int written = lame_encode_buffer(lame.get(), pcm, pcm, n, buffer.data(),
                                               static_cast<int>(buffer.size()));
        if (written < 0)
            return {};
        out.append(reinterpret_cast<const char *>(buffer.data()), written);
    }
    const int flushed =
        lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
    if (flushed < 0)
        return {};
    out.append(reinterpret_cast<const char *>(buffer.data()), flushed);
    return out;
}

} // namespace relay
