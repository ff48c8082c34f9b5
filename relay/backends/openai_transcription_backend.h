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
bool looksLikeWav(std::string_view audio);

// The client's upload name reduced to letters, digits, '.', '-' and '_' (at most 64), or "audio".
std::string safeFileName(const std::string &name);
// The client's part type when it is a plain media type, else application/octet-stream.
std::string safeContentType(const std::string &type);

} // namespace relay
