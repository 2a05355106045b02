#pragma once

#include <string_view>
#include <vector>

#include "Phrase.h"

namespace vekt::soundgen {

/// One hit of a bar-long accompaniment figure: when, how long, and semitones above the chord's bass note.
struct Step {
    double beat = 0.0;
    double length = 1.0;
    int semitones = 0;
    float velocity = 0.75f;
};

/// Accompaniment written from chord symbols, one chord a bar (see Bars()).
class Parts {
  public:
    /// Each chord held for the whole bar, voiced around `center` so that the voices move little.
    static Phrase Pad(std::string_view chords, int beatsPerBar, int center, float velocity);
    /// Chord tones picked in the order of `tones` (0 the root, 1 the next tone up...), `stepBeats` apart.
    static Phrase Arpeggio(std::string_view chords, int beatsPerBar, int floor, const std::vector<int>& tones,
                           double stepBeats, float velocity);
    /// The figure `steps` on each chord's bass note at or above `floor`.
    static Phrase Bass(std::string_view chords, int beatsPerBar, int floor, const std::vector<Step>& steps);
    /// Chord stabs: the voicing struck at each step's beat for its length.
    static Phrase Stabs(std::string_view chords, int beatsPerBar, int center, const std::vector<Step>& steps);
};

}  // namespace vekt::soundgen
