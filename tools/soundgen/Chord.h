#pragma once

#include <string_view>
#include <vector>

namespace vekt::soundgen {

/// A chord from its symbol: a root ("C", "F#", "Bb"), a quality ("", "m", "7", "maj7", "m7", "sus2",
/// "sus4", "add9", "6", "m6", "dim", "m9", "maj9") and an optional slash bass ("D/F#").
class Chord {
  public:
    static Chord Parse(std::string_view symbol);

    /// Every tone placed in the octave around `center`, lowest first, so that successive chords move little.
    std::vector<int> Voicing(int center) const;
    /// The bass note: the lowest MIDI note at or above `floor` with the bass's pitch class.
    int BassNote(int floor) const;
    /// The chord tone `index` (0 the root, 1 the next up, ...) above the root at or above `floor`; indices past
    /// the last tone go on an octave higher.
    int Tone(int index, int floor) const;

  private:
    int root_ = 0;
    int bass_ = 0;
    std::vector<int> intervals_;
};

}  // namespace vekt::soundgen
