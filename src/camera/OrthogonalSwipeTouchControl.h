#pragma once

#include "camera/SwipeTouchControl.h"

namespace vekt {

/// A swipe control that also splits each detected movement by its dominant axis into one of four one-number
/// signals; a tie goes to the Y axis. The numbers keep their sign.
class OrthogonalSwipeTouchControl : public SwipeTouchControl {
public:
    using SingleFloatEvent = vekt::SingleFloatEvent;

    float xScale = 1.0f;               ///< Multiplier of the X value.
    float yScale = 1.0f;               ///< Multiplier of the Y value.
    SingleFloatEvent PositiveXSwipen;  ///< Rightward movement.
    SingleFloatEvent NegativeXSwipen;  ///< Leftward movement.
    SingleFloatEvent PositiveYSwipen;  ///< Upward movement.
    SingleFloatEvent NegativeYSwipen;  ///< Downward movement.

    void SwipeDetection() override;

    void SetXScale(float val);
    void SetYScale(float val);
    float GetXScale() const { return xScale; }
    float GetYScale() const { return yScale; }
};

}  // namespace vekt
