// Peak memory of decoding one large compressed recording for the built-in recogniser: a 199 s,
// 192 kHz IMA ADPCM WAV (about 19 MB, within every upload limit) decoded to 16 kHz mono. Prints
// the process's resident set before and its peak after, and the decoded audio's own size.
#include "engines/wav_decoder.h"
#include "tone_wav.h"

#include <sndfile.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The peak resident set of this process so far, in MB.
double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The resident set now, in MB.
double rssMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // A file of one's own may be given instead (any WAV the relay accepts).
    std::string file;
    if (argc > 1) {
        std::ifstream in(argv[1], std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        file = ss.str();
    } else {
        file = relaytest::toneWav(192000, 1, SF_FORMAT_IMA_ADPCM, 199.0);
    }
    const double before = rssMb(), peakBefore = peakRssMb();
    const auto started = std::chrono::steady_clock::now();
    const relay::DecodedSpeech speech = relay::decodeWav(file);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (speech.status != relay::DecodedSpeech::Status::Ok) {
        std::fprintf(stderr, "cannot decode: %s\n", speech.detail.c_str());
        return 1;
    }
    std::printf("upload %.1f MB, decoded %.1f s of 16 kHz audio (%.1f MB) in %.2f s\n",
                double(file.size()) / 1e6, double(speech.samples.size()) / 16000.0,
                double(speech.samples.size() * sizeof(int16_t)) / 1e6, seconds);
    std::printf("resident before decoding %.1f MB (peak %.1f MB), peak after %.1f MB: "
                "decoding took %.1f MB more at its peak\n",
                before, peakBefore, peakRssMb(), peakRssMb() - before);
    return 0;
}
