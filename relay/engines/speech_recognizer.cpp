#include "engines/speech_recognizer.h"

#include <chrono>
#include <cmath>

namespace relay {

struct SpeechRecognizer::Job {
    const std::vector<int16_t> *samples = nullptr;
    std::vector<SpeechSegment> segments;
    std::vector<std::string> texts;
    std::size_t nextSegment = 0;
    std::size_t decodedSegments = 0;
};

SpeechRecognizer::SpeechRecognizer(const std::string &modelDir, RecognizerOptions options)
    : options_(std::move(options))
{
    for (int i = 0; i < options_.decoders; ++i) {
        auto decoder = std::make_unique<PocketSphinxDecoder>(modelDir, options_.settings);
        if (!decoder->isReady()) {
            loadError_ = decoder->loadError();
            return;
        }
        decoders_.push_back(std::move(decoder));
    }
    for (auto &decoder : decoders_)
        workers_.emplace_back([this, d = decoder.get()] { work(*d); });
}

SpeechRecognizer::~SpeechRecognizer()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    workAvailable_.notify_all();
    for (auto &t : workers_)
        t.join();
}

void SpeechRecognizer::work(PocketSphinxDecoder &decoder)
{
    const double rate = options_.segments.sampleRate;
    std::unique_lock lock(mutex_);
    for (;;) {
        workAvailable_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty())
            return; // stopping, and every accepted recording has been handed out
        Job *job = waiting_.front();
        waiting_.pop_front();
        const std::size_t index = job->nextSegment++;
        if (job->nextSegment < job->segments.size())
            waiting_.push_back(job); // its next segment waits for the others' turn
        const SpeechSegment segment = job->segments[index];
        lock.unlock();

        const auto started = std::chrono::steady_clock::now();
        std::string text =
            decoder.decode(job->samples->data() + segment.begin, segment.end - segment.begin);
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

        lock.lock();
        const double audio = double(segment.end - segment.begin) / rate;
        queuedAudioSeconds_ = std::max(0.0, queuedAudioSeconds_ - audio);
        if (audio > 0.5)
            secondsPerAudioSecond_ = 0.8 * secondsPerAudioSecond_ + 0.2 * (took / audio);
        job->texts[index] = std::move(text);
        ++job->decodedSegments;
        segmentDone_.notify_all();
    }
}

Recognition SpeechRecognizer::recognize(const std::vector<int16_t> &samples)
{
    Recognition result;
    if (!isReady() || samples.empty())
        return result;
    Job job;
    job.samples = &samples;
    job.segments = segmentAtPauses(samples, options_.segments);
    job.texts.resize(job.segments.size());
    const double rate = options_.segments.sampleRate;
    const double audio = double(samples.size()) / rate;
    {
        std::unique_lock lock(mutex_);
        const double cores = double(workers_.size());
        const double wait = (queuedAudioSeconds_ + audio) * secondsPerAudioSecond_ / cores;
        if (queuedAudioSeconds_ > 0 && wait > options_.maxWaitSeconds) {
            result.status = Recognition::Status::Busy;
            result.retryAfterSeconds = std::max(
                1,
                static_cast<int>(std::ceil(queuedAudioSeconds_ * secondsPerAudioSecond_ / cores)));
            return result;
        }
        queuedAudioSeconds_ += audio;
        waiting_.push_back(&job);
        workAvailable_.notify_all();
        segmentDone_.wait(lock, [&] { return job.decodedSegments == job.segments.size(); });
    }
    for (std::size_t i = 0; i < job.segments.size(); ++i)
        result.pieces.push_back(
            {std::move(job.texts[i]), double(job.segments[i].pauseAfter) / rate});
    return result;
}

} // namespace relay
