#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vekt {

/// Scalar helpers for game code; angles in degrees.
struct Mathf {
    static constexpr float PI = std::numbers::pi_v<float>;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    static constexpr float Clamp(float v, float min, float max) {
        return v < min ? min : (v > max ? max : v);
    }
    static constexpr int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    /// Linear blend with the fraction clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    /// The fraction of the way v lies from a to b, clamped to [0, 1]; 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float v) {
        return a == b ? 0.0f : Clamp01((v - a) / (b - a));
    }
    /// Steps from current towards target by at most maxDelta, never past it.
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        const float d = target - current;
        if ((d < 0.0f ? -d : d) <= maxDelta) return target;
        return current + (d < 0.0f ? -maxDelta : maxDelta);
    }
    /// Equal within a millionth of the larger magnitude (or a hair above zero for values near zero).
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-30f);
    }
    /// Wraps t into [0, length); 0 when length is not positive.
    static float Repeat(float t, float length) {
        if (!(length > 0.0f)) return 0.0f;
        const float r = t - std::floor(t / length) * length;
        // Rounding can land a hair outside, on length itself or below zero; both are the wrap point.
        return (r < 0.0f || r >= length) ? 0.0f : r;
    }
    /// Goes from 0 up to length and back as t grows; 0 when length is not positive.
    static float PingPong(float t, float length) {
        if (!(length > 0.0f)) return 0.0f;
        return length - std::fabs(Repeat(t, length * 2.0f) - length);
    }
    /// The shortest signed turn in degrees from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float d = Repeat(target - current, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        return d;
    }
};

}  // namespace vekt
