/*
 * Maps the response_format field to a transcript format and serialises transcripts as JSON for
 * either format.
 */
#include "protocol/transcript_reply.h"

#include <nlohmann/json.hpp>

namespace relay {

std::optional<TranscriptFormat> transcriptFormat(const std::string &field)
{
    // An absent field means json; any other value, such as "text", yields nullopt.
    if (field.empty() || field == "json")
        return TranscriptFormat::Json;
    if (field == "verbose_json")
        return TranscriptFormat::VerboseJson;
    return std::nullopt;
}

std::string plainTranscriptBody(const std::string &text)
{
    // The default dump throws on invalid UTF-8, so the text must already be valid.
    return nlohmann::json{{"text", text}}.dump();
}

std::string verboseTranscriptBody(const std::string &text, const std::string &language,
                                  double duration, const std::vector<TimedText> &segments)
{
    nlohmann::json list = nlohmann::json::array();
    for (const auto &s : segments)
        list.push_back({{"start", s.start}, {"end", s.end}, {"text", s.text}});
    nlohmann::json body = {
        {"text", text},
        {"language", language.empty() ? nlohmann::json() : nlohmann::json(language)},
        {"duration", duration},
        {"segments", std::move(list)}};
    return body.dump();
}

} // namespace relay
