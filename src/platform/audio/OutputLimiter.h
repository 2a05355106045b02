#pragma once

namespace vekt {

/// Keeps the mixed output under a ceiling below full scale: the gain drops at once to what the loudest sample
/// needs and recovers slowly, so many sounds at once grow quieter together instead of clipping.
class OutputLimiter {
public:
    static constexpr float kCeiling = 0.89f;          ///< About -1 dBFS.
    static constexpr float kReleaseSeconds = 0.25f;   ///< Time for the gain to win back most of a reduction.

    explicit OutputLimiter(int sampleRate = 44100);

    /// Limits interleaved frames in place.
    void Process(float* samples, int frames, int channels);
    float Gain() const { return gain_; }

private:
    float release_;  ///< Share of the remaining reduction given back per frame.
    float gain_ = 1.0f;
};

}  // namespace vekt
