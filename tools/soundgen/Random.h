#pragma once

#include <cstdint>

namespace vekt::soundgen {

/// SplitMix64: a small generator whose sequence depends on nothing but its seed.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t NextBits();
    /// Uniform in [0, 1).
    double Uniform();
    /// Uniform in [low, high).
    double Uniform(double low, double high) { return low + (high - low) * Uniform(); }
    /// White noise sample in [-1, 1).
    float Noise() { return static_cast<float>(Uniform(-1.0, 1.0)); }

  private:
    std::uint64_t state_;
};

}  // namespace vekt::soundgen
