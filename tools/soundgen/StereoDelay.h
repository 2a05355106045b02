#pragma once

#include "AudioBuffer.h"

namespace vekt::soundgen {

/// A ping-pong echo: each repeat crosses to the other side and loses a little of its top end.
class StereoDelay {
  public:
    struct Settings {
        double seconds = 0.375;  ///< Time between repeats.
        double feedback = 0.4;   ///< Level of each repeat relative to the one before.
        double toneHz = 3500.0;  ///< Low-pass in the loop.
        double tailSeconds = 3.0;
    };

    explicit StereoDelay(const Settings& settings) : settings_(settings) {}

    /// The echoes only, stereo, `tailSeconds` longer than `dry`.
    AudioBuffer Process(const AudioBuffer& dry) const;

  private:
    Settings settings_;
};

}  // namespace vekt::soundgen
