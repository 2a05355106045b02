#include "Loops.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Biquad.h"
#include "Drums.h"
#include "Random.h"

namespace vekt::soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr float kCeilingDbfs = -1.0f;
// A loop plays as long as its prop is on screen, so it sits well under the effects.
constexpr float kLoopLoudness = -27.0f;

/// Filters a loop as if it had always been playing: the second pass starts from the state the first one ended
/// in, so its end runs on into its start.
Mono Circular(const Mono& in, Biquad filter) {
    Mono out(in.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < in.size(); ++i) out[i] = filter.Process(in[i]);
    }
    return out;
}

Mono Noise(std::size_t frames, std::uint64_t seed) {
    Random random(seed);
    Mono out(frames);
    for (float& s : out) s = random.Noise();
    return out;
}

/// Adds `sound` from `at` on, wrapping past the end to the start.
void PlaceAround(Mono& loop, const Mono& sound, std::size_t at, float gain) {
    for (std::size_t i = 0; i < sound.size(); ++i) loop[(at + i) % loop.size()] += sound[i] * gain;
}

/// Without offset and at the loop loudness. A loop that never falls silent is turned round to start where the
/// wave crosses zero most quietly, so the join lies between two near-silent samples, as the level check asks of
/// any sound; one with silent ends keeps its timing.
AudioBuffer Finish(Mono loop, bool turnToQuietJoin) {
    double mean = 0.0;
    for (float s : loop) mean += s;
    mean /= static_cast<double>(loop.size());
    for (float& s : loop) s -= static_cast<float>(mean);

    AudioBuffer buffer(1, loop.size());
    for (std::size_t i = 0; i < loop.size(); ++i) buffer.At(i, 0) = loop[i];
    const float loudness = buffer.LoudestRms(0.1);
    const float peak = buffer.Peak();
    if (loudness <= 0.0f || peak <= 0.0f) return buffer;
    const float gain = std::min(std::pow(10.0f, kLoopLoudness / 20.0f) / loudness,
                                std::pow(10.0f, kCeilingDbfs / 20.0f) / peak);

    std::size_t start = 0;
    float quietest = std::max(std::fabs(loop[0]), std::fabs(loop.back()));
    for (std::size_t i = 1; turnToQuietJoin && i < loop.size(); ++i) {
        const float before = loop[i - 1], after = loop[i];
        if ((before < 0.0f) == (after < 0.0f)) continue;
        const float join = std::max(std::fabs(before), std::fabs(after));
        if (join < quietest) {
            quietest = join;
            start = i;
        }
    }
    for (std::size_t i = 0; i < loop.size(); ++i) buffer.At(i, 0) = loop[(start + i) % loop.size()] * gain;
    return buffer;
}

/// A stick-slip creak: soft pulses at a rate gliding from `fromHz` to `toHz`, ringing three wooden resonances,
/// under a swell over `seconds`.
Mono CreakStroke(double seconds, double fromHz, double toHz, double body, std::uint64_t seed) {
    Random random(seed);
    Mono pulses(FramesFor(seconds));
    const std::size_t width = FramesFor(0.0006);
    double phase = 0.0;
    for (std::size_t i = 0; i < pulses.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(pulses.size());
        phase += (fromHz + (toHz - fromHz) * x) / kSampleRate;
        if (phase < 1.0) continue;
        // Stick-slip is never quite regular: each slip comes a little early or late, and strong or weak.
        phase -= 1.0 + random.Uniform(-0.25, 0.25);
        const double swell = std::pow(std::sin(std::numbers::pi * x), 1.5);
        const double strength = swell * random.Uniform(0.6, 1.0);
        for (std::size_t k = 0; k < width && i + k < pulses.size(); ++k) {
            const double w = 0.5 - 0.5 * std::cos(kTwoPi * static_cast<double>(k) / static_cast<double>(width));
            pulses[i + k] += static_cast<float>(strength * w);
        }
    }
    Mono out(pulses.size() + FramesFor(0.05));
    const double resonances[3][3] = {{body, 9.0, 1.0}, {body * 2.3, 11.0, 0.6}, {body * 3.9, 7.0, 0.3}};
    for (const auto& r : resonances) {
        Biquad ring(Biquad::Kind::BandPass, r[0], r[1]);
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += ring.Process(i < pulses.size() ? pulses[i] : 0.0f) * static_cast<float>(r[2]);
        }
    }
    return out;
}

}  // namespace

AudioBuffer Loops::Whirr() {
    const std::size_t frames = FramesFor(2.0);
    const Mono body = Circular(Noise(frames, 0x57686972), Biquad(Biquad::Kind::BandPass, 380.0, 0.8));
    const Mono air = Circular(Noise(frames, 0x416972), Biquad(Biquad::Kind::BandPass, 1800.0, 1.5));
    Mono loop(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Every rate is a whole number of cycles in the two seconds, so the loop joins smoothly.
        const double sail = 0.55 + 0.45 * (0.5 - 0.5 * std::cos(kTwoPi * 1.0 * t));
        const double hum = (std::sin(kTwoPi * 96.0 * t) + 0.35 * std::sin(kTwoPi * 192.0 * t) +
                            0.12 * std::sin(kTwoPi * 288.0 * t)) *
                           (0.8 + 0.2 * std::sin(kTwoPi * 0.5 * t));
        loop[i] = static_cast<float>((body[i] + 0.15 * air[i]) * sail + 0.08 * hum);
    }
    return Finish(std::move(loop), true);
}

AudioBuffer Loops::Creak() {
    Mono loop(FramesFor(4.0));
    Drums drums(0x526F636B);
    // The swing turns at 0 and 2 seconds and moves steadily between: a creak on each stroke, a tick as it turns.
    PlaceAround(loop, CreakStroke(1.1, 26.0, 48.0, 620.0, 1), FramesFor(0.45), 1.0f);
    PlaceAround(loop, CreakStroke(1.1, 44.0, 24.0, 560.0, 2), FramesFor(2.45), 0.9f);
    PlaceAround(loop, drums.Knock(190.0, 0.8f), FramesFor(0.03), 0.5f);
    PlaceAround(loop, drums.Knock(170.0, 0.8f), FramesFor(2.03), 0.5f);
    return Finish(std::move(loop), false);
}

}  // namespace vekt::soundgen
