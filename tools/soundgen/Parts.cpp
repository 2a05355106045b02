/*
 * Turns a line of chord symbols into accompaniment phrases. Each method splits the text with
 * Bars(), parses one Chord per bar and adds notes at absolute beats, moving the bar start on by
 * beatsPerBar. The chord supplies the pitches, while the caller's figure supplies the rhythm.
 */
#include "Parts.h"

#include "Chord.h"
#include "Song.h"

namespace vekt::soundgen {

Phrase Parts::Pad(std::string_view chords, int beatsPerBar, int center, float velocity) {
    Phrase phrase;
    double beat = 0.0;
    for (std::string_view symbol : Bars(chords)) {
        for (int midi : Chord::Parse(symbol).Voicing(center)) phrase.Add(Note{beat, double(beatsPerBar), midi, velocity});
        beat += beatsPerBar;
    }
    return phrase;
}

Phrase Parts::Arpeggio(std::string_view chords, int beatsPerBar, int floor, const std::vector<int>& tones,
                       double stepBeats, float velocity) {
    Phrase phrase;
    double barStart = 0.0;
    for (std::string_view symbol : Bars(chords)) {
        const Chord chord = Chord::Parse(symbol);
        std::size_t i = 0;
        // The small margin absorbs rounding: twelve steps of 1/3 may add up to just under 4, which
        // would otherwise start an extra note on the next bar line.
        for (double beat = 0.0; beat + 1e-9 < beatsPerBar; beat += stepBeats, ++i) {
            // Every other pick is a little softer, so the figure has a pulse.
            const float v = i % 2 == 0 ? velocity : velocity * 0.8f;
            // The pattern wraps within a bar and restarts at the next, since i is reset: three
            // tones over eight picks give 0 1 2 0 1 2 0 1. `tones` must not be empty.
            phrase.Add(Note{barStart + beat, stepBeats, chord.Tone(tones[i % tones.size()], floor), v});
        }
        barStart += beatsPerBar;
    }
    return phrase;
}

Phrase Parts::Bass(std::string_view chords, int beatsPerBar, int floor, const std::vector<Step>& steps) {
    Phrase phrase;
    double barStart = 0.0;
    for (std::string_view symbol : Bars(chords)) {
        const int bass = Chord::Parse(symbol).BassNote(floor);
        for (const Step& s : steps) phrase.Add(Note{barStart + s.beat, s.length, bass + s.semitones, s.velocity});
        barStart += beatsPerBar;
    }
    return phrase;
}

Phrase Parts::Stabs(std::string_view chords, int beatsPerBar, int center, const std::vector<Step>& steps) {
    Phrase phrase;
    double barStart = 0.0;
    for (std::string_view symbol : Bars(chords)) {
        const auto voicing = Chord::Parse(symbol).Voicing(center);
        for (const Step& s : steps) {
            for (int midi : voicing) phrase.Add(Note{barStart + s.beat, s.length, midi, s.velocity});
        }
        barStart += beatsPerBar;
    }
    return phrase;
}

}  // namespace vekt::soundgen
