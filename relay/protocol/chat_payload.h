#pragma once

#include "protocol/service_reply.h"

#include <map>
#include <optional>
#include <string>

namespace relay {

struct ChatLimits {
    std::map<std::string, std::string> models; // allowed app model -> upstream model
    std::size_t maxMessages = 16;
    std::size_t maxMessageBytes = 32 * 1024;
    int maxTokens = 1024;
};

struct ChatParse {
    std::optional<std::string> upstreamBody; // JSON to send upstream
    std::string appModel;
    ServiceReply error;
};

// Checks the app's chat body and builds the upstream one from "model" (mapped), "messages" (role
// and content only) and "temperature" (clamped to 0..2), adding the relay's max_tokens cap.
// Any other member the client sent is dropped.
ChatParse buildUpstreamChat(const std::string &clientBody, const ChatLimits &limits);

// Reduces an upstream chat-completion reply to the shape the app decodes: "choices", each with
// "index", "message" {"role", "content"} and "finish_reason" as strings. Empty when the reply is
// not a usable completion.
std::optional<std::string> normalizeChatReply(const std::string &upstreamBody,
                                              const std::string &appModel);

} // namespace relay
