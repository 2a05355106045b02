/*
 * Defines each shared sound as a set of numbers on top of the default Instrument::Settings. A
 * patch assigns only the fields that shape it, so a change to a default alters every patch that
 * leaves that field alone. The functions keep no state and build a new Instrument on each call.
 */
#include "Patches.h"

namespace vekt::soundgen {

// The third envelope value is zero here and in Bell(), and in no other patch; the cutoff rise is
// five times the base cutoff.
Instrument Patches::Pluck() {
    Instrument::Settings s;
    s.wave = Waveform::Saw;
    s.secondWave = Waveform::Square;
    s.secondLevel = 0.3f;
    s.detuneCents = 6.0;
    s.envelope = {0.003, 0.35, 0.0, 0.12};
    s.cutoffHz = 700.0;
    s.cutoffRiseHz = 3500.0;
    s.cutoffDecay = 0.08;
    return Instrument(s);
}

// The vibrato is very slow, one cycle in about 3.3 seconds, so it drifts rather than wobbles.
Instrument Patches::WarmPad() {
    Instrument::Settings s;
    s.wave = Waveform::Saw;
    s.secondWave = Waveform::Saw;
    s.secondLevel = 0.9f;
    s.detuneCents = 11.0;
    s.envelope = {0.6, 1.5, 0.8, 1.2};
    s.cutoffHz = 1100.0;
    s.cutoffRiseHz = 500.0;
    s.cutoffDecay = 1.0;
    s.vibratoHz = 0.3;
    s.vibratoCents = 4.0;
    s.vibratoDelay = 0.1;
    return Instrument(s);
}

Instrument Patches::SoftBass() {
    Instrument::Settings s;
    s.wave = Waveform::Triangle;
    s.secondWave = Waveform::Sine;
    s.secondLevel = 0.5f;
    s.envelope = {0.008, 0.4, 0.6, 0.08};
    s.cutoffHz = 900.0;
    return Instrument(s);
}

Instrument Patches::SubBass() {
    Instrument::Settings s;
    s.wave = Waveform::Sine;
    s.secondWave = Waveform::Sine;
    s.secondLevel = 0.15f;
    // A ratio of 2 is one octave up.
    s.secondRatio = 2.0;
    s.envelope = {0.02, 0.6, 0.7, 0.25};
    return Instrument(s);
}

Instrument Patches::Bell() {
    Instrument::Settings s;
    // A ratio that is not a whole number puts the FM sidebands off the harmonic series, which
    // gives the metallic tone.
    s.fmRatio = 3.5;
    s.fmIndex = 2.2;
    s.fmDecay = 0.4;
    s.envelope = {0.002, 0.9, 0.0, 0.6};
    return Instrument(s);
}

Instrument Patches::ElectricPiano() {
    Instrument::Settings s;
    // With a ratio of 1 the sidebands fall on whole multiples of the note, so the sound stays in
    // tune however strong the modulation is.
    s.fmRatio = 1.0;
    s.fmIndex = 1.6;
    s.fmDecay = 0.25;
    s.secondWave = Waveform::Sine;
    s.secondLevel = 0.12f;
    // A ratio of 4 is two octaves up.
    s.secondRatio = 4.0;
    s.envelope = {0.004, 1.2, 0.25, 0.35};
    s.cutoffHz = 5000.0;
    return Instrument(s);
}

Instrument Patches::SquareLead() {
    Instrument::Settings s;
    s.wave = Waveform::Square;
    s.secondWave = Waveform::Saw;
    s.secondLevel = 0.35f;
    s.detuneCents = -7.0;
    s.envelope = {0.01, 0.25, 0.65, 0.12};
    s.cutoffHz = 1800.0;
    s.cutoffRiseHz = 2500.0;
    s.cutoffDecay = 0.12;
    s.vibratoHz = 5.5;
    s.vibratoCents = 12.0;
    s.vibratoDelay = 0.35;
    return Instrument(s);
}

Instrument Patches::SawBass() {
    Instrument::Settings s;
    s.wave = Waveform::Saw;
    s.secondWave = Waveform::Square;
    s.secondLevel = 0.5f;
    // A ratio of 0.5 is one octave down.
    s.secondRatio = 0.5;
    s.envelope = {0.004, 0.18, 0.45, 0.06};
    s.cutoffHz = 420.0;
    s.cutoffRiseHz = 1400.0;
    s.cutoffDecay = 0.06;
    s.resonance = 1.4;
    return Instrument(s);
}

Instrument Patches::Flute() {
    Instrument::Settings s;
    s.wave = Waveform::Sine;
    s.secondWave = Waveform::Triangle;
    s.secondLevel = 0.35f;
    s.secondRatio = 2.0;
    s.envelope = {0.06, 0.5, 0.8, 0.25};
    s.cutoffHz = 3000.0;
    s.vibratoHz = 4.5;
    s.vibratoCents = 10.0;
    s.vibratoDelay = 0.5;
    return Instrument(s);
}

}  // namespace vekt::soundgen
