#include "Pitch.h"

#include <cassert>
#include <cctype>
#include <charconv>
#include <cmath>

namespace vekt::soundgen {

double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

namespace {

int LetterClass(char letter) {
    switch (std::tolower(static_cast<unsigned char>(letter))) {
        case 'c': return 0;
        case 'd': return 2;
        case 'e': return 4;
        case 'f': return 5;
        case 'g': return 7;
        case 'a': return 9;
        case 'b': return 11;
        default: assert(!"not a note letter"); return 0;
    }
}

// Length of the letter and accidental at the front of `name`, and their pitch class (may be -1 or 12).
std::size_t ReadClass(std::string_view name, int& pitchClass) {
    assert(!name.empty());
    pitchClass = LetterClass(name[0]);
    if (name.size() > 1 && name[1] == '#') {
        ++pitchClass;
        return 2;
    }
    // A flat 'b' is told apart from a letter by what follows: "bb5" is B flat, "b5" is B.
    if (name.size() > 1 && name[1] == 'b') {
        --pitchClass;
        return 2;
    }
    return 1;
}

}  // namespace

int PitchClass(std::string_view name) {
    int pitchClass = 0;
    [[maybe_unused]] const std::size_t used = ReadClass(name, pitchClass);
    assert(used == name.size());
    return (pitchClass + 12) % 12;
}

int NoteNumber(std::string_view name) {
    int pitchClass = 0;
    const std::size_t used = ReadClass(name, pitchClass);
    int octave = 0;
    [[maybe_unused]] const auto result = std::from_chars(name.data() + used, name.data() + name.size(), octave);
    assert(result.ec == std::errc() && result.ptr == name.data() + name.size());
    return (octave + 1) * 12 + pitchClass;
}

}  // namespace vekt::soundgen
