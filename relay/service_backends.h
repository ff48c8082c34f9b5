#pragma once

#include "chat_payload.h"
#include "relay_config.h"
#include "service_reply.h"
#include "speech_params.h"

#include <memory>
#include <string>

namespace relay {

// A transcription upload after its form was checked.
struct TranscriptionJob {
    std::string audio;
    std::string filename;
    std::string contentType;
    std::string model;
    std::string language; // two-letter code or empty
};

class TranscriptionBackend {
public:
    virtual ~TranscriptionBackend() = default;
    virtual ServiceReply transcribe(const TranscriptionJob &job) = 0;
};

class ChatBackend {
public:
    virtual ~ChatBackend() = default;
    virtual ServiceReply complete(const std::string &upstreamBody, const std::string &appModel) = 0;
};

class SpeechBackend {
public:
    virtual ~SpeechBackend() = default;
    virtual ServiceReply speak(const SpeechParams &params) = 0;
};

// One service of the protocol: checks the client's request against the limits and allow-lists,
// then hands it to the configured backend.
class ServiceHandler {
public:
    virtual ~ServiceHandler() = default;
    virtual ServiceReply handle(const ServiceRequest &request) = 0;
};

struct ServiceSet {
    std::unique_ptr<ServiceHandler> transcription;
    std::unique_ptr<ServiceHandler> chat;
    std::unique_ptr<ServiceHandler> speech;
};

// Builds the backends chosen in the configuration, reading their secrets. On failure `error`
// says why (a key file with loose permissions, a model that does not load, ...).
ServiceSet makeServices(const RelayConfig &config, std::string &error);

std::unique_ptr<ServiceHandler>
makeTranscriptionService(std::unique_ptr<TranscriptionBackend> backend, std::size_t maxBody);
std::unique_ptr<ServiceHandler> makeChatService(std::unique_ptr<ChatBackend> backend,
                                                ChatLimits limits);
std::unique_ptr<ServiceHandler> makeSpeechService(std::unique_ptr<SpeechBackend> backend,
                                                  std::vector<std::string> regions,
                                                  std::size_t maxText);

} // namespace relay
