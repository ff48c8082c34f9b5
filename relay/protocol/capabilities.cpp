#include "protocol/capabilities.h"

#include "protocol/voice_catalogue.h"

#include <algorithm>

namespace relay {

namespace {

// The language codes of the voice catalogue, in catalogue order: the languages X-Voice-ID can
// name, whatever engine speaks them.
nlohmann::json catalogueLanguages()
{
    std::vector<std::string> codes;
    for (const Voice &voice : voiceCatalogue()) {
        const std::string code = voice.locale.substr(0, voice.locale.find('-'));
        if (std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    }
    return codes;
}

nlohmann::json transcription(const RelayConfig &c)
{
    // Both engines give segment times with response_format verbose_json: the built-in one where
    // it cut the recording, a forwarder its upstream's (or one segment over the recording).
    if (c.sttBackend == "openai")
        return {{"engine", "openai"}, {"languages", nullptr}, {"segments", true}};
    return {{"engine", "builtin"},
            {"languages", {"en"}},
            {"formats", {"wav"}},
            {"punctuation", "sentence case and a full stop at the end"},
            {"segments", true}};
}

nlohmann::json chat(const RelayConfig &c)
{
    if (c.chatBackend != "openai")
        return nullptr;
    nlohmann::json models = nlohmann::json::array();
    for (const auto &[appModel, upstreamModel] : c.chatModels)
        models.push_back(appModel); // the app's names only; what they map to stays here
    return {{"engine", "openai"}, {"languages", nullptr}, {"models", models}};
}

nlohmann::json speech(const RelayConfig &c)
{
    const std::string engine =
        c.ttsBackend == "azure" || c.ttsBackend == "openai" ? c.ttsBackend : "builtin";
    return {{"engine", engine}, {"languages", catalogueLanguages()}, {"format", "mp3"}};
}

} // namespace

nlohmann::json capabilitiesDocument(const RelayConfig &config)
{
    return {{"transcription", transcription(config)},
            {"chat", chat(config)},
            {"speech", speech(config)}};
}

} // namespace relay
