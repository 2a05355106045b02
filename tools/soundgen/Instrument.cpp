/*
 * Renders one note sample by sample: pitch movement gives the momentary frequency, which drives
 * the oscillators or the FM pair, and their sum passes the low-pass filter and then the envelope.
 * Oscillators, filter and phases are local to the call, so notes do not affect each other and one
 * instrument can render many.
 */
#include "Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Biquad.h"

namespace vekt::soundgen {

namespace {

constexpr int kFilterRetunePeriod = 16;

// Turns cents into a frequency factor: 1200 gives 2, 25 gives about 1.0145.
double Cents(double cents) { return std::pow(2.0, cents / 1200.0); }

}  // namespace

Mono Instrument::Render(double hz, double held, float velocity) const {
    const Settings& s = settings_;
    const Envelope envelope(s.envelope);
    Mono out(FramesFor(envelope.Length(held)));
    Oscillator first(s.wave);
    Oscillator second(s.secondWave, 0.25);
    Biquad filter(Biquad::Kind::LowPass, s.cutoffHz + s.cutoffRiseHz, s.resonance);
    double carrierPhase = 0.0;
    double modulatorPhase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double f = hz;
        // A fall of 7 semitones starts at 1.5 times the note's frequency; after one
        // `pitchFallSeconds` about 2.6 semitones remain, a factor of 1.16.
        if (s.pitchFallSemitones != 0.0) f *= std::pow(2.0, s.pitchFallSemitones * std::exp(-t / s.pitchFallSeconds) / 12.0);
        if (s.vibratoCents > 0.0) {
            const double depth = s.vibratoCents * std::min(1.0, t / s.vibratoDelay);
            f *= Cents(depth * std::sin(2.0 * std::numbers::pi * s.vibratoHz * t));
        }
        double value = 0.0;
        if (s.fmRatio > 0.0) {
            const double index = s.fmIndex * std::exp(-t / s.fmDecay);
            value = std::sin(2.0 * std::numbers::pi * carrierPhase + index * std::sin(2.0 * std::numbers::pi * modulatorPhase));
            carrierPhase += f / kSampleRate;
            // The modulator follows the already bent frequency, so vibrato and pitch fall keep its
            // ratio to the carrier.
            modulatorPhase += f * s.fmRatio / kSampleRate;
            carrierPhase -= std::floor(carrierPhase);
            modulatorPhase -= std::floor(modulatorPhase);
        } else {
            value = first.Next(f);
        }
        if (s.secondLevel > 0.0f) value += s.secondLevel * second.Next(f * s.secondRatio * Cents(s.detuneCents));
        if (i % kFilterRetunePeriod == 0) {
            filter.Tune(s.cutoffHz + s.cutoffRiseHz * std::exp(-t / s.cutoffDecay), s.resonance);
        }
        // The envelope comes after the filter so that it also silences the filter's ringing.
        out[i] = filter.Process(static_cast<float>(value)) * envelope.Level(t, held) * velocity;
    }
    return out;
}

}  // namespace vekt::soundgen
