/*
 * Turns two-finger pinches and wheel steps into scaled signals. Update filters out paused, idle
 * and control-covered frames, then runs both measurements, each of which checks its own input. The
 * pinch values stay stored for the getters until the next measured two-finger frame.
 */
#include "camera/PinchZoomTouchControl.h"

#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/EventSystem.h"

namespace vekt {

void PinchZoomTouchControl::Update() {
    // Only two fingers or a wheel step raise anything; other frames spare the search for a control under
    // the pointer.
    const bool measures = Input::TouchCount() == 2 || Input::MouseScrollDelta().y != 0;
    if (paused || !measures || IsOverOtherUIGameObject()) return;
    MeasurePinch();
    ReadScrollWheel();
}

bool PinchZoomTouchControl::IsOverOtherUIGameObject() const { return EventSystem::IsPointerOverWidget(0); }

void PinchZoomTouchControl::MeasurePinch() {
    if (Input::TouchCount() != 2) return;
    const Touch first = Input::GetTouch(0);
    const Touch second = Input::GetTouch(1);
    touchFirstCurrentPosition = first.position;
    touchSecondCurrentPosition = second.position;
    // The earlier positions come from the touches' own deltas, so nothing has to be remembered
    // from the last frame and a new pinch starts without a jump.
    touchFirstPreviousPosition = first.position - first.deltaPosition;
    touchSecondPreviousPosition = second.position - second.deltaPosition;
    previousTouchDiagonalLength = (touchFirstPreviousPosition - touchSecondPreviousPosition).Magnitude();
    currentTouchDiagonalLength = (touchFirstCurrentPosition - touchSecondCurrentPosition).Magnitude();
    // With the default scale of -0.02, fingers going from 100 to 150 pixels apart give (100 - 150)
    // * -0.02 = 1.
    changeInDiagonalLength = (previousTouchDiagonalLength - currentTouchDiagonalLength) * scalePinch;
    // The sign tested is that of the scaled number, so a positive scalePinch makes spreading
    // fingers raise DiagonalLengthDecreased instead.
    if (changeInDiagonalLength > 0) {
        DiagonalLengthIncreased.Invoke(changeInDiagonalLength);
    } else if (changeInDiagonalLength < 0) {
        DiagonalLengthDecreased.Invoke(changeInDiagonalLength);
    } else {
        // An unchanged distance raises no signal, DiagonalLengthChanged included.
        return;
    }
    DiagonalLengthChanged.Invoke(changeInDiagonalLength);
}

void PinchZoomTouchControl::ReadScrollWheel() {
    const float steps = Input::MouseScrollDelta().y;
    // Two steps at the default scale of 0.5 send 1.
    if (steps != 0) ScrollWheelRolled.Invoke(steps * scaleScroll);
}

Vector2 PinchZoomTouchControl::GetCurrentPosition(TouchIndex ti) const {
    // Any index other than Second reads the first finger. Before the first measured pinch this is
    // the initial value.
    return ti == TouchIndex::Second ? touchSecondCurrentPosition : touchFirstCurrentPosition;
}

Vector2 PinchZoomTouchControl::GetPreviousPosition(TouchIndex ti) const {
    return ti == TouchIndex::Second ? touchSecondPreviousPosition : touchFirstPreviousPosition;
}

VEKT_COMPONENT(PinchZoomTouchControl) {
    using P = PinchZoomTouchControl;
    t.Field("scalePinch", &P::scalePinch)
        .Field("scaleScroll", &P::scaleScroll)
        .Field("paused", &P::paused)
        .Field("DiagonalLengthIncreased", &P::DiagonalLengthIncreased)
        .Field("DiagonalLengthDecreased", &P::DiagonalLengthDecreased)
        .Field("DiagonalLengthChanged", &P::DiagonalLengthChanged)
        .Field("ScrollWheelRolled", &P::ScrollWheelRolled)
        .Method("Pause", &P::Pause)
        .Method("Resume", &P::Resume);
}

}  // namespace vekt
