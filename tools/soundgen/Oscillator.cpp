/*
 * Produces one sample per call from a phase counted in cycles, then advances that phase by
 * frequency over sample rate. Saw and square subtract or add a short polynomial around each jump
 * to soften it.
 */
#include "Oscillator.h"

#include <cmath>
#include <numbers>

#include "AudioBuffer.h"

namespace vekt::soundgen {

namespace {

// Correction of a unit step at phase 0 for a phase advance of `dt` per sample.
double PolyBlep(double t, double dt) {
    // Just after the step the correction runs from -1 at t = 0 to 0 at t = dt; just before it,
    // from 0 up to 1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(Waveform waveform, double phase, double pulseWidth)
    : waveform_(waveform), phase_(phase - std::floor(phase)), pulseWidth_(pulseWidth) {}

float Oscillator::Next(double frequency) {
    const double dt = std::fabs(frequency) / kSampleRate;
    const double t = phase_;
    double value = 0.0;
    switch (waveform_) {
        case Waveform::Sine:
            value = std::sin(2.0 * std::numbers::pi * t);
            break;
        case Waveform::Triangle:
            value = t < 0.25 ? 4.0 * t : (t < 0.75 ? 2.0 - 4.0 * t : 4.0 * t - 4.0);
            break;
        case Waveform::Saw:
            value = 2.0 * t - 1.0 - PolyBlep(t, dt);
            break;
        case Waveform::Square: {
            // Shifts the phase so that the falling edge lands on 0: with a width of 0.5, t = 0.5
            // gives 1.0, which wraps to 0.
            const double falling = t + 1.0 - pulseWidth_;
            value = (t < pulseWidth_ ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(falling - std::floor(falling), dt);
            break;
        }
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}

}  // namespace vekt::soundgen
