/*
 * Composes one piece by adding layers to a song at beat positions: an intro, verse, bridge, verse
 * and a short ending. Each section lays pad, arpeggio and bass over a chord string, with tune and
 * beat as options, while a running beat count says where the next section starts. That count must
 * advance by the number of chords times the bar length, or sections overlap or leave gaps.
 */
#include "Drums.h"
#include "Music.h"
#include "Parts.h"
#include "Patches.h"
#include "Song.h"

namespace vekt::soundgen {

namespace {

constexpr int kBar = 4;

constexpr std::string_view kVerseChords = "F C/E Dm Bb F C/E Bb C";
constexpr std::string_view kBridgeChords = "Bb C Am Dm Gm C F F";

// Each bar adds up to four beats and there are eight bars, one for each verse chord; an edit must
// keep both or the tune drifts from the harmony.
constexpr std::string_view kVerseTune =
    "a4:1 c5:.5 a4:.5 g4:1 f4:1 | e4:1.5 g4:.5 c5:2 | d5:1 c5:.5 a4:.5 f4:1 a4:1 | bb4:1.5 a4:.5 g4:2 | "
    "a4:1 c5:.5 d5:.5 c5:1 a4:1 | g4:1 e4:.5 g4:.5 c5:2 | d5:1 c5:.5 bb4:.5 a4:1 g4:1 | e4:1 g4:1 c5:2 |";
constexpr std::string_view kBridgeTune =
    "f5:2 d5:1 bb4:1 | e5:2 c5:1 g4:1 | e5:1 c5:1 a4:1 c5:1 | d5:3 r:1 | "
    "bb4:1 d5:1 g5:1 f5:.5 d5:.5 | e5:1.5 d5:.5 c5:1 bb4:1 | a4:2 c5:1 f5:1 | f5:3 r:1 |";

void AddBeat(Song& song, Drums& drums, double atBeat, int bars) {
    // Eight steps of half a beat fill one four-beat bar, so repeating by `bars` covers the
    // section.
    const Phrase kick = Phrase::Steps("x...x...", 36, 0.5, 0.8f).Repeated(bars);
    const Phrase rim = Phrase::Steps("..o...o.", 38, 0.5, 0.7f).Repeated(bars);
    const Phrase shaker = Phrase::Steps("oxoxoxox", 70, 0.5, 0.6f).Repeated(bars);
    // The lambdas hold `drums` by reference, so it must live for as long as the song may call
    // them. They use only the note's velocity; the pitch numbers in the patterns do not reach the
    // drum voices.
    song.Add(kick, atBeat, [&drums](const Note& n, double) { return drums.Kick(n.velocity); }, 0.55f, 0.0f);
    song.Add(rim, atBeat, [&drums](const Note& n, double) { return drums.Knock(420.0, n.velocity); }, 0.3f, -0.2f,
             {0.3f, 0.0f});
    song.Add(shaker, atBeat, [&drums](const Note& n, double) { return drums.Shaker(n.velocity); }, 0.22f, 0.35f,
             {0.2f, 0.0f});
}

void AddSection(Song& song, Drums& drums, double atBeat, std::string_view chords, std::string_view tune,
                bool withBeat) {
    // Counted from the chords, so the beat always lasts as long as the harmony.
    const int bars = static_cast<int>(Bars(chords).size());
    song.Add(Parts::Pad(chords, kBar, 60, 0.5f), atBeat, Patches::WarmPad(), 0.11f, 0.0f, {0.5f, 0.0f});
    song.Add(Parts::Arpeggio(chords, kBar, 53, {0, 1, 2, 3, 2, 1, 2, 1}, 0.5, 0.7f), atBeat, Patches::Pluck(), 0.16f,
             -0.35f, {0.25f, 0.25f});
    // The four notes cover the bar without gaps: beats 0 to 1.5, 1.5 to 2, 2 to 3.5 and 3.5 to 4.
    song.Add(Parts::Bass(chords, kBar, 36, {{0, 1.5, 0, 0.8f}, {1.5, 0.5, 7, 0.6f}, {2, 1.5, 0, 0.75f}, {3.5, 0.5, 12, 0.6f}}),
             atBeat, Patches::SoftBass(), 0.32f, 0.0f);
    if (!tune.empty()) {
        song.Add(Phrase::Parse(tune, kBar, 0.8f), atBeat, Patches::Bell(), 0.2f, 0.25f, {0.35f, 0.2f});
    }
    if (withBeat) AddBeat(song, drums, atBeat, bars);
}

}  // namespace

AudioBuffer Music::Meadow() {
    // At 96 beats a minute a beat is 0.625 s, so the echo time of three quarters of a beat is
    // about 0.47 s. The tempo is written out twice here and both must change together.
    Song song(96.0, {0.75, 0.45, 3.5}, {60.0 / 96.0 * 0.75, 0.35, 3000.0, 3.5});
    Drums drums(0x4D656164);
    double beat = 0.0;
    // Intro: the first half of the verse's chords with no tune or beat.
    AddSection(song, drums, beat, "F C/E Dm Bb", "", false);
    // The intro string has four chords, hence four bars; the later sections have eight.
    beat += 4 * kBar;
    AddSection(song, drums, beat, kVerseChords, kVerseTune, true);
    beat += 8 * kBar;
    AddSection(song, drums, beat, kBridgeChords, kBridgeTune, true);
    beat += 8 * kBar;
    AddSection(song, drums, beat, kVerseChords, kVerseTune, true);
    beat += 8 * kBar;
    // Ending: home chord rung out.
    song.Add(Parts::Pad("F F", kBar, 60, 0.5f), beat, Patches::WarmPad(), 0.11f, 0.0f, {0.5f, 0.0f});
    song.Add(Phrase::Parse("f5:2 c5:2 | f4:4 |", kBar, 0.7f), beat, Patches::Bell(), 0.2f, 0.25f, {0.4f, 0.25f});
    // One bass note fills the first bar only, so the last bar is left to the pad and bell.
    song.Add(Parts::Bass("F", kBar, 36, {{0, 4, 0, 0.8f}}), beat, Patches::SoftBass(), 0.32f, 0.0f);
    beat += 2 * kBar;
    // By now the count is 30 bars, or 120 beats: 75 seconds at this tempo.
    return song.Master(beat, 3.0);
}

}  // namespace vekt::soundgen
