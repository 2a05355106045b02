/*
 * Composes a slow piece at 70 beats per minute from chords and bass, with a flute tune over most
 * of it and bells in the middle. AddHarmony lays the accompaniment for each section, and the
 * melodies are added at the same beat before it advances. Chord strings and tunes must therefore
 * cover the same number of bars.
 */
#include "Music.h"
#include "Parts.h"
#include "Patches.h"
#include "Song.h"

namespace vekt::soundgen {

namespace {

constexpr int kBar = 4;

constexpr std::string_view kVerseChords = "Dm9 Bbmaj7 Gm7 A7 Dm9 Bbmaj7 Gm7 A7";
constexpr std::string_view kBridgeChords = "Gm7 C7 Fmaj7 Bbmaj7 Gm7 A7 Dm9 Dm9";

constexpr std::string_view kVerseTune =
    "r:1 d5:1 e5:1 f5:1 | f5:2 d5:1 a4:1 | bb4:2 a4:1 g4:1 | a4:3 r:1 | "
    "r:1 d5:1 e5:1 f5:1 | g5:2 f5:1 d5:1 | d5:1 bb4:1 g4:1 bb4:1 | a4:4 |";
constexpr std::string_view kBridgeTune =
    "bb4:1.5 a4:.5 g4:1 f4:1 | e4:1 g4:1 bb4:1 c5:1 | a4:3 c5:1 | d5:2 f5:2 | "
    "d5:1.5 c5:.5 bb4:1 g4:1 | e5:2 c#5:2 | d5:4 | r:4 |";

// Each bar has two chord strokes, at beats 0 and 1.5, and two bass notes. The second bass note
// comes on beat 3, softer and offset by 7, and leads into the next bar.
void AddHarmony(Song& song, double atBeat, std::string_view chords) {
    song.Add(Parts::Stabs(chords, kBar, 62, {{0, 1.4, 0, 0.6f}, {1.5, 2.3, 0, 0.45f}}), atBeat,
             Patches::ElectricPiano(), 0.13f, -0.15f, {0.4f, 0.1f});
    song.Add(Parts::Bass(chords, kBar, 38, {{0, 2.8, 0, 0.8f}, {3, 0.9, 7, 0.55f}}), atBeat, Patches::SubBass(),
             0.4f, 0.0f);
}

}  // namespace

AudioBuffer Music::Drift() {
    // The song settings reuse this for a time of three quarters of a beat, about 0.64 seconds. The
    // tempo 70 is written here and in the Song, and both must agree.
    const double beatSeconds = 60.0 / 70.0;
    Song song(70.0, {0.85, 0.55, 4.5}, {beatSeconds * 0.75, 0.45, 2500.0, 4.5});
    double beat = 0.0;
    // Two bars of harmony alone open the piece, and the same two chords return under the closing
    // phrase.
    AddHarmony(song, beat, "Dm9 Dm9");
    beat += 2 * kBar;
    AddHarmony(song, beat, kVerseChords);
    song.Add(Phrase::Parse(kVerseTune, kBar, 0.75f), beat, Patches::Flute(), 0.2f, 0.15f, {0.35f, 0.35f});
    beat += 8 * kBar;
    AddHarmony(song, beat, kBridgeChords);
    song.Add(Phrase::Parse(kBridgeTune, kBar, 0.75f), beat, Patches::Flute(), 0.2f, 0.15f, {0.35f, 0.35f});
    // Bells pick out the chords high above, answering the tune.
    song.Add(Parts::Arpeggio(kBridgeChords, kBar, 74, {0, 2, 4, 1}, 1.0, 0.5f), beat, Patches::Bell(), 0.07f, 0.4f,
             {0.5f, 0.3f});
    beat += 8 * kBar;
    AddHarmony(song, beat, "Dm9 Dm9");
    song.Add(Phrase::Parse("a4:2 e5:2 | d5:4 |", kBar, 0.7f), beat, Patches::Flute(), 0.2f, 0.15f, {0.4f, 0.4f});
    beat += 2 * kBar;
    // The sections of 2, 8, 8 and 2 bars bring beat to 80, about 69 seconds.
    return song.Master(beat, 4.0);
}

}  // namespace vekt::soundgen
