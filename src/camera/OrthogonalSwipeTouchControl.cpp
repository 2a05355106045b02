/*
 * Lets the base class raise its two-dimensional signal, then sends the dominant component of the
 * same movement through one of four directional signals.
 */
#include "camera/OrthogonalSwipeTouchControl.h"

#include <cmath>

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

void OrthogonalSwipeTouchControl::SwipeDetection() {
    SwipeTouchControl::SwipeDetection();
    // The base call returns nothing, so the test is repeated here to drop the same frames it
    // dropped.
    if (!SwipeDetected()) return;
    const float x = swipeMotionVector.x;
    const float y = swipeMotionVector.y;
    // The components are screen fractions, not pixels: on a 2000 by 1000 screen, 30 pixels
    // sideways (0.015) lose to 20 upward (0.02).
    if (std::fabs(x) > std::fabs(y)) {
        (x < 0 ? NegativeXSwipen : PositiveXSwipen).Invoke(x * xScale);
    } else {
        (y < 0 ? NegativeYSwipen : PositiveYSwipen).Invoke(y * yScale);
    }
}

// Dropping the sign keeps the number sent in agreement with the signal's direction.
void OrthogonalSwipeTouchControl::SetXScale(float val) { xScale = std::fabs(val); }

void OrthogonalSwipeTouchControl::SetYScale(float val) { yScale = std::fabs(val); }

VEKT_COMPONENT(OrthogonalSwipeTouchControl) {
    using S = OrthogonalSwipeTouchControl;
    t.Base<SwipeTouchControl>()
        .Field("xScale", &S::xScale)
        .Field("yScale", &S::yScale)
        .Field("PositiveXSwipen", &S::PositiveXSwipen)
        .Field("NegativeXSwipen", &S::NegativeXSwipen)
        .Field("PositiveYSwipen", &S::PositiveYSwipen)
        .Field("NegativeYSwipen", &S::NegativeYSwipen)
        .Method("SetXScale", &S::SetXScale)
        .Method("SetYScale", &S::SetYScale);
}

}  // namespace vekt
