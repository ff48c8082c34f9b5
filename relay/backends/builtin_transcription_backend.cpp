/*
 * Transcribes WAV uploads offline with the shared speech recogniser and turns each outcome into an
 * HTTP reply. Any language other than empty or "en" is refused before decoding. The WAV is decoded
 * with a ten-minute limit, and the decoded audio's memory is reserved against the job's body
 * budget through a callback. Decoder and recogniser statuses map to 413, 415, 503 or the
 * client-gone status. A successful result is returned as plain or verbose JSON.
 */
#include "backends/builtin_transcription_backend.h"

#include "engines/transcript_finishing.h"
#include "engines/wav_decoder.h"
#include "server/body_budget.h"

#include <optional>

namespace relay {

BuiltinTranscriptionBackend::BuiltinTranscriptionBackend(
    std::shared_ptr<SpeechRecognizer> recognizer)
    : recognizer_(std::move(recognizer))
{}

ServiceReply BuiltinTranscriptionBackend::transcribe(const TranscriptionJob &job)
{
    if (!job.language.empty() && job.language != "en")
        return errorReply(400, "unsupported_language",
                          "The built-in speech recognizer understands English only; configure an "
                          "OpenAI-compatible transcription upstream for other languages.");
    // The decoded audio is held beside the upload until the recording is done: both count
    // against the memory for request bodies.
    std::optional<BodyBudget::Reservation> decoded;
    // The decoder calls this with the size of the decoded audio; with no budget it always allows
    // it, otherwise the result is whether the reservation was granted. The reservation stays in
    // `decoded`, alive until this function returns.
    DecodedSpeech speech = decodeWav(job.audio, 600.0, [&](std::size_t bytes) {
        if (!job.memory)
            return true;
        decoded.emplace(*job.memory, bytes);
        return decoded->held();
    });
    switch (speech.status) {
    case DecodedSpeech::Status::Ok:
        break;
    case DecodedSpeech::Status::NoMemory: {
        ServiceReply reply = busyReply("The relay is decoding too many recordings at once; try "
                                       "again shortly.",
                                       "2");
        // The rejection reason tells a memory refusal apart from the queue refusal below, which
        // carries the same busy reply.
        reply.rejection = "memory";
        return reply;
    }
    case DecodedSpeech::Status::TooLong:
        return errorReply(413, "payload_too_large", "The recording is longer than ten minutes.");
    case DecodedSpeech::Status::NotWav:
    case DecodedSpeech::Status::Unsupported:
        return errorReply(415, "unsupported_media_type",
                          "The built-in speech recognizer takes WAV recordings: " + speech.detail +
                              ".");
    }
    // job.stop and job.client let recognition end early, which comes back as Cancelled.
    const Recognition heard = recognizer_->recognize(speech.samples, job.stop, job.client);
    if (heard.status == Recognition::Status::Cancelled) {
        ServiceReply reply = errorReply(kClientGoneStatus, "client_gone",
                                        "The client went away before its recording was decoded.");
        reply.rejection = "client_gone";
        return reply;
    }
    if (heard.status == Recognition::Status::Busy) {
        ServiceReply reply = busyReply("The built-in speech recognizer has more recordings "
                                       "queued than it can finish in time; try again shortly.",
                                       std::to_string(heard.retryAfterSeconds));
        reply.rejection = "queue";
        return reply;
    }
    const std::string text = joinRecognizedPieces(heard.pieces);
    if (job.format == TranscriptFormat::Json)
        return jsonReply(200, plainTranscriptBody(text));
    // The segments are where the recording was cut for decoding, each with its finished words;
    // stretches in which nothing was heard are left out.
    std::vector<TimedText> segments;
    // The texts are indexed like heard.pieces, one entry per piece.
    const std::vector<std::string> texts = finishedPieceTexts(heard.pieces);
    for (std::size_t i = 0; i < heard.pieces.size(); ++i) {
        if (!texts[i].empty())
            segments.push_back(
                {heard.pieces[i].startSeconds, heard.pieces[i].endSeconds, texts[i]});
    }
    // Duration in seconds is the sample count over the recogniser's rate; if that rate were 16000,
    // 48000 samples would give 3.0.
    const double duration = double(speech.samples.size()) / kRecognizerSampleRate;
    return jsonReply(200, verboseTranscriptBody(text, "en", duration, segments));
}

} // namespace relay
