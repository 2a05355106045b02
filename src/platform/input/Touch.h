#pragma once

#include "platform/core/Vector2.h"

namespace vekt {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen this frame, in pixels with the origin at the bottom left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  ///< Movement since the last frame.
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace vekt
