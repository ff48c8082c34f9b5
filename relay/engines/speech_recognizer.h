#pragma once

#include "engines/pocketsphinx_decoder.h"
#include "engines/segment_decoder.h"
#include "engines/speech_segmenter.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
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

// The words heard in one segment, the quiet stretch that followed it, and where in the recording
// the segment lies (seconds from its start, as the segmenter cut it).
struct RecognizedPiece {
    std::string words;
    double pauseAfterSeconds = 0;
    double startSeconds = 0;
    double endSeconds = 0;
};

struct Recognition {
    enum class Status { Ok, Busy, Cancelled };
    Status status = Status::Ok;
    std::vector<RecognizedPiece> pieces; // in recording order
    int retryAfterSeconds = 0;           // set when Busy
};

// English speech recognition with PocketSphinx for many recordings at once. Each recording is cut
// at pauses into segments; a fixed set of decoder threads takes segments in turn, first between
// client addresses, then between the recordings of each address (one segment of each waiting
// address before the next of any, and of each of its recordings before the next of any), so a
// long recording uses every core when alone, and an address with many recordings gets no more
// of the decoders than one with a single recording.
//
// Whether a recording is taken is judged by the same sharing: it waits for its own address's
// queued audio, and for at most as much of each other address's as its address has queued
// (more than that is decoded after it), so a client that fills the queue makes only itself wait.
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
    // `client` names the recording's client address, whose recordings share one turn.
    Recognition recognize(const std::vector<int16_t> &samples, std::stop_token stop = {},
                          const std::string &client = {});

    // Samples of accepted recordings not yet decoded or given up.
    std::size_t queuedSamples();
    double queuedSeconds();

private:
    struct Job;
    // One client address's recordings with segments not yet taken, in turn order, and the
    // samples of its accepted recordings not yet decoded or given up.
    struct Client {
        std::deque<Job *> waiting;
        std::size_t queuedSamples = 0;
        std::size_t recordings = 0; // accepted and not left
    };
    void start();
    void work(SegmentDecoder &decoder);
    void leave(Job &job); // with mutex_ held
    // Decoded or given up: `samples` come off the queue of the job's client. With mutex_ held.
    void countOff(Job &job, std::size_t samples);

    RecognizerOptions options_;
    std::vector<std::unique_ptr<SegmentDecoder>> decoders_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable workAvailable_;
    std::condition_variable segmentDone_;
    std::map<std::string, Client> clients_; // addresses with recordings accepted and not left
    std::deque<std::string> turn_;          // addresses with segments not yet taken, in turn order
    std::size_t queuedSamples_ = 0;         // samples accepted and not yet decoded or given up
    double secondsPerAudioSecond_ = 0.3;    // measured decode speed (wall clock), running average
    bool stopping_ = false;
    std::string loadError_;
};

} // namespace relay
