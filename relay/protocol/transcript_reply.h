#pragma once

#include <optional>
#include <string>
#include <vector>

namespace relay {

// How a client asked for its transcript (the form field `response_format`): `json` (the default,
// `{"text": ...}`) or `verbose_json` (the text, its language, the recording's length and the
// times of its segments, as the OpenAI API answers).
enum class TranscriptFormat { Json, VerboseJson };

// The format a form field names; nothing for a format the relay does not give.
std::optional<TranscriptFormat> transcriptFormat(const std::string &field);

// A stretch of the recording and what was said in it, times in seconds from its start.
struct TimedText {
    double start = 0;
    double end = 0;
    std::string text;
};

// {"text": ...}
std::string plainTranscriptBody(const std::string &text);

// {"text", "language", "duration", "segments": [{"start", "end", "text"}]}; a language that is
// not known is null.
std::string verboseTranscriptBody(const std::string &text, const std::string &language,
                                  double duration, const std::vector<TimedText> &segments);

} // namespace relay
