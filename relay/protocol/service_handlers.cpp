/*
 * Implements the three service handlers, each owning its backend and limits and built only through
 * the factory functions at the end. Each handle() returns an error reply at the first check that
 * fails and passes the request to the backend only when all checks pass. Transcription validates
 * its form here, while chat and speech leave their body checks to buildUpstreamChat() and
 * parseSpeechRequest().
 */
#include "protocol/service_handlers.h"

namespace relay {

namespace {

// Accepts 1 to maxLength ASCII letters, digits, '-', '_', '.' and ':'; any other character, spaces
// included, fails.
bool isPlainToken(const std::string &s, std::size_t maxLength)
{
    if (s.empty() || s.size() > maxLength)
        return false;
    for (char c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == ':';
        if (!ok)
            return false;
    }
    return true;
}

class TranscriptionService : public ServiceHandler {
public:
    TranscriptionService(std::unique_ptr<TranscriptionBackend> backend, std::size_t maxBody)
        : backend_(std::move(backend)), maxBody_(maxBody)
    {}

    ServiceReply handle(const ServiceRequest &request) override
    {
        // The size counts the raw body plus every part's content and is checked before the form
        // itself, so an oversized upload gets 413 body_size even when its form is also wrong.
        std::size_t size = request.body.size();
        for (const auto &p : request.parts)
            size += p.content.size();
        if (size > maxBody_) {
            auto r =
                errorReply(413, "payload_too_large", "The upload exceeds the transcription limit.");
            r.rejection = "body_size";
            return r;
        }
        // rfind at position 0 is a prefix test, so parameters such as a boundary after the type
        // are accepted.
        if (request.contentType.rfind("multipart/form-data", 0) != 0)
            return errorReply(400, "invalid_request",
                              "Transcription takes a multipart/form-data upload.");
        const FormPart *file = request.part("file");
        if (!file)
            return errorReply(400, "invalid_request", "The form has no \"file\" part.");
        // audio views the file part's content held by the request; model defaults to whisper-1,
        // language to empty and format to json.
        TranscriptionJob job{file->content, file->filename, file->contentType, "whisper-1", {},
                             request.stop,  request.client, request.memory};
        if (const FormPart *model = request.part("model")) {
            if (!isPlainToken(model->content, 64))
                return errorReply(400, "invalid_request", "\"model\" is not a model name.");
            job.model = model->content;
        }
        // An empty language part counts as no language; otherwise exactly two lower-case ASCII
        // letters are allowed, so "EN" or "eng" is refused.
        if (const FormPart *language = request.part("language");
            language && !language->content.empty()) {
            const auto &code = language->content;
            if (code.size() != 2 || code[0] < 'a' || code[0] > 'z' || code[1] < 'a' ||
                code[1] > 'z')
                return errorReply(400, "invalid_request",
                                  "\"language\" must be a two-letter code.");
            job.language = code;
        }
        // A response_format part must name a format that transcriptFormat() accepts, or the
        // request is refused.
        if (const FormPart *format = request.part("response_format")) {
            const auto wanted = transcriptFormat(format->content);
            if (!wanted)
                return errorReply(400, "invalid_request",
                                  "\"response_format\" must be json or verbose_json.");
            job.format = *wanted;
        }
        // An upload without a filename is passed on as "audio".
        if (job.filename.empty())
            job.filename = "audio";
        return backend_->transcribe(job);
    }

private:
    std::unique_ptr<TranscriptionBackend> backend_;
    std::size_t maxBody_;
};

class ChatService : public ServiceHandler {
public:
    ChatService(std::unique_ptr<ChatBackend> backend, ChatLimits limits)
        : backend_(std::move(backend)), limits_(std::move(limits))
    {}

    ServiceReply handle(const ServiceRequest &request) override
    {
        // A relay without a chat backend still has a chat service, which answers every request
        // with 503 and how to enable chat.
        if (!backend_)
            return errorReply(
                503, "chat_not_configured",
                "No chat backend is configured on this relay. Start talvio-relay with "
                "--chat openai --chat-url URL (an OpenAI-compatible server such as "
                "Ollama, llama.cpp or the provider) to enable chat modes.");
        ChatParse parsed = buildUpstreamChat(request.body, limits_);
        // An empty upstream body means parsing failed, and its error reply is returned unchanged.
        if (!parsed.upstreamBody)
            return parsed.error;
        return backend_->complete(*parsed.upstreamBody, parsed.appModel);
    }

private:
    std::unique_ptr<ChatBackend> backend_;
    ChatLimits limits_;
};

class SpeechService : public ServiceHandler {
public:
    SpeechService(std::unique_ptr<SpeechBackend> backend, std::vector<std::string> regions,
                  std::size_t maxText)
        : backend_(std::move(backend)), regions_(std::move(regions)), maxText_(maxText)
    {}

    ServiceReply handle(const ServiceRequest &request) override
    {
        // The configured regions and maxText are handed to parseSpeechRequest(), whose error reply
        // is returned when it yields no params.
        SpeechParse parsed = parseSpeechRequest(request, regions_, maxText_);
        if (!parsed.params)
            return parsed.error;
        return backend_->speak(*parsed.params);
    }

private:
    std::unique_ptr<SpeechBackend> backend_;
    std::vector<std::string> regions_;
    std::size_t maxText_;
};

} // namespace

// Each factory moves its backend into the handler, which owns it for its lifetime.
std::unique_ptr<ServiceHandler>
makeTranscriptionService(std::unique_ptr<TranscriptionBackend> backend, std::size_t maxBody)
{
    return std::make_unique<TranscriptionService>(std::move(backend), maxBody);
}

std::unique_ptr<ServiceHandler> makeChatService(std::unique_ptr<ChatBackend> backend,
                                                ChatLimits limits)
{
    return std::make_unique<ChatService>(std::move(backend), std::move(limits));
}

std::unique_ptr<ServiceHandler> makeSpeechService(std::unique_ptr<SpeechBackend> backend,
                                                  std::vector<std::string> regions,
                                                  std::size_t maxText)
{
    return std::make_unique<SpeechService>(std::move(backend), std::move(regions), maxText);
}

} // namespace relay
