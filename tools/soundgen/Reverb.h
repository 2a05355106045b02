#pragma once

#include "AudioBuffer.h"

namespace vekt::soundgen {

/// A Schroeder-Moorer room: eight damped combs in parallel and four all-passes in series per side,
/// the right side slightly longer than the left for width.
class Reverb {
  public:
    struct Settings {
        double roomSize = 0.8;  ///< 0..1, longer tails as it grows.
        double damping = 0.4;   ///< 0..1, darker tails as it grows.
        double tailSeconds = 3.0;
    };

    explicit Reverb(const Settings& settings) : settings_(settings) {}

    /// The wet signal only, stereo, `tailSeconds` longer than `dry` (mono input is spread to both sides).
    AudioBuffer Process(const AudioBuffer& dry) const;

  private:
    Settings settings_;
};

}  // namespace vekt::soundgen
