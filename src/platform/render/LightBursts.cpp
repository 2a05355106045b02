/*
 * Bursts start at age 0, grow older together in Advance, and are dropped on reaching kDuration.
 */
#include "platform/render/LightBursts.h"

namespace vekt {

void LightBursts::Emit(const Vector3& position, const Color& color) { bursts_.push_back({position, color, 0.0f}); }

void LightBursts::Advance(float seconds) {
    for (Burst& b : bursts_) b.age += seconds;
    std::erase_if(bursts_, [](const Burst& b) { return b.age >= kDuration; });
}

}  // namespace vekt
