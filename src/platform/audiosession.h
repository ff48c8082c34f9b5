#pragma once

#include "platform/platformerror.h"

#include <optional>

// The shared audio session: what the app is about to do with sound. Each step may fail; the
// error is handed back unchanged (nullopt means success).
class AudioSession {
public:
    enum class Category { Playback, PlayAndRecord };
    enum class Mode { Default };
    // Option bits: 4 allows Bluetooth input and output, 8 routes output to the loudspeaker.
    static constexpr int allowBluetooth = 4;
    static constexpr int defaultToSpeaker = 8;

    virtual ~AudioSession() = default;
    virtual std::optional<PlatformError> setCategory(Category category, Mode mode = Mode::Default,
                                                     int options = 0) = 0;
    virtual std::optional<PlatformError> activate() = 0;
    virtual std::optional<PlatformError> deactivate() = 0;
};

// A desktop has no session to negotiate: every step succeeds.
class DesktopAudioSession : public AudioSession {
public:
    std::optional<PlatformError> setCategory(Category, Mode, int) override { return std::nullopt; }
    std::optional<PlatformError> activate() override { return std::nullopt; }
    std::optional<PlatformError> deactivate() override { return std::nullopt; }
};
