/*
 * Holds float samples, mixes other signals into them and then measures or shapes the result in
 * place. Callers count in frames; the code multiplies by the channel count wherever it indexes
 * samples_ directly. Mixing is plain addition without a limit, so sums can pass 1 until Scale
 * lowers them. Growing may move the samples, so a reference from At must not be kept across a mix
 * or a resize.
 */
#include "AudioBuffer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace vekt::soundgen {

// Zero and negative durations give 0, so a negative value never reaches the unsigned conversion.
// Half a second gives 22050 frames.
std::size_t FramesFor(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

AudioBuffer::AudioBuffer(int channels, std::size_t frames)
    : channels_(channels), samples_(frames * static_cast<std::size_t>(channels), 0.0f) {
    assert(channels == 1 || channels == 2);
}

void AudioBuffer::Resize(std::size_t frames) { samples_.resize(frames * channels_, 0.0f); }

void AudioBuffer::MixMono(const Mono& signal, std::size_t offset, float gain, float pan) {
    if (offset + signal.size() > Frames()) Resize(offset + signal.size());
    // A one-channel buffer ignores pan and applies the gain as it is.
    if (channels_ == 1) {
        for (std::size_t i = 0; i < signal.size(); ++i) samples_[offset + i] += signal[i] * gain;
        return;
    }
    // Maps pan from [-1, 1] to an angle from 0 to a quarter turn. The squares of cosine and sine
    // add up to 1, so the power stays equal across the field: at pan 0 both sides get about 0.707
    // of the gain.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    const float left = gain * static_cast<float>(std::cos(angle));
    const float right = gain * static_cast<float>(std::sin(angle));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        samples_[(offset + i) * 2] += signal[i] * left;
        samples_[(offset + i) * 2 + 1] += signal[i] * right;
    }
}

void AudioBuffer::Mix(const AudioBuffer& other, std::size_t offset, float gain) {
    assert(other.channels_ == channels_);
    if (offset + other.Frames() > Frames()) Resize(offset + other.Frames());
    // With equal channel counts the interleaved samples line up one to one. A stereo offset of 100
    // frames starts at sample 200.
    const std::size_t start = offset * channels_;
    for (std::size_t i = 0; i < other.samples_.size(); ++i) samples_[start + i] += other.samples_[i] * gain;
}

float AudioBuffer::Peak() const {
    float peak = 0.0f;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    return peak;
}

float AudioBuffer::Rms() const {
    if (samples_.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
}

float AudioBuffer::LoudestRms(double seconds) const {
    // The window is counted in samples, at least one frame and at most the whole buffer. For 0.1 s
    // in stereo that is 4410 frames, or 8820 samples; a shorter sound is measured over its full
    // length.
    const std::size_t window = std::min(std::max<std::size_t>(1, FramesFor(seconds)) * channels_, samples_.size());
    if (window == 0) return 0.0f;
    double sum = 0.0;
    for (std::size_t i = 0; i < window; ++i) sum += static_cast<double>(samples_[i]) * samples_[i];
    double loudest = sum;
    // Slides the window by one sample, adding the newest square and dropping the oldest, so the
    // cost does not grow with the window length.
    for (std::size_t i = window; i < samples_.size(); ++i) {
        sum += static_cast<double>(samples_[i]) * samples_[i] -
               static_cast<double>(samples_[i - window]) * samples_[i - window];
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(std::max(loudest, 0.0) / static_cast<double>(window)));
}

void AudioBuffer::Scale(float gain) {
    for (float& s : samples_) s *= gain;
}

void AudioBuffer::RemoveDc() {
    // One-pole high-pass at about 10 Hz.
    const float pole = static_cast<float>(std::exp(-2.0 * std::numbers::pi * 10.0 / kSampleRate));
    // Each channel starts from its own zero state, so nothing leaks from one side into the other.
    for (int c = 0; c < channels_; ++c) {
        float lastIn = 0.0f;
        float lastOut = 0.0f;
        for (std::size_t f = 0; f < Frames(); ++f) {
            const float in = At(f, c);
            // A constant input has no difference from the sample before it, so only the decaying
            // share of the last output remains and the offset dies away. The pole is about 0.9986.
            lastOut = in - lastIn + pole * lastOut;
            lastIn = in;
            At(f, c) = lastOut;
        }
    }
}

void AudioBuffer::FadeIn(double seconds) {
    const std::size_t length = std::min(FramesFor(seconds), Frames());
    for (std::size_t f = 0; f < length; ++f) {
        // The gain starts at exactly 0 and reaches 0.5 halfway. A length of 0 skips the loop, and
        // with it the division.
        const float g = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * f / length));
        for (int c = 0; c < channels_; ++c) At(f, c) *= g;
    }
}

void AudioBuffer::FadeOut(double seconds) {
    const std::size_t length = std::min(FramesFor(seconds), Frames());
    const std::size_t start = Frames() - length;
    for (std::size_t f = 0; f < length; ++f) {
        // Counting from f + 1 makes the last frame exactly silent: a length of 4 gives about 0.85,
        // 0.5, 0.15 and 0.
        const float g = static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * (f + 1) / length));
        for (int c = 0; c < channels_; ++c) At(start + f, c) *= g;
    }
}

}  // namespace vekt::soundgen
