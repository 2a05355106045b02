/*
 * Echoes a mono sum of the input between two delay lines that feed each other through low-pass
 * filters. With the default settings a sound returns on the left after 0.375 s, on the right after
 * 0.75 s at 0.4 of that level, then on the left again at 0.16, before filtering.
 */
#include "StereoDelay.h"

#include <algorithm>
#include <vector>

#include "Biquad.h"

namespace vekt::soundgen {

AudioBuffer StereoDelay::Process(const AudioBuffer& dry) const {
    // At least one slot is needed, or the index would be taken modulo zero.
    const std::size_t length = std::max<std::size_t>(1, FramesFor(settings_.seconds));
    std::vector<float> left(length, 0.0f);
    std::vector<float> right(length, 0.0f);
    Biquad toneLeft(Biquad::Kind::LowPass, settings_.toneHz, 0.7);
    Biquad toneRight(Biquad::Kind::LowPass, settings_.toneHz, 0.7);
    const float feedback = static_cast<float>(settings_.feedback);

    AudioBuffer wet(2, dry.Frames() + FramesFor(settings_.tailSeconds));
    std::size_t index = 0;
    for (std::size_t f = 0; f < wet.Frames(); ++f) {
        float in = 0.0f;
        if (f < dry.Frames()) {
            in = dry.Channels() == 2 ? 0.5f * (dry.At(f, 0) + dry.At(f, 1)) : dry.At(f, 0);
        }
        // Both outputs are read before either slot is overwritten, so each crossing takes one full
        // delay.
        const float outLeft = left[index];
        const float outRight = right[index];
        // The input enters on the left only; the crossed feedback then bounces it side to side.
        left[index] = toneLeft.Process(in + outRight * feedback);
        right[index] = toneRight.Process(outLeft * feedback);
        wet.At(f, 0) = outLeft;
        wet.At(f, 1) = outRight;
        index = (index + 1) % length;
    }
    return wet;
}

}  // namespace vekt::soundgen
