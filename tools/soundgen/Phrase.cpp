/*
 * Builds note lists from two text notations and joins them in time. While parsing, length_ doubles
 * as the write position: each token or step starts there and then moves it on, rests included.
 * Because trailing rests count towards the length, phrases put together with Append() or
 * Repeated() stay on the beat grid.
 */
#include "Phrase.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>

#include "Pitch.h"

namespace vekt::soundgen {

namespace {

constexpr float kAccent = 1.0f;
constexpr float kSoftScale = 0.65f;

// Runs of separators yield no empty pieces, and the last piece needs no separator after it. The
// pieces are views into `text`, so they are valid only as long as it is.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

double ParseNumber(std::string_view text) {
    double value = 0.0;
    [[maybe_unused]] const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    assert(result.ec == std::errc() && result.ptr == text.data() + text.size() && "not a number");
    return value;
}

// Accepts a fraction so that triplets can be written exactly: "1/3" is 1 divided by 3.
double ParseLength(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return ParseNumber(text);
    return ParseNumber(text.substr(0, slash)) / ParseNumber(text.substr(slash + 1));
}

}  // namespace

Phrase Phrase::Parse(std::string_view text, int beatsPerBar, float velocity) {
    Phrase phrase;
    // Kept outside the loop so that a token without a length reuses the last one given, even
    // across rests and bar lines.
    double length = 1.0;
    for (std::string_view token : Split(text, ' ')) {
        if (token == "|") {
            [[maybe_unused]] const double intoBar = std::fmod(phrase.length_, beatsPerBar);
            // Sums of fractions can land just short of the bar, where fmod gives nearly
            // beatsPerBar instead of 0, so the distance to the nearer bar line is tested.
            assert(std::min(intoBar, beatsPerBar - intoBar) < 1e-6 && "bar line off the bar");
            continue;
        }
        float noteVelocity = velocity;
        // The mark must come off before the pitch is read. An accent ignores the phrase's
        // velocity, while a soft note scales it: 0.75 becomes 0.4875.
        if (token.front() == '>') {
            noteVelocity = kAccent;
            token.remove_prefix(1);
        } else if (token.front() == '~') {
            noteVelocity = velocity * kSoftScale;
            token.remove_prefix(1);
        }
        const std::size_t colon = token.find(':');
        if (colon != std::string_view::npos) length = ParseLength(token.substr(colon + 1));
        // Without a colon, `colon` is npos and this takes the whole token.
        const std::string_view pitches = token.substr(0, colon);
        if (pitches != "r") {
            for (std::string_view name : Split(pitches, '+')) {
                phrase.notes_.push_back(Note{phrase.length_, length, NoteNumber(name), noteVelocity});
            }
        }
        phrase.length_ += length;
    }
    return phrase;
}

Phrase Phrase::Steps(std::string_view steps, int midi, double stepBeats, float velocity) {
    Phrase phrase;
    for (char step : steps) {
        if (step == 'x' || step == 'X' || step == 'o') {
            const float v = step == 'X' ? kAccent : (step == 'o' ? velocity * kSoftScale : velocity);
            phrase.notes_.push_back(Note{phrase.length_, stepBeats, midi, v});
        }
        phrase.length_ += stepBeats;
    }
    return phrase;
}

void Phrase::Add(const Note& note) {
    notes_.push_back(note);
    // Notes may arrive in any order or overlap, so the length is the latest note end, not a sum.
    length_ = std::max(length_, note.beat + note.length);
}

void Phrase::Append(const Phrase& other) {
    for (Note note : other.notes_) {
        note.beat += length_;
        notes_.push_back(note);
    }
    length_ += other.length_;
}

Phrase Phrase::Repeated(int times) const {
    Phrase out;
    for (int i = 0; i < times; ++i) out.Append(*this);
    return out;
}

}  // namespace vekt::soundgen
