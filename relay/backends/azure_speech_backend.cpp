/*
 * Speaks text through a remote TTS service by sending SSML built from the request. xmlEscape
 * decodes the text as UTF-8 itself, drops malformed bytes, escapes the five XML special characters
 * and writes disallowed characters as spaces. buildSsml wraps the escaped text in speak, voice and
 * express-as elements. speak fills the region into the URL, adds the headers and the optional key,
 * and hands the request to relayUpstreamAudio.
 */
#include "backends/azure_speech_backend.h"

#include "backends/upstream_client.h"

namespace relay {

namespace {

// Decodes one UTF-8 sequence at `at`; returns its length, or 0 when it is malformed.
std::size_t decodeUtf8(const std::string &text, std::size_t at, char32_t &cp)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The lead byte sets the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3, 11110xxx is 4;
    // continuation bytes (10xxxxxx) and bytes from 0xF8 up give 0.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    // Keeps only the payload bits of the lead byte; each continuation byte then adds 6 bits. For
    // "é" (C3 A9): 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    cp = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    // Rejects overlong forms (C0 80 decodes to 0, below 0x80 for length 2), values past U+10FFFF
    // and UTF-16 surrogates.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

// Characters XML 1.0 allows, less the Unicode non-characters (U+FDD0..U+FDEF and every
// U+xxFFFE/U+xxFFFF), which synthesis services refuse.
bool allowedInSsml(char32_t cp)
{
    // Below 0x20 only tab, newline and carriage return are allowed.
    if (cp < 0x20)
        return cp == '\t' || cp == '\n' || cp == '\r';
    if (cp >= 0xFDD0 && cp <= 0xFDEF)
        return false;
    // Matches the last two code points of every plane: U+FFFE, U+FFFF, U+1FFFE, up to U+10FFFF.
    if ((cp & 0xFFFE) == 0xFFFE)
        return false;
    return true;
}

} // namespace

std::string xmlEscape(const std::string &text)
{
    std::string out;
    // About 1/8 extra room for the entities, which are longer than the characters they replace.
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t at = 0; at < text.size();) {
        char32_t cp = 0;
        const std::size_t length = decodeUtf8(text, at, cp);
        if (length == 0) {
            // Decoding moves on one byte at a time, so "a\xFFb" becomes "ab" and the next valid
            // sequence is picked up again.
            ++at; // a stray byte is dropped: it cannot be written as XML
            continue;
        }
        switch (cp) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            // A disallowed character becomes a space, so the words on either side stay apart;
            // allowed characters are copied as their original bytes.
            if (!allowedInSsml(cp))
                out += ' ';
            else
                out.append(text, at, length);
        }
        at += length;
    }
    return out;
}

std::string buildSsml(const SpeechParams &params)
{
    // Voice, locale and style come from allow-lists; only the text needs escaping.
    return "<speak version=\"1.0\" xmlns=\"http://www.w3.org/2001/10/synthesis\" "
           "xmlns:mstts=\"https://www.w3.org/2001/mstts\" xml:lang=\"" +
           params.voice.locale + "\"><voice name=\"" + params.voice.name +
           "\"><mstts:express-as style=\"" + params.style + "\">" + xmlEscape(params.text) +
           "</mstts:express-as></voice></speak>";
}

AzureSpeechBackend::AzureSpeechBackend(std::string urlTemplate, std::string subscriptionKey,
                                       int timeoutSeconds)
    : urlTemplate_(std::move(urlTemplate)), subscriptionKey_(std::move(subscriptionKey)),
      timeoutSeconds_(timeoutSeconds)
{}

ServiceReply AzureSpeechBackend::speak(const SpeechParams &params)
{
    UpstreamRequest request;
    request.url = urlTemplate_;
    // Replaces every "{region}" (8 characters), each time searching again from the start.
    for (auto at = request.url.find("{region}"); at != std::string::npos;
         at = request.url.find("{region}"))
        request.url.replace(at, 8, params.region);
    request.timeoutSeconds = timeoutSeconds_;
    request.headers = {"Content-Type: application/ssml+xml",
                       "X-Microsoft-OutputFormat: audio-24khz-48kbitrate-mono-mp3"};
    // With an empty key, no key header is sent.
    if (!subscriptionKey_.empty())
        request.headers.push_back("Ocp-Apim-Subscription-Key: " + subscriptionKey_);
    request.body = buildSsml(params);

    return relayUpstreamAudio(std::move(request));
}

} // namespace relay
