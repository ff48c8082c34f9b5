#include "engines/wav_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace relay {

namespace {

struct MemoryFile {
    const std::string &data;
    sf_count_t position = 0;
};

sf_count_t memLength(void *user)
{
    return static_cast<MemoryFile *>(user)->data.size();
}

sf_count_t memSeek(sf_count_t offset, int whence, void *user)
{
    auto *f = static_cast<MemoryFile *>(user);
    sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->position : f->data.size();
    f->position = std::clamp<sf_count_t>(base + offset, 0, f->data.size());
    return f->position;
}

sf_count_t memRead(void *ptr, sf_count_t count, void *user)
{
    auto *f = static_cast<MemoryFile *>(user);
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

std::vector<int16_t> resample(const std::vector<float> &mono, int fromRate)
{
    std::vector<int16_t> out;
    if (mono.empty())
        return out;
    const double step = static_cast<double>(fromRate) / kRecognizerSampleRate;
    const auto count = static_cast<std::size_t>(mono.size() / step);
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = i * step;
        const auto k = static_cast<std::size_t>(at);
        const double frac = at - k;
        const float a = mono[k];
        const float b = k + 1 < mono.size() ? mono[k + 1] : a;
        const double v = (a + (b - a) * frac) * 32767.0;
        out.push_back(static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0)));
    }
    return out;
}

} // namespace

DecodedSpeech decodeWav(const std::string &bytes, double maxSeconds)
{
    DecodedSpeech out;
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

    if (info.channels < 1 || info.samplerate < 4000 || info.samplerate > 192000) {
        out.detail = "unsupported WAV layout";
        return out;
    }
    if (static_cast<double>(info.frames) / info.samplerate > maxSeconds) {
        out.status = DecodedSpeech::Status::TooLong;
        out.detail = "the recording is too long";
        return out;
    }
    const bool native = info.channels == 1 && info.samplerate == kRecognizerSampleRate &&
                        (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16;
    if (native) {
        out.samples.resize(static_cast<std::size_t>(info.frames));
        out.samples.resize(
            static_cast<std::size_t>(sf_readf_short(snd, out.samples.data(), info.frames)));
        out.status = DecodedSpeech::Status::Ok;
        return out;
    }
    std::vector<float> interleaved(static_cast<std::size_t>(info.frames) * info.channels);
    const sf_count_t frames = sf_readf_float(snd, interleaved.data(), info.frames);
    std::vector<float> mono(static_cast<std::size_t>(std::max<sf_count_t>(frames, 0)));
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float sum = 0;
        for (int c = 0; c < info.channels; ++c)
            sum += interleaved[i * info.channels + c];
        mono[i] = sum / info.channels;
    }
    out.samples = resample(mono, info.samplerate);
    out.status = DecodedSpeech::Status::Ok;
    return out;
}

} // namespace relay
