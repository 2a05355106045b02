#pragma once

#include <algorithm>

namespace vekt {

/// How far a fade of the given length has gone after elapsed seconds, in [0, 1].
/// A fade time of 0 shows the faded end at once instead of dividing by zero.
inline float FadeFraction(float elapsed, float fadeTime) {
    if (fadeTime <= 0.0f) return 1.0f;
    return std::clamp(elapsed / fadeTime, 0.0f, 1.0f);
}

}  // namespace vekt
