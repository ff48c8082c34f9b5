#include "engines/pocketsphinx_decoder.h"

#include <pocketsphinx.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/feat.h>

#include <algorithm>
#include <filesystem>

namespace relay {

DecoderSettings DecoderSettings::standard()
{
    return {};
}

DecoderSettings DecoderSettings::fast()
{
    DecoderSettings s;
    s.options = {{"-fwdflat", "no"}, {"-maxhmmpf", "10000"}, {"-topn", "2"}};
    s.wholeUtterance = true;
    return s;
}

PocketSphinxDecoder::PocketSphinxDecoder(const std::string &modelDir,
                                         const DecoderSettings &settings)
    : wholeUtterance_(settings.wholeUtterance)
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
    // The parser skips the first entry, which would be the program name.
    std::vector<std::string> args = {"talvio-relay", "-hmm", hmm,      "-lm",      lm,
                                     "-dict",        dict,   "-logfn", "/dev/null"};
    for (const auto &[name, value] : settings.options) {
        args.push_back(name);
        args.push_back(value);
    }
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    cmd_ln_t *config =
        cmd_ln_parse_r(nullptr, ps_args(), static_cast<int32>(argv.size()), argv.data(), TRUE);
    if (!config) {
        loadError_ = "PocketSphinx rejected the decoder settings";
        return;
    }
    decoder_ = ps_init(config);
    cmd_ln_free_r(config); // the decoder keeps its own reference
    if (!decoder_) {
        loadError_ = "PocketSphinx could not load the model in " + modelDir;
        return;
    }
    static_assert(sizeof(mfcc_t) == sizeof(float), "PocketSphinx built with floating point");
    if (cmn_t *cmn = ps_get_feat(decoder_)->cmn_struct) {
        initialMean_.resize(static_cast<std::size_t>(cmn->veclen));
        cmn_live_get(cmn, reinterpret_cast<mfcc_t *>(initialMean_.data()));
    }
}

PocketSphinxDecoder::~PocketSphinxDecoder()
{
    if (decoder_)
        ps_free(decoder_);
}

std::string PocketSphinxDecoder::decode(const int16_t *samples, std::size_t count)
{
    std::string text;
    if (!decoder_)
        return text;
    // Every segment starts where a fresh decoder starts: the silence remover's noise estimate
    // (reset with the stream) and the running cepstral mean would otherwise carry over from the
    // previous segment, and the same audio would come out differently depending on what this
    // decoder heard before.
    ps_start_stream(decoder_);
    if (cmn_t *cmn = ps_get_feat(decoder_)->cmn_struct; cmn && !initialMean_.empty())
        cmn_live_set(cmn, reinterpret_cast<const mfcc_t *>(initialMean_.data()));
    if (ps_start_utt(decoder_) != 0)
        return text;
    if (wholeUtterance_) {
        ps_process_raw(decoder_, samples, count, FALSE, TRUE);
    } else {
        constexpr std::size_t chunk = 4096;
        for (std::size_t at = 0; at < count; at += chunk)
            ps_process_raw(decoder_, samples + at, std::min(chunk, count - at), FALSE, FALSE);
    }
    ps_end_utt(decoder_);
    int32 score = 0;
    if (const char *hyp = ps_get_hyp(decoder_, &score))
        text = hyp;
    return text;
}

} // namespace relay
