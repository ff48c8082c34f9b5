/*
 * Re-encodes a transcription upload as a multipart form for an audio transcription endpoint and
 * defers the call. The finish step checks the JSON answer and builds either a plain transcript
 * body or a verbose one. The upload's file name and content type are filtered first, but bytes
 * recognised as WAV are relabelled as audio.wav. For verbose replies the WAV length is measured
 * before the call is deferred, so the finish step can fall back on it when the upstream gives no
 * duration.
 */
#include "backends/openai_transcription_backend.h"

#include "backends/upstream_client.h"
#include "protocol/multipart_body.h"
#include "server/wav_duration.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace relay {

namespace {

// Only finite, non-negative numbers count as times. A segment whose start or end is NaN, negative
// or a string is therefore dropped.
bool isTime(const nlohmann::json &value)
{
    return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 0;
}

// The upstream's verbose reply reduced to the fields the relay gives: its segments' start, end
// and text (entries missing one are left out), or one segment over the whole recording when it
// gave none.
ServiceReply verboseReply(const nlohmann::json &reply, const std::string &language,
                          std::optional<double> wavLength)
{
    const std::string text = reply["text"];
    std::vector<TimedText> segments;
    if (const auto list = reply.find("segments"); list != reply.end() && list->is_array()) {
        for (const auto &s : *list) {
            if (s.is_object() && isTime(s.value("start", nlohmann::json())) &&
                isTime(s.value("end", nlohmann::json())) && s.contains("text") &&
                s["text"].is_string())
                segments.push_back({s["start"], s["end"], s["text"]});
        }
    }
    // The duration comes from the upstream's own value, else the WAV length, else the end of the
    // last kept segment, else 0. For example, with no duration, no WAV length and segments ending
    // at 3.2 and 7.5, the duration is 7.5.
    double duration = 0;
    if (const auto d = reply.find("duration"); d != reply.end() && isTime(*d))
        duration = *d;
    else if (wavLength)
        duration = *wavLength;
    else if (!segments.empty())
        duration = segments.back().end;
    // When there is no text and no segment, the list stays empty rather than getting an empty
    // span.
    if (segments.empty() && !text.empty())
        segments.push_back({0, duration, text});
    // The language the client named, else the upstream's when it is a two-letter code (OpenAI
    // names it in English words, "english").
    std::string code = language;
    if (const auto l = reply.find("language");
        code.empty() && l != reply.end() && l->is_string() && l->get<std::string>().size() == 2)
        code = *l;
    return jsonReply(200, verboseTranscriptBody(text, code, duration, segments));
}

} // namespace

// Checks the "RIFF" tag at offset 0 and "WAVE" at offset 8; the four size bytes between them are
// not read.
bool looksLikeWav(std::string_view audio)
{
    return audio.size() >= 12 && audio.compare(0, 4, "RIFF") == 0 &&
           audio.compare(8, 4, "WAVE") == 0;
}

std::string safeFileName(const std::string &name)
{
    // The client's name goes into a quoted form header upstream: only plain characters pass, so
    // it can neither close the quotes nor add parameters or lines.
    std::string safe;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        // Disallowed characters are skipped, not replaced, and anything after the 64th kept
        // character is ignored, so "my file(1).m4a" becomes "myfile1.m4a".
        if (plain && safe.size() < 64)
            safe += c;
    }
    // A name made only of dots, such as "." or "..", falls back to "audio" just like an empty one.
    if (safe.empty() || safe.find_first_not_of('.') == std::string::npos)
        return "audio";
    return safe;
}

std::string safeContentType(const std::string &type)
{
    for (char c : type) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '.' || c == '-' || c == '+' ||
                           c == '_';
        if (!plain)
            return "application/octet-stream";
    }
    // A single disallowed character, or a length over 100, rejects the whole type. So "audio/mp4"
    // passes but "audio/mp4; codecs=x" becomes application/octet-stream.
    return type.size() > 100 ? "application/octet-stream" : type;
}

OpenAiTranscriptionBackend::OpenAiTranscriptionBackend(std::string url, std::string modelOverride,
                                                       std::string apiKey, int timeoutSeconds)
    : url_(std::move(url)), modelOverride_(std::move(modelOverride)), apiKey_(std::move(apiKey)),
      timeoutSeconds_(timeoutSeconds)
{}

ServiceReply OpenAiTranscriptionBackend::transcribe(const TranscriptionJob &job)
{
    // Providers pick the decoder by file name; the app labels its WAV recordings "audio.m4a".
    FormPart file{"file", safeFileName(job.filename), safeContentType(job.contentType),
                  std::string(job.audio)};
    if (looksLikeWav(job.audio)) {
        file.filename = "audio.wav";
        file.contentType = "audio/wav";
    }
    std::vector<FormPart> parts;
    // When a model override is configured, it replaces the model the client named.
    parts.push_back({"model", {}, {}, modelOverride_.empty() ? job.model : modelOverride_});
    if (!job.language.empty())
        parts.push_back({"language", {}, {}, job.language});
    const bool verbose = job.format == TranscriptFormat::VerboseJson;
    if (verbose)
        parts.push_back({"response_format", {}, {}, "verbose_json"});
    parts.push_back(std::move(file));

    // makeBoundary is given the finished part list, the file included, so the boundary is chosen
    // after every part is in place.
    const std::string boundary = makeBoundary(parts);
    UpstreamRequest request;
    request.url = url_;
    request.timeoutSeconds = timeoutSeconds_;
    request.maxReplyBytes = 4u * 1024 * 1024;
    request.headers.push_back("Content-Type: multipart/form-data; boundary=" + boundary);
    if (!apiKey_.empty())
        request.headers.push_back("Authorization: Bearer " + apiKey_);
    request.body = buildMultipart(parts, boundary);

    std::optional<double> wavLength;
    // The lambda captures copies of verbose, wavLength and the language but not job, so the audio
    // length has to be measured here.
    if (verbose)
        wavLength = wavSeconds(job.audio);
    return deferToUpstream(
        std::move(request), [verbose, wavLength, language = job.language](UpstreamResult &&result) {
            // Any 2xx status is accepted here, whereas the chat backend accepts only 200.
            if (result.outcome != UpstreamResult::Outcome::Ok || result.status < 200 ||
                result.status > 299)
                return upstreamFailure(result);
            auto reply = nlohmann::json::parse(result.body, nullptr, false);
            if (reply.is_discarded() || !reply.is_object() || !reply.contains("text") ||
                !reply["text"].is_string())
                return errorReply(502, "upstream_error",
                                  "The upstream transcription reply was not understood.");
            if (verbose)
                return verboseReply(reply, language, wavLength);
            return jsonReply(200, plainTranscriptBody(reply["text"]));
        });
}

} // namespace relay
