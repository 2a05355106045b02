/*
 * Splits a chord symbol into a root, a bass and semitone distances, and turns them into MIDI notes
 * on request. Parse fills the three fields, and the placing methods all rely on FloorOf to find
 * the first note of a pitch class at or above a limit.
 */
#include "Chord.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <utility>

#include "Pitch.h"

namespace vekt::soundgen {

namespace {

// The table is built once and lives until the program ends, so the returned reference stays valid.
// An unknown quality stops a build with asserts; without them it plays as a major chord.
const std::vector<int>& Intervals(std::string_view quality) {
    static const std::vector<std::pair<std::string_view, std::vector<int>>> table = {
        {"", {0, 4, 7}},           {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},   {"m7", {0, 3, 7, 10}},     {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},       {"add9", {0, 4, 7, 14}},   {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},      {"dim", {0, 3, 6}},        {"m9", {0, 3, 7, 10, 14}},
        {"maj9", {0, 4, 7, 11, 14}},
    };
    for (const auto& [name, intervals] : table) {
        if (name == quality) return intervals;
    }
    assert(!"unknown chord quality");
    return table.front().second;
}

// A "b" right after the root letter is read as a flat: "Bbmaj7" has a root of two characters,
// "Dm9" of one.
std::size_t RootLength(std::string_view symbol) {
    return symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b') ? 2 : 1;
}

int FloorOf(int pitchClass, int floor) {
    // Drops to the C at or below the floor, then adds the pitch class. The double remainder also
    // works for a negative floor. Pitch class 2 with floor 40 gives 36 + 2 = 38, which is too low,
    // so the result is 50.
    int note = floor - ((floor % 12) + 12) % 12 + pitchClass;
    if (note < floor) note += 12;
    return note;
}

}  // namespace

Chord Chord::Parse(std::string_view symbol) {
    Chord chord;
    const std::size_t slash = symbol.find('/');
    const std::string_view main = symbol.substr(0, slash);
    const std::size_t rootLength = RootLength(main);
    chord.root_ = PitchClass(main.substr(0, rootLength));
    chord.intervals_ = Intervals(main.substr(rootLength));
    chord.bass_ = slash == std::string_view::npos ? chord.root_ : PitchClass(symbol.substr(slash + 1));
    return chord;
}

std::vector<int> Chord::Voicing(int center) const {
    std::vector<int> notes;
    // The range runs from six below the center to five above. G major around 64 gives 67, 59 and
    // 62, hence the sort that follows.
    for (int interval : intervals_) notes.push_back(FloorOf((root_ + interval) % 12, center - 6));
    std::sort(notes.begin(), notes.end());
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    return notes;
}

int Chord::BassNote(int floor) const { return FloorOf(bass_, floor); }

// The index must not be negative. Index 4 of a C major triad from floor 60 wraps to the second
// tone an octave up: 60 + 4 + 12 = 76.
int Chord::Tone(int index, int floor) const {
    const int count = static_cast<int>(intervals_.size());
    const int octave = index / count;
    return FloorOf(root_, floor) + intervals_[index % count] + 12 * octave;
}

}  // namespace vekt::soundgen
