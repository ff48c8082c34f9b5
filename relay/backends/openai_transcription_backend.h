#pragma once

#include "protocol/backend_interfaces.h"

namespace relay {

// Forwards uploads to an OpenAI-compatible /v1/audio/transcriptions endpoint (the provider,
// a whisper.cpp server, LocalAI).
class OpenAiTranscriptionBackend : public TranscriptionBackend {
public:
    OpenAiTranscriptionBackend(std::string url, std::string modelOverride, std::string apiKey,
                               int timeoutSeconds);
    ServiceReply transcribe(const TranscriptionJob &job) override;

private:
    std::string url_;
    std::string modelOverride_;
    std::string apiKey_;
    int timeoutSeconds_;
};

// True for a RIFF/WAVE file, whatever name and type the client gave it.
bool looksLikeWav(const std::string &audio);

} // namespace relay
