#pragma once

#include "protocol/chat_payload.h"
#include "protocol/service_reply.h"
#include "protocol/speech_params.h"
#include "protocol/transcript_reply.h"

#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

namespace relay {

class BodyBudget;

// A transcription upload after its form was checked.
struct TranscriptionJob {
    std::string_view audio; // the uploaded file, held by the request while the job runs
    std::string filename;
    std::string contentType;
    std::string model;
    std::string language; // two-letter code or empty
    std::stop_token stop; // requested when the client has gone away
    std::string client;   // the client's address, for a fair share of the built-in recogniser
    // The memory requests may hold, which the audio a built-in engine decodes counts against too.
    BodyBudget *memory = nullptr;
    TranscriptFormat format = TranscriptFormat::Json;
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

} // namespace relay
