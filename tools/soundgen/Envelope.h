#pragma once

namespace vekt::soundgen {

/// Attack-decay-sustain-release shape evaluated at a time into the note, for offline rendering.
class Envelope {
  public:
    struct Settings {
        double attack = 0.005;  ///< Seconds of a smooth rise from silence.
        double decay = 0.1;     ///< Time constant (seconds) of the fall towards the sustain level.
        double sustain = 1.0;   ///< Level held while the note is down, 0..1.
        double release = 0.05;  ///< Seconds from note-off to silence.
    };

    explicit Envelope(const Settings& settings) : settings_(settings) {}

    /// Level at `t` seconds after note-on for a note held `held` seconds; 0 once the release is over.
    float Level(double t, double held) const;
    /// Seconds from note-on until the envelope is silent.
    double Length(double held) const { return held + settings_.release; }

  private:
    float Held(double t) const;

    Settings settings_;
};

}  // namespace vekt::soundgen
