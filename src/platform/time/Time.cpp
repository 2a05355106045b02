/*
 * Advances both clocks by one frame: 0.4 real seconds at scale 2 add 0.25 * 2 = 0.5 game seconds.
 */
#include "platform/time/Time.h"

#include <algorithm>

namespace vekt {

void Time::BeginFrame(float realSeconds) {
    const float real = std::max(realSeconds, 0.0f);
    state_.unscaledDeltaTime = real;
    state_.realtime += real;
    state_.deltaTime = IsStopped() ? 0.0f : std::min(real, kMaximumDeltaTime) * state_.timeScale;
    state_.time += state_.deltaTime;
    ++state_.frameCount;
}

}  // namespace vekt
