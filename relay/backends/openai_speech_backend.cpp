/*
 * Turns speech parameters into a JSON request for an audio speech endpoint, always asking for MP3.
 * It hands the request to relayUpstreamAudio, which defers the call and relays a 2xx body as
 * audio/mpeg. App voice names are translated into upstream voices by upstreamVoice through the
 * configured map.
 */
#include "backends/openai_speech_backend.h"

#include "backends/upstream_client.h"

#include <nlohmann/json.hpp>

namespace relay {

OpenAiSpeechBackend::OpenAiSpeechBackend(std::string url, std::string model,
                                         std::map<std::string, std::string> voices,
                                         std::string apiKey, int timeoutSeconds)
    : url_(std::move(url)), model_(std::move(model)), voices_(std::move(voices)),
      apiKey_(std::move(apiKey)), timeoutSeconds_(timeoutSeconds)
{}

// Lookup runs in this order: the app voice's exact name, then the "female" or "male" default entry
// for its gender, then a built-in upstream name. Any gender other than Female is treated as male.
std::string OpenAiSpeechBackend::upstreamVoice(const Voice &voice) const
{
    if (auto it = voices_.find(voice.name); it != voices_.end())
        return it->second;
    const bool female = voice.gender == VoiceGender::Female;
    if (auto it = voices_.find(female ? "female" : "male"); it != voices_.end())
        return it->second;
    return female ? "nova" : "onyx";
}

ServiceReply OpenAiSpeechBackend::speak(const SpeechParams &params)
{
    nlohmann::json body = {{"model", model_},
                           {"input", params.text},
                           {"voice", upstreamVoice(params.voice)},
                           {"response_format", "mp3"}};
    UpstreamRequest request;
    request.url = url_;
    request.timeoutSeconds = timeoutSeconds_;
    request.headers.push_back("Content-Type: application/json");
    if (!apiKey_.empty())
        request.headers.push_back("Authorization: Bearer " + apiKey_);
    request.body = body.dump();

    return relayUpstreamAudio(std::move(request));
}

} // namespace relay
