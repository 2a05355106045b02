#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace vekt {

/// Turns a one-finger drag, or a drag with the primary mouse button, into a stream of per-frame swipe signals,
/// each frame's movement given as a fraction of the screen size. A drag that begins over an on-screen control
/// is ignored until it ends, so pressing a button never swipes.
class SwipeTouchControl : public Component {
public:
    using SingleVector2Event = vekt::SingleVector2Event;

    float motionDetectionThreshold = 1.0f;        ///< Pixels a frame's movement must exceed.
    float swipeMotionVectorScale = 1.0f;          ///< Multiplier of the vector sent with Swipen.
    bool discardFastSingleSwipe = true;           ///< Ignore a frame that moves further than the limit below.
    float discardLimitInFractionOfScreen = 0.05f; ///< Largest accepted movement in a frame, in screen fractions.
    bool paused = false;
    SingleVector2Event Swipen;                    ///< This frame's movement × swipeMotionVectorScale.

    void Start() override;
    void Update() override;

    bool IsPaused() const { return paused; }
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    void SetSwipeMotionVectorScale(float val);
    float GetSwipeMotionVectorScale() const { return swipeMotionVectorScale; }
    /// Reads the screen size in pixels again.
    void CheckScreenDimension();
    /// Whether the first touch (or the mouse) is over an on-screen control.
    bool IsOverOtherUIGameObject() const;

    void GetSwipeMotionVector();
    bool SwipeDetected() const;
    virtual void SwipeDetection();
    virtual void UpdateSwipeChecking();
    virtual void ResetSwipeChecking();

    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    bool IsDragging() const { return isDragging; }

protected:
    int screenWidth = 0;
    int screenHeight = 0;
    bool isDragging = false;
    Vector2 startTouchPosition;
    Vector2 currentTouchPosition;
    Vector2 swipeMotionVector;
    Vector2 rawSwipeMotionVector;

private:
    /// Whether a finger is down or the primary button is held, pressed or released this frame.
    static bool PointerInUse();
    /// A press that went down over a control this frame starts a drag that is ignored; its release ends that.
    void TrackPressesOnControls();

    bool pressBeganOnControl = false;
};

}  // namespace vekt
