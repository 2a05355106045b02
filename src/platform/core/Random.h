#pragma once

#include <cstdint>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace vekt {

/// A PCG32 stream: the same seed gives the same numbers on every platform and library.
class Random {
  public:
    explicit Random(uint32_t seed = 1);

    void Seed(uint32_t seed);
    /// Uniform over all 32-bit values.
    uint32_t NextUInt();
    /// Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int NextInt(int minInclusive, int maxExclusive);
    /// Uniform in [a, b], both ends included (either order).
    float NextFloat(float a, float b);
    /// Uniform in [0, 1], both ends included.
    float NextValue();
    /// Uniform over the ball of radius 1.
    Vector3 NextInsideUnitSphere();
    /// Uniform over all rotations.
    Quaternion NextRotationUniform();

    /// The engine's generator, seeded from the clock unless InitState is called.
    static Random& Global();
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive) {
        return Global().NextInt(minInclusive, maxExclusive);
    }
    static float Range(float minInclusive, float maxInclusive) {
        return Global().NextFloat(minInclusive, maxInclusive);
    }
    static float Value() { return Global().NextValue(); }
    static Vector3 InsideUnitSphere() { return Global().NextInsideUnitSphere(); }
    static Quaternion RotationUniform() { return Global().NextRotationUniform(); }

  private:
    /// Uniform in [0, bound) without modulo bias; bound > 0.
    uint32_t Below(uint32_t bound);

    uint64_t state = 0;
};

}  // namespace vekt
