#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

namespace vekt {

/// Short flashes of light in the world, each fading out over kDuration seconds of game clock.
class LightBursts {
public:
    static constexpr float kDuration = 0.45f;

    struct Burst {
        Vector3 position;
        Color color;
        float age = 0.0f;  ///< Seconds since it began.
    };

    void Emit(const Vector3& position, const Color& color);
    /// Ages every burst by seconds and forgets those that are over.
    void Advance(float seconds);
    const std::vector<Burst>& All() const { return bursts_; }

private:
    std::vector<Burst> bursts_;
};

}  // namespace vekt
