#pragma once

#include "platform/platformerror.h"

#include <optional>

// Receives what a running recording reports on its own. Calls arrive on the main thread.
class RecorderDelegate {
public:
    virtual ~RecorderDelegate() = default;
    // The recording ended: after stopRecording(), or by itself (device lost, end of a fed file).
    virtual void recordingFinished(bool success) = 0;
    // Writing the file failed; the recording ends and recordingFinished(false) follows.
    virtual void recordingEncodeError(const std::optional<PlatformError> &error) = 0;
};
