/*
 * Composes a piece at 124 beats per minute by placing bass, chords, drums and tunes in a Song at
 * beat positions, then mastering it. Band adds the layers that recur, while the break and the
 * ending add theirs directly. The variable beat is the single running position: a section's layers
 * are added at the same beat, and it then advances by the section's bars times kBar. A wrong
 * advance would shift everything after it.
 */
#include "Drums.h"
#include "Music.h"
#include "Parts.h"
#include "Patches.h"
#include "Song.h"

namespace vekt::soundgen {

namespace {

constexpr int kBar = 4;

// One chord symbol stands for one bar. These eight match the eight bars of the tune laid over
// them, so the two strings must change length together.
constexpr std::string_view kVerseChords = "G Em C D G Em C D";
constexpr std::string_view kBridgeChords = "C D Bm Em Am D G G";

constexpr std::string_view kVerseTune =
    "g4:.5 b4:.5 d5:.5 b4:.5 g5:1 d5:1 | e5:.5 d5:.5 b4:.5 g4:.5 e4:1 g4:1 | "
    "c5:.5 e5:.5 g5:.5 e5:.5 c5:1 e5:.5 d5:.5 | d5:1.5 a4:.5 f#4:1 a4:1 | "
    "g4:.5 b4:.5 d5:.5 b4:.5 g5:1 b5:1 | a5:.5 g5:.5 e5:.5 b4:.5 e5:1 g5:1 | "
    "e5:.5 g5:.5 c6:.5 g5:.5 e5:1 c5:1 | a4:.5 b4:.5 c5:.5 d5:.5 f#5:1 a5:1 |";
constexpr std::string_view kBridgeTune =
    "e5:1 e5:.5 d5:.5 c5:1 g4:1 | f#5:1 f#5:.5 e5:.5 d5:1 a4:1 | d5:.5 f#5:.5 b5:1 a5:.5 f#5:.5 d5:1 | "
    "e5:1 g5:1 b4:1 e5:1 | c5:.5 e5:.5 a5:1 g5:.5 e5:.5 c5:1 | d5:1 f#5:.5 a5:.5 c6:1 a5:1 | "
    "g5:2 d5:1 b4:1 | g4:3 r:1 |";

// Eight steps half a beat apart fill one four-beat bar. They alternate between offsets 0 and 12,
// with the steps on the beat stronger (0.85) than those between (0.65).
std::vector<Step> OctaveBass() {
    std::vector<Step> steps;
    for (int i = 0; i < 8; ++i) steps.push_back({i * 0.5, 0.4, i % 2 == 0 ? 0 : 12, i % 2 == 0 ? 0.85f : 0.65f});
    return steps;
}

class Band {
  public:
    // Keeps a reference, so the Song must outlive the Band. The one Drums object serves all
    // sections.
    explicit Band(Song& song) : song_(song), drums_(0x426F756E) {}

    void Rhythm(double atBeat, std::string_view chords, bool snare) {
        // The drum patterns are one bar long, 16 characters of a quarter beat each, and are
        // repeated once for each chord so that they end together with the bass and chords.
        const int bars = static_cast<int>(Bars(chords).size());
        song_.Add(Parts::Bass(chords, kBar, 36, OctaveBass()), atBeat, Patches::SawBass(), 0.3f, 0.0f);
        song_.Add(Parts::Stabs(chords, kBar, 64, {{0.5, 0.35, 0, 0.7f}, {1.5, 0.35, 0, 0.6f}, {2.5, 0.35, 0, 0.7f},
                                                  {3.5, 0.35, 0, 0.6f}}),
                  atBeat, Patches::Pluck(), 0.08f, -0.3f, {0.25f, 0.0f});
        // A mark at every fourth character puts a kick on each beat.
        Hits(Phrase::Steps("x...x...x...x...", 36, 0.25, 0.85f).Repeated(bars), atBeat, 0.55f, 0.0f,
             [this](const Note& n) { return drums_.Kick(n.velocity); });
        Hits(Phrase::Steps("o.x.o.x.o.x.o.x.", 42, 0.25, 0.6f).Repeated(bars), atBeat, 0.16f, 0.3f,
             [this](const Note& n) { return drums_.HiHat(n.velocity); });
        // Leaves out the snare for the opening. It has to stay the last layer, since anything
        // added below this line would be skipped as well.
        if (!snare) return;
        // The marks at characters 4 and 12 fall on the second and fourth beats of the bar.
        Hits(Phrase::Steps("....X.......X...", 38, 0.25, 0.8f).Repeated(bars), atBeat, 0.32f, -0.1f,
             [this](const Note& n) { return drums_.Snare(n.velocity); });
    }

    void Tune(double atBeat, std::string_view tune) {
        song_.Add(Phrase::Parse(tune, kBar, 0.8f), atBeat, Patches::SquareLead(), 0.13f, 0.15f, {0.25f, 0.2f});
    }

  private:
    // Adapts a drum voice, which needs just the note, to the two-argument form passed to Song. The
    // voice is captured by reference and belongs to the caller's statement, so it is valid only
    // until this call returns.
    void Hits(const Phrase& steps, double atBeat, float gain, float pan, const std::function<Mono(const Note&)>& voice) {
        song_.Add(steps, atBeat, [&voice](const Note& n, double) { return voice(n); }, gain, pan, {0.1f, 0.0f});
    }

    Song& song_;
    Drums drums_;
};

}  // namespace

AudioBuffer Music::Bounce() {
    // The first value of the last group is three quarters of a beat in seconds, about 0.363. It
    // repeats the tempo, so a new tempo must be entered in both places.
    Song song(124.0, {0.6, 0.5, 2.5}, {60.0 / 124.0 * 0.75, 0.3, 3500.0, 2.5});
    Band band(song);
    double beat = 0.0;
    band.Rhythm(beat, "G Em C D", false);
    beat += 4 * kBar;
    band.Rhythm(beat, kVerseChords, true);
    band.Tune(beat, kVerseTune);
    beat += 8 * kBar;
    band.Rhythm(beat, kBridgeChords, true);
    band.Tune(beat, kBridgeTune);
    beat += 8 * kBar;
    // A break: only the bass and the off-beat chords, under a pad.
    song.Add(Parts::Bass("C D Bm Em", kBar, 36, OctaveBass()), beat, Patches::SawBass(), 0.3f, 0.0f);
    song.Add(Parts::Pad("C D Bm Em", kBar, 64, 0.5f), beat, Patches::WarmPad(), 0.1f, 0.0f, {0.5f, 0.0f});
    beat += 4 * kBar;
    band.Rhythm(beat, kVerseChords, true);
    band.Tune(beat, kVerseTune);
    beat += 8 * kBar;
    band.Rhythm(beat, "G", true);
    // The piece closes on one bar in which a single note is held for all four beats.
    song.Add(Phrase::Parse("g5:4 |", kBar, 0.8f), beat, Patches::SquareLead(), 0.13f, 0.15f, {0.3f, 0.25f});
    song.Add(Parts::Pad("G", kBar, 64, 0.5f), beat, Patches::WarmPad(), 0.1f, 0.0f, {0.5f, 0.0f});
    beat += kBar;
    // By now beat is 132: sections of 4, 8, 8, 4, 8 and 1 bars, or about 64 seconds at this tempo.
    return song.Master(beat, 2.5);
}

}  // namespace vekt::soundgen
