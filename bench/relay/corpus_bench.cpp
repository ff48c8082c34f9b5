// Word error rate and real-time factor of the built-in recogniser on a corpus made by corpus.sh:
// the library's standard settings decoding each recording whole (how the relay decoded before)
// against the relay's settings, cut at pauses and decoded on every core.
// Usage: talvio-relay-corpus-bench CORPUS.tsv [LONG.tsv]
//   each line: path to a 16 kHz mono WAV, a label, the sentence spoken.
//   TALVIO_TRY_SETTINGS="-beam 1e-40 ...;-topn 2" adds columns of settings to compare on the
//   corpus, separated by ';' (start one with "whole " to normalise each utterance as a whole).
#include "engines/pocketsphinx_decoder.h"
#include "engines/speech_recognizer.h"
#include "engines/transcript_finishing.h"
#include "engines/wav_decoder.h"
#include "word_error_rate.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using relaytest::wordErrors;
using relaytest::words;

namespace {

// One corpus line: the WAV path, a label that groups results, the reference sentence and the
// decoded samples; seconds() divides the sample count by the recogniser rate, so 160,000 samples
// at 16,000 Hz give 10 s.
struct Clip {
    std::string path, label, reference;
    std::vector<int16_t> samples;
    double seconds() const { return samples.size() / double(relay::kRecognizerSampleRate); }
};

// Reads tab-separated lines, the reference taking the rest of the line after the second tab; a
// list that cannot be opened yields no clips, and a WAV that does not decode stops the program
// with status 1.
std::vector<Clip> readList(const std::string &path)
{
    std::vector<Clip> clips;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Clip c;
        std::getline(fields, c.path, '\t');
        std::getline(fields, c.label, '\t');
        std::getline(fields, c.reference);
        std::ifstream wav(c.path, std::ios::binary);
        std::stringstream bytes;
        bytes << wav.rdbuf();
        auto decoded = relay::decodeWav(bytes.str());
        if (decoded.status != relay::DecodedSpeech::Status::Ok) {
            std::fprintf(stderr, "cannot decode %s\n", c.path.c_str());
            std::exit(1);
        }
        c.samples = std::move(decoded.samples);
        clips.push_back(std::move(c));
    }
    return clips;
}

// CPU time of the calling thread only, so runCorpus charges each clip exactly the decoding done on
// this thread.
double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Wall time from the steady clock, for printLong, where decoding spreads over other threads whose
// work this thread's CPU time would miss.
double wallSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Sums over clips; wer() gives errors per hundred reference words and rtf() CPU seconds per audio
// second, e.g. 5 errors in 200 words give 2.5 and 3 s of CPU for 30 s of audio give 0.1; both are
// 0 when nothing was counted.
struct Tally {
    std::size_t errors = 0, referenceWords = 0;
    double audio = 0, cpu = 0;
    double wer() const { return referenceWords ? 100.0 * errors / referenceWords : 0; }
    double rtf() const { return audio > 0 ? cpu / audio : 0; }
};

// Reads whitespace-separated name and value pairs into decoder options, and the bare word "whole"
// sets whole-utterance normalisation, so "whole -beam 1e-40 -topn 2" gives the flag and two
// options.
relay::DecoderSettings parseSettings(const std::string &text)
{
    relay::DecoderSettings s;
    std::istringstream in(text);
    std::string name, value;
    while (in >> name) {
        if (name == "whole") {
            s.wholeUtterance = true;
            continue;
        }
        in >> value;
        s.options.emplace_back(name, value);
    }
    return s;
}

// Each clip decoded whole by one decoder on this thread; CPU time per audio second.
std::map<std::string, Tally> runCorpus(const std::vector<Clip> &clips,
                                       const relay::DecoderSettings &settings)
{
    // One decoder per column, reused for every clip; a model that fails to load ends the program.
    relay::PocketSphinxDecoder decoder(TALVIO_POCKETSPHINX_MODEL_DIR, settings);
    if (!decoder.isReady()) {
        std::fprintf(stderr, "%s\n", decoder.loadError().c_str());
        std::exit(1);
    }
    std::map<std::string, Tally> tallies;
    for (const Clip &c : clips) {
        const double before = threadCpuSeconds();
        const std::string text = decoder.decode(c.samples.data(), c.samples.size());
        const double cpu = threadCpuSeconds() - before;
        // Each clip counts under its own label and under "all", so "all" holds the whole corpus;
        // the map prints the labels in sorted order.
        for (const std::string &key : {c.label, std::string("all")}) {
            Tally &t = tallies[key];
            t.errors += wordErrors(c.reference, text);
            t.referenceWords += words(c.reference).size();
            t.audio += c.seconds();
            t.cpu += cpu;
        }
    }
    return tallies;
}

void printCorpus(const std::vector<Clip> &clips)
{
    // The first two columns are always standard and then fast; the summary line below compares
    // results[0] with results[1].
    std::vector<std::pair<std::string, relay::DecoderSettings>> columns = {
        {"standard (before)", relay::DecoderSettings::standard()},
        {"fast (now)", relay::DecoderSettings::fast()}};
    if (const char *tryIt = std::getenv("TALVIO_TRY_SETTINGS")) {
        std::istringstream candidates(tryIt);
        std::string candidate;
        // Each ';'-separated candidate becomes one more column, titled by its own settings text.
        while (std::getline(candidates, candidate, ';'))
            columns.emplace_back(candidate, parseSettings(candidate));
    }
    std::printf("\nCorpus, one decoder, each clip decoded whole; WER %% and real-time factor "
                "(CPU seconds per audio second):\n");
    std::vector<std::map<std::string, Tally>> results;
    for (const auto &column : columns)
        results.push_back(runCorpus(clips, column.second));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::printf("  %s\n", columns[i].first.c_str());
        for (const auto &[label, t] : results[i])
            std::printf("    %-14s WER %5.1f%%  RTF %.3f  (%zu words, %.0f s)\n", label.c_str(),
                        t.wer(), t.rtf(), t.referenceWords, t.audio);
    }
    // at() needs the "all" entry, which exists only when the list held at least one clip.
    const Tally &before = results[0].at("all"), &now = results[1].at("all");
    std::printf("  fast against standard: WER %+.1f points, %.1fx less CPU per audio second\n",
                now.wer() - before.wer(), before.rtf() / now.rtf());
}

void printLong(const std::vector<Clip> &clips)
{
    relay::RecognizerOptions options; // the relay's defaults: two decoders, fast settings
    relay::SpeechRecognizer recognizer(TALVIO_POCKETSPHINX_MODEL_DIR, options);
    relay::PocketSphinxDecoder before(TALVIO_POCKETSPHINX_MODEL_DIR,
                                      relay::DecoderSettings::standard());
    // The list's last line is the recording kept in flight during each busy measurement, and its
    // transcript is the one printed in full.
    const Clip &longest = clips.back();
    std::printf("\nLong recordings, wall-clock real-time factor (seconds to answer per audio "
                "second):\n");
    std::printf("  %-8s %-34s %-30s %-30s\n", "clip", "before: standard, whole, 1 core",
                "now: idle", "now: second 170 s in flight");
    for (const Clip &c : clips) {
        double t = wallSeconds();
        const std::string oldText = before.decode(c.samples.data(), c.samples.size());
        const double oldWall = wallSeconds() - t;

        t = wallSeconds();
        const std::string idleText =
            relay::joinRecognizedPieces(recognizer.recognize(c.samples).pieces);
        const double idleWall = wallSeconds() - t;

        // A second recording arrives first and is still being decoded when this one comes in.
        auto other = std::async(std::launch::async, [&] { recognizer.recognize(longest.samples); });
        // The 200 ms head start lets the other recording's decoding begin before the timed one is
        // submitted, so both compete for the recogniser.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        t = wallSeconds();
        const std::string busyText =
            relay::joinRecognizedPieces(recognizer.recognize(c.samples).pieces);
        const double busyWall = wallSeconds() - t;
        // Waiting here keeps the background recognition from overlapping the next clip's
        // single-decoder and idle timings.
        other.wait();

        const double n = words(c.reference).size();
        // Formats one table cell: wall seconds, wall time divided by clip length as RTF, and this
        // clip's WER; e.g. 12 s for a 120 s clip prints RTF 0.100.
        auto cell = [&](double wall, const std::string &text) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%5.1f s RTF %.3f WER %4.1f%%", wall, wall / c.seconds(),
                          100.0 * wordErrors(c.reference, text) / n);
            return std::string(buf);
        };
        std::printf("  %5.0f s  %-34s %-30s %-30s\n", c.seconds(), cell(oldWall, oldText).c_str(),
                    cell(idleWall, idleText).c_str(), cell(busyWall, busyText).c_str());
        // Compared by address, since the longest clip is this same element of the list.
        if (&c == &longest)
            std::printf("  170 s transcript now: %s\n", idleText.c_str());
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: talvio-relay-corpus-bench CORPUS.tsv [LONG.tsv]\n");
        return 2;
    }
    // Passing "-" as the corpus skips the corpus table, so only the long-recording table runs when
    // a second list is given.
    if (std::string(argv[1]) != "-")
        printCorpus(readList(argv[1]));
    if (argc > 2)
        printLong(readList(argv[2]));
    return 0;
}
