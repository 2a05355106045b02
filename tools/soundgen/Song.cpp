/*
 * Renders notes into three stereo buses and masters them into one piece. Add() turns beats into
 * seconds and frames, and mixes each rendered note into the dry bus and, where the send is above
 * zero, into the room and echo buses. The effects run once over their whole bus, in Master(), so
 * all parts share them.
 */
#include "Song.h"

#include <algorithm>
#include <cmath>

#include "Pitch.h"

namespace vekt::soundgen {

Song::Song(double bpm, const Reverb::Settings& room, const StereoDelay::Settings& echo)
    : bpm_(bpm), room_(room), echo_(echo) {}

void Song::Add(const Phrase& phrase, double atBeat, const Voice& voice, float gain, float pan, Sends sends) {
    for (const Note& note : phrase.Notes()) {
        const Mono sound = voice(note, Seconds(note.length));
        const std::size_t offset = FramesFor(Seconds(atBeat + note.beat));
        dry_.MixMono(sound, offset, gain, pan);
        // The send is multiplied by the part's gain, so turning a part down lowers its echo and
        // reverb too.
        if (sends.reverb > 0.0f) roomSend_.MixMono(sound, offset, gain * sends.reverb, pan);
        if (sends.delay > 0.0f) echoSend_.MixMono(sound, offset, gain * sends.delay, pan);
    }
}

void Song::Add(const Phrase& phrase, double atBeat, const Instrument& instrument, float gain, float pan, Sends sends) {
    Add(
        phrase, atBeat,
        [&instrument](const Note& note, double held) { return instrument.Render(MidiToHz(note.midi), held, note.velocity); },
        gain, pan, sends);
}

namespace {
constexpr float kLoudnessDbfs = -19.0f;
constexpr float kCeilingDbfs = -1.0f;
}  // namespace

AudioBuffer Song::Master(double lengthBeats, double tailSeconds) const {
    AudioBuffer mix = dry_;
    mix.Mix(Reverb(room_).Process(roomSend_), 0, 1.0f);
    mix.Mix(StereoDelay(echo_).Process(echoSend_), 0, 1.0f);
    // Trims or extends the mix to its final length before the fades, so that the fade-out ends on
    // the last frame.
    mix.Resize(FramesFor(Seconds(lengthBeats) + tailSeconds));
    mix.RemoveDc();
    mix.FadeIn(0.01);
    mix.FadeOut(tailSeconds);
    // A silent mix has no level to divide by, so it is left as it is.
    if (mix.Rms() > 0.0f) {
        // The smaller gain wins: an RMS of 0.05 asks for about 2.24, but a peak of 0.5 allows only
        // about 1.78.
        mix.Scale(std::min(std::pow(10.0f, kLoudnessDbfs / 20.0f) / mix.Rms(),
                           std::pow(10.0f, kCeilingDbfs / 20.0f) / mix.Peak()));
    }
    return mix;
}

// Extra spaces add no empty bars. The results are views into `chords`, which must outlive them.
std::vector<std::string_view> Bars(std::string_view chords) {
    std::vector<std::string_view> bars;
    std::size_t start = 0;
    while (start < chords.size()) {
        const std::size_t end = std::min(chords.find(' ', start), chords.size());
        if (end > start) bars.push_back(chords.substr(start, end - start));
        start = end + 1;
    }
    return bars;
}

}  // namespace vekt::soundgen
