#include "platform/audio/OutputLimiter.h"

#include <algorithm>
#include <cmath>

namespace vekt {

OutputLimiter::OutputLimiter(int sampleRate)
    : release_(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(sampleRate, 1))))) {}

void OutputLimiter::Process(float* samples, int frames, int channels) {
    for (int f = 0; f < frames; ++f) {
        float* frame = samples + static_cast<std::ptrdiff_t>(f) * channels;
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(frame[c]));
        gain_ += (1.0f - gain_) * release_;
        // One gain for every channel keeps the stereo picture where it was.
        if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
        // Rounding can leave the scaled peak a hair above the ceiling.
        for (int c = 0; c < channels; ++c) frame[c] = std::clamp(frame[c] * gain_, -kCeiling, kCeiling);
    }
}

}  // namespace vekt
