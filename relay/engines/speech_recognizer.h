#pragma once

#include "engines/pocketsphinx_decoder.h"
#include "engines/segment_decoder.h"
#include "engines/speech_segmenter.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace relay {

struct RecognizerOptions {
    int decoders = 2; // one per core: each decodes one segment at a time on its own thread
    DecoderSettings settings = DecoderSettings::fast();
    SegmenterOptions segments;
    // A recording is refused (Busy) when the work already queued plus its own would, at the
    // speed measured so far, take longer than this to finish. Nothing queued: always accepted.
    double maxWaitSeconds = 45.0;
};

// The words heard in one segment and the quiet stretch that followed it.
struct RecognizedPiece {
    std::string words;
    double pauseAfterSeconds = 0;
};

struct Recognition {
    enum class Status { Ok, Busy, Cancelled };
    Status status = Status::Ok;
    std::vector<RecognizedPiece> pieces; // in recording order
    int retryAfterSeconds = 0;           // set when Busy
};

// English speech recognition with PocketSphinx for many recordings at once. Each recording is cut
// at pauses into segments; a fixed set of decoder threads takes segments from the recordings in
// turn (one segment of each waiting recording before the next of any), so a long recording uses
// every core when alone and shares them evenly with others.
//
// The queue is counted in samples: a recording adds all of its samples when it is accepted, and
// every one of them is taken off again when its segment is decoded or, for a recording given up,
// when it leaves. So an empty queue is exactly zero, whatever was finished, given up or refused.
class SpeechRecognizer {
public:
    SpeechRecognizer(const std::string &modelDir, RecognizerOptions options = {});
    // With the given decoders, one thread each (options.decoders and .settings are not used).
    SpeechRecognizer(std::vector<std::unique_ptr<SegmentDecoder>> decoders,
                     RecognizerOptions options);
    ~SpeechRecognizer();
    SpeechRecognizer(const SpeechRecognizer &) = delete;
    SpeechRecognizer &operator=(const SpeechRecognizer &) = delete;

    bool isReady() const { return loadError_.empty() && !workers_.empty(); }
    const std::string &loadError() const { return loadError_; }
    int decoders() const { return static_cast<int>(workers_.size()); }

    // 16 kHz mono samples in; blocks until every segment is decoded, or answers Busy at once.
    // When `stop` is requested (its client went away) no further segment of the recording is
    // decoded: the call returns Cancelled as soon as the segments being decoded are done.
    Recognition recognize(const std::vector<int16_t> &samples, std::stop_token stop = {});

    // Samples of accepted recordings not yet decoded or given up.
    std::size_t queuedSamples();
    double queuedSeconds();

private:
    struct Job;
    void start();
    void work(SegmentDecoder &decoder);
    void leave(Job &job); // with mutex_ held

    RecognizerOptions options_;
    std::vector<std::unique_ptr<SegmentDecoder>> decoders_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable workAvailable_;
    std::condition_variable segmentDone_;
    std::deque<Job *> waiting_;          // recordings with segments not yet taken, in turn order
    std::size_t queuedSamples_ = 0;      // samples accepted and not yet decoded or given up
    double secondsPerAudioSecond_ = 0.3; // measured decode speed (wall clock), running average
    bool stopping_ = false;
    std::string loadError_;
};

} // namespace relay
