/*
 * Filters a signal one sample at a time from the last two inputs and outputs. Tune turns a
 * frequency and q into coefficients, and Process applies them to the running state, so samples
 * must be passed in order and each separate signal needs its own filter.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "AudioBuffer.h"

namespace vekt::soundgen {

Biquad::Biquad(Kind kind, double frequency, double q) : kind_(kind) { Tune(frequency, q); }

void Biquad::Tune(double frequency, double q) {
    // The upper limit is 19845 Hz, below half the sample rate, where the sine used for alpha would
    // fall to zero. The floor on q likewise prevents a division by zero.
    const double f = std::clamp(frequency, 10.0, kSampleRate * 0.45);
    const double w = 2.0 * std::numbers::pi * f / kSampleRate;
    const double cosw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    const double a0 = 1.0 + alpha;
    switch (kind_) {
        case Kind::LowPass:
            b0_ = (1.0 - cosw) / 2.0;
            b1_ = 1.0 - cosw;
            b2_ = b0_;
            break;
        case Kind::HighPass:
            b0_ = (1.0 + cosw) / 2.0;
            b1_ = -(1.0 + cosw);
            b2_ = b0_;
            break;
        case Kind::BandPass:
            b0_ = alpha;
            b1_ = 0.0;
            b2_ = -alpha;
            break;
    }
    // Dividing by a0 here spares Process a division for each sample.
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0 * cosw / a0;
    a2_ = (1.0 - alpha) / a0;
}

float Biquad::Process(float in) {
    const double out = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value must move first, or both slots would hold the newest sample.
    x2_ = x1_;
    x1_ = in;
    y2_ = y1_;
    y1_ = out;
    return static_cast<float>(out);
}

}  // namespace vekt::soundgen
