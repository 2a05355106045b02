#pragma once

#include <string_view>
#include <vector>

namespace vekt::soundgen {

/// One note of a score; times are in beats.
struct Note {
    double beat = 0.0;
    double length = 1.0;
    int midi = 60;
    float velocity = 0.8f;
};

/// A run of notes written in a compact text form, placed on a track at a beat.
///
/// Tokens are separated by spaces: `pitch:length`, where pitch is a note name ("f#5"), several joined
/// with '+' for a chord ("c4+e4+g4"), or "r" for a rest, and length is in beats ("1", ".5", "1/3"). The
/// length may be left out to repeat the previous one. A leading '>' accents the note, a leading '~'
/// softens it. '|' marks a bar line and must fall on one.
class Phrase {
  public:
    Phrase() = default;
    static Phrase Parse(std::string_view text, int beatsPerBar, float velocity = 0.75f);
    /// Drum-machine steps: 'x' a hit, 'X' an accented hit, 'o' a soft hit, anything else a rest.
    static Phrase Steps(std::string_view steps, int midi, double stepBeats, float velocity = 0.75f);

    const std::vector<Note>& Notes() const { return notes_; }
    double Length() const { return length_; }

    void Add(const Note& note);
    /// Appends `other` so that it starts where this phrase ends.
    void Append(const Phrase& other);
    /// The phrase repeated `times` times end to end.
    Phrase Repeated(int times) const;

  private:
    std::vector<Note> notes_;
    double length_ = 0.0;
};

}  // namespace vekt::soundgen
