#include "engines/speech_recognizer.h"

#include <pocketsphinx.h>

#include <algorithm>
#include <filesystem>

namespace relay {

SpeechRecognizer::SpeechRecognizer(const std::string &modelDir, int decoders)
{
    namespace fs = std::filesystem;
    const fs::path dir(modelDir);
    const std::string hmm = (dir / "en-us").string();
    const std::string lm = (dir / "en-us.lm.bin").string();
    const std::string dict = (dir / "cmudict-en-us.dict").string();
    for (const auto &p : {hmm, lm, dict}) {
        if (!fs::exists(p)) {
            loadError_ = "PocketSphinx model file missing: " + p;
            return;
        }
    }
    for (int i = 0; i < decoders; ++i) {
        cmd_ln_t *config =
            cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-lm", lm.c_str(), "-dict",
                        dict.c_str(), "-logfn", "/dev/null", nullptr);
        ps_decoder_t *decoder = config ? ps_init(config) : nullptr;
        if (config)
            cmd_ln_free_r(config); // the decoder keeps its own reference
        if (!decoder) {
            loadError_ = "PocketSphinx could not load the model in " + modelDir;
            return;
        }
        all_.push_back(decoder);
        idle_.push_back(decoder);
    }
}

SpeechRecognizer::~SpeechRecognizer()
{
    for (auto *d : all_)
        ps_free(d);
}

ps_decoder_t *SpeechRecognizer::acquire()
{
    std::unique_lock lock(mutex_);
    available_.wait(lock, [this] { return !idle_.empty(); });
    ps_decoder_t *d = idle_.back();
    idle_.pop_back();
    ++lent_;
    return d;
}

void SpeechRecognizer::release(ps_decoder_t *decoder)
{
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(decoder);
        --lent_;
    }
    available_.notify_one();
}

std::string SpeechRecognizer::recognize(const std::vector<int16_t> &samples)
{
    ps_decoder_t *decoder = acquire();
    std::string text;
    if (ps_start_utt(decoder) == 0) {
        constexpr std::size_t chunk = 4096;
        for (std::size_t at = 0; at < samples.size(); at += chunk) {
            const std::size_t n = std::min(chunk, samples.size() - at);
            ps_process_raw(decoder, samples.data() + at, n, FALSE, FALSE);
        }
        ps_end_utt(decoder);
        int32 score = 0;
        if (const char *hyp = ps_get_hyp(decoder, &score))
            text = hyp;
    }
    release(decoder);
    return text;
}

} // namespace relay
