/*
 * Measures a finished buffer so that a sound can be judged by numbers: length, peak, RMS, the
 * level at its two ends and the number of clicks. The measuring step fills a plain struct, and the
 * verdict and the printed line read only that struct.
 */
#include "Levels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace vekt::soundgen {

namespace {

constexpr std::size_t kNeighbourhood = 64;
constexpr float kClickRatio = 8.0f;
constexpr float kAudibleStep = 0.05f;
constexpr float kSilentEdge = 1e-3f;
// Half a decibel above the -1 dBFS ceiling the effects are scaled to, which leaves room for
// rounding.
constexpr float kCeilingDbfs = -0.5f;

// Silence has no logarithm, so it gets a floor of -200 that still compares and prints as a number.
float Db(float level) { return level > 0.0f ? 20.0f * std::log10(level) : -200.0f; }

// A click is a step between two samples much larger than the typical step around it, so noise and
// high notes (large steps everywhere) do not count, but a jump in an otherwise smooth signal does.
int CountClicks(const AudioBuffer& audio, int channel) {
    const std::size_t frames = audio.Frames();
    if (frames < 2) return 0;
    std::vector<float> steps(frames - 1);
    for (std::size_t f = 1; f < frames; ++f) steps[f - 1] = std::fabs(audio.At(f, channel) - audio.At(f - 1, channel));
    // Running sums of squared steps give the energy of any window by one subtraction, so the cost
    // does not grow with the window's size.
    std::vector<double> prefix(steps.size() + 1, 0.0);
    for (std::size_t i = 0; i < steps.size(); ++i) prefix[i + 1] = prefix[i] + static_cast<double>(steps[i]) * steps[i];
    int clicks = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] < kAudibleStep) continue;
        const std::size_t from = i > kNeighbourhood ? i - kNeighbourhood : 0;
        const std::size_t to = std::min(steps.size(), i + kNeighbourhood + 1);
        // The step under test is taken out, or a large jump would raise the very average it is
        // compared with.
        const double around = prefix[to] - prefix[from] - static_cast<double>(steps[i]) * steps[i];
        const double rms = std::sqrt(around / static_cast<double>(to - from - 1));
        // A step of 0.2 among steps of 0.01 passes the limit of 0.08 and counts; among steps of
        // 0.05 the limit is 0.4 and it does not.
        if (steps[i] > kClickRatio * rms) ++clicks;
    }
    return clicks;
}

}  // namespace

Levels Levels::Of(const AudioBuffer& audio) {
    Levels l;
    l.seconds = audio.Seconds();
    l.peakDbfs = Db(audio.Peak());
    l.rmsDbfs = Db(audio.Rms());
    for (int c = 0; c < audio.Channels(); ++c) {
        if (audio.Frames() > 0) {
            l.edge = std::max({l.edge, std::fabs(audio.At(0, c)), std::fabs(audio.At(audio.Frames() - 1, c))});
        }
        // Channels add up, so a jump present in both sides of a stereo sound counts twice.
        l.clicks += CountClicks(audio, c);
    }
    return l;
}

bool Levels::Clean() const { return clicks == 0 && edge < kSilentEdge && peakDbfs <= kCeilingDbfs; }

std::string Levels::Describe() const {
    char text[160];
    std::snprintf(text, sizeof text, "%6.2f s  peak %6.1f dBFS  rms %6.1f dBFS  edge %.5f  clicks %d", seconds,
                  peakDbfs, rmsDbfs, edge, clicks);
    return text;
}

}  // namespace vekt::soundgen
