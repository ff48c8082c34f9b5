#include "engines/speech_recognizer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace relay {

struct SpeechRecognizer::Job {
    const std::vector<int16_t> *samples = nullptr;
    std::stop_token stop;
    std::string client;
    std::vector<SpeechSegment> segments;
    std::vector<std::string> texts;
    std::size_t nextSegment = 0; // the first segment no decoder has taken
    std::size_t decodedSegments = 0;
    std::size_t decoding = 0; // segments a decoder is working on now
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
    start();
}

SpeechRecognizer::SpeechRecognizer(std::vector<std::unique_ptr<SegmentDecoder>> decoders,
                                   RecognizerOptions options)
    : options_(std::move(options)), decoders_(std::move(decoders))
{
    start();
}

void SpeechRecognizer::start()
{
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

std::size_t SpeechRecognizer::queuedSamples()
{
    std::lock_guard lock(mutex_);
    return queuedSamples_;
}

double SpeechRecognizer::queuedSeconds()
{
    return double(queuedSamples()) / options_.segments.sampleRate;
}

void SpeechRecognizer::work(SegmentDecoder &decoder)
{
    const double rate = options_.segments.sampleRate;
    std::unique_lock lock(mutex_);
    for (;;) {
        workAvailable_.wait(lock, [this] { return stopping_ || !turn_.empty(); });
        if (turn_.empty())
            return; // stopping, and every accepted recording has been handed out
        // The address whose turn it is, then its recording whose turn it is.
        const std::string address = std::move(turn_.front());
        turn_.pop_front();
        Client &client = clients_.at(address);
        Job *job = client.waiting.front();
        client.waiting.pop_front();
        const bool gone = job->stop.stop_requested();
        if (!gone && ++job->nextSegment < job->segments.size())
            client.waiting.push_back(job); // its next segment waits for the others' turn
        if (!client.waiting.empty())
            turn_.push_back(address); // the address's next segment waits for the others' turn
        if (gone) {
            // Its client went away: the rest of it is given back when it leaves.
            segmentDone_.notify_all();
            continue;
        }
        const std::size_t index = job->nextSegment - 1;
        ++job->decoding;
        const SpeechSegment segment = job->segments[index];
        lock.unlock();

        const auto started = std::chrono::steady_clock::now();
        std::string text;
        try {
            text =
                decoder.decode(job->samples->data() + segment.begin, segment.end - segment.begin);
        } catch (const std::exception &) {
            // Nothing heard in this segment; the recording goes on.
        }
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

        lock.lock();
        const std::size_t length = segment.end - segment.begin;
        countOff(*job, length);
        const double audio = double(length) / rate;
        if (audio > 0.5)
            secondsPerAudioSecond_ = 0.8 * secondsPerAudioSecond_ + 0.2 * (took / audio);
        job->texts[index] = std::move(text);
        ++job->decodedSegments;
        --job->decoding;
        segmentDone_.notify_all();
    }
}

void SpeechRecognizer::countOff(Job &job, std::size_t samples)
{
    queuedSamples_ -= samples;
    clients_.at(job.client).queuedSamples -= samples;
}

void SpeechRecognizer::leave(Job &job)
{
    auto entry = clients_.find(job.client);
    Client &client = entry->second;
    client.waiting.erase(std::remove(client.waiting.begin(), client.waiting.end(), &job),
                         client.waiting.end());
    if (client.waiting.empty())
        turn_.erase(std::remove(turn_.begin(), turn_.end(), job.client), turn_.end());
    for (std::size_t i = job.nextSegment; i < job.segments.size(); ++i)
        countOff(job, job.segments[i].end - job.segments[i].begin);
    job.nextSegment = job.segments.size();
    if (--client.recordings == 0)
        clients_.erase(entry);
}

Recognition SpeechRecognizer::recognize(const std::vector<int16_t> &samples, std::stop_token stop,
                                        const std::string &client)
{
    Recognition result;
    if (!isReady() || samples.empty())
        return result;
    Job job;
    job.samples = &samples;
    job.stop = stop;
    job.client = client;
    job.segments = segmentAtPauses(samples, options_.segments);
    job.texts.resize(job.segments.size());
    const double rate = options_.segments.sampleRate;
    // Wakes the wait below when the client goes away. Made before the lock is taken: it runs at
    // once, on this thread, when the stop was already requested.
    std::stop_callback wake(stop, [this] {
        std::lock_guard lock(mutex_);
        segmentDone_.notify_all();
    });
    std::unique_lock lock(mutex_);
    // Shared turn by turn, the recording finishes after its address's queued audio and, of each
    // other address's, as much as its address will then have had decoded.
    const std::size_t own = samples.size();
    const auto mine = clients_.find(client);
    const std::size_t before = mine == clients_.end() ? 0 : mine->second.queuedSamples;
    std::size_t ahead = before;
    for (const auto &[address, other] : clients_) {
        if (address != client)
            ahead += std::min(other.queuedSamples, before + own);
    }
    const double cores = double(workers_.size());
    const double wait = double(ahead + own) / rate * secondsPerAudioSecond_ / cores;
    if (queuedSamples_ > 0 && wait > options_.maxWaitSeconds) {
        result.status = Recognition::Status::Busy;
        result.retryAfterSeconds = std::max(
            1, static_cast<int>(std::ceil(double(ahead) / rate * secondsPerAudioSecond_ / cores)));
        return result;
    }
    Client &mineNow = clients_[client];
    ++mineNow.recordings;
    mineNow.queuedSamples += own; // the segments cover every sample once
    queuedSamples_ += own;
    if (mineNow.waiting.empty())
        turn_.push_back(client);
    mineNow.waiting.push_back(&job);
    workAvailable_.notify_all();
    segmentDone_.wait(lock, [&] {
        return job.decodedSegments == job.segments.size() ||
               (stop.stop_requested() && job.decoding == 0);
    });
    // What no decoder took is given back; the segments taken were counted off as they finished.
    leave(job);
    if (job.decodedSegments < job.segments.size()) {
        result.status = Recognition::Status::Cancelled;
        return result;
    }
    for (std::size_t i = 0; i < job.segments.size(); ++i)
        result.pieces.push_back({std::move(job.texts[i]), double(job.segments[i].pauseAfter) / rate,
                                 double(job.segments[i].begin) / rate,
                                 double(job.segments[i].end) / rate});
    return result;
}

} // namespace relay
