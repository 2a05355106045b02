#pragma once

#include "AudioBuffer.h"
#include "Envelope.h"
#include "Oscillator.h"

namespace vekt::soundgen {

/// A synthesiser voice: one or two oscillators (or a two-operator FM pair), a low-pass filter that can open
/// with the note, vibrato and a pitch fall at the start. Every note goes through the envelope, so none clicks.
class Instrument {
  public:
    struct Settings {
        Waveform wave = Waveform::Sine;
        Waveform secondWave = Waveform::Sine;
        float secondLevel = 0.0f;     ///< Level of the second oscillator against the first (1).
        double secondRatio = 1.0;     ///< Its frequency as a multiple of the note's.
        double detuneCents = 0.0;     ///< Added to the second oscillator, for width.
        double fmRatio = 0.0;         ///< Modulator frequency multiple; 0 is no FM.
        double fmIndex = 0.0;         ///< Modulation depth at note-on, in radians.
        double fmDecay = 0.5;         ///< Seconds for the depth to fall to a third.
        Envelope::Settings envelope;
        double cutoffHz = 18000.0;    ///< Low-pass corner at rest.
        double cutoffRiseHz = 0.0;    ///< Added to the corner at note-on, falling away with cutoffDecay.
        double cutoffDecay = 0.2;
        double resonance = 0.7;
        double vibratoHz = 0.0;
        double vibratoCents = 0.0;
        double vibratoDelay = 0.3;    ///< Seconds before the vibrato has fully come in.
        double pitchFallSemitones = 0.0;  ///< Start this much above the note and glide down.
        double pitchFallSeconds = 0.05;
    };

    explicit Instrument(const Settings& settings) : settings_(settings) {}

    /// One note at `hz`, held for `held` seconds, scaled by `velocity`; includes the release tail.
    Mono Render(double hz, double held, float velocity) const;

  private:
    Settings settings_;
};

}  // namespace vekt::soundgen
