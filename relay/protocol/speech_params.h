#pragma once

#include "protocol/service_reply.h"
#include "protocol/voice_catalogue.h"

#include <optional>
#include <string>
#include <vector>

namespace relay {

// A speech request that passed the allow-lists: the voice is one of the catalogue's, the region
// one of the configured ones and the style one of a fixed set, so none of them can carry markup
// or a host name to an upstream.
struct SpeechParams {
    std::string text;
    Voice voice;
    std::string region;
    std::string style;
};

struct SpeechParse {
    std::optional<SpeechParams> params;
    ServiceReply error;
};

SpeechParse parseSpeechRequest(const ServiceRequest &request,
                               const std::vector<std::string> &regions, std::size_t maxTextBytes);

const std::vector<std::string> &expressStyles();
bool isValidUtf8(const std::string &text);

} // namespace relay
