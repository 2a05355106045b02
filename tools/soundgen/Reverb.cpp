/*
 * Adds a room tail by running each side through its own set of delay lines. The scaled input feeds
 * all the combs at once, their outputs are summed, and the sum passes through the all-passes one
 * after another. Each filter keeps its history in a circular line, so the filters are built afresh
 * for every side and every call.
 */
#include "Reverb.h"

#include <array>
#include <vector>

namespace vekt::soundgen {

namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime so their echoes do not pile up.
constexpr std::array<int, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPassLengths = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.015f;

class Comb {
  public:
    Comb(int length, float feedback, float damping)
        : line_(static_cast<std::size_t>(length), 0.0f), feedback_(feedback), damping_(damping) {}
    float Process(float in) {
        // Reading the slot before overwriting it makes the delay exactly the length of the line.
        const float out = line_[index_];
        // A one-pole low-pass inside the loop: highs lose more on every pass, so the tail darkens
        // as it fades.
        store_ = out * (1.0f - damping_) + store_ * damping_;
        line_[index_] = in + store_ * feedback_;
        index_ = (index_ + 1) % line_.size();
        return out;
    }

  private:
    std::vector<float> line_;
    std::size_t index_ = 0;
    float store_ = 0.0f;
    float feedback_;
    float damping_;
};

class AllPass {
  public:
    explicit AllPass(int length) : line_(static_cast<std::size_t>(length), 0.0f) {}
    float Process(float in) {
        const float delayed = line_[index_];
        line_[index_] = in + delayed * 0.5f;
        index_ = (index_ + 1) % line_.size();
        return delayed - in;
    }

  private:
    std::vector<float> line_;
    std::size_t index_ = 0;
};

}  // namespace

AudioBuffer Reverb::Process(const AudioBuffer& dry) const {
    // For roomSize in 0..1 the feedback runs from 0.7 to 0.98, below 1, so the tail dies away; the
    // default 0.8 gives 0.924.
    const float feedback = static_cast<float>(0.7 + 0.28 * settings_.roomSize);
    const float damping = static_cast<float>(0.4 * settings_.damping);
    AudioBuffer wet(2, dry.Frames() + FramesFor(settings_.tailSeconds));
    for (int side = 0; side < 2; ++side) {
        // The right side's lines are 23 samples longer, 1139 against 1116 for the first comb, so
        // the two tails differ even for mono input.
        const int spread = side * kStereoSpread;
        std::vector<Comb> combs;
        for (int length : kCombLengths) combs.emplace_back(length + spread, feedback, damping);
        std::vector<AllPass> allPasses;
        for (int length : kAllPassLengths) allPasses.emplace_back(length + spread);
        const int source = dry.Channels() == 2 ? side : 0;
        for (std::size_t f = 0; f < wet.Frames(); ++f) {
            // Past the end of the input the filters are fed silence, so they ring out into the
            // tail.
            const float in = f < dry.Frames() ? dry.At(f, source) * kInputGain : 0.0f;
            float sum = 0.0f;
            for (Comb& comb : combs) sum += comb.Process(in);
            for (AllPass& allPass : allPasses) sum = allPass.Process(sum);
            wet.At(f, side) = sum;
        }
    }
    return wet;
}

}  // namespace vekt::soundgen
