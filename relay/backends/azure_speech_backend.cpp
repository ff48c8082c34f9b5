#include "backends/azure_speech_backend.h"

#include "backends/upstream_client.h"

namespace relay {

std::string xmlEscape(const std::string &text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        switch (c) {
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
            // Control characters other than tab and line breaks are not allowed in XML 1.0.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                out += ' ';
            else
                out += c;
        }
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
    for (auto at = request.url.find("{region}"); at != std::string::npos;
         at = request.url.find("{region}"))
        request.url.replace(at, 8, params.region);
    request.timeoutSeconds = timeoutSeconds_;
    request.headers = {"Content-Type: application/ssml+xml",
                       "X-Microsoft-OutputFormat: audio-24khz-48kbitrate-mono-mp3"};
    if (!subscriptionKey_.empty())
        request.headers.push_back("Ocp-Apim-Subscription-Key: " + subscriptionKey_);
    request.body = buildSsml(params);

    return relayUpstreamAudio(request);
}

} // namespace relay
