#pragma once

#include "AudioBuffer.h"

namespace vekt::soundgen {

/// The background pieces, each a little over a minute, each with its own key, tempo and instruments.
class Music {
  public:
    /// F major, 96 beats a minute: plucked arpeggios over a warm pad, a bell tune and light percussion.
    static AudioBuffer Meadow();
    /// D minor, 70 beats a minute: electric piano and a flute tune with echoes, no drums.
    static AudioBuffer Drift();
    /// G major, 124 beats a minute: a square lead over a bouncing bass and a full beat.
    static AudioBuffer Bounce();
};

}  // namespace vekt::soundgen
