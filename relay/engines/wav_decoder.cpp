/*
 * Decodes a WAV upload held in memory into 16 kHz mono 16-bit samples for the recogniser, with
 * libsndfile reading the bytes through MemoryFile's read-only cursor callbacks. After the header
 * checks and the memory claim, a recording already in that layout is read straight into the
 * result. Any other recording is read in blocks, with each frame averaged across channels, and fed
 * to StreamingResampler, which appends to the result vector it holds by reference and needs
 * finish() after the last block.
 */
#include "engines/wav_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace relay {

namespace {

struct MemoryFile {
    std::string_view data;
    sf_count_t position = 0;
};

sf_count_t memLength(void *user)
{
    return static_cast<MemoryFile *>(user)->data.size();
}

sf_count_t memSeek(sf_count_t offset, int whence, void *user)
{
    auto *f = static_cast<MemoryFile *>(user);
    // SEEK_END counts from the end of the data, and the result is clamped into 0..size so later
    // reads never start outside the buffer.
    sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->position : f->data.size();
    f->position = std::clamp<sf_count_t>(base + offset, 0, f->data.size());
    return f->position;
}

sf_count_t memRead(void *ptr, sf_count_t count, void *user)
{
    auto *f = static_cast<MemoryFile *>(user);
    // Reads stop at the end of the data; returning fewer bytes than asked, down to 0, is how the
    // end is reported.
    sf_count_t n = std::min<sf_count_t>(count, f->data.size() - f->position);
    std::memcpy(ptr, f->data.data() + f->position, n);
    f->position += n;
    return n;
}

sf_count_t memWrite(const void *, sf_count_t, void *)
{
    return 0;
}
sf_count_t memTell(void *user)
{
    return static_cast<MemoryFile *>(user)->position;
}

// Linear interpolation from `fromRate` to the recogniser's rate, fed a block of mono samples at a
// time: output sample i lies at input position i * step, between the two input samples around it,
// the last sample of the previous block standing in for the one before a block's first.
class StreamingResampler {
public:
    // The output length is fixed up front: 44100 frames at 44.1 kHz give step 2.75625 and count
    // 16000, while at 8 kHz the step is 0.5, so each input sample yields two outputs.
    StreamingResampler(int fromRate, std::size_t inputFrames, std::vector<int16_t> &out)
        : step_(static_cast<double>(fromRate) / kRecognizerSampleRate),
          count_(static_cast<std::size_t>(inputFrames / step_)), out_(out)
    {}
    std::size_t outputSamples() const { return count_; }

    void feed(const float *mono, std::size_t n)
    {
        // Input sample k of the whole recording; base_ - 1 is the previous block's last.
        auto at = [&](std::size_t k) { return k + 1 == base_ ? previous_ : mono[k - base_]; };
        // Output positions only grow, and a call stops only when k + 1 reaches past the samples
        // fed so far, so each k reached is at least base_ - 1 and at() never looks further back
        // than previous_.
        while (out_.size() < count_) {
            const double position = out_.size() * step_;
            const auto k = static_cast<std::size_t>(position);
            if (k + 1 >= base_ + n)
                break; // its right-hand neighbour is in the next block
            push(at(k), at(k + 1), position - k);
        }
        if (n > 0)
            previous_ = mono[n - 1];
        base_ += n;
    }

    // After the last block: samples whose right-hand neighbour is past the end use their left.
    void finish()
    {
        // Only samples whose left neighbour is the very last input sample are completed (several
        // of them when upsampling); base_ > 0 keeps an empty recording at no samples.
        while (out_.size() < count_ && base_ > 0) {
            const double position = out_.size() * step_;
            if (static_cast<std::size_t>(position) + 1 != base_)
                break; // the recording was shorter than its header said
            push(previous_, previous_, 0);
        }
    }

private:
    void push(float a, float b, double frac)
    {
        // Interpolates between the two neighbours by the fraction past k and scales the float
        // range to 16-bit, clamping loud samples.
        const double v = (a + (b - a) * frac) * 32767.0;
        out_.push_back(static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0)));
    }

    double step_;
    std::size_t count_;
    std::vector<int16_t> &out_;
    std::size_t base_ = 0; // input samples fed so far
    float previous_ = 0;
};

} // namespace

DecodedSpeech decodeWav(std::string_view bytes, double maxSeconds, const DecodeMemoryClaim &claim)
{
    DecodedSpeech out;
    // Only the RIFF and WAVE tags are checked here; everything else is left to libsndfile.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        out.status = DecodedSpeech::Status::NotWav;
        out.detail = "the upload is not a WAV file";
        return out;
    }
    MemoryFile file{bytes};
    SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
    SF_INFO info{};
    SNDFILE *snd = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!snd) {
        out.detail = "the WAV file could not be decoded";
        return out;
    }
    struct Closer {
        SNDFILE *s;
        ~Closer() { sf_close(s); }
    } closer{snd};

    if (info.channels < 1 || info.samplerate < 4000 || info.samplerate > 192000 ||
        info.frames < 0) {
        out.detail = "unsupported WAV layout";
        return out;
    }
    if (static_cast<double>(info.frames) / info.samplerate > maxSeconds) {
        out.status = DecodedSpeech::Status::TooLong;
        out.detail = "the recording is too long";
        return out;
    }
    const auto frames = static_cast<std::size_t>(info.frames);
    // Only 16 kHz mono 16-bit PCM counts as native; 16 kHz mono in any other sample format still
    // goes through the resampler, at step 1.
    const bool native = info.channels == 1 && info.samplerate == kRecognizerSampleRate &&
                        (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16;
    StreamingResampler resampler(info.samplerate, frames, out.samples);
    const std::size_t blockFrames = native ? 0 : kDecodeBlockFrames;
    // The claim is the final samples plus, when resampling, one interleaved block and one mono
    // block of floats: a 60 s stereo 44.1 kHz file claims 960000 × 2 + 16384 × 3 × 4 = 2116608
    // bytes.
    const std::size_t claimed = (native ? frames : resampler.outputSamples()) * sizeof(int16_t) +
                                blockFrames * (info.channels + 1) * sizeof(float);
    // An empty claim function skips the check.
    if (claim && !claim(claimed)) {
        out.status = DecodedSpeech::Status::NoMemory;
        out.detail = "the relay has no memory free for the decoded recording";
        return out;
    }
    out.status = DecodedSpeech::Status::Ok;
    if (native) {
        out.samples.resize(frames);
        const sf_count_t read = sf_readf_short(snd, out.samples.data(), info.frames);
        // A short or failed read shrinks the samples to what was actually read, never below zero.
        out.samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(read, 0)));
        return out;
    }
    out.samples.reserve(resampler.outputSamples());
    std::vector<float> interleaved(blockFrames * info.channels), mono(blockFrames);
    for (;;) {
        const sf_count_t read =
            sf_readf_float(snd, interleaved.data(), static_cast<sf_count_t>(blockFrames));
        if (read <= 0)
            break;
        const auto n = static_cast<std::size_t>(read);
        for (std::size_t i = 0; i < n; ++i) {
            float sum = 0;
            for (int c = 0; c < info.channels; ++c)
                sum += interleaved[i * info.channels + c];
            mono[i] = sum / info.channels;
        }
        resampler.feed(mono.data(), n);
    }
    // Completes the last output samples, which have no right-hand neighbour.
    resampler.finish();
    return out;
}

} // namespace relay
