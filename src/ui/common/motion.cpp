#include "ui/common/motion.h"

#include <cmath>
#include <numbers>

double Motion::springProgress(double seconds)
{
    if (seconds <= 0)
        return 0;
    const double omega = 2 * std::numbers::pi / springResponse; // undamped angular frequency
    const double zeta = springDampingFraction;
    const double damped = omega * std::sqrt(1 - zeta * zeta);
    const double decay = std::exp(-zeta * omega * seconds);
    return 1 - decay * (std::cos(damped * seconds) +
                        zeta / std::sqrt(1 - zeta * zeta) * std::sin(damped * seconds));
}

namespace {
double recordSpringAt(double progress)
{
    // The curve's time runs over the animation's length; its end is exactly the target.
    return progress >= 1
               ? 1.0
               : Motion::springProgress(progress * Motion::recordSpringDuration() / 1000.0);
}
} // namespace

QEasingCurve Motion::recordSpring()
{
    QEasingCurve curve;
    curve.setCustomType(&recordSpringAt);
    return curve;
}
