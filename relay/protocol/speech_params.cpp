/*
 * Checks a speech request in a fixed order: text size, then voice, region and style allow-lists,
 * then the text's encoding. Whatever passes is packed into SpeechParams. The first failing check
 * becomes the reply, so an oversized body gets 413 before its headers are looked at. Size and
 * allow-list failures carry a rejection tag for the metrics: "body_size" for 413 and "allow_list"
 * for the rest.
 */
#include "protocol/speech_params.h"

#include <algorithm>

namespace relay {

// The list is built once, on the first call, as a function-local static. Matching against it is
// exact and case-sensitive, so "Chat" is refused.
const std::vector<std::string> &expressStyles()
{
    // Speaking styles of the neural voices; the app sends "chat".
    static const std::vector<std::string> styles = {
        "general",
        "chat",
        "cheerful",
        "customerservice",
        "empathetic",
        "calm",
        "sad",
        "angry",
        "excited",
        "friendly",
        "hopeful",
        "shouting",
        "terrified",
        "unfriendly",
        "whispering",
        "newscast",
        "assistant",
        "narration-professional",
        "newscast-casual",
        "gentle",
        "serious",
        "affectionate",
        "embarrassed",
        "fearful",
        "disgruntled",
        "lyrical",
        "depressed",
        "envious",
    };
    return styles;
}

// Accepts only well-formed UTF-8. It refuses stray continuation bytes, lead bytes 0xF8 and above,
// sequences cut short by the end of the text, overlong forms, surrogates, and anything past
// U+10FFFF.
bool isValidUtf8(const std::string &text)
{
    const auto *s = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        std::size_t len = 0;
        unsigned int cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n)
            return false;
        for (std::size_t k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // This is the smallest code point each length may encode. C0 80 decodes to 0, which is
        // below 0x80, so it is refused as overlong. ED A0 80 gives 0xD800, a surrogate. F4 90 80
        // 80 gives 0x110000, past the last code point.
        const unsigned int minimum = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

SpeechParse parseSpeechRequest(const ServiceRequest &request,
                               const std::vector<std::string> &regions, std::size_t maxTextBytes)
{
    SpeechParse out;
    // Returns a copy of out, so each check can produce its result in one statement.
    auto reject = [&](int status, const std::string &type, const std::string &message) {
        out.error = errorReply(status, type, message);
        out.error.rejection = status == 413 ? "body_size" : "allow_list";
        return out;
    };
    if (request.body.size() > maxTextBytes)
        return reject(413, "payload_too_large",
                      "The text to speak exceeds " + std::to_string(maxTextBytes) + " bytes.");
    auto voice = findVoice(request.voice);
    if (!voice)
        return reject(400, "invalid_voice", "X-Voice-ID is not one of the supported voices.");
    // A request without X-Region takes the first configured region.
    std::string region = request.region.empty() ? regions.front() : request.region;
    if (std::find(regions.begin(), regions.end(), region) == regions.end())
        return reject(400, "invalid_region", "X-Region is not one of the configured regions.");
    std::string style = request.expressStyle.empty() ? "general" : request.expressStyle;
    const auto &styles = expressStyles();
    if (std::find(styles.begin(), styles.end(), style) == styles.end())
        return reject(400, "invalid_style", "X-Express-Style is not a supported speaking style.");
    if (!isValidUtf8(request.body)) {
        out.error = errorReply(400, "invalid_text", "The text to speak is not valid UTF-8.");
        return out;
    }
    out.params = SpeechParams{request.body, *voice, region, style};
    return out;
}

} // namespace relay
