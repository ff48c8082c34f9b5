#pragma once

#include <functional>

// Permission to record from the microphone. The answer comes later, possibly on another thread.
class MicrophonePermission {
public:
    virtual ~MicrophonePermission() = default;
    virtual void request(std::function<void(bool granted)> answer) = 0;
};

// Desktops have no permission prompt: every request is granted, on a later turn.
class DesktopMicrophonePermission : public MicrophonePermission {
public:
    void request(std::function<void(bool granted)> answer) override;
};
