#pragma once

#include "protocol/backend_interfaces.h"

#include <map>

namespace relay {

// Speaks through an OpenAI-compatible /v1/audio/speech endpoint, mapping the app's neural voice
// names to the upstream's voices.
class OpenAiSpeechBackend : public SpeechBackend {
public:
    // `voices` maps an app voice name, or "female"/"male" for the defaults, to an upstream voice.
    OpenAiSpeechBackend(std::string url, std::string model,
                        std::map<std::string, std::string> voices, std::string apiKey,
                        int timeoutSeconds);
    ServiceReply speak(const SpeechParams &params) override;

    std::string upstreamVoice(const Voice &voice) const;

private:
    std::string url_;
    std::string model_;
    std::map<std::string, std::string> voices_;
    std::string apiKey_;
    int timeoutSeconds_;
};

} // namespace relay
