#pragma once

#include "protocol/backend_interfaces.h"

namespace relay {

// Speaks through the neural TTS REST endpoint of the request's region.
class AzureSpeechBackend : public SpeechBackend {
public:
    // `urlTemplate` may contain "{region}", replaced by the (allow-listed) X-Region.
    AzureSpeechBackend(std::string urlTemplate, std::string subscriptionKey, int timeoutSeconds);
    ServiceReply speak(const SpeechParams &params) override;

private:
    std::string urlTemplate_;
    std::string subscriptionKey_;
    int timeoutSeconds_;
};

std::string buildSsml(const SpeechParams &params);
std::string xmlEscape(const std::string &text);

} // namespace relay
