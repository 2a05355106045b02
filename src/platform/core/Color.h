/*
 * Holds a colour as four floats that default to opaque black, with named constants, blending and
 * comparison usable at compile time. The constructors store what they are given, so keeping
 * channels in range is up to the caller.
 */
#pragma once

namespace vekt {

/// RGBA, each channel in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // Green is 235/255 and blue 4/255, a slightly warm yellow rather than pure {1, 1, 0}.
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Linear blend, channel by channel, with the factor clamped to [0, 1].
    static constexpr Color Lerp(const Color& a, const Color& b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // Compares the floats exactly, so a blended colour may differ from a constant by rounding
    // alone.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace vekt
