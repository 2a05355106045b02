/*
 * Builds each effect by placing rendered notes, knocks, glides and swishes on a mono sketch at
 * times in seconds, then levelling the whole. Levels given while placing therefore only set the
 * balance between layers; the finishing step decides the final strength and must come last, as it
 * changes the sketch in place. Seeds are fixed and generators are local to each call, so an effect
 * comes out the same every time.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Biquad.h"
#include "Drums.h"
#include "Patches.h"
#include "Pitch.h"
#include "Random.h"

namespace vekt::soundgen {

namespace {

constexpr float kCeilingDbfs = -1.0f;
// Loudness of most effects, and of the frequent small ones (impacts, clicks) that should stay in the background.
constexpr float kLoudness = -13.0f;
// Seven decibels under the usual level, which is about 0.45 of its amplitude.
constexpr float kQuietLoudness = -20.0f;

/// A mono sketch that notes are dropped into at times in seconds.
class Sketch {
  public:
    void Note(const Instrument& instrument, std::string_view name, double at, double held, float velocity) {
        Place(instrument.Render(MidiToHz(NoteNumber(name)), held, velocity), at, 1.0f);
    }
    void Place(const Mono& sound, double at, float gain) { buffer_.MixMono(sound, FramesFor(at), gain, 0.0f); }

    /// Finished: no offset, silent at both ends, its loudest tenth of a second at `loudnessDbfs` (RMS) unless
    /// that would take its peak over the ceiling. Levels set this way make the effects sound alike in strength.
    AudioBuffer Finish(float loudnessDbfs) {
        // The offset goes first: subtracting it after the fades would lift the silent ends away
        // from zero. Loudness and peak are measured after the fades so the gain fits what is
        // returned.
        buffer_.RemoveDc();
        buffer_.FadeIn(0.001);
        buffer_.FadeOut(0.02);
        const float loudness = buffer_.LoudestRms(0.1);
        const float peak = buffer_.Peak();
        // A silent sketch is returned as it is, since both gains below divide by these values.
        if (loudness <= 0.0f || peak <= 0.0f) return buffer_;
        // The smaller gain wins. With a loudest RMS of 0.1 and a peak of 0.5, -13 dBFS asks for a
        // gain of 2.24 but the -1 dBFS ceiling allows only 1.78, so the sound ends up at about -15
        // dBFS RMS.
        buffer_.Scale(std::min(std::pow(10.0f, loudnessDbfs / 20.0f) / loudness, std::pow(10.0f, kCeilingDbfs / 20.0f) / peak));
        return buffer_;
    }

  private:
    AudioBuffer buffer_{1, 0};
};

/// A sine that glides exponentially from `fromHz` to `toHz` over its length, under a smooth swell and fall.
Mono Glide(double seconds, double fromHz, double toHz, double attack) {
    Mono out(FramesFor(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(out.size());
        const double t = x * seconds;
        // Equal times cover equal musical intervals: 880 to 300 Hz passes about 514 Hz halfway,
        // not 590. Both frequencies must be above zero.
        const double f = fromHz * std::pow(toHz / fromHz, x);
        const double rise = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
        // This fall spans the whole length, so the level is already down to half at the midpoint,
        // whatever the attack.
        const double fall = 0.5 + 0.5 * std::cos(std::numbers::pi * x);
        out[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase) * rise * fall);
        phase += f / kSampleRate;
        phase -= std::floor(phase);
    }
    return out;
}

/// Noise through a band-pass swept from `fromHz` to `toHz`, under a raised-sine swell.
Mono Swish(double seconds, double fromHz, double toHz, std::uint64_t seed) {
    Random random(seed);
    Mono out(FramesFor(seconds));
    Biquad band(Biquad::Kind::BandPass, fromHz, 1.2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(out.size());
        // The filter is retuned on every 16th sample, which spares a power and a retune on the
        // others. The centre moves by equal ratios, so a sweep from 2500 to 900 Hz passes 1500 Hz
        // halfway.
        if (i % 16 == 0) band.Tune(fromHz * std::pow(toHz / fromHz, x), 1.2);
        out[i] = band.Process(random.Noise()) * static_cast<float>(std::sin(std::numbers::pi * x));
    }
    return out;
}

}  // namespace

AudioBuffer Effects::Drop() {
    Sketch s;
    s.Place(Glide(0.22, 880.0, 300.0, 0.004), 0.0, 1.0f);
    // Both ends are twice those of the first glide and the length is the same, so this layer stays
    // exactly an octave above it all the way down.
    s.Place(Glide(0.22, 1760.0, 600.0, 0.004), 0.0, 0.15f);
    s.Place(Swish(0.18, 2500.0, 900.0, 11), 0.0, 0.5f);
    return s.Finish(kLoudness);
}

AudioBuffer Effects::NoBall() {
    Instrument::Settings buzz;
    buzz.wave = Waveform::Square;
    buzz.secondWave = Waveform::Saw;
    buzz.secondLevel = 0.5f;
    buzz.detuneCents = 15.0;
    buzz.envelope = {0.006, 0.1, 0.7, 0.05};
    buzz.cutoffHz = 900.0;
    const Instrument voice(buzz);
    Sketch s;
    // Held for 0.11 s with a 0.05 s release, this note is silent at 0.16 s, just before the next
    // one starts at 0.17 s.
    s.Note(voice, "a2", 0.0, 0.11, 0.9f);
    s.Note(voice, "g2", 0.17, 0.16, 0.9f);
    return s.Finish(kLoudness);
}

AudioBuffer Effects::NoShake() {
    Drums drums(21);
    Instrument::Settings thud;
    thud.wave = Waveform::Triangle;
    // With no sustain the thud dies away while still held: after 0.12 s it is at about 23 % of its
    // peak, and the release takes it the rest of the way.
    thud.envelope = {0.003, 0.08, 0.0, 0.06};
    thud.pitchFallSemitones = 7.0;
    thud.pitchFallSeconds = 0.03;
    thud.cutoffHz = 1200.0;
    const Instrument voice(thud);
    Sketch s;
    s.Note(voice, "e3", 0.0, 0.12, 1.0f);
    s.Place(drums.Knock(180.0, 0.7f), 0.0, 0.6f);
    s.Note(voice, "c3", 0.18, 0.16, 1.0f);
    // Each knock shares its start time with a thud, so the two are heard as one hit; move them
    // together.
    s.Place(drums.Knock(150.0, 0.7f), 0.18, 0.6f);
    return s.Finish(kLoudness);
}

AudioBuffer Effects::CollectBall() {
    const Instrument bell = Patches::Bell();
    Sketch s;
    s.Note(bell, "e6", 0.0, 0.08, 0.8f);
    s.Note(bell, "b6", 0.07, 0.3, 1.0f);
    return s.Finish(kLoudness);
}

AudioBuffer Effects::ShakeContainer() {
    Drums drums(0x5368616B);
    Random random(77);
    Sketch s;
    s.Place(Swish(0.55, 300.0, 180.0, 5), 0.0, 0.5f);
    for (int i = 0; i < 14; ++i) {
        // The jitter of up to 12 ms is smaller than the 35 ms spacing, so knocks keep their order
        // and stay at least 23 ms apart. This draw comes before the one for the knock's pitch, and
        // swapping them would change the whole rattle.
        const double at = 0.02 + i * 0.035 + random.Uniform(0.0, 0.012);
        // The rattle swells and dies with the motion of the container.
        const float level = static_cast<float>(std::sin(std::numbers::pi * (i + 0.5) / 14.0));
        s.Place(drums.Knock(random.Uniform(500.0, 900.0), level), at, 0.6f);
    }
    return s.Finish(kLoudness);
}

AudioBuffer Effects::StartGame() {
    const Instrument pluck = Patches::Pluck();
    const Instrument bell = Patches::Bell();
    Sketch s;
    const char* run[] = {"c5", "e5", "g5", "c6"};
    // The run starts notes at 0, 0.09, 0.18 and 0.27 s, and the chord follows at 0.38 s, a
    // slightly longer gap than within the run.
    for (int i = 0; i < 4; ++i) s.Note(pluck, run[i], i * 0.09, 0.12, 0.8f);
    for (const char* note : {"c5", "e5", "g5", "c6"}) s.Note(pluck, note, 0.38, 0.5, 0.6f);
    s.Note(bell, "g6", 0.38, 0.3, 0.5f);
    return s.Finish(kLoudness);
}

AudioBuffer Effects::NoMoreMove() {
    Instrument::Settings sigh;
    sigh.wave = Waveform::Triangle;
    sigh.secondWave = Waveform::Saw;
    sigh.secondLevel = 0.25f;
    // The 0.15 s release outlasts the 0.04 s gap between one note's end and the next one's start,
    // so the notes overlap and the line sounds joined.
    sigh.envelope = {0.03, 0.3, 0.75, 0.15};
    sigh.cutoffHz = 1400.0;
    sigh.vibratoHz = 5.0;
    sigh.vibratoCents = 25.0;
    sigh.vibratoDelay = 0.15;
    const Instrument voice(sigh);
    Sketch s;
    s.Note(voice, "g4", 0.0, 0.22, 0.8f);
    s.Note(voice, "f#4", 0.26, 0.22, 0.8f);
    s.Note(voice, "f4", 0.52, 0.22, 0.8f);
    s.Note(voice, "e4", 0.78, 0.55, 0.85f);
    return s.Finish(kLoudness);
}

AudioBuffer Effects::Completion() {
    const Instrument pluck = Patches::Pluck();
    const Instrument bell = Patches::Bell();
    const Instrument lead = Patches::SquareLead();
    Sketch s;
    s.Note(lead, "g4", 0.0, 0.1, 0.6f);
    s.Note(lead, "c5", 0.12, 0.1, 0.6f);
    s.Note(lead, "e5", 0.24, 0.1, 0.6f);
    s.Note(lead, "g5", 0.36, 0.55, 0.7f);
    // The chord enters with the lead's long last note, so both use 0.36; the bells then follow
    // 0.14 s apart over it.
    for (const char* note : {"c4", "g4", "c5", "e5"}) s.Note(pluck, note, 0.36, 0.7, 0.55f);
    s.Note(bell, "c7", 0.36, 0.2, 0.35f);
    s.Note(bell, "g6", 0.5, 0.2, 0.3f);
    s.Note(bell, "e7", 0.64, 0.4, 0.3f);
    return s.Finish(kLoudness);
}

AudioBuffer Effects::Bonus() {
    const Instrument bell = Patches::Bell();
    Sketch s;
    const char* run[] = {"b5", "e6", "g#6", "b6", "e7"};
    // Velocity climbs with the pitch, from 0.6 on the first note to 0.92 on the fifth.
    for (int i = 0; i < 5; ++i) s.Note(bell, run[i], i * 0.06, 0.08, 0.6f + 0.08f * i);
    s.Place(Swish(0.45, 3000.0, 9000.0, 3), 0.05, 0.25f);
    return s.Finish(kLoudness);
}

AudioBuffer Effects::BallHit() {
    Drums drums(0x486974);
    Sketch s;
    // With a single sound in the sketch, its velocity and gain cancel out in the levelling, so
    // only the value passed to `Finish` sets how loud it is.
    s.Place(drums.Knock(260.0, 1.0f), 0.0, 1.0f);
    return s.Finish(kQuietLoudness);
}

AudioBuffer Effects::MenuOpen() {
    const Instrument bell = Patches::Bell();
    Sketch s;
    s.Place(Swish(0.35, 600.0, 4000.0, 9), 0.0, 0.7f);
    s.Note(bell, "a5", 0.22, 0.15, 0.5f);
    s.Note(bell, "e6", 0.3, 0.3, 0.45f);
    return s.Finish(kLoudness);
}

AudioBuffer Effects::ButtonClick() {
    Drums drums(0x436C6B);
    Sketch s;
    s.Place(drums.Knock(1400.0, 1.0f), 0.0, 1.0f);
    // A 40 ms glide adds a pitched chirp over the knock, whose own body falls from 2240 to 1400
    // Hz.
    s.Place(Glide(0.04, 2400.0, 1800.0, 0.001), 0.0, 0.3f);
    return s.Finish(kQuietLoudness);
}

AudioBuffer Effects::BarTick() {
    Drums drums(0x546963);
    Sketch s;
    s.Place(drums.Knock(900.0, 0.6f), 0.0, 0.6f);
    return s.Finish(kQuietLoudness);
}

}  // namespace vekt::soundgen
