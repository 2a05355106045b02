/*
 * Renders percussion voices into mono buffers from two kinds of layer: a sine whose pitch falls,
 * and band-passed noise. Both are multiplied by the same rise-and-fall curve, and voices that need
 * both layers sum them and then fade the end. The noise comes from the one generator the object
 * holds, so a voice's exact samples depend on the seed and on which voices were rendered before
 * it.
 */
#include "Drums.h"

#include <cmath>
#include <numbers>

#include "Biquad.h"

namespace vekt::soundgen {

namespace {

/// A raised-cosine rise over `attack` seconds followed by an exponential fall.
float Shape(double t, double attack, double decay) {
    // The strict comparison means an attack of zero never reaches this division, and both branches
    // give 1 at `t == attack`, so the curve has no step there.
    if (t < attack) return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t / attack));
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

/// A sine gliding from `fromHz` to `toHz`, for drum bodies.
Mono Body(double seconds, double fromHz, double toHz, double glide, double attack, double decay, float velocity) {
    Mono out(FramesFor(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double f = toHz + (fromHz - toHz) * std::exp(-t / glide);
        out[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase)) * Shape(t, attack, decay) * velocity;
        // Phase is summed in cycles because the frequency changes on each sample; computing it as
        // `f * t` would bend the glide. Dropping the whole cycles next keeps it in 0..1 without
        // altering the sine.
        phase += f / kSampleRate;
        phase -= std::floor(phase);
    }
    return out;
}

void Add(Mono& into, const Mono& other, float gain) {
    if (other.size() > into.size()) into.resize(other.size(), 0.0f);
    for (std::size_t i = 0; i < other.size(); ++i) into[i] += other[i] * gain;
}

// Every voice ends with a short fade so its last sample is silent.
void EndSmoothly(Mono& m) {
    // The cap keeps `m.size() - fade` from wrapping below zero for a sound shorter than 10 ms.
    const std::size_t fade = std::min<std::size_t>(m.size(), FramesFor(0.01));
    for (std::size_t i = 0; i < fade; ++i) {
        // Counting from `i + 1` makes the last factor 0.5 + 0.5 * cos(pi), which is zero.
        m[m.size() - fade + i] *= static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * (i + 1) / fade));
    }
}

}  // namespace

Mono Drums::Noise(double seconds, double hz, double q, double attack, double decay, float velocity) {
    Mono out(FramesFor(seconds));
    Biquad band(Biquad::Kind::BandPass, hz, q);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        out[i] = band.Process(random_.Noise()) * Shape(t, attack, decay) * velocity;
    }
    EndSmoothly(out);
    return out;
}

Mono Drums::Kick(float velocity) {
    Mono out = Body(0.45, 140.0, 48.0, 0.035, 0.002, 0.14, velocity);
    Add(out, Noise(0.03, 2500.0, 0.8, 0.001, 0.006, velocity), 0.3f);
    // The body alone is still at about 4 % of its level after 0.45 s (exp(-0.448 / 0.14)), so the
    // mix needs this fade even though the noise layer has had its own.
    EndSmoothly(out);
    return out;
}

Mono Drums::Snare(float velocity) {
    Mono out = Noise(0.3, 2800.0, 0.6, 0.001, 0.07, velocity);
    Add(out, Body(0.2, 260.0, 185.0, 0.02, 0.001, 0.05, velocity), 0.6f);
    EndSmoothly(out);
    return out;
}

Mono Drums::HiHat(float velocity, bool open) {
    return Noise(open ? 0.35 : 0.08, 8500.0, 1.2, 0.0008, open ? 0.12 : 0.02, velocity);
}

Mono Drums::Shaker(float velocity) { return Noise(0.12, 6000.0, 1.5, 0.012, 0.03, velocity); }

Mono Drums::Knock(double hz, float velocity) {
    Mono out = Body(0.15, hz * 1.6, hz, 0.01, 0.001, 0.03, velocity);
    Add(out, Noise(0.05, hz * 6.0, 2.0, 0.0008, 0.008, velocity), 0.35f);
    EndSmoothly(out);
    return out;
}

}  // namespace vekt::soundgen
