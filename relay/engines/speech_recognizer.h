#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

typedef struct ps_decoder_s ps_decoder_t;

namespace relay {

// English speech recognition with PocketSphinx. A decoder is not safe to share between threads
// and takes a moment and some memory to load, so a few are loaded at start and lent out one
// request at a time.
class SpeechRecognizer {
public:
    SpeechRecognizer(const std::string &modelDir, int decoders);
    ~SpeechRecognizer();
    SpeechRecognizer(const SpeechRecognizer &) = delete;
    SpeechRecognizer &operator=(const SpeechRecognizer &) = delete;

    bool isReady() const { return loadError_.empty() && !all_.empty(); }
    const std::string &loadError() const { return loadError_; }

    // 16 kHz mono samples in, lower-case words out (empty for silence).
    std::string recognize(const std::vector<int16_t> &samples);

private:
    ps_decoder_t *acquire();
    void release(ps_decoder_t *decoder);

    std::mutex mutex_;
    std::condition_variable available_;
    std::vector<ps_decoder_t *> idle_;
    std::vector<ps_decoder_t *> all_;
    int lent_ = 0;
    std::string loadError_;
};

} // namespace relay
