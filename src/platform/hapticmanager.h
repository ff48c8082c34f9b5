#pragma once

// Haptic feedback. Desktops have none: the desktop implementation does nothing, and tests count.
class HapticManager {
public:
    enum class ImpactStyle { Light, Medium };
    enum class NotificationType { Success };

    virtual ~HapticManager() = default;
    virtual void impact(ImpactStyle style) = 0;
    virtual void notify(NotificationType type) = 0;
};

class NoHaptics : public HapticManager {
public:
    void impact(ImpactStyle) override {}
    void notify(NotificationType) override {}
};
