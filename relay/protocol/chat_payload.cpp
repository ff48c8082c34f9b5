/*
 * Converts between the app's chat bodies and those of an OpenAI-style upstream.
 * buildUpstreamChat() validates the client body, maps its model through the allow-list and builds
 * a reduced upstream body. Its ChatParse carries either that body with the app's model name or an
 * error reply. normalizeChatReply() takes the upstream reply and that app model name and rebuilds
 * a reply holding only the members the app decodes, or returns nothing when any part is unusable.
 */
#include "protocol/chat_payload.h"

#include "protocol/speech_params.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

namespace relay {

using nlohmann::json;

namespace {

// Leaves upstreamBody empty, which is how callers recognise a rejection; reason stays empty for
// plain malformed input and names allow-list and size refusals.
ChatParse rejected(int status, const std::string &type, const std::string &message,
                   const std::string &reason = {})
{
    ChatParse out;
    out.error = errorReply(status, type, message);
    out.error.rejection = reason;
    return out;
}

} // namespace

ChatParse buildUpstreamChat(const std::string &clientBody, const ChatLimits &limits)
{
    // Parses without throwing: bad JSON comes back discarded and is rejected as such.
    json in = json::parse(clientBody, nullptr, false);
    if (in.is_discarded() || !in.is_object())
        return rejected(400, "invalid_request", "The body is not a JSON object.");

    auto model = in.find("model");
    if (model == in.end() || !model->is_string())
        return rejected(400, "invalid_request", "\"model\" must be a string.");
    // The model must be a key of the allow-list; its value is the name sent upstream.
    auto mapped = limits.models.find(model->get<std::string>());
    if (mapped == limits.models.end())
        return rejected(400, "invalid_model", "This model is not offered by the relay.",
                        "allow_list");

    auto messages = in.find("messages");
    if (messages == in.end() || !messages->is_array() || messages->empty())
        return rejected(400, "invalid_request", "\"messages\" must be a non-empty array.");
    // Too many messages, or too large a message, gets a 413 tagged body_size, unlike the 400s for
    // malformed input.
    if (messages->size() > limits.maxMessages)
        return rejected(413, "too_many_messages",
                        "At most " + std::to_string(limits.maxMessages) + " messages are accepted.",
                        "body_size");
    json outMessages = json::array();
    for (const auto &m : *messages) {
        if (!m.is_object())
            return rejected(400, "invalid_request", "Each message must be an object.");
        auto role = m.find("role");
        auto content = m.find("content");
        if (role == m.end() || !role->is_string() || content == m.end() || !content->is_string())
            return rejected(400, "invalid_request",
                            "Each message needs a string \"role\" and \"content\".");
        const auto &r = role->get_ref<const std::string &>();
        if (r != "user" && r != "system" && r != "assistant")
            return rejected(400, "invalid_request",
                            "A message role must be user, system or assistant.");
        // The limit counts the content's bytes, not its characters.
        if (content->get_ref<const std::string &>().size() > limits.maxMessageBytes)
            return rejected(413, "message_too_large",
                            "A message exceeds " + std::to_string(limits.maxMessageBytes) +
                                " bytes.",
                            "body_size");
        // Only role and content are copied, so any other member of a message is dropped.
        outMessages.push_back({{"role", r}, {"content", *content}});
    }

    double temperature = 1.0;
    if (auto t = in.find("temperature"); t != in.end()) {
        if (!t->is_number())
            return rejected(400, "invalid_request", "\"temperature\" must be a number.");
        // Out-of-range values are clamped rather than refused: 3.5 becomes 2.0 and -1 becomes 0.0;
        // when the member is absent, the default 1.0 is sent.
        temperature = std::clamp(t->get<double>(), 0.0, 2.0);
    }

    json out = {{"model", mapped->second},
                {"messages", std::move(outMessages)},
                {"temperature", temperature},
                {"max_tokens", limits.maxTokens}};
    ChatParse result;
    // The app's model name is kept so the reply can name it instead of the upstream one.
    result.appModel = model->get<std::string>();
    result.upstreamBody = out.dump();
    return result;
}

std::optional<std::string> normalizeChatReply(const std::string &upstreamBody,
                                              const std::string &appModel)
{
    json in = json::parse(upstreamBody, nullptr, false);
    if (in.is_discarded() || !in.is_object())
        return std::nullopt;
    auto choices = in.find("choices");
    if (choices == in.end() || !choices->is_array() || choices->empty())
        return std::nullopt;
    json outChoices = json::array();
    int position = 0;
    // A single malformed choice makes the whole reply unusable, so the app never gets a partial
    // list.
    for (const auto &c : *choices) {
        if (!c.is_object())
            return std::nullopt;
        auto message = c.find("message");
        if (message == c.end() || !message->is_object())
            return std::nullopt;
        auto content = message->find("content");
        if (content == message->end() || !content->is_string())
            return std::nullopt;
        // Content that isValidUtf8() does not accept also rejects the reply.
        if (!isValidUtf8(content->get_ref<const std::string &>()))
            return std::nullopt;
        std::string role = "assistant";
        if (auto r = message->find("role"); r != message->end() && r->is_string())
            role = r->get<std::string>();
        // Local servers sometimes send null here; the app needs a string.
        std::string finish = "stop";
        if (auto f = c.find("finish_reason"); f != c.end() && f->is_string())
            finish = f->get<std::string>();
        // A choice without an integer index takes its position in the array, counted from 0.
        int index = position;
        if (auto i = c.find("index"); i != c.end() && i->is_number_integer())
            index = i->get<int>();
        outChoices.push_back({{"index", index},
                              {"message", {{"role", role}, {"content", *content}}},
                              {"finish_reason", finish}});
        ++position;
    }
    // created is the relay's own time in whole seconds since the epoch, not the upstream's.
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // An upstream reply without a string id gets this fixed one.
    std::string id = "chatcmpl-relay";
    if (auto i = in.find("id"); i != in.end() && i->is_string())
        id = i->get<std::string>();
    // The upstream's model name is replaced by the app's, and every other top-level member is
    // dropped except an object usage.
    json out = {{"id", id},
                {"object", "chat.completion"},
                {"created", now},
                {"model", appModel},
                {"choices", std::move(outChoices)}};
    if (auto usage = in.find("usage"); usage != in.end() && usage->is_object())
        out["usage"] = *usage;
    return out.dump();
}

} // namespace relay
