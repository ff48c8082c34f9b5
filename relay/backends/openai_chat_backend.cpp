/*
 * Builds a JSON POST for a chat completion endpoint and defers it through deferToUpstream. The
 * later finish step turns a 200 answer into the app's reply with normalizeChatReply, under the
 * app's model name, and sends every other outcome to upstreamFailure.
 */
#include "backends/openai_chat_backend.h"

#include "backends/upstream_client.h"

namespace relay {

OpenAiChatBackend::OpenAiChatBackend(std::string url, std::string apiKey, int timeoutSeconds)
    : url_(std::move(url)), apiKey_(std::move(apiKey)), timeoutSeconds_(timeoutSeconds)
{}

ServiceReply OpenAiChatBackend::complete(const std::string &upstreamBody,
                                         const std::string &appModel)
{
    UpstreamRequest request;
    request.url = url_;
    request.timeoutSeconds = timeoutSeconds_;
    // Chat answers are capped at 4 MiB, below the 32 MiB default that UpstreamRequest sets.
    request.maxReplyBytes = 4u * 1024 * 1024;
    request.headers.push_back("Content-Type: application/json");
    if (!apiKey_.empty())
        request.headers.push_back("Authorization: Bearer " + apiKey_);
    request.body = upstreamBody;

    // appModel is captured by value because the lambda is stored in the UpstreamCall and runs
    // after complete has returned.
    return deferToUpstream(std::move(request), [appModel](UpstreamResult &&result) {
        if (result.outcome != UpstreamResult::Outcome::Ok || result.status != 200)
            return upstreamFailure(result);
        auto normalized = normalizeChatReply(result.body, appModel);
        if (!normalized)
            return errorReply(502, "upstream_error", "The upstream chat reply was not understood.");
        return jsonReply(200, std::move(*normalized));
    });
}

} // namespace relay
