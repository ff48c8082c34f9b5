#pragma once

#include "protocol/backend_interfaces.h"

namespace relay {

// Forwards chat completions to an OpenAI-compatible /v1/chat/completions endpoint (the provider,
// Ollama, llama.cpp's server, LocalAI).
class OpenAiChatBackend : public ChatBackend {
public:
    OpenAiChatBackend(std::string url, std::string apiKey, int timeoutSeconds);
    ServiceReply complete(const std::string &upstreamBody, const std::string &appModel) override;

private:
    std::string url_;
    std::string apiKey_;
    int timeoutSeconds_;
};

} // namespace relay
