#pragma once

#include "protocol/backend_interfaces.h"

namespace relay {

// Offline speech for every language of the catalogue with espeak-ng, returned as MP3; Japanese
// kanji are read as kana first.
class BuiltinSpeechBackend : public SpeechBackend {
public:
    ServiceReply speak(const SpeechParams &params) override;
};

} // namespace relay
