/*
 * Follows one finger or the primary mouse button and reports movement frame by frame. Update first
 * notes whether the press began on a control, then measures the movement, lets SwipeDetection
 * raise signals, and finally moves the start point up to the current one. That order matters,
 * since detection reads vectors which the last step clears. Subclasses can override detection and
 * the two resetting steps.
 */
#include "camera/SwipeTouchControl.h"

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/EventSystem.h"

namespace vekt {

// The size is read once here, so after a resize or rotation CheckScreenDimension must be called
// again for the fractions to fit.
void SwipeTouchControl::Start() { CheckScreenDimension(); }

void SwipeTouchControl::Update() {
    // Runs ahead of the pause test, so a press that begins or ends during a pause is still
    // recorded.
    TrackPressesOnControls();
    // With no finger down and the button neither held nor just let go, a frame measures nothing, so the
    // search for a control under the pointer is spared.
    if (paused || pressBeganOnControl || !PointerInUse() || IsOverOtherUIGameObject()) return;
    GetSwipeMotionVector();
    SwipeDetection();
    UpdateSwipeChecking();
}

void SwipeTouchControl::SetSwipeMotionVectorScale(float val) { swipeMotionVectorScale = std::fabs(val); }

void SwipeTouchControl::CheckScreenDimension() {
    screenWidth = Screen::Width();
    screenHeight = Screen::Height();
}

bool SwipeTouchControl::IsOverOtherUIGameObject() const { return EventSystem::IsPointerOverWidget(0); }

bool SwipeTouchControl::PointerInUse() {
    return Input::TouchCount() > 0 || Input::GetMouseButton(0) || Input::GetMouseButtonDown(0) ||
           Input::GetMouseButtonUp(0);
}

void SwipeTouchControl::TrackPressesOnControls() {
    const int touches = Input::TouchCount();
    // The mouse counts only while no finger is down.
    const bool mouse = touches == 0;
    bool began = mouse && Input::GetMouseButtonDown(0);
    bool released = mouse && Input::GetMouseButtonUp(0);
    if (touches == 1) {
        const TouchPhase phase = Input::GetTouch(0).phase;
        began = began || phase == TouchPhase::Began;
        released = released || phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    }
    // A new press decides the flag afresh, even if a release falls in the same frame.
    if (began) {
        pressBeganOnControl = IsOverOtherUIGameObject();
    } else if (released || (mouse && !Input::GetMouseButton(0))) {
        // A mouse button found up also clears the flag, so a release that went unnoticed cannot
        // block later drags. Two or more fingers leave it unchanged.
        pressBeganOnControl = false;
    }
}

void SwipeTouchControl::GetSwipeMotionVector() {
    // The platform moves the mouse with the first finger; with fingers down only they count, or a pinch would
    // swipe as well.
    const int touches = Input::TouchCount();
    const bool mouse = touches == 0;
    if (mouse && Input::GetMouseButtonDown(0)) {
        isDragging = true;
        startTouchPosition = Input::MousePosition();
    } else if (mouse && Input::GetMouseButtonUp(0)) {
        isDragging = false;
        // The release frame itself reports no movement, because dragging has ended by the time the
        // vectors are computed.
        ResetSwipeChecking();
    }
    if (touches == 1) {
        const Touch touch = Input::GetTouch(0);
        switch (touch.phase) {
            case TouchPhase::Began:
                isDragging = true;
                startTouchPosition = touch.position;
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                isDragging = false;
                ResetSwipeChecking();
                break;
            case TouchPhase::Moved: isDragging = true; break;
            // A resting finger suspends the drag, and the next Moved phase resumes it from the
            // last start point.
            case TouchPhase::Stationary: isDragging = false; break;
        }
    }
    // Cleared before the early returns below, so a frame without a measurement cannot repeat the
    // previous swipe.
    swipeMotionVector = rawSwipeMotionVector = Vector2{};
    if (!isDragging) return;
    if (touches == 1) {
        currentTouchPosition = Input::GetTouch(0).position;
    } else if (mouse && Input::GetMouseButton(0)) {
        currentTouchPosition = Input::MousePosition();
    } else {
        return;
    }
    rawSwipeMotionVector = currentTouchPosition - startTouchPosition;
    // Avoids dividing by zero; the fraction then stays at zero while the raw vector holds the
    // pixels.
    if (screenWidth == 0 || screenHeight == 0) return;
    swipeMotionVector = {rawSwipeMotionVector.x / static_cast<float>(screenWidth),
                         rawSwipeMotionVector.y / static_cast<float>(screenHeight)};
}

bool SwipeTouchControl::SwipeDetected() const {
    // The lower bound is in pixels and the upper one in screen fractions. On a screen 1000 pixels
    // wide with the default settings, 30 pixels sideways (0.03) count, while 60 (0.06) are
    // discarded as too fast.
    if (rawSwipeMotionVector.Magnitude() <= motionDetectionThreshold) return false;
    return !discardFastSingleSwipe || swipeMotionVector.Magnitude() <= std::fabs(discardLimitInFractionOfScreen);
}

void SwipeTouchControl::SwipeDetection() {
    // The scale is applied only to the number sent, so subclasses read an unscaled
    // swipeMotionVector.
    if (SwipeDetected()) Swipen.Invoke(swipeMotionVector * swipeMotionVectorScale);
}

void SwipeTouchControl::UpdateSwipeChecking() {
    // This happens whether or not a swipe was detected, so movements below the threshold do not
    // add up over several frames.
    startTouchPosition = currentTouchPosition;
    swipeMotionVector = rawSwipeMotionVector = Vector2{};
}

void SwipeTouchControl::ResetSwipeChecking() {
    startTouchPosition = currentTouchPosition = swipeMotionVector = rawSwipeMotionVector = Vector2{};
    isDragging = false;
}

VEKT_COMPONENT(SwipeTouchControl) {
    using S = SwipeTouchControl;
    t.Field("motionDetectionThreshold", &S::motionDetectionThreshold)
        .Field("swipeMotionVectorScale", &S::swipeMotionVectorScale)
        .Field("discardFastSingleSwipe", &S::discardFastSingleSwipe)
        .Field("discardLimitInFractionOfScreen", &S::discardLimitInFractionOfScreen)
        .Field("paused", &S::paused)
        .Field("Swipen", &S::Swipen)
        .Method("Pause", &S::Pause)
        .Method("Resume", &S::Resume)
        .Method("SetSwipeMotionVectorScale", &S::SetSwipeMotionVectorScale)
        .Method("CheckScreenDimension", &S::CheckScreenDimension);
}

}  // namespace vekt
