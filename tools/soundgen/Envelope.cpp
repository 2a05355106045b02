#include "Envelope.h"

#include <cmath>
#include <numbers>

namespace vekt::soundgen {

float Envelope::Held(double t) const {
    if (t < settings_.attack) return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t / settings_.attack));
    const double since = t - settings_.attack;
    const double fall = settings_.decay > 0.0 ? std::exp(-since / settings_.decay) : 0.0;
    return static_cast<float>(settings_.sustain + (1.0 - settings_.sustain) * fall);
}

float Envelope::Level(double t, double held) const {
    if (t < 0.0) return 0.0f;
    if (t < held) return Held(t);
    const double into = t - held;
    if (into >= settings_.release) return 0.0f;
    // A squared fall leaves the level and its slope continuous at the end, so nothing clicks.
    const double left = 1.0 - into / settings_.release;
    return Held(held) * static_cast<float>(left * left);
}

}  // namespace vekt::soundgen
