#pragma once

#include <string_view>

namespace vekt::soundgen {

/// Equal-tempered frequency of a MIDI note number (69 is A4 at 440 Hz); fractional notes bend.
double MidiToHz(double midi);

/// MIDI note of a name such as "c4", "F#3" or "bb5" (C4 is 60). An unknown name is a programmer's mistake.
int NoteNumber(std::string_view name);

/// Pitch class 0..11 of a note letter with optional '#' or 'b' ("C" is 0, "Bb" is 10).
int PitchClass(std::string_view name);

}  // namespace vekt::soundgen
