#pragma once

#include "engines/speech_recognizer.h"
#include "protocol/backend_interfaces.h"

#include <memory>

namespace relay {

// Offline English transcription of WAV uploads with PocketSphinx, with the words finished as
// sentences. A recognizer with too much queued answers 503 with Retry-After.
class BuiltinTranscriptionBackend : public TranscriptionBackend {
public:
    explicit BuiltinTranscriptionBackend(std::shared_ptr<SpeechRecognizer> recognizer);
    ServiceReply transcribe(const TranscriptionJob &job) override;

private:
    std::shared_ptr<SpeechRecognizer> recognizer_;
};

} // namespace relay
