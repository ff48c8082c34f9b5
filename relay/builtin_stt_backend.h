#pragma once

#include "service_backends.h"
#include "speech_recognizer.h"

#include <memory>

namespace relay {

// Offline English transcription of WAV uploads with PocketSphinx.
class BuiltinTranscriptionBackend : public TranscriptionBackend {
public:
    explicit BuiltinTranscriptionBackend(std::shared_ptr<SpeechRecognizer> recognizer);
    ServiceReply transcribe(const TranscriptionJob &job) override;

private:
    std::shared_ptr<SpeechRecognizer> recognizer_;
};

} // namespace relay
