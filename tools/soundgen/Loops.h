#pragma once

#include "AudioBuffer.h"

namespace vekt::soundgen {

/// The props' looping sounds, mono: each joins its end to its start without a seam, and both ends lie at a
/// quiet point of the wave.
class Loops {
  public:
    /// The spinning prop: a soft mechanical whirr, two seconds, swelling once a second as a sail goes by (four
    /// sails at 15 revolutions a minute).
    static AudioBuffer Whirr();
    /// The rocking prop: four seconds, one swing there and back: a wooden creak on each stroke and a dull tick
    /// where it turns.
    static AudioBuffer Creak();
};

}  // namespace vekt::soundgen
