#pragma once

#include "Instrument.h"

namespace vekt::soundgen {

/// The instrument sounds the pieces and effects share.
class Patches {
  public:
    /// A plucked string: bright at the start, soon mellow.
    static Instrument Pluck();
    /// Two detuned saws behind a closed filter, slow to rise and fall.
    static Instrument WarmPad();
    /// A round triangle bass.
    static Instrument SoftBass();
    /// A sine sub-bass with a hint of its octave.
    static Instrument SubBass();
    /// A struck bell (inharmonic FM), long ring.
    static Instrument Bell();
    /// An electric piano: FM with a soft bark that fades to a sine.
    static Instrument ElectricPiano();
    /// A square lead through a filter that opens on each note, with vibrato on long notes.
    static Instrument SquareLead();
    /// A short saw bass with a filter blip.
    static Instrument SawBass();
    /// A breathy sine-and-triangle lead with slow vibrato.
    static Instrument Flute();
};

}  // namespace vekt::soundgen
