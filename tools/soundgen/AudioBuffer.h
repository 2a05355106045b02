#pragma once

#include <cstddef>
#include <vector>

namespace vekt::soundgen {

/// Every asset is rendered and stored at this rate.
constexpr int kSampleRate = 44100;

/// One voice or effect before it is placed in a buffer.
using Mono = std::vector<float>;

/// Frames for a duration in seconds, rounded to the nearest frame.
std::size_t FramesFor(double seconds);

/// Interleaved float audio of one or two channels, nominally within [-1, 1].
class AudioBuffer {
  public:
    AudioBuffer(int channels, std::size_t frames);

    int Channels() const { return channels_; }
    std::size_t Frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
    float& At(std::size_t frame, int channel) { return samples_[frame * channels_ + channel]; }
    float At(std::size_t frame, int channel) const { return samples_[frame * channels_ + channel]; }

    /// Grows (with silence) or cuts the buffer to `frames`.
    void Resize(std::size_t frames);
    /// Adds a mono signal from `offset` on, panned with constant power (-1 left, +1 right); grows as needed.
    void MixMono(const Mono& signal, std::size_t offset, float gain, float pan);
    /// Adds another buffer of the same channel count from `offset` on; grows as needed.
    void Mix(const AudioBuffer& other, std::size_t offset, float gain);

    float Peak() const;
    /// Root mean square over every sample.
    float Rms() const;
    /// Root mean square of the loudest stretch of `seconds`: how loud a short sound seems.
    float LoudestRms(double seconds) const;
    void Scale(float gain);
    /// Removes any constant offset with a gentle high-pass well below hearing.
    void RemoveDc();
    /// Raised-cosine fades, so neither end of the buffer starts or stops with a step.
    void FadeIn(double seconds);
    void FadeOut(double seconds);

  private:
    int channels_;
    std::vector<float> samples_;
};

}  // namespace vekt::soundgen
