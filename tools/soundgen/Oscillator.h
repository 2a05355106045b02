#pragma once

namespace vekt::soundgen {

enum class Waveform { Sine, Triangle, Saw, Square };

/// A phase-accumulating oscillator; saw and square are band-limited with PolyBLEP so high notes stay clean.
class Oscillator {
  public:
    /// `phase` in cycles [0, 1); `pulseWidth` is the high fraction of a square's cycle.
    explicit Oscillator(Waveform waveform, double phase = 0.0, double pulseWidth = 0.5);

    /// The next sample at `frequency` Hz, in [-1, 1] (a little over for band-limited edges).
    float Next(double frequency);

  private:
    Waveform waveform_;
    double phase_;
    double pulseWidth_;
};

}  // namespace vekt::soundgen
