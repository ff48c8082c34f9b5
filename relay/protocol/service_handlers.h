#pragma once

#include "protocol/backend_interfaces.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace relay {

// The three services of the protocol: each checks the client's request against its limits and
// allow-lists, then hands it to its backend.
std::unique_ptr<ServiceHandler>
makeTranscriptionService(std::unique_ptr<TranscriptionBackend> backend, std::size_t maxBody);
std::unique_ptr<ServiceHandler> makeChatService(std::unique_ptr<ChatBackend> backend,
                                                ChatLimits limits);
std::unique_ptr<ServiceHandler> makeSpeechService(std::unique_ptr<SpeechBackend> backend,
                                                  std::vector<std::string> regions,
                                                  std::size_t maxText);

// The handlers of one relay, one per service.
struct ServiceSet {
    std::unique_ptr<ServiceHandler> transcription;
    std::unique_ptr<ServiceHandler> chat;
    std::unique_ptr<ServiceHandler> speech;
    // Lines the backends add to /metrics (Prometheus text); empty when they add none.
    std::function<std::string()> metrics;
};

} // namespace relay
