#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace vekt {

/// Measures, every frame with exactly two fingers down, how much their distance changed since the previous
/// frame and raises it scaled; the mouse wheel's steps are raised scaled as well, for zooming on a desktop.
class PinchZoomTouchControl : public Component {
public:
    using SingleFloatEvent = vekt::SingleFloatEvent;
    enum class TouchIndex { First = 0, Second = 1 };

    float scalePinch = -0.02f;  ///< Change of finger distance (pixels) to the number sent; apart is positive.
    float scaleScroll = 0.5f;   ///< Wheel steps (away from the player positive) to the number sent.
    bool paused = false;
    SingleFloatEvent DiagonalLengthIncreased;  ///< The scaled change is above 0.
    SingleFloatEvent DiagonalLengthDecreased;  ///< The scaled change is below 0.
    SingleFloatEvent DiagonalLengthChanged;    ///< After either of the two above, with the same number.
    SingleFloatEvent ScrollWheelRolled;        ///< Wheel steps of the frame × scaleScroll.

    void Update() override;

    bool IsPaused() const { return paused; }
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    Vector2 GetCurrentPosition(TouchIndex ti = TouchIndex::First) const;
    Vector2 GetPreviousPosition(TouchIndex ti = TouchIndex::First) const;
    float GetCurrentDiagnalLength() const { return currentTouchDiagonalLength; }
    float GetPreviousDiagnalLength() const { return previousTouchDiagonalLength; }
    float GetDiagonalLengthChange() const { return changeInDiagonalLength; }
    /// Whether the first touch (or the mouse) is over an on-screen control.
    bool IsOverOtherUIGameObject() const;

private:
    void MeasurePinch();
    void ReadScrollWheel();

    Vector2 touchFirstCurrentPosition;
    Vector2 touchSecondCurrentPosition;
    Vector2 touchFirstPreviousPosition;
    Vector2 touchSecondPreviousPosition;
    float currentTouchDiagonalLength = 0.0f;
    float previousTouchDiagonalLength = 0.0f;
    float changeInDiagonalLength = 0.0f;
};

}  // namespace vekt
