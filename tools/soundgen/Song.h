#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "AudioBuffer.h"
#include "Instrument.h"
#include "Phrase.h"
#include "Reverb.h"
#include "StereoDelay.h"

namespace vekt::soundgen {

/// A piece being arranged: notes placed on a beat grid go to a dry bus and, by send levels, to a shared
/// room and a shared echo; Master() mixes the three.
/// How much of a part goes to the shared room and echo besides the dry mix.
struct Sends {
    float reverb = 0.2f;
    float delay = 0.0f;
};

/// A piece being arranged: notes placed on a beat grid go to a dry bus and, by send levels, to a shared
/// room and a shared echo; Master() mixes the three.
class Song {
  public:
    /// Makes the sound of one note.
    using Voice = std::function<Mono(const Note&, double heldSeconds)>;

    Song(double bpm, const Reverb::Settings& room, const StereoDelay::Settings& echo);

    double Seconds(double beats) const { return beats * 60.0 / bpm_; }

    /// Places every note of `phrase` from `atBeat` on.
    void Add(const Phrase& phrase, double atBeat, const Voice& voice, float gain, float pan, Sends sends = {});
    /// The same with an instrument playing each note at its pitch.
    void Add(const Phrase& phrase, double atBeat, const Instrument& instrument, float gain, float pan,
             Sends sends = {});

    /// The finished stereo mix, `lengthBeats` long plus `tailSeconds`, faded at both ends, at the loudness
    /// (RMS) every piece shares unless that would take its peak over -1 dBFS.
    AudioBuffer Master(double lengthBeats, double tailSeconds) const;

  private:
    double bpm_;
    Reverb::Settings room_;
    StereoDelay::Settings echo_;
    AudioBuffer dry_{2, 0};
    AudioBuffer roomSend_{2, 0};
    AudioBuffer echoSend_{2, 0};
};

/// Chord symbols for whole bars, written "F C/E Dm Bb".
std::vector<std::string_view> Bars(std::string_view chords);

}  // namespace vekt::soundgen
