#pragma once

namespace vekt::soundgen {

/// A second-order filter (the usual cookbook low-pass, high-pass and band-pass), retunable while running.
class Biquad {
  public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad(Kind kind, double frequency, double q);

    /// Recomputes the coefficients; the state is kept, so sweeps stay smooth.
    void Tune(double frequency, double q);
    float Process(float in);

  private:
    Kind kind_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace vekt::soundgen
