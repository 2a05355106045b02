#pragma once

#include "AudioBuffer.h"
#include "Random.h"

namespace vekt::soundgen {

/// Percussion voices built from swept sines and filtered noise, each with a smooth onset.
class Drums {
  public:
    explicit Drums(std::uint64_t seed) : random_(seed) {}

    Mono Kick(float velocity);
    Mono Snare(float velocity);
    /// A closed hat, or an open one that rings longer.
    Mono HiHat(float velocity, bool open = false);
    Mono Shaker(float velocity);
    /// A short wooden knock at `hz`.
    Mono Knock(double hz, float velocity);

  private:
    /// Noise through a band-pass at `hz`, shaped by a fast rise and an exponential fall of `decay` seconds.
    Mono Noise(double seconds, double hz, double q, double attack, double decay, float velocity);

    Random random_;
};

}  // namespace vekt::soundgen
