#include "platform/core/Random.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <numbers>

namespace vekt {

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// PCG's stream selector, fixed so that a seed alone names a sequence.
constexpr uint64_t kIncrement = (54ULL << 1) | 1ULL;
// NextValue draws from the 2^24 + 1 evenly spaced floats of [0, 1], both ends included.
constexpr uint32_t kValueSteps = 1U << 24;

uint32_t ClockSeed() {
    const auto ticks = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace

Random::Random(uint32_t seed) { Seed(seed); }

void Random::Seed(uint32_t seed) {
    state = 0;
    NextUInt();
    state += seed;
    NextUInt();
}

uint32_t Random::NextUInt() {
    const uint64_t old = state;
    state = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rot = static_cast<uint32_t>(old >> 59U);
    return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

uint32_t Random::Below(uint32_t bound) {
    assert(bound > 0);
    // Values under 2^32 mod bound would make the low results more likely; draw again.
    const uint32_t threshold = (0U - bound) % bound;
    for (;;) {
        const uint32_t r = NextUInt();
        if (r >= threshold) return r % bound;
    }
}

int Random::NextInt(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + Below(span));
}

float Random::NextValue() {
    return static_cast<float>(Below(kValueSteps + 1)) / static_cast<float>(kValueSteps);
}

float Random::NextFloat(float a, float b) {
    const double t = NextValue();
    const auto r = static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - a) * t);
    // Rounding may step just outside; the ends are part of the range, so fold back onto them.
    return std::clamp(r, std::min(a, b), std::max(a, b));
}

Vector3 Random::NextInsideUnitSphere() {
    for (;;) {
        const Vector3 p{NextFloat(-1.0f, 1.0f), NextFloat(-1.0f, 1.0f), NextFloat(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Quaternion Random::NextRotationUniform() {
    // Shoemake's method: uniform on the unit 3-sphere of quaternions.
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    const float u1 = NextValue();
    const float u2 = NextValue() * kTau;
    const float u3 = NextValue() * kTau;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}.Normalized();
}

Random& Random::Global() {
    static Random global(ClockSeed());
    return global;
}

void Random::InitState(uint32_t seed) { Global().Seed(seed); }

}  // namespace vekt
